/*
 * Brings member view, section values, legacy profile and joint number fields from older file
 * versions into the current form. The reader calls these functions while it reads a line, before
 * the record is stored. ConvertLegacyProfileRecord maps an old shape code through
 * CurrentShapeCode. It then lays the dimensions of both halves of the old record into a 24-field
 * record with PlaceDimensions, which takes its layout per code from PlacementFor, and finally
 * applies per-code swaps.
 */
#include "ProjectRecordUpgrades.h"

#include "ControlCharacters.h"
#include "FloatFormat.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "RecordFormatError.h"

#include <QStringList>
#include <cmath>

QString NormalizeMemberViewRecord(const QString &record)
{
    // Records with at least 20 separators after the letter are taken to be current. Older ones get
    // "E" plus four fields put in front of their own.
    if (record.mid(1).count(u';') >= 20) return record;
    return QStringLiteral("E1;0;0;0;") + record.mid(1);
}

QString NormalizeSectionValuesRecord(const QString &record, const NumberLocale &locale)
{
    const qsizetype separators = record.count(u';');
    // A short record is padded with "0;" up to ten separators and then gets "1;". With exactly ten
    // separators only "1;" is added.
    if (separators <= 10) {
        QString padded = record;
        for (qsizetype i = separators; i < 10; ++i)
            padded += QStringLiteral("0;");
        return padded + QStringLiteral("1;");
    }
    const qsizetype last = record.lastIndexOf(u';');
    const qsizetype before = record.lastIndexOf(u';', last - 1);
    const QString field = record.mid(before + 1, last - before - 1);
    bool staticLoads = false;
    // Otherwise a last field below 1e-5, including any negative value, becomes "1"; for example
    // "…;0;" becomes "…;1;".
    if (ParseFieldValue(field, locale, staticLoads) >= 1e-5) return record;
    return record.left(before + 1) + QStringLiteral("1") + record.mid(last);
}

namespace {

// Old shape code -> current shape code; 0 for codes without one.
int CurrentShapeCode(int oldCode)
{
    // Examples: 33 gives 13, 42 gives 18, 24 gives 72, and 15 gives 0, which leaves F[2] empty.
    if (oldCode >= 11 && oldCode <= 14) return oldCode - 10;
    if (oldCode >= 21 && oldCode <= 23) return oldCode - 16;
    if (oldCode == 24) return 72;
    if (oldCode == 25 || oldCode == 26) return 10;
    if (oldCode >= 31 && oldCode <= 36) return oldCode - 20;
    if (oldCode >= 41 && oldCode <= 44) return oldCode - 24;
    if (oldCode >= 51 && oldCode <= 54) return oldCode - 30;
    return 0;
}

// How the four dimension fields after the first two move for one group of
// old codes: the target of each source field (f5, f6, f7, f8), up to two each.
struct DimensionPlacement
{
    // Indices into the new record before the half's shift is added; a None target is skipped.
    int Targets[4][2];
    bool Difference[4]; // the value is stored as (v - t), halved for the split shapes
    bool Halved;
};

constexpr int None = -1;

// Returns false for the old codes that place only f3, f4 and the flag.
bool PlacementFor(int code, DimensionPlacement &placement)
{
    if (code < 30) {
        placement = {{{5, None}, {6, None}, {7, None}, {8, None}}, {}, false};
        return true;
    }
    if (code == 31 || code == 32) {
        // Split shapes write each value to two targets, and differences are halved: t = 10 and v =
        // 30 give "10.00".
        placement = {{{5, 7}, {6, 8}, {9, 11}, {10, 12}}, {true, false, true, false}, true};
        return true;
    }
    if (code == 34 || code == 36 || code == 41 || code == 44 || code == 53) {
        placement = {
            {{5, None}, {6, None}, {9, None}, {10, None}}, {true, false, true, false}, false};
        // Code 53 keeps only the first two dimensions.
        if (code == 53) placement.Targets[2][0] = placement.Targets[3][0] = None;
        return true;
    }
    if (code == 35 || code == 37 || code == 42 || code == 43 || code == 54) {
        placement = {
            {{7, None}, {8, None}, {11, None}, {12, None}}, {true, false, true, false}, false};
        if (code == 54) placement.Targets[2][0] = placement.Targets[3][0] = None;
        return true;
    }
    if (code == 51) {
        // Only two flags are given; the other two stay false, and their targets are None anyway.
        placement = {{{11, None}, {12, None}, {None, None}, {None, None}}, {true, false}, false};
        return true;
    }
    if (code == 52) {
        placement = {{{9, None}, {10, None}, {None, None}, {None, None}}, {true, false}, false};
        return true;
    }
    return false;
}

void PlaceDimensions(const QStringList &f, int source, int shift, int code, QStringList &F,
                     const NumberLocale &locale)
{
    // Reads f[source] to f[source+5]; source 10 needs f[15], which the 16-field check in
    // ConvertLegacyProfileRecord guarantees.
    F[3 + shift] = f[source];
    F[4 + shift] = f[source + 1];
    DimensionPlacement placement{};
    if (!PlacementFor(code, placement)) return;
    bool staticLoads = false;
    for (int i = 0; i < 4; ++i) {
        const QString &text = f[source + 2 + i];
        QString value = text;
        if (placement.Difference[i]) {
            // The current shapes measure these sizes from the second dimension t.
            const double t = ParseFieldValue(f[source + 1], locale, staticLoads);
            double v = ParseFieldValue(text, locale, staticLoads) - t;
            if (placement.Halved) v /= 2;
            value = FormatFloat(QStringLiteral("0.00"), v, locale);
        }
        for (const int target : placement.Targets[i]) {
            if (target != None) F[target + shift] = value;
        }
    }
}

} // namespace

