/*
 * Turns the cross-section dialog's texts and codes into values, and values into texts, with free
 * functions that hold no state. A shape code yields its row names from the name table, and those
 * names decide which dimension edits the shape uses. RecordIndexOfEdit maps between the edit order
 * (sizes, then walls) and the record order (size and wall of each row in turn), which the
 * converters and ReadShapeRecord share. For a drawn profile, the unit index read from its header
 * line gives the factor that brings the editor's result to metres, and that result feeds the
 * placement line and the value texts.
 */
#include "CrossSectionValues.h"

#include "FloatFormat.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "Rounding.h"
#include "StandardShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool IsStandardShape(int code)
{
    // Besides the codes 1 .. 24, only the turned shapes 72 and 92 count as standard.
    return (code >= 1 && code < ShapeButtonCount) || code == 72 || code == 92;
}

bool DrawnTurned(int code)
{
    // These shapes are drawn turned, so OutlineScale swaps height and width for them.
    return code == 12 || code == 15 || code == 16 || code == 19 || code == 20;
}

QString ValueText(double value, const NumberLocale &locale)
{
    return FormatNumberField(QStringLiteral("0.000e+0"), 0, value, locale);
}

double RadiansToDegrees(long double f)
{
    // The conversion stays in long double up to the final cast to double.
    return static_cast<double>(f * 180.0L / std::numbers::pi_v<long double>);
}

} // namespace

const std::array<QString, ShapeButtonCount> &ShapeDimensionNameTable()
{
    static const std::array<QString, ShapeButtonCount> table{
        "",
        "1,H,B,-,-,-,",
        "2,H,B,-,-,-,",
        "3,H,B,d,-,-,",
        "4,a,-,-,-,-,",
        "5,D,-,-,-,-,",
        "6,D,d,-,-,-,",
        "7,H,D,-,-,-,",
        "8,H,h2,h3,-,-,",
        "9,D,H,-,-,-,",
        "10,H,-,-,-,-,",
        "11,h1,h2,h3,h4,h5,",
        "12,h1,h2,h3,h4,h5,",
        "13,h1,-,h3,-,h5,",
        "14,h1,h2,-,h4,-,",
        "15,h1,-,h3,-,h5,",
        "16,h1,h2,-,h4,-,",
        "17,h1,h2,-,-,h5,",
        "18,h1,-,h3,h4,-,",
        "19,h1,-,h3,h4,-,",
        "20,h1,h2,-,-,h5,",
        "21,h1,-,-,-,h5,",
        "22,h1,-,-,h4,-,",
        "23,h1,h2,-,-,-,",
        "24,h1,-,h3,-,-,",
    };
    return table;
}

std::array<QString, 5> ShapeRowNames(int code)
{
    std::array<QString, 5> names;
    names.fill(QStringLiteral("-"));
    if (!IsStandardShape(code)) return names;
    // Splitting "8,H,h2,h3,-,-," gives "8", "H", "h2", "h3", "-", "-" and a final empty item.
    // Reading from index 1 skips the shape number, so the rows are H, h2, h3, -, -.
    const QStringList items = ShapeDimensionNameTable()[ShapeClass(code)].split(u',');
    for (int row = 0; row < 5; ++row)
        names[row] = items.value(row + 1, QStringLiteral("-"));
    return names;
}

DimensionEditFlags UsedDimensionEdits(int code)
{
    DimensionEditFlags used{};
    const std::array<QString, 5> names = ShapeRowNames(code);
    const int shape = IsStandardShape(code) ? ShapeClass(code) : 0;
    for (int row = 0; row < 5; ++row) {
        // A row marked "-" uses neither its size edit nor its wall edit.
        if (names[row] == u'-') continue;
        used[row] = true;
        used[row + 5] = true;
    }
    // The shapes that have no wall where a row has its size.
    const auto noWall = [&used](int row) { used[row + 5] = false; };
    // For shape 7, whose rows are H and D, edits 0 and 1 (the sizes) and edit 5 (the wall of row
    // 0) stay in use, while the wall edit of row 1 is cleared.
    switch (shape) {
    case 1:
    case 3:
    case 5:
    case 6:
        for (int row = 0; row < 5; ++row)
            noWall(row);
        break;
    case 7:
        for (int row = 1; row < 5; ++row)
            noWall(row);
        break;
    case 9:
        noWall(0);
        break;
    default:
        break;
    }
    return used;
}

int RecordIndexOfEdit(int edit)
{
    // Edits 0 .. 4 land on the even record places 0, 2, 4, 6, 8, and edits 5 .. 9 on the odd
    // places 1, 3, 5, 7, 9. For example, edit 7 maps to 2·2 + 1 = 5.
    return edit < 5 ? 2 * edit : 2 * (edit - 5) + 1;
}

