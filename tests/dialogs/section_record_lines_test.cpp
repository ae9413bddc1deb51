// The records the new-section, support and load dialogs write, the position
// limit at the section's ends, the torsion-factor rule and the number check,
// without widgets.
#include "LanguageTexts.h"
#include "SectionRecordLines.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Material texts go into the geometry record exactly as typed, so the comma in 2,1e11 comes out
// unchanged and proves that nothing is converted.
const MaterialTexts DefaultMaterial{"7800", "2,1e11", "1,6e11", "0", "0"};
// Six distinct values let each output field be traced to its input, e.g. a prop record keeps only
// the second and third (22;33).
const SixValueTexts Six{"11", "22", "33", "44", "55", "66"};
const SixValueTexts Rigid{"1e99", "1e99", "1e99", "1e99", "1e99", "1e99"};
// End values that differ from Six, so a distributed record shows which half came from the end
// edits; point loads ignore them.
const SixValueTexts EndSix{"1", "2", "3", "4", "5", "6"};

// Every record ends with ';', so the separator count equals the field count: "q;1.5;11;22;33;" has
// five of each.
int FieldCount(const QString &line)
{
    return static_cast<int>(line.count(u';'));
}

// One built record line with its expected text and field count; Name labels each failure.
struct LineCase
{
    const char *Name;
    QString Line;
    QString Expected;
    int Fields;
};

TEST(SectionRecordLines, InputsGiveTheLinesAsTyped)
{
    // Start and end dimensions differ in their first four values, so the variable-shape record
    // shows the end set written after the start set.
    DimensionTexts start{"200", "5", "100", "8", "0", "0", "0", "0", "0", "0"};
    DimensionTexts end{"300", "6", "120", "9", "0", "0", "0", "0", "0", "0"};
    // Geometry records put the third text in the sixth field, writing an empty one as 0. Direct
    // records move the fourth value ahead of the second and third and insert a 0 before Ip. A
    // shape record writes 1 or 0 for variable, then the end set, then the torsion text. Widths: 12
    // geometry, 10 direct, 24 shape, 8 point support, 14 foundation or distributed, 5 point load.
    const LineCase cases[] = {
        {"straight section",
         GeometryRecordLine({StraightSection, "2.5", "0", "", "4"}, DefaultMaterial),
         "0;2.5;0;0;0;0;4;7800;2,1e11;1,6e11;0;0;", 12},
        {"arc section: radius, turn, arc angle in field 5",
         GeometryRecordLine({ArcSection, "-3", "90", "45", "8"},
                            {"7850", "2.1e11", "8,1e10", "0,01", "0.02"}),
         "1;-3;90;0;0;45;8;7850;2.1e11;8,1e10;0,01;0.02;", 12},
        {"values typed directly: Ip goes after S",
         DirectSectionRecordLine({"0,02", "6.6667e-5", "1e-5", "3e-5", "12", "0.01", "-0,02"},
                                 "0.0005"),
         "J;0,02;3e-5;6.6667e-5;1e-5;12;0.01;-0,02;0;0.0005;", 10},
        {"standard shape, variable", ShapeSectionRecordLine(1, start, true, end, "1"),
         "z;1;200;5;100;8;0;0;0;0;0;0;1;300;6;120;9;0;0;0;0;0;0;1;", 24},
        {"standard shape, not variable",
         ShapeSectionRecordLine(72, start, false, start, " 0.00e+0"),
         "z;72;200;5;100;8;0;0;0;0;0;0;0;200;5;100;8;0;0;0;0;0;0; 0.00e+0;", 24},
        {"rigid support untouched", SupportRecordLine(SupportButton::Rigid, "0", Rigid),
         "6;0;1e99;1e99;1e99;1e99;1e99;1e99;", 8},
        {"prop: only Cn and Cb, whatever the others held",
         SupportRecordLine(SupportButton::Prop, "1,5", Six), "7;1,5;0;22;33;0;0;0;", 8},
        {"multi-purpose support", SupportRecordLine(SupportButton::MultiPurpose, "2", Six),
         "8;2;11;22;33;44;55;66;", 8},
        {"foundation: position 0, equal ends",
         SupportRecordLine(SupportButton::Foundation, "7", Six),
         "9;0;11;22;33;44;55;66;11;22;33;44;55;66;", 14},
        {"point force: the forces", LoadRecordLine(LoadButton::PointForce, "1.5", Six, EndSix),
         "q;1.5;11;22;33;", 5},
        {"point moment: the moments", LoadRecordLine(LoadButton::PointMoment, "1.5", Six, EndSix),
         "m;1.5;44;55;66;", 5},
        {"distributed: position 0, start and end",
         LoadRecordLine(LoadButton::Distributed, "3", Six, EndSix),
         "o;0;11;22;33;44;55;66;1;2;3;4;5;6;", 14},
        {"distributed with start values only: equal ends",
         LoadRecordLine(LoadButton::Distributed, "0", Six, Six),
         "o;0;11;22;33;44;55;66;11;22;33;44;55;66;", 14},
    };
    for (const LineCase &c : cases) {
        EXPECT_EQ(c.Line, c.Expected) << c.Name;
        // The field count checks each kind's width on its own, so a wrong expected text cannot
        // hide a field that is missing or doubled.
        EXPECT_EQ(FieldCount(c.Line), c.Fields) << c.Name;
    }
}