QString ConvertLegacyProfileRecord(const QString &record, const NumberLocale &locale)
{
    // A record ending in '#' has no conversion, and the reader then stores nothing extra.
    if (record.endsWith(u'#')) return {};
    QStringList f = record.split(u';');
    // After a trailing ';' the dropped part is empty.
    f.removeLast(); // text after the last ";"
    if (f.size() < 16)
        throw RecordFormatError(TextId::OldProfileRecordTooShort, EscapeControlCharacters(record));

    // Unplaced fields stay "0". F[0] keeps the section index and F[1] marks the new record with
    // "z".
    QStringList F(24, QStringLiteral("0"));
    F[0] = f[0];
    F[1] = QStringLiteral("z");
    const int code = TextToInteger(f[2]);
    const int current = CurrentShapeCode(code);
    F[2] = current > 0 ? QString::number(current) : QString();

    PlaceDimensions(f, 3, 0, code, F, locale);
    F[13] = f[9];
    // The second half of the old record starts at f[10] and lands eleven places further on, from
    // F[14].
    PlaceDimensions(f, 10, 11, code, F, locale);

    switch (code) {
    case 11:
    case 22:
        // Code 11 moves the second dimension of each half one place on and zeroes its old place.
        F[5] = F[4];
        F[4] = QStringLiteral("0");
        F[16] = F[15];
        F[15] = QStringLiteral("0");
        break;
    case 12:
    case 23:
    case 24:
        F.swapItemsAt(4, 5);
        F.swapItemsAt(15, 16);
        break;
    case 13:
        F[7] = F[5];
        F[5] = F[4];
        F[4] = QStringLiteral("0");
        F[18] = F[16];
        F[16] = F[15];
        F[15] = QStringLiteral("0");
        break;
    case 25: {
        bool staticLoads = false;
        F[4] = FormatGeneral(ParseFieldValue(F[3], locale, staticLoads), locale);
        F[15] = FormatGeneral(ParseFieldValue(F[14], locale, staticLoads), locale);
        break;
    }
    default:
        break;
    }
    // Every converted record ends with a further field "1".
    return F.join(u';') + QStringLiteral(";1;");
}

double ParseJointNumber(const QString &text, const NumberLocale &locale)
{
    // Values within 1e-9 of zero read as exactly 0, so "-0.000e+00" gives 0 and not −0.
    const double value = ParseNumber(text, locale);
    return std::fabs(value) <= 1e-9 ? 0.0 : value;
}