DimensionTexts InRecordOrder(const DimensionEditTexts &edits)
{
    DimensionTexts record;
    for (int edit = 0; edit < DimensionEditCount; ++edit)
        record[RecordIndexOfEdit(edit)] = edits[edit];
    return record;
}

DimensionEditTexts InEditOrder(const DimensionTexts &record)
{
    DimensionEditTexts edits;
    for (int edit = 0; edit < DimensionEditCount; ++edit)
        edits[edit] = record[RecordIndexOfEdit(edit)];
    return edits;
}

std::array<bool, 10> FlagsInRecordOrder(const DimensionEditFlags &edits)
{
    std::array<bool, 10> record{};
    for (int edit = 0; edit < DimensionEditCount; ++edit)
        record[RecordIndexOfEdit(edit)] = edits[edit];
    return record;
}

FlangeNumbering FlangeNumberingOf(int code)
{
    switch (code) {
    case 11:
    case 13:
    case 14:
    case 17:
    case 18:
    case 21:
    case 22:
    case 23:
    case 24:
        return FlangeNumbering::Upright;
    case 12:
    case 15:
    case 16:
    case 19:
    case 20:
        return FlangeNumbering::Turned;
    default:
        return FlangeNumbering::None;
    }
}

ShapeRecordReading ReadShapeRecord(int sectionMode, const DimensionEditTexts &start, bool variable,
                                   const DimensionEditTexts &end, const QString &torsionFactor,
                                   const NumberLocale &locale)
{
    ShapeRecordReading reading;
    std::array<double, 24> &v = reading.Values;
    // Record layout: v[0] stays 0, v[1] holds the mode, v[2..11] the start dimensions, v[12] the
    // variable flag, v[13..22] the end dimensions and v[23] the torsion factor.
    v[1] = sectionMode;
    v[12] = variable ? 1 : 0;
    // The first text that fails to parse is recorded, and the reading returns with only the values
    // read before it filled in.
    const auto read = [&](const QString &text, bool atEnd, int edit) -> std::optional<double> {
        try {
            return ParseNumber(text, locale);
        } catch (const NumberFormatError &) {
            reading.Unread = UnreadDimension{atEnd, edit, text};
            return std::nullopt;
        }
    };
    // The end texts are read even when the section is not variable, so they must hold numbers as
    // well.
    for (const bool atEnd : {false, true}) {
        const DimensionEditTexts &texts = atEnd ? end : start;
        for (int edit = 0; edit < DimensionEditCount; ++edit) {
            const std::optional<double> value = read(texts[edit], atEnd, edit);
            if (!value) return reading;
            v[(atEnd ? 13 : 2) + RecordIndexOfEdit(edit)] = *value;
        }
    }
    // The torsion factor is reported with Edit −1 and End false.
    const std::optional<double> factor = read(torsionFactor, false, -1);
    if (!factor) return reading;
    v[23] = *factor;
    return reading;
}

double OutlineScale(int sectionMode, const std::array<double, 24> &values, int clientWidth,
                    int clientHeight)
{
    // Record place 0 is row 0's size, at v[2] for the start and v[13] for the end. Row r's size is
    // at 2 + 2r, so the width is twice the largest size of rows 1 .. 4. Taking the maximum with 0
    // keeps negative values out.
    double height = std::max({0.0, values[2], values[13]});
    double width = 0.0;
    for (int row = 1; row < 5; ++row)
        width = std::max({width, 2 * values[2 + 2 * row], 2 * values[13 + 2 * row]});
    if (DrawnTurned(sectionMode)) std::swap(height, width);
    // A zero extent would divide by zero, so the scale falls back to 1.
    if (height <= 1e-12 || width <= 1e-12) return 1.0;
    // Margins of 10 and 24 pixels are kept. With a height of 200, a width of 100 and a client area
    // of 410 × 310, the scale is min(300/200, 386/100) = 1.5.
    return std::min((clientHeight - 10) / height, (clientWidth - 24) / width);
}

SectionValueTexts ShapeValueTexts(const TJI &metres, const NumberLocale &locale)
{
    const auto moment = [&locale](double value) {
        return FormatNumberField(QStringLiteral("0.000e+0"), 8, value, locale);
    };
    // The order of the texts is S, Iu, Iv, Ik, the angle, yC, xC.
    return {moment(metres.S),
            moment(metres.Ju),
            moment(metres.Jv),
            moment(metres.Jk),
            FormatNumberField(QStringLiteral("0.000"), 0, RadiansToDegrees(metres.f), locale),
            moment(metres.yC),
            moment(metres.xC)};
}