// These are the first field of each support record built above.
TEST(SectionRecordLines, SupportKinds)
{
    EXPECT_EQ(SupportRecordKind(SupportButton::Rigid), "6");
    EXPECT_EQ(SupportRecordKind(SupportButton::Prop), "7");
    EXPECT_EQ(SupportRecordKind(SupportButton::MultiPurpose), "8");
    EXPECT_EQ(SupportRecordKind(SupportButton::Foundation), "9");
}

// Expected nullopt means the typed position stays; otherwise it holds the text that replaces it.
struct ClampCase
{
    const char *Name;
    PositionLimits Limits;
    double Position;
    std::optional<QString> Expected;
};

TEST(SectionRecordLines, PositionStaysOnTheSection)
{
    const NumberLocale point;
    // Limits are kind, length, radius, angle. A straight section is limited by its length's
    // magnitude, and an arc with a non-zero radius by its angle's magnitude in degrees. Past the
    // end gives the end with three decimals and a leading space (5 on length 3 gives " 3.000").
    // Below 0 gives "0", and exactly at the end counts as inside.
    const ClampCase cases[] = {
        {"straight, beyond the end", {StraightSection, 3, 0, 0}, 5, QString(" 3.000")},
        {"straight, before the start", {StraightSection, 3, 0, 0}, -1, QString("0")},
        {"straight, inside", {StraightSection, 3, 0, 0}, 2.5, std::nullopt},
        {"straight, at the end", {StraightSection, 3, 0, 0}, 3, std::nullopt},
        {"straight of negative length: its magnitude",
         {StraightSection, -3, 0, 0},
         5,
         QString(" 3.000")},
        {"arc, beyond its angle", {ArcSection, 0, 2, 90}, 120, QString(" 90.000")},
        {"arc, inside", {ArcSection, 0, 2, 90}, 45, std::nullopt},
        {"arc, at its end", {ArcSection, 0, 2, 90}, 90, std::nullopt},
        {"arc, before its start", {ArcSection, 0, 2, 90}, -10, QString("0")},
        {"arc turning the other way", {ArcSection, 0, -2, 90}, 120, QString(" 90.000")},
        {"arc of negative angle: its magnitude", {ArcSection, 0, 2, -90}, 120, QString(" 90.000")},
        {"arc of radius 0 corrects nothing", {ArcSection, 0, 0, 90}, 120, std::nullopt},
        {"arc of radius 0, negative position", {ArcSection, 0, 0, 90}, -5, std::nullopt},
    };
    for (const ClampCase &c : cases)
        EXPECT_EQ(ClampedPosition(c.Position, c.Limits, point), c.Expected) << c.Name;

    // The end is written with the locale's separator.
    EXPECT_EQ(ClampedPosition(5, {StraightSection, 3, 0, 0}, NumberLocale{u','}),
              QString(" 3,000"));
}

TEST(SectionRecordLines, OnlyTorsionFactorsBelowTheBuildersThresholdBecomeZero)
{
    // The default locale writes a point, as the " 3.000" results above show.
    const NumberLocale point;
    // A steel IPE 300 has G J / (E Ip) of about 0.00087: it stays as typed.
    for (double kept : {1.0, 0.00087, 0.0005, 1e-5})
        EXPECT_EQ(ZeroedTorsionFactor(kept, point), std::nullopt) << kept;
    // The threshold is exclusive: 1e-5 stays, 9.9e-6 drops to zero, and so do 0 and any negative
    // factor.
    for (double zeroed : {9.9e-6, 0.0, -1.0})
        EXPECT_EQ(ZeroedTorsionFactor(zeroed, point), QString(" 0.00e+0")) << zeroed;
}

TEST(SectionRecordLines, NumbersAreReadStrictlyWithEitherSeparator)
{
    // Either locale reads both separators, so a comma or point typed in any language is accepted.
    for (const NumberLocale locale : {NumberLocale{u'.'}, NumberLocale{u','}}) {
        // Leading blanks, a sign and an exponent are allowed, so a clamped " 3.000" reads back as
        // a number.
        for (const char *number : {"0", "2,1e11", "2.1e11", "-1.5", "1e99", " 3.000", "+4"})
            EXPECT_TRUE(IsNumberText(number, locale)) << number;
        // Refused: empty text, a lone sign, an exponent with a missing part, two separators even
        // when mixed, an inner blank and a trailing unit.
        for (const char *text : {"", "-", "1e", "e5", "1.5.2", "1,5.2", "abc", "1 2", "12m"})
            EXPECT_FALSE(IsNumberText(text, locale)) << text;
    }
}

TEST(SectionRecordLines, NotANumberMessageNamesTheFieldAndText)
{
    // -1 is a language index that no text table has.
    for (int language : {LanguageGerman, LanguageEnglish, LanguageRussian, -1}) {
        const QString message = NotANumberMessage(language, "Länge", "1e");
        EXPECT_TRUE(message.contains("Länge")) << language;
        // The typed text appears in double quotes, so an empty entry still shows as "".
        EXPECT_TRUE(message.contains("\"1e\"")) << language;
    }
    EXPECT_NE(NotANumberMessage(LanguageGerman, "L", "x"),
              NotANumberMessage(LanguageEnglish, "L", "x"));
    // An unknown language falls back to English.
    EXPECT_EQ(NotANumberMessage(-1, "L", "x"), NotANumberMessage(LanguageEnglish, "L", "x"));
}

} // namespace
