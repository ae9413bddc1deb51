// Moving and turning the current fragment, and the unit.
#include "NumberHelpers.h"
#include "support/ProfileEditor.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests build a one-fragment ProfileEditor from a fragment code and point rows, set MoveStep or
// RotationStep as text, and call the move, turn and unit methods. Point cells hold text. Moved
// cells are written with three decimals and a leading space for non-negative values, while
// untouched cells keep their exact text. Number parses a cell with the default NumberLocale, so
// turns can be compared with the rotation formula within tolerance. A failed move or turn leaves
// the rows, the parameter string and ProfileModified as they were and posts one message.
double Number(const ProfileEditor &editor, int row, int field)
{
    return ParseNumber(editor.Field(row, field), NumberLocale{});
}

TEST(FragmentMoves, StepsMoveEveryPointWithCoordinates)
{
    const struct
    {
        const char *name;
        const char *x, *y;
        int xSign, ySign;
        const char *step;
        QString movedX, movedY;
    } cases[] = {
        {"right", "10", "20", 1, 0, "5", u" 15.000"_s, u" 20.000"_s},
        {"left past the axis", "2.5", "0", -1, 0, "5", u"-2.500"_s, u" 0.000"_s},
        {"up by a comma step", "1,25", "-3", 0, 1, "0,5", u" 1.250"_s, u"-2.500"_s},
        {"down by an empty step, which becomes 5", "0", "0", 0, -1, "", u" 0.000"_s, u"-5.000"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // One start point row, whose X and Y are overwritten per case.
        f_VS points = Points({"0;S;0;0;-;-"});
        points[0][PointXField] = QString::fromLatin1(c.x);
        points[0][PointYField] = QString::fromLatin1(c.y);
        ProfileEditor editor(u"M0"_s, points);
        editor.document.MoveStep = QString::fromLatin1(c.step);
        // The signs choose the direction and the step sets the distance; for example, 2.5 minus 5
        // gives -2.500, and comma steps such as 0,5 are read as decimals.
        ASSERT_TRUE(editor.document.MoveByStep(c.xSign, c.ySign));
        EXPECT_EQ(editor.Field(0, PointXField), c.movedX);
        EXPECT_EQ(editor.Field(0, PointYField), c.movedY);
        EXPECT_TRUE(editor.document.ProfileModified);
    }
}

TEST(FragmentMoves, TurnsGoClockwiseAboutTheOrigin)
{
    ProfileEditor editor(u"L0"_s, Points({"0;S;0;0;-;-", "1;G;10;0;-;2", "2;G;1e-7;0;-;2",
                                          "3;O;1;-;-;0", "4;G;-3;4;-;2"}));
    editor.document.RotationStep = u"90"_s;
    // A step of 90 with sign 1 turns clockwise, so (10, 0) becomes (0, -10).
    ASSERT_TRUE(editor.document.RotateByStep(1));
    EXPECT_EQ(editor.Field(1, PointXField), u" 0.000");
    EXPECT_EQ(editor.Field(1, PointYField), u"-10.000");
    // Points at the origin and return points stay as they are written.
    EXPECT_EQ(editor.Field(0, PointXField), u"0");
    EXPECT_EQ(editor.Field(0, PointYField), u"0");
    // Row 2 at 1e-7 is treated as the origin, so its text stays as written; row 3 is a return
    // point.
    EXPECT_EQ(editor.Field(2, PointXField), u"1e-7");
    EXPECT_EQ(editor.Field(3, PointXField), u"1");
    EXPECT_EQ(editor.Field(3, PointYField), u"-");
    // (-3, 4) turned clockwise by 90 degrees is (4, 3).
    EXPECT_EQ(editor.Field(4, PointXField), u" 4.000");
    EXPECT_EQ(editor.Field(4, PointYField), u" 3.000");
    EXPECT_TRUE(editor.document.ProfileModified);
}

TEST(FragmentMoves, ATurnMatchesTheRotationFormula)
{
    // Clockwise by a: x' = x cos a + y sin a, y' = -x sin a + y cos a; the
    // cells hold three decimals, so they agree within half a thousandth.
    const double x = 37.5, y = -12.25;
    for (const double degrees : {30.0, -45.0, 135.0, 200.0}) {
        SCOPED_TRACE(degrees);
        ProfileEditor editor(u"M0"_s, Points({"0;S;37.5;-12.25;-;-"}));
        ASSERT_TRUE(editor.document.RotateFragment(degrees));
        const double a = degrees * M_PI / 180.0;
        // At 30 degrees, x' = 37.5·0.866 − 12.25·0.5 ≈ 26.351 and y' = −37.5·0.5 − 12.25·0.866 ≈
        // −29.359.
        EXPECT_NEAR(Number(editor, 0, PointXField), x * std::cos(a) + y * std::sin(a), 0.0005);
        EXPECT_NEAR(Number(editor, 0, PointYField), -x * std::sin(a) + y * std::cos(a), 0.0005);
    }
}

TEST(FragmentMoves, FourQuarterTurnsBringEveryPointBack)
{
    const f_VS start = Points({"0;S;40;0;-;-", "1;G;50;0;-;-", "2;D;0;0;90;-", "3;G;0;40;-;-",
                               "4;G;-17.321;-8.4;-;-", "5;G;0.001;-99.999;-;-"});
    ProfileEditor editor(u"M4"_s, start);
    editor.document.RotationStep = u"90"_s;
    // Four turns round each cell four times, so the check allows 0.001 instead of half a
    // thousandth.
    for (int turn = 0; turn < 4; ++turn)
        ASSERT_TRUE(editor.document.RotateByStep(1));
    for (size_t j = 0; j < start.size(); ++j) {
        for (const int field : {PointXField, PointYField}) {
            const double expected = ParseNumber(start[j][field], NumberLocale{});
            EXPECT_NEAR(Number(editor, static_cast<int>(j), field), expected, 0.001)
                << "row " << j << " field " << field;
        }
    }
}

TEST(FragmentMoves, AMoveRemembersItsStepsInTheParameterString)
{
    ProfileEditor editor(u"M0"_s, Points({"0;S;0;0;-;-"}));
    editor.document.RotationStep = u"5"_s;
    editor.document.MoveStep = u"10"_s;
    ASSERT_TRUE(editor.document.MoveByStep(1, 0));
    // After the move, the parameter string ends with the rotation step 5 and the move step 10,
    // five fields in all.
    EXPECT_EQ(editor.document.Profile.FragmentTable[0][FragmentParameterField], u"1;0;0;5;10");

    editor.document.RotationStep = u"7"_s;
    editor.document.MoveStep = u"3"_s;
    // CommitFragmentEdit reads the steps back from the parameter string, which restores the
    // rotation step 5 over 7.
    editor.document.CommitFragmentEdit(0);
    EXPECT_EQ(editor.document.RotationStep, u"5");
    // A move's five fields carry no move step back; a new fragment's six do.
    EXPECT_EQ(editor.document.MoveStep, u"3");
    // A six-field string sets both steps, and the comma in 2,5 comes back as 2.5.
    editor.document.Profile.FragmentTable[0][FragmentParameterField] = u"0;0;0;15;2,5;1"_s;
    editor.document.CommitFragmentEdit(0);
    EXPECT_EQ(editor.document.RotationStep, u"15");
    EXPECT_EQ(editor.document.MoveStep, u"2.5");
}

TEST(FragmentMoves, TextThatIsNotANumberMovesNothing)
{
    // Row 2's X is not a number, which blocks the whole move or turn, not just that row.
    const f_VS points = Points({"0;S;0;0;-;-", "1;G;10;0;-;-", "2;G;abc;5;-;-", "3;G;4;4;-;-"});
    const struct
    {
        const char *name;
        const char *moveStep;
        const char *rotationStep;
        bool turn;
        QString message;
    } cases[] = {
        {"move", "5", "5", false,
         u"Point 2: \"abc\" is not a number; the fragment is not moved."_s},
        {"turn", "5", "5", true, u"Point 2: \"abc\" is not a number; the fragment is not moved."_s},
        {"move step", "5x", "5", false, u"The move step \"5x\" is not a number."_s},
        {"rotation step", "5", "1..2", true, u"The rotation step \"1..2\" is not a number."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProfileEditor editor(u"M0"_s, points);
        editor.document.MoveStep = QString::fromLatin1(c.moveStep);
        editor.document.RotationStep = QString::fromLatin1(c.rotationStep);
        EXPECT_FALSE(c.turn ? editor.document.RotateByStep(-1) : editor.document.MoveByStep(0, 1));
        EXPECT_EQ(Rows(editor.document.Profile.PointTables[0]), Rows(points));
        // A failed move keeps the new fragment's parameter string, so the steps are not recorded.
        EXPECT_EQ(editor.document.Profile.FragmentTable[0][FragmentParameterField], u"0;0;0;5;5;1");
        EXPECT_FALSE(editor.document.ProfileModified);
        ASSERT_EQ(editor.host.Messages.size(), 1u);
        EXPECT_EQ(editor.host.Messages[0].first, c.message);
    }
}

TEST(FragmentMoves, AUnitChangeMovesNothingAndMarksTheProfile)
{
    ProfileEditor editor(u"M0"_s, Points({"0;S;0;0;-;-", "1;G;60;0;-;-"}));
    // A unit change only sets UnitIndex and the last field of the first written line; the
    // coordinates stay as written.
    EXPECT_TRUE(editor.document.SetUnit(2));
    EXPECT_EQ(editor.document.Profile.UnitIndex, 2);
    EXPECT_EQ(ProfileUnitText(2), u" cm");
    EXPECT_EQ(Rows(editor.document.Profile.PointTables[0]),
              (QStringList{u"0;S;0;0;-;-"_s, u"1;G;60;0;-;-"_s}));
    EXPECT_TRUE(editor.document.ProfileModified);
    EXPECT_TRUE(editor.document.ProfileTextLines()[0].endsWith(u";2"));

    editor.document.ProfileModified = false;
    // Setting the current unit again and setting index 4 are both refused, and the flag stays
    // clear.
    EXPECT_FALSE(editor.document.SetUnit(2));
    EXPECT_FALSE(editor.document.SetUnit(4));
    EXPECT_FALSE(editor.document.ProfileModified);
}

} // namespace
