/*
 * Helpers for the table editor's cross-section panel that work on texts and numbers only, with no
 * widgets and no shared state. Typed texts are parsed with ParseNumber or ParseFieldValue in the
 * given locale, and a NumberFormatError becomes an empty result. Results are formatted back with
 * FormatNumberField. The outline scale reads the array that ShapeRecordValues fills from a "z"
 * record, and picks the smaller of a width ratio and a height ratio. The placement-line helpers
 * only join or trim lists of strings.
 */
#include "SectionPanelRules.h"

#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "SectionRecordLines.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond a principal axis turned by a quarter turn the axes repeat.
constexpr double LargestAngle = 90.0;
// A shape section's k_Jk where the builder would read 1.
constexpr double SmallShapeTorsionFactor = 0.001;
// An extent this small gives no scale of its own.
constexpr double SmallestExtent = 1e-5;
// Returned for an axis whose extent is too small, so std::min takes the other axis. When both are
// too small, the scale is 1e9.
constexpr double NoScaleLimit = 1e9;
// Pixels taken off each client dimension before dividing by the extent.
constexpr int ImageMargin = 30;

// Only a NumberFormatError becomes nullopt. Any other exception passes on to the caller.
std::optional<double> Read(const QString &text, const NumberLocale &locale)
{
    try {
        return ParseNumber(text, locale);
    } catch (const NumberFormatError &) {
        return std::nullopt;
    }
}

// The shape codes for which PanelOutlineScale swaps height and width.
bool DrawnTurned(int code)
{
    switch (code) {
    case 12:
    case 15:
    case 16:
    case 19:
    case 20:
    case 72:
    case 92:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<QString> PolarMomentText(const QString &ip, const QString &iu, const QString &iv,
                                       const NumberLocale &locale)
{
    // Only the exact text "0" counts, so "0.0" returns nothing. Both reads share the staticLoads
    // flag, and its value afterwards is not used.
    if (ip != QStringLiteral("0")) return std::nullopt;
    try {
        bool staticLoads = false;
        const double sum =
            ParseFieldValue(iu, locale, staticLoads) + ParseFieldValue(iv, locale, staticLoads);
        return FormatNumberField(QStringLiteral("0.00e+0"), 0, sum, locale);
    } catch (const NumberFormatError &) {
        return std::nullopt;
    }
}

std::optional<QString> DirectValueText(int index, const QString &text, const NumberLocale &locale)
{
    const std::optional<double> value = Read(text, locale);
    if (!value) return std::nullopt;
    // Indices 0..3 (S, Iu, Iv, Ip) lose their sign, so a typed -2.5 is formatted as 2.5. An angle
    // of 120 becomes 90.00, and -95 becomes -90.00.
    if (index >= DirectArea && index <= DirectPolarMoment)
        return FormatNumberField(QStringLiteral("0.000e+0"), 0, std::fabs(*value), locale);
    if (index == DirectPrincipalAngle)
        return FormatNumberField(QStringLiteral("0.00"), 0,
                                 std::clamp(*value, -LargestAngle, LargestAngle), locale);
    // The shear-centre offsets keep every digit typed.
    return text;
}

std::optional<QString> ShapeTorsionFactorText(double value, const NumberLocale &locale)
{
    // Zero and negative values are below the threshold too, so they become 0.001 as well.
    if (value >= SmallestTorsionFactor) return std::nullopt;
    return FormatNumberField(QStringLiteral("0.00e+0"), 0, SmallShapeTorsionFactor, locale);
}

std::optional<std::array<double, 24>> ShapeRecordValues(const QStringList &fields,
                                                        const NumberLocale &locale)
{
    // values[0] stays 0. Field i + 1 goes to values[i]: the shape code to 1, the start dimensions
    // to 2..11, the variable flag to 12, the end dimensions to 13..22, and k_Jk to 23.
    std::array<double, 24> values{};
    bool staticLoads = false;
    try {
        for (int i = 1; i < 24; ++i)
            values[static_cast<size_t>(i)] =
                ParseFieldValue(fields.value(i + 1), locale, staticLoads);
    } catch (const NumberFormatError &) {
        return std::nullopt;
    }
    return values;
}

double PanelOutlineScale(int shapeCode, const std::array<double, 24> &values, int clientWidth,
                         int clientHeight)
{
    // The start dimensions from 2, the end ones from 13: row j's size first.
    const auto start = [&values](int row) { return values[static_cast<size_t>(2 + 2 * row)]; };
    const auto end = [&values](int row) { return values[static_cast<size_t>(13 + 2 * row)]; };
    // Height is the larger row-0 size of the two ends. Width is the widest sum of rows 1 and 2, or
    // of rows 3 and 4. For example, start sizes of 100 and 80 give 180.
    double height = std::max(start(0), end(0));
    double width =
        std::max({start(1) + start(2), end(1) + end(2), start(3) + start(4), end(3) + end(4)});
    // For shape code 4 or 10 the outline is a square. A height of 100 gives 142 for both sides.
    if (shapeCode == 4 || shapeCode == 10) {
        height *= 1.42;
        width = height;
    }
    if (DrawnTurned(shapeCode)) std::swap(height, width);
    // For example, a client of 330 px and an extent of 150 give (330 - 30) / 150 = 2 px per mm.
    const auto term = [](int client, double extent) {
        return extent <= SmallestExtent ? NoScaleLimit : (client - ImageMargin) / extent;
    };
    return std::min(term(clientWidth, width), term(clientHeight, height));
}

QString RecordPlacementLine(const QStringList &fields)
{
    // Fields that are missing come out as empty texts between the separators.
    return QStringLiteral("~") + fields.value(ValuesAngleField) + u';' +
           fields.value(ValuesNckField) + u';' + fields.value(ValuesBckField) + u';' +
           fields.value(9) + u';' + fields.value(ValuesTorsionFactorField);
}

// Drops each leading "~" line that is followed by another "~" line. ["~a", "~b", "x"] becomes
// ["~b", "x"]. A text that does not start with "~" and an empty list come back unchanged.
QStringList WithOnePlacementLine(const QStringList &text)
{
    qsizetype head = 0;
    while (head + 1 < text.size() && text[head].startsWith(u'~') && text[head + 1].startsWith(u'~'))
        ++head;
    return text.mid(head);
}
