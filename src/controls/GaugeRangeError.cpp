/*
 * Builds the gauge range error, whose message names both limits, and keeps both limits for
 * callers.
 */
#include "GaugeRangeError.h"

#include <QString>

namespace {

std::string RangeMessage(std::int64_t lowest, std::int64_t highest)
{
    return QStringLiteral("Wert muß zwischen %1 und %2 liegen")
        .arg(lowest)
        .arg(highest)
        .toStdString();
}

} // namespace

GaugeRangeError::GaugeRangeError(std::int64_t lowest, std::int64_t highest)
    : std::logic_error(RangeMessage(lowest, highest)), FLowest(lowest), FHighest(highest)
{
}
