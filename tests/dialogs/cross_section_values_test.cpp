// What the cross-section dialog computes without its widgets: the rows each
// shape uses, the record read from the edits, the drawing scale, a drawn
// profile's values in metres with their placement line, and the value texts.
#include "CrossSectionValues.h"
#include "QtPrinters.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

const NumberLocale Point{u'.'};
const NumberLocale Comma{u','};

// Rows the shape names, and its edits in use: sizes of rows 0..4, then
// their wall thicknesses ("1" in use).
struct ShapeRowsCase
{
    int Code;
    const char *Names;
    const char *Sizes;
    const char *Walls;
};

TEST(CrossSectionValues, EachShapeUsesItsNamedRowsAndTheirWalls)
{
    const ShapeRowsCase cases[] = {
        {1, "H B - - -", "11000", "00000"},
        {2, "H B - - -", "11000", "11000"},
        {3, "H B d - -", "11100", "00000"},
        {4, "a - - - -", "10000", "10000"},
        {5, "D - - - -", "10000", "00000"},
        {6, "D d - - -", "11000", "00000"},
        {7, "H D - - -", "11000", "10000"},
        {8, "H h2 h3 - -", "11100", "11100"},
        {9, "D H - - -", "11000", "01000"},
        {10, "H - - - -", "10000", "10000"},
        {11, "h1 h2 h3 h4 h5", "11111", "11111"},
        {12, "h1 h2 h3 h4 h5", "11111", "11111"},
        {13, "h1 - h3 - h5", "10101", "10101"},
        {14, "h1 h2 - h4 -", "11010", "11010"},
        {15, "h1 - h3 - h5", "10101", "10101"},
        {16, "h1 h2 - h4 -", "11010", "11010"},
        {17, "h1 h2 - - h5", "11001", "11001"},
        {18, "h1 - h3 h4 -", "10110", "10110"},
        {19, "h1 - h3 h4 -", "10110", "10110"},
        {20, "h1 h2 - - h5", "11001", "11001"},
        {21, "h1 - - - h5", "10001", "10001"},
        {22, "h1 - - h4 -", "10010", "10010"},
        {23, "h1 h2 - - -", "11000", "11000"},
        {24, "h1 - h3 - -", "10100", "10100"},
        // The turned shapes keep the rows of 7 and 9.
        {72, "H D - - -", "11000", "10000"},
        {92, "D H - - -", "11000", "01000"},
        // Free hand and codes without shape use none.
        {0, "- - - - -", "00000", "00000"},
        {25, "- - - - -", "00000", "00000"},
    };
    for (const ShapeRowsCase &c : cases) {
        const std::array<QString, 5> names = ShapeRowNames(c.Code);
        EXPECT_EQ(QStringList(names.begin(), names.end()).join(u' '), QString(c.Names)) << c.Code;
        const DimensionEditFlags used = UsedDimensionEdits(c.Code);
        QString sizes, walls;
        for (int row = 0; row < 5; ++row) {
            sizes += used[row] ? u'1' : u'0';
            walls += used[row + 5] ? u'1' : u'0';
        }
        EXPECT_EQ(sizes, QString(c.Sizes)) << c.Code;
        EXPECT_EQ(walls, QString(c.Walls)) << c.Code;
    }
    EXPECT_EQ(ShapeDimensionNameTable()[13], "13,h1,-,h3,-,h5,");
    EXPECT_EQ(ShapeDimensionNameTable()[0], "");
}

TEST(CrossSectionValues, FlangeNumbersGoWithTheThinWalledShapes)
{
    for (int code = 0; code <= 92; ++code) {
        const bool turned = code == 12 || code == 15 || code == 16 || code == 19 || code == 20;
        const bool upright = code >= 11 && code <= 24 && !turned;
        const FlangeNumbering expected = upright  ? FlangeNumbering::Upright
                                         : turned ? FlangeNumbering::Turned
                                                  : FlangeNumbering::None;
        EXPECT_EQ(FlangeNumberingOf(code), expected) << code;
    }
}

// The channel of the outline tests: web h1 200 x 6, flanges h3 = h5 = 50 x 10.
const DimensionEditTexts Channel{"200", "0", "50", "0", "50", "6", "0", "10", "0", "10"};

TEST(CrossSectionValues, TheRecordHoldsEachRowsSizeThenItsWall)
{
    DimensionEditTexts end = Channel;
    end[0] = "300";
    const ShapeRecordReading reading = ReadShapeRecord(13, Channel, true, end, "0,5", Comma);
    ASSERT_FALSE(reading.Unread);
    const std::array<double, 24> expected{0, 13,  200, 6, 0, 0,  50, 10, 0, 0,  50, 10,
                                          1, 300, 6,   0, 0, 50, 10, 0,  0, 50, 10, 0.5};
    EXPECT_EQ(reading.Values, expected);

    const DimensionTexts record = InRecordOrder(Channel);
    EXPECT_EQ(record, (DimensionTexts{"200", "6", "0", "0", "50", "10", "0", "0", "50", "10"}));
    EXPECT_EQ(InEditOrder(record), Channel);
    const DimensionEditFlags used = UsedDimensionEdits(13);
    EXPECT_EQ(FlagsInRecordOrder(used), (std::array<bool, 10>{true, true, false, false, true, true,
                                                              false, false, true, true}));
}

