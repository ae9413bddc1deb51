/*
 * Decides whether a parsed section record is refused and, if so, builds the message for it. Every
 * field after the kind code is first held against LargestModelValue. Then the record's kind picks
 * one table of FieldRule, which CheckAll walks in order through Check. The first field that breaks
 * its rule gives the text, filled with its symbol or field index and its value in the chosen
 * language. Kinds with no table pass once the magnitude check is done.
 */
#include "RecordValueChecks.h"

#include "LanguageTexts.h"
#include "RefusalTexts.h"
#include "TextRecords.h"

#include <cmath>

namespace {

// A field whose value must be greater than 0 (Positive) or at least 0, the
// text that says it is not, and the symbol the text names it by.
struct FieldRule
{
    // Index into the parsed values, where element 0 is the kind code. A field past the record's
    // end reads as 0, so it passes an at-least-0 rule but fails a Positive one: a geometry record
    // that stops before field 8 is refused for E.
    int Field;
    bool Positive;
    TextId Text;
    const char *Symbol; // none for a text without one
};

std::optional<QString> Check(int language, const std::vector<double> &values, const FieldRule &rule)
{
    const auto field = static_cast<size_t>(rule.Field);
    // A field beyond the end of the record reads as 0.
    const double value = field < values.size() ? values[field] : 0.0;
    // Both comparisons are false for NaN, so a NaN field that has a rule is refused here even
    // though it passed the magnitude check.
    if (rule.Positive ? value > 0 : value >= 0) return std::nullopt;
    const QString &text = LanguageText(language, rule.Text);
    // The foundation rules carry no symbol, so their text names the field index (2 to 13) instead,
    // followed by the value.
    if (rule.Text == TextId::FoundationModulusNegative)
        return text.arg(rule.Field).arg(MessageNumber(value));
    if (!rule.Symbol) return text.arg(MessageNumber(value));
    return text.arg(QLatin1String(rule.Symbol), MessageNumber(value));
}

template <size_t N>
std::optional<QString> CheckAll(int language, const std::vector<double> &values,
                                const FieldRule (&rules)[N])
{
    // The first failing rule in table order wins: a geometry record with density -1 and E 0
    // reports only the density.
    for (const FieldRule &rule : rules) {
        if (auto problem = Check(language, values, rule)) return problem;
    }
    return std::nullopt;
}

const FieldRule GeometryRules[] = {{7, false, TextId::DensityNegative, nullptr},
                                   {8, true, TextId::ModulusNotPositive, "E"},
                                   {9, true, TextId::ModulusNotPositive, "G"}};
const FieldRule SectionValueRules[] = {{1, false, TextId::SectionValueNegative, "S"},
                                       {2, false, TextId::SectionValueNegative, "Ip"},
                                       {3, false, TextId::SectionValueNegative, "Iu"},
                                       {4, false, TextId::SectionValueNegative, "Iv"}};
const FieldRule SupportRules[] = {
    {2, false, TextId::StiffnessNegative, "Ck"}, {3, false, TextId::StiffnessNegative, "Cn"},
    {4, false, TextId::StiffnessNegative, "Cb"}, {5, false, TextId::StiffnessNegative, "Uk"},
    {6, false, TextId::StiffnessNegative, "Un"}, {7, false, TextId::StiffnessNegative, "Ub"}};
// The six moduli at the section start, then the six at its end.
const FieldRule FoundationRules[] = {{2, false, TextId::FoundationModulusNegative, nullptr},
                                     {3, false, TextId::FoundationModulusNegative, nullptr},
                                     {4, false, TextId::FoundationModulusNegative, nullptr},
                                     {5, false, TextId::FoundationModulusNegative, nullptr},
                                     {6, false, TextId::FoundationModulusNegative, nullptr},
                                     {7, false, TextId::FoundationModulusNegative, nullptr},
                                     {8, false, TextId::FoundationModulusNegative, nullptr},
                                     {9, false, TextId::FoundationModulusNegative, nullptr},
                                     {10, false, TextId::FoundationModulusNegative, nullptr},
                                     {11, false, TextId::FoundationModulusNegative, nullptr},
                                     {12, false, TextId::FoundationModulusNegative, nullptr},
                                     {13, false, TextId::FoundationModulusNegative, nullptr}};

} // namespace

std::optional<QString> RecordValueProblem(int language, QChar kind,
                                          const std::vector<double> &values)
{
    // Starts at 1 to skip the kind code. An infinite value is caught here and reported with its
    // field index.
    for (size_t i = 1; i < values.size(); ++i) {
        if (std::fabs(values[i]) > LargestModelValue)
            return LanguageText(language, TextId::ValueTooLarge)
                .arg(MessageNumber(values[i]))
                .arg(i);
    }
    switch (kind.unicode()) {
    case KindStraight:
    case KindArc:
        return CheckAll(language, values, GeometryRules);
    case KindSectionValues:
        return CheckAll(language, values, SectionValueRules);
    case KindRigidSupport:
    case KindPropSupport:
    case KindSupport:
        return CheckAll(language, values, SupportRules);
    case KindFoundation:
        return CheckAll(language, values, FoundationRules);
    // Any other kind is refused only for magnitude.
    default:
        return std::nullopt;
    }
}
