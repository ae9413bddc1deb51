/*
 * Builds the refusal and error messages of a calculation. Each function looks up its text by
 * TextId for the given language with LanguageText and fills its place markers with QString::arg.
 * Numbers go through MessageNumber, and user text such as records and file names goes through
 * EscapeControlCharacters before it is shown. TooFlexibleText alone uses the two-digit Figure and
 * LowerBoundFigure, both capped at 1e18.
 */
#include "RefusalTexts.h"

#include "ControlCharacters.h"
#include "LanguageTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

QString MessageNumber(double value)
{
    // Six significant digits in the shorter of fixed or exponent form: 1234567 gives
    // "1.23457e+06", and 0.5 gives "0.5".
    return QString::number(value, 'g', 6);
}

QString MotionComponentName(int language, int c)
{
    static const std::array<TextId, 6> names{TextId::DisplacementAlongK, TextId::DisplacementAlongN,
                                             TextId::DisplacementAlongB, TextId::RotationAboutK,
                                             TextId::RotationAboutN,     TextId::RotationAboutB};
    // at() throws std::out_of_range for c outside 0 to 5 instead of reading past the array.
    return LanguageText(language, names.at(static_cast<size_t>(c)));
}

QString MechanismText(int language, int member, int component)
{
    return LanguageText(language, TextId::Mechanism)
        .arg(member)
        .arg(MotionComponentName(language, component));
}

QString NotFiniteText(int language, int member, const QString &quantity, double station)
{
    return LanguageText(language, TextId::ResultNotFinite)
        .arg(member)
        .arg(quantity, MessageNumber(station));
}

QString RecordRefusalText(int language, int member, int section, const QString &record,
                          const QString &problem)
{
    // The numbers are filled one at a time, but the record and the problem go in together in one
    // pass, so a "%" marker inside either text is not taken for a place marker.
    return LanguageText(language, TextId::RecordRefused)
        .arg(member)
        .arg(section)
        .arg(EscapeControlCharacters(record), problem);
}

QString FrequencyTooLargeText(int language, const QString &text)
{
    return LanguageText(language, TextId::FrequencyTooLarge).arg(EscapeControlCharacters(text));
}

QString ElementBudgetText(int language, int member, double count, int64_t largest)
{
    return LanguageText(language, TextId::TooManyElements)
        .arg(member)
        .arg(MessageNumber(count))
        .arg(largest);
}

QString JointSystemBudgetText(int language, int joints, int members)
{
    // arg fills the lowest-numbered marker first, so the text's first marker gets the member count
    // even though joints is the first parameter.
    return LanguageText(language, TextId::FrameTooLarge).arg(members).arg(joints);
}

QString OverwritesProjectText(int language, const QString &fileName)
{
    return LanguageText(language, TextId::OverwritesProject).arg(EscapeControlCharacters(fileName));
}

QString NoElementText(int language, int member)
{
    return LanguageText(language, TextId::NoElement).arg(member);
}

QString UnloadedFrameText(int language)
{
    return LanguageText(language, TextId::UnloadedFrame);
}

QString JointToOwnMemberText(int language, int member, double position)
{
    return LanguageText(language, TextId::JointToOwnMember)
        .arg(member)
        .arg(MessageNumber(position));
}

QString JointComplianceText(int language, int member, double position, const QString &which,
                            double value)
{
    return LanguageText(language, TextId::JointCompliance)
        .arg(member)
        .arg(MessageNumber(position), which, MessageNumber(value));
}

QString JointGapText(int language, int memberA, double positionA, int memberB, double positionB,
                     double gap, double tolerance)
{
    return LanguageText(language, TextId::JointGap)
        .arg(memberA)
        .arg(MessageNumber(positionA))
        .arg(memberB)
        .arg(MessageNumber(positionB), MessageNumber(gap), MessageNumber(tolerance));
}

QString BeyondSectionText(int language, double position, double length)
{
    return LanguageText(language, TextId::RecordBeyondSection)
        .arg(MessageNumber(position), MessageNumber(length));
}

QString BeyondArcText(int language, double position, double arcAngle)
{
    return LanguageText(language, TextId::RecordBeyondArc)
        .arg(MessageNumber(position), MessageNumber(arcAngle));
}

QString BeforeStartText(int language, double position, bool straight)
{
    return LanguageText(language,
                        straight ? TextId::RecordBeforeStart : TextId::RecordBeforeArcStart)
        .arg(MessageNumber(position));
}

namespace {

// Two digits say how much; more would only tell the rounding. Beyond what
// an extended double resolves a figure says only that it is that large.
QString Figure(double value)
{
    constexpr double Largest = 1e18;
    // The negated test also catches infinity and NaN, which both print as "1e+18". A normal value
    // such as 123456 prints as "1.2e+05".
    if (!(value < Largest)) value = Largest;
    return QString::number(value, 'g', 2);
}

// A lower bound stays one: its two digits rounded down.
QString LowerBoundFigure(double value)
{
    constexpr double Largest = 1e18;
    if (!(value < Largest)) value = Largest;
    if (!(value > 0)) return QString::number(0);
    // unit is a tenth of the value's power of ten, so the floor keeps two digits without rounding
    // up: 3.87 gives unit 0.1 and floor(38.7) = 38, hence "3.8" where plain rounding would give
    // "3.9". Zero and negative values print "0".
    const double unit = std::pow(10.0, std::floor(std::log10(value)) - 1);
    return QString::number(std::floor(value / unit) * unit, 'g', 2);
}

} // namespace

QString TooFlexibleText(int language, long double springCompliance, double complianceRatio,
                        double change)
{
    const QString springs = MessageNumber(static_cast<double>(springCompliance));
    // Also true for NaN: such a ratio, like one below 1, leaves the ratio out of the text.
    if (!(complianceRatio >= 1))
        return LanguageText(language, TextId::TooFlexibleNoRatio)
            .arg(springs, Figure(100.0 * change));
    // change is a fraction, shown as a percentage: 0.0123 prints as "1.2".
    return LanguageText(language, TextId::FrameTooFlexible)
        .arg(springs, LowerBoundFigure(complianceRatio), Figure(100.0 * change));
}

QString SharedNodeText(int language, int member, int sectionA, const QString &recordA, int sectionB,
                       const QString &recordB, double station, bool sprung)
{
    // Picks the reason part of the message: either two sprung masses, or added masses at differing
    // offsets.
    const QString why = LanguageText(language, sprung ? TextId::SprungMassesShareNode
                                                      : TextId::AddedMassOffsetsDiffer);
    // In one pass: a record's text holds no place marker for the next.
    return LanguageText(language, TextId::MassesShareNode)
        .arg(QString::number(member), QString::number(sectionA), EscapeControlCharacters(recordA),
             QString::number(sectionB), EscapeControlCharacters(recordB), MessageNumber(station),
             why);
}