TEST(CrossSectionValues, ADimensionThatIsNotANumberIsNamed)
{
    struct Case
    {
        bool End;
        int Edit;
        QString Text;
    };
    for (const Case &c : {Case{false, 0, ""}, Case{false, 7, "1e"}, Case{true, 4, "abc"},
                          Case{true, 9, "1.5.0"}, Case{false, -1, "-"}}) {
        DimensionEditTexts start = Channel, end = Channel;
        QString factor = "1";
        if (c.Edit < 0)
            factor = c.Text;
        else
            (c.End ? end : start)[c.Edit] = c.Text;
        const ShapeRecordReading reading = ReadShapeRecord(13, start, true, end, factor, Point);
        ASSERT_TRUE(reading.Unread) << c.Text.toStdString();
        EXPECT_EQ(reading.Unread->End, c.End) << c.Text.toStdString();
        EXPECT_EQ(reading.Unread->Edit, c.Edit) << c.Text.toStdString();
        EXPECT_EQ(reading.Unread->Text, c.Text);
    }
}

// Start and end values: 0 kind, 1 code, 2..11 start, 12 variable, 13..22 end.
std::array<double, 24> Record(int code, double h1, double outstand, double endH1)
{
    std::array<double, 24> v{};
    v[1] = code;
    v[2] = h1;
    v[6] = v[10] = outstand; // h3, h5
    v[13] = endH1;
    v[17] = v[21] = outstand;
    return v;
}

