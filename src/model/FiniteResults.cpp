#include "FiniteResults.h"

#include "RefusalTexts.h"

#include <array>
#include <cmath>

namespace {

bool IsFinite(const TComplex &z)
{
    return std::isfinite(z.Re) && std::isfinite(z.Im);
}

} // namespace

std::optional<QString> NonFiniteResult(int language, const ElementRecords &records, int last,
                                       int member)
{
    struct Quantity
    {
        TCan TLR::*Values;
        char Letter;
    };
    static const std::array<Quantity, 4> quantities{{{&TLR::NodeDisplacements, 'W'},
                                                     {&TLR::NodeRotations, 'V'},
                                                     {&TLR::NodeMoments, 'M'},
                                                     {&TLR::NodeForces, 'N'}}};
    static const char components[] = {'k', 'n', 'b'};
    for (int e = 0; e <= last && e < static_cast<int>(records.size()); ++e) {
        const TLR &record = records[static_cast<size_t>(e)];
        for (const Quantity &quantity : quantities) {
            const TCan &values = record.*quantity.Values;
            for (size_t c = 0; c < values.size(); ++c) {
                if (IsFinite(values[c])) continue;
                const QString name =
                    QString(QLatin1Char(quantity.Letter)) + QLatin1Char(components[c]);
                return NotFiniteText(language, member, name, record.Station);
            }
        }
    }
    return std::nullopt;
}
