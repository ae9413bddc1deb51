/*
 * Joins the dialogs' edit texts into ";"-terminated record lines without reformatting them. The
 * two Fields helpers nest, so a line can be built as a head and then extended by six values at a
 * time. The position check, the torsion-factor rule and the number check parse or format with the
 * given NumberLocale. None of the functions keep state.
 */
#include "SectionRecordLines.h"

#include "LanguageTexts.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"

#include <cmath>
#include <numbers>

namespace {

// Every field, the last one included, ends with ";".
QString Fields(std::initializer_list<QString> fields)
{
    // Fields({"J", "1"}) gives "J;1;", and an empty list gives "".
    QString line;
    for (const QString &field : fields)
        line += field + u';';
    return line;
}

// The head is taken unchanged, so it is expected to end in ";" already, as a Fields result does.
QString Fields(const QString &head, const SixValueTexts &values)
{
    QString line = head;
    for (const QString &value : values)
        line += value + u';';
    return line;
}

} // namespace

QString GeometryRecordLine(const SectionGeometryTexts &geometry, const MaterialTexts &material)
{
    const QString zero = QStringLiteral("0");
    // An arc puts its angle in the sixth field, where a straight section writes "0".
    QString line = geometry.Kind == ArcSection
                       ? Fields({QStringLiteral("1"), geometry.LengthOrRadius, geometry.Turn, zero,
                                 zero, geometry.ArcAngle, geometry.Elements})
                       : Fields({QStringLiteral("0"), geometry.LengthOrRadius, geometry.Turn, zero,
                                 zero, zero, geometry.Elements});
    for (const QString &value : material)
        line += value + u';';
    return line;
}

// Ten fields in all, each ending in ";".
QString DirectSectionRecordLine(const SectionValueTexts &values, const QString &torsionFactor)
{
    // The dialog lists Ip fourth; the record holds it right after S.
    return Fields({QStringLiteral("J"), values[0], values[3], values[1], values[2], values[4],
                   values[5], values[6], QStringLiteral("0"), torsionFactor});
}

QString ShapeSectionRecordLine(int shapeCode, const DimensionTexts &start, bool variable,
                               const DimensionTexts &end, const QString &torsionFactor)
{
    // Code 5 starts "z;5;". With the ten start texts, the flag, the ten end texts and k_Jk, the
    // line has 24 fields.
    QString line = Fields({QStringLiteral("z"), QString::number(shapeCode)});
    for (const QString &value : start)
        line += value + u';';
    line += variable ? QStringLiteral("1;") : QStringLiteral("0;");
    for (const QString &value : end)
        line += value + u';';
    return line + torsionFactor + u';';
}

// An enum value outside the four listed ones falls through to "6".
QString SupportRecordKind(SupportButton button)
{
    switch (button) {
    case SupportButton::Rigid:
        return QStringLiteral("6");
    case SupportButton::Prop:
        return QStringLiteral("7");
    case SupportButton::MultiPurpose:
        return QStringLiteral("8");
    case SupportButton::Foundation:
        return QStringLiteral("9");
    }
    return QStringLiteral("6");
}

QString SupportRecordLine(SupportButton button, const QString &position,
                          const SixValueTexts &stiffnesses)
{
    const QString zero = QStringLiteral("0");
    // Rigid and multi-purpose supports leave the switch and give eight fields. The foundation
    // ignores the position it is given and gives 14 fields.
    switch (button) {
    case SupportButton::Prop:
        // A pendulum holds only across its axis.
        return Fields({QStringLiteral("7"), position, zero, stiffnesses[1], stiffnesses[2], zero,
                       zero, zero});
    case SupportButton::Foundation:
        // The foundation covers the whole section; the dialog gives it equal ends.
        return Fields(Fields(Fields({QStringLiteral("9"), zero}), stiffnesses), stiffnesses);
    case SupportButton::Rigid:
    case SupportButton::MultiPurpose:
        break;
    }
    return Fields(Fields({SupportRecordKind(button), position}), stiffnesses);
}

QString LoadRecordLine(LoadButton button, const QString &position, const SixValueTexts &start,
                       const SixValueTexts &end)
{
    // Point loads use only the first or second half of start and ignore end. Distributed loads,
    // and any other value, ignore the position.
    switch (button) {
    case LoadButton::PointForce:
        return Fields({QStringLiteral("q"), position, start[0], start[1], start[2]});
    case LoadButton::PointMoment:
        return Fields({QStringLiteral("m"), position, start[3], start[4], start[5]});
    case LoadButton::Distributed:
        break;
    }
    return Fields(Fields(Fields({QStringLiteral("o"), QStringLiteral("0")}), start), end);
}

std::optional<QString> ClampedPosition(double position, const PositionLimits &limits,
                                       const NumberLocale &locale)
{
    // On a straight section the position is compared with |L|. On an arc the position and A are in
    // degrees, and both become arc lengths with |R|. For example, R = 2 and A = 90 give a limit of
    // pi, so a position of 100 (about 3.49) returns the formatted 90. A position equal to the
    // limit is kept.
    const bool straight = limits.Kind == StraightSection;
    double limit = std::fabs(limits.L);
    double value = position;
    if (!straight) {
        // Arc lengths, both by the same expression so that the arc's end
        // itself stands; with R = 0 both are 0 and nothing is corrected.
        const auto arcLength = [&](double degrees) {
            return std::numbers::pi * std::fabs(limits.R) * degrees / 180.0;
        };
        limit = arcLength(std::fabs(limits.A));
        value = arcLength(position);
    }
    if (value > limit)
        return FormatNumberField(QStringLiteral("0.000"), 5,
                                 straight ? std::fabs(limits.L) : std::fabs(limits.A), locale);
    // On an arc with R = 0 a negative position gives -0.0, which is not below 0, so it stands.
    if (value < 0) return QStringLiteral("0");
    return std::nullopt;
}

std::optional<QString> ZeroedTorsionFactor(double value, const NumberLocale &locale)
{
    if (value >= SmallestTorsionFactor) return std::nullopt;
    return FormatNumberField(QStringLiteral("0.00e+0"), 0, 0.0, locale);
}

bool IsNumberText(const QString &text, const NumberLocale &locale)
{
    try {
        // The parsed value is thrown away; only whether parsing throws decides the result.
        ParseNumber(text, locale);
        return true;
    } catch (const NumberFormatError &) {
        return false;
    }
}

QString NotANumberMessage(int uiLanguage, const QString &fieldName, const QString &text)
{
    // The language text's %1 and %2 take the field name and the rejected text.
    return LanguageText(uiLanguage, TextId::FieldNotANumber).arg(fieldName, text);
}