TEST(CrossSectionValues, TheScaleFitsTheHigherAndTheWiderEnd)
{
    // The image is 165 x 210: 200 px for the height, 141 px for the width.
    struct Case
    {
        const char *Name;
        int Code;
        std::array<double, 24> Values;
        double Scale;
    };
    std::array<double, 24> rectangle{};
    rectangle[1] = 1, rectangle[2] = rectangle[13] = 200, rectangle[4] = rectangle[15] = 100;
    const Case cases[] = {
        // Twice the width of B counts: 141 / 200.
        {"rectangle 200 x 100", 1, rectangle, 0.705},
        {"channel 200, flanges 50", 13, Record(13, 200, 50, 200), 1.0},
        // The end is higher: both ends at the scale of the end.
        {"channel 100 to 400", 13, Record(13, 100, 50, 400), 0.5},
        // Drawn turned: the web lies across the image.
        {"turned channel 200", 15, Record(15, 200, 50, 200), 0.705},
        {"nothing yet", 13, Record(13, 0, 0, 0), 1.0},
        {"no flange", 13, Record(13, 200, 0, 200), 1.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(OutlineScale(c.Code, c.Values, 165, 210), c.Scale) << c.Name;
}

TEST(CrossSectionValues, ShapeValuesAreWrittenInMetresAndDegrees)
{
    // The channel in metres as the formulas give it.
    TJI channel;
    channel.S = 2.2e-3;
    channel.Ju = 1.30333e-5;
    channel.Jv = 6.3957e-7;
    channel.Jk = 6.773e-8;
    channel.f = 0;
    channel.xC = -0.032221;
    const SectionValueTexts texts = ShapeValueTexts(channel, Point);
    EXPECT_EQ(texts, (SectionValueTexts{" 2.200e-3", " 1.303e-5", " 6.396e-7", " 6.773e-8",
                                        " 0.000", " 0.000e+0", "-3.222e-2"}));
    TJI turned;
    turned.f = std::numbers::pi_v<long double> / 6;
    EXPECT_EQ(ShapeValueTexts(turned, Comma)[4], " 30,000");
    EXPECT_EQ(TorsionCaption(true), "Ik  =");
    EXPECT_EQ(TorsionCaption(false), "Ip  =");
}

TEST(CrossSectionValues, ShapesSevenAndNineTurnBackAndForth)
{
    EXPECT_EQ(TurnedSectionMode(7), 72);
    EXPECT_EQ(TurnedSectionMode(72), 7);
    EXPECT_EQ(TurnedSectionMode(9), 92);
    EXPECT_EQ(TurnedSectionMode(92), 9);
    EXPECT_EQ(ShapePictureName(72), "Z_72.bmp");
    EXPECT_EQ(ShapePictureName(0), "Z_0.bmp");
}

// A 60 x 100 mm rectangle as the raster gives it, in each unit of the
// editor: S = 6.0e-3 m^2, Iu = 0.06 * 0.1^3 / 12 = 5.0e-6 m^4,
// Iv = 0.1 * 0.06^3 / 12 = 1.8e-6 m^4, whichever unit it was drawn in.
TEST(CrossSectionValues, TheEditorsResultBecomesMetresWhateverItsUnit)
{
    for (int unit = 0; unit <= 3; ++unit) {
        const double k = std::pow(10.0, unit); // units per metre
        TJI mm;
        mm.S = 0.06 * 0.1 * k * k;
        mm.Ju = 0.06 * std::pow(0.1, 3) / 12 * std::pow(k, 4);
        mm.Jv = 0.1 * std::pow(0.06, 3) / 12 * std::pow(k, 4);
        mm.Jk = mm.Ju + mm.Jv;
        mm.Jx = mm.Ju;
        mm.xM = 0.03 * k;
        mm.yM = 0.05 * k;
        mm.xC = -0.0322 * k;
        mm.f = std::numbers::pi_v<long double> / 2;
        const TJI m = ProfileResultInMetres(mm, unit);
        EXPECT_NEAR(m.S, 6.0e-3, 1e-15) << unit;
        EXPECT_NEAR(m.Ju, 5.0e-6, 1e-18) << unit;
        EXPECT_NEAR(m.Jv, 1.8e-6, 1e-18) << unit;
        EXPECT_NEAR(m.Jk, 6.8e-6, 1e-18) << unit;
        EXPECT_NEAR(m.xC, -0.0322, 1e-15) << unit;
        EXPECT_NEAR(static_cast<double>(m.f), 90.0, 1e-12) << unit;
        // The centroid and the moments about x and y stay in the profile's unit.
        EXPECT_EQ(m.xM, mm.xM) << unit;
        EXPECT_EQ(m.Jx, mm.Jx) << unit;
        EXPECT_EQ(ProfileUnitFactor(unit), k);
    }
    EXPECT_EQ(ProfileUnitIndex({"~ 0.00; 0.000; 0.000;0;1", "&-HxB 100x200;2", "Fr-1-M0;0"}), 2);
    EXPECT_EQ(ProfileUnitIndex({"Fr-1-M0;0"}), std::nullopt);
}

TEST(CrossSectionValues, ThePlacementLineMarksTheShearCentreOrTheCentroid)
{
    TJI converted;
    converted.f = 90;
    converted.xM = 30;
    converted.yM = 50;
    converted.xC = -0.0322;
    converted.yC = 0.0001;
    EXPECT_EQ(PlacementLine(converted, false, Point), "~ 90.00; 30.000; 50.000;0;1");
    EXPECT_EQ(PlacementLine(converted, true, Comma), "~ 90,00;-0,032; 0,000;0;1");

    const QStringList profile{"&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-", "Fr-end"};
    const QString line = "~ 0.00; 1.000; 2.000;0;1";
    QStringList expected{line};
    expected.append(profile);
    EXPECT_EQ(WithPlacementLine(profile, line), expected);
    // A profile accepted again unchanged still holds its last placement (or
    // two stacked by an earlier store): only the new one stays.
    for (const QStringList &held :
         {QStringList{"~ 5.00; 0.000; 0.000;0;1"}, QStringList{"~1;2;3;0;1", "~4;5;6;0;1"}}) {
        QStringList text = held;
        text.append(profile);
        EXPECT_EQ(WithPlacementLine(text, line), expected);
    }
    EXPECT_EQ(WithPlacementLine({}, line), QStringList{line});
}

TEST(CrossSectionValues, OnlyTheOffsetsOfAProfileBelow1e5AreWrittenAsZero)
{
    // A 5 x 5 mm bar: S = 2.5e-5 m^2, Iu = Iv = 5.2e-11 m^4, all below 1e-5.
    TJI bar;
    bar.S = 2.5e-5;
    bar.Ju = bar.Jv = 0.005 * std::pow(0.005, 3) / 12;
    bar.Jk = 2 * bar.Ju;
    bar.yC = 4e-6;
    bar.xC = -0.0322;
    bar.f = -45;
    EXPECT_EQ(ProfileValueTexts(bar, Point),
              (SectionValueTexts{" 2.500e-5", " 5.208e-11", " 5.208e-11", " 1.042e-10", "-45.000",
                                 " 0.000e+0", "-3.220e-2"}));
}

TEST(CrossSectionValues, LeavingADirectValueKeepsTheSignOfTheAngleAndTheOffsets)
{
    struct Case
    {
        int Index;
        double Value;
        std::optional<QString> Text;
    };
    const Case cases[] = {
        {0, -5, "5"},
        {1, -6.667e-5, "6.667E-5"},
        {2, -0.5, "0.5"},
        {3, -1e-4, "0.0001"},
        {4, -5, std::nullopt},
        {5, -0.0322, std::nullopt},
        {6, -0.0322, std::nullopt},
        {0, 5, std::nullopt},
        {3, 0, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DirectValueOnExit(c.Index, c.Value, Point), c.Text) << c.Index << " " << c.Value;
    EXPECT_EQ(DirectValueOnExit(0, -2.5, Comma), QString("2,5"));
}

} // namespace