QString ShapeFaultText(int uiLanguage, SectionFault fault, int shapeCode)
{
    // A fault that tests false becomes NoArea for the given shape, so a message is always
    // produced.
    if (!fault) {
        fault.Kind = SectionFaultKind::NoArea;
        fault.Shape = shapeCode;
    }
    return SectionFaultText(uiLanguage, fault);
}

QString TorsionCaption(bool thinWalled)
{
    return thinWalled ? QStringLiteral("Ik  =") : QStringLiteral("Ip  =");
}

QString ShapePictureName(int code)
{
    return QStringLiteral("Z_%1.bmp").arg(code);
}

int TurnedSectionMode(int sectionMode)
{
    // Codes below 61 gain a trailing 2 (7 → 72), and others lose their last digit after rounding
    // (92 → round(9.2) = 9).
    return sectionMode < 61 ? sectionMode * 10 + 2 : RoundToInt(sectionMode / 10.0);
}

std::optional<int> ProfileUnitIndex(const QStringList &profileText)
{
    for (const QString &line : profileText) {
        // Only the first line starting with '&' is examined. Its last non-blank character must be
        // a digit from 0 to 3; otherwise the result is empty, and later lines are not tried.
        if (!line.startsWith(u'&')) continue;
        const QString last = line.trimmed().right(1);
        bool ok = false;
        const int unit = last.toInt(&ok);
        if (ok && unit >= 0 && unit <= 3) return unit;
        return std::nullopt;
    }
    return std::nullopt;
}

double ProfileUnitFactor(int unitIndex)
{
    switch (unitIndex) {
    case 0:
        return 1;
    case 1:
        return 10;
    case 2:
        return 100;
    default:
        // Index 3 and any other index not listed give 1000.
        return 1000;
    }
}

TJI ProfileResultInMetres(const TJI &result, int unitIndex)
{
    const double k = ProfileUnitFactor(unitIndex);
    TJI r = result;
    r.f = result.f * 180.0L / std::numbers::pi_v<long double>;
    // For millimetres (k = 1000), an S of 500 mm² becomes 5e−4 m². Moments are divided by k⁴ and
    // the shear-centre offsets by k.
    r.S /= k * k;
    for (double *moment : {&r.Ju, &r.Jv, &r.Jk})
        *moment /= k * k * k * k;
    r.xC /= k;
    r.yC /= k;
    return r;
}

QString PlacementLine(const TJI &converted, bool thinWalled, const NumberLocale &locale)
{
    // A thin-walled profile is placed at its shear centre, already in metres; a massive one at its
    // centroid, which stays in profile units.
    const double x = thinWalled ? converted.xC : converted.xM;
    const double y = thinWalled ? converted.yC : converted.yM;
    const auto field = [&locale](double value) {
        return FormatNumberField(QStringLiteral("0.000"), 0, value, locale);
    };
    return u'~' +
           FormatNumberField(QStringLiteral("0.00"), 0, static_cast<double>(converted.f), locale) +
           u';' + field(x) + u';' + field(y) + QStringLiteral(";0;1");
}

QStringList WithPlacementLine(const QStringList &profileText, const QString &line)
{
    // An unchanged profile comes back with the placement of its last accept
    // still at its head; a second line there would be read in place of this.
    qsizetype head = 0;
    // Every leading line that starts with '~' is dropped; all the lines after them are kept in
    // order.
    while (head < profileText.size() && profileText[head].startsWith(u'~'))
        ++head;
    QStringList text{line};
    text.append(profileText.mid(head));
    return text;
}

SectionValueTexts ProfileValueTexts(const TJI &converted, const NumberLocale &locale)
{
    // Offsets this small are the calculation's noise about a symmetric
    // profile; the areas and moments of small sections are far below it.
    const auto offset = [&locale](double value) {
        return ValueText(std::fabs(value) < 1e-5 ? 0.0 : value, locale);
    };
    return {ValueText(converted.S, locale),
            ValueText(converted.Ju, locale),
            ValueText(converted.Jv, locale),
            ValueText(converted.Jk, locale),
            FormatNumberField(QStringLiteral("0.000"), 0, static_cast<double>(converted.f), locale),
            offset(converted.yC),
            offset(converted.xC)};
}

std::optional<QString> DirectValueOnExit(int index, double value, const NumberLocale &locale)
{
    // Indexes 0 .. 3 are S, Iu, Iv and Ip. A negative value such as −2.5 comes back as the text of
    // 2.5; the angle, the offsets and values of 0 or above give nothing.
    if (index >= DirectAngle || value >= 0) return std::nullopt;
    return FormatGeneral(std::fabs(value), locale);
}
