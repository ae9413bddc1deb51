// The thin-walled calculator against thin-walled beam theory: area, second
// moments and the torsion constant sum L t^3 / 3 of the wall strips, the
// principal axes, and the shear centre of open profiles.
#include "NumberLocale.h"
#include "ThinWalledProfile.h"
#include "support/PointRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace rows;

namespace {

constexpr double Pi = std::numbers::pi;
const NumberLocale Point{u'.'};

TJI Compute(const f_VS &table, double originX = 0, double originY = 0)
{
    return ComputeProfileProperties(table, Point, originX, originY).Section.Result;
}

// Second moment about the axis through the centroid at angle f.
double MomentAbout(const TJI &r, double f)
{
    const double c = std::cos(f), s = std::sin(f);
    return r.Jx * c * c + r.Jy * s * s - 2 * r.Jxy * s * c;
}

// The difference of two axis directions, which repeat every half turn.
double AxisDifference(double a, double b)
{
    double d = std::fmod(a - b, Pi);
    if (d > Pi / 2) d -= Pi;
    if (d < -Pi / 2) d += Pi;
    return d;
}

// A centre-line channel: web of height h (thickness tw) on the y axis,
// flanges of width b (thickness tf) to the right.
f_VS Channel(double b = 53, double h = 190, double tf = 10, double tw = 6)
{
    f_VS t;
    Start(t, b, -h / 2);
    Line(t, 0, -h / 2, tf);
    Line(t, 0, h / 2, tw);
    Line(t, b, h / 2, tf);
    return t;
}

} // namespace

TEST(ThinWalledProfile, SingleWall)
{
    f_VS table;
    Start(table, 0, 0);
    Line(table, 100, 0, 10);
    const ProfileCalculation calculation = ComputeProfileProperties(table, Point);
    const TJI &r = calculation.Section.Result;
    ASSERT_TRUE(r.Valid);
    EXPECT_TRUE(calculation.Section.ThinWalledTorsion);
    EXPECT_DOUBLE_EQ(r.S, 1000);
    EXPECT_DOUBLE_EQ(r.Jx, 100 * 1000 / 12.0);
    EXPECT_DOUBLE_EQ(r.Jy, 10 * 1e6 / 12.0);
    EXPECT_NEAR(r.Jxy, 0, 1e-6);
    EXPECT_DOUBLE_EQ(r.Ju, r.Jy);
    EXPECT_NEAR(r.Jv, r.Jx, 1e-12 * r.Ju);
    EXPECT_DOUBLE_EQ(r.Jk, 100 * 1000 / 3.0);
    EXPECT_DOUBLE_EQ(r.xM, 50);
    EXPECT_DOUBLE_EQ(r.yM, 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.f), -Pi / 2);
    EXPECT_EQ(r.xC, 0);
    EXPECT_EQ(r.yC, 0);
}

// Tables that hold no wall give the reset values: no area, the centroid at
// the origin arguments, and no fault.
TEST(ThinWalledProfile, NoWallGivesNoValues)
{
    f_VS onlyStart;
    Start(onlyStart, 5, 5);
    f_VS deleted;
    Start(deleted, 0, 0);
    Line(deleted, 100, 0, 10);
    deleted[0][0] = deleted[1][0] = "x";
    f_VS thin;
    Start(thin, 0, 0);
    Line(thin, 100, 0, 0);
    Line(thin, 100, 100, -3);
    for (const f_VS &table : {f_VS{}, onlyStart, deleted, thin}) {
        const ProfileCalculation calculation = ComputeProfileProperties(table, Point, 7, -3);
        const TJI &r = calculation.Section.Result;
        EXPECT_FALSE(r.Valid);
        EXPECT_FALSE(calculation.Section.Fault);
        EXPECT_FALSE(calculation.Section.ThinWalledTorsion);
        EXPECT_EQ(r.S, 0);
        EXPECT_EQ(r.xM, 7);
        EXPECT_EQ(r.yM, -3);
    }
}

// The channel's shear centre lies behind its web at
// e = 3 b^2 tf / (6 b tf + h tw) (centre-line theory, e.g. Timoshenko and
// Gere); the calculator adds the flanges' own bending, which moves it by
// well under 1 %. The origin arguments only shift the sums.
TEST(ThinWalledProfile, ChannelShearCentreBehindTheWeb)
{
    const double b = 53, h = 190, tf = 10, tw = 6;
    const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
    const TJI r = Compute(Channel(b, h, tf, tw));
    ASSERT_TRUE(r.Valid);
    const double A = 2 * b * tf + h * tw;
    EXPECT_DOUBLE_EQ(r.S, A);
    EXPECT_NEAR(r.xM, b * b * tf / A, 1e-12);
    EXPECT_NEAR(r.yM, 0, 1e-12);
    EXPECT_NEAR(r.xM + r.xC, -e, 0.01 * e);
    EXPECT_NEAR(r.yC, 0, 1e-9);
    EXPECT_DOUBLE_EQ(r.Jk, (2 * b * tf * tf * tf + h * tw * tw * tw) / 3);

    const TJI moved = Compute(Channel(b, h, tf, tw), 300, -120);
    EXPECT_NEAR(moved.xM, r.xM, 1e-9);
    EXPECT_NEAR(moved.Ju, r.Ju, 1e-9 * r.Ju);
    EXPECT_NEAR(moved.Jv, r.Jv, 1e-9 * r.Ju);
    EXPECT_NEAR(moved.xC, r.xC, 1e-6);
}

// The same channel walked from its other end, moved, turned by 30 degrees
// counter-clockwise (or clockwise, as the editor's turn button does) and
// drawn twice as large is the same section: area x 4, second moments and
// torsion constant x 16, the principal axis turned with it, the shear centre
// turned with it and twice as far.
TEST(ThinWalledProfile, ChannelIsTheSameWalkedBackwardsMovedTurnedAndDoubled)
{
    const f_VS forward = Channel();
    const TJI r = Compute(forward);
    for (const double a : {Pi / 6, -Pi / 6}) {
        SCOPED_TRACE(a);
        const double c = std::cos(a), s = std::sin(a);
        const auto place = [&](double x, double y) {
            x += 40, y -= 25;
            return std::pair{2 * (c * x - s * y), 2 * (s * x + c * y)};
        };
        f_VS backward;
        for (size_t i = forward.size(); i-- > 0;) {
            const auto [x, y] = place(forward[i][2].toDouble(), forward[i][3].toDouble());
            if (backward.empty())
                Start(backward, x, y);
            else
                Line(backward, x, y, 2 * forward[i + 1][5].toDouble());
        }
        const TJI t = Compute(backward);
        ASSERT_TRUE(t.Valid);
        EXPECT_NEAR(t.S, 4 * r.S, 1e-12 * t.S);
        EXPECT_NEAR(t.Ju, 16 * r.Ju, 1e-9 * t.Ju);
        EXPECT_NEAR(t.Jv, 16 * r.Jv, 1e-9 * t.Ju);
        EXPECT_NEAR(t.Jk, 16 * r.Jk, 1e-9 * t.Jk);
        EXPECT_NEAR(AxisDifference(static_cast<double>(t.f), static_cast<double>(r.f) + a), 0,
                    1e-9);
        const auto [cx, cy] = place(r.xM, r.yM);
        EXPECT_NEAR(t.xM, cx, 1e-9);
        EXPECT_NEAR(t.yM, cy, 1e-9);
        EXPECT_NEAR(t.xC, 2 * (c * r.xC - s * r.yC), 1e-6 * std::fabs(r.xC));
        EXPECT_NEAR(t.yC, 2 * (s * r.xC + c * r.yC), 1e-6 * std::fabs(r.xC));
    }
}

// A tube slit along one line: one arc of 360 degrees. A = 2 pi R t; the
// shear centre lies 2R from the circle's centre, opposite the slit. A
// semicircle has its shear centre 4R/pi from the circle's centre, 2R/pi
// beyond its centroid. The second walk runs on the chords of the 60 and 30
// arc steps: within 1 %.
TEST(ThinWalledProfile, SlitTubeAndSemicircle)
{
    const double R = 50, t = 2;
    f_VS tube;
    Start(tube, R, 0);
    Arc(tube, 0, 0, 360, t);
    const TJI r = Compute(tube);
    ASSERT_TRUE(r.Valid);
    EXPECT_NEAR(r.S, 2 * Pi * R * t, 1e-9 * r.S);
    EXPECT_NEAR(r.Jk, 2 * Pi * R * t * t * t / 3, 1e-9 * r.Jk);
    EXPECT_NEAR(r.Ju, Pi * R * R * R * t, 0.01 * r.Ju);
    EXPECT_LT(std::hypot(r.xM + r.xC + 2 * R, r.yM + r.yC), 0.01 * 2 * R);

    f_VS half;
    Start(half, R, 0);
    Arc(half, 0, 0, 180, t);
    const TJI h = Compute(half);
    ASSERT_TRUE(h.Valid);
    EXPECT_NEAR(h.S, Pi * R * t, 1e-9 * h.S);
    EXPECT_NEAR(h.yM, 2 * R / Pi, 1e-3 * R);
    EXPECT_LT(std::hypot(h.xM + h.xC, h.yM + h.yC - 4 * R / Pi), 0.01 * 4 * R / Pi);
    EXPECT_NEAR(h.yC, 2 * R / Pi, 0.01 * 2 * R / Pi);
}

// Arcs are cut into rint(|f| / 6) steps, at least 9; each step leaves a node.
TEST(ThinWalledProfile, ArcSteps)
{
    const struct
    {
        double degrees;
        size_t steps;
    } cases[] = {{5, 9}, {90, 15}, {360, 60}, {-90, 15}};
    for (const auto &c : cases) {
        f_VS table;
        Start(table, 10, 0);
        Arc(table, 0, 0, c.degrees, 1);
        const ProfileCalculation calculation = ComputeProfileProperties(table, Point);
        EXPECT_EQ(calculation.Walk.Nodes.size(), 1 + c.steps) << c.degrees;
        // The arc's length is its sweep on the radius.
        EXPECT_NEAR(calculation.Section.Result.S, std::fabs(c.degrees) * Pi / 180 * 10, 1e-9)
            << c.degrees;
    }
}

// A straight wall of negative thickness adds nothing; an arc of negative
// thickness takes its area away.
TEST(ThinWalledProfile, NegativeThickness)
{
    f_VS table;
    Start(table, 0, 0);
    Line(table, 100, 0, 10);
    Line(table, 200, 0, -5);
    EXPECT_DOUBLE_EQ(Compute(table).S, 1000);
    Arc(table, 200, 50, 90, -1);
    EXPECT_NEAR(Compute(table).S, 1000 - Pi / 2 * 50, 1e-9);
}

// Rows that lead nowhere are passed by, and the walk goes on as if they were
// deleted: an arc without sweep or radius (the next wall starts at its start
// point), a closure onto itself, a later row or a row below 0, and a branch
// before any point was walked.
TEST(ThinWalledProfile, RowsThatLeadNowhereArePassedBy)
{
    f_VS plain;
    Start(plain, 0, 0);
    Line(plain, 100, 0, 10);
    Line(plain, 100, 80, 6);
    f_VS startDeleted = plain;
    startDeleted[0][0] = "x";
    const struct
    {
        const f_VS &table;
        size_t at;
        std::vector<QString> row;
    } cases[] = {
        {plain, 2, {"2", "D", "100", "0", "90", "10"}},  // centre on its start point
        {plain, 2, {"2", "D", "50", "0", "0.05", "10"}}, // no sweep
        {plain, 2, {"2", "S", "2", "-", "-", "5"}},      // onto itself
        {plain, 2, {"2", "S", "3", "-", "-", "5"}},      // onto a later row
        {plain, 2, {"2", "S", "-1", "-", "-", "5"}},     // below 0
        {startDeleted, 1, {"1", "O", "0", "0", "-", "0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row[1].toStdString() + " " + c.row[2].toStdString());
        f_VS table = c.table;
        table.insert(table.begin() + static_cast<std::ptrdiff_t>(c.at), c.row);
        const ProfileCalculation with = ComputeProfileProperties(table, Point);
        table[c.at][0] = "x";
        const ProfileCalculation without = ComputeProfileProperties(table, Point);
        const TJI &r = with.Section.Result;
        const TJI &expected = without.Section.Result;
        ASSERT_TRUE(r.Valid);
        EXPECT_FALSE(with.Walk.Closed);
        EXPECT_EQ(with.Walk.Nodes.size(), without.Walk.Nodes.size());
        EXPECT_DOUBLE_EQ(r.S, expected.S);
        EXPECT_DOUBLE_EQ(r.Ju, expected.Ju);
        EXPECT_DOUBLE_EQ(r.xC, expected.xC);
        EXPECT_DOUBLE_EQ(r.yC, expected.yC);
    }
}

// A branch goes back to the first node of the row it names, or, when that row
// was never walked, to where the previous branch went (the start at first).
// A T has its shear centre where the centre lines of flange and web meet.
TEST(ThinWalledProfile, BranchesGoBackAlongTheWalk)
{
    f_VS tee;
    Start(tee, -50, 0);
    Line(tee, 0, 0, 10);
    Line(tee, 50, 0, 10);
    Branch(tee, 1);
    Line(tee, 0, -100, 8);
    const TJI r = Compute(tee);
    ASSERT_TRUE(r.Valid);
    EXPECT_DOUBLE_EQ(r.S, 1000 + 800);
    EXPECT_NEAR(r.xM + r.xC, 0, 1e-9);
    EXPECT_NEAR(r.yM + r.yC, 0, 5);

    // A second arm upwards from the same node, named once by its row and once
    // by a row that was never walked.
    f_VS named = tee;
    Branch(named, 1);
    Line(named, 0, 60, 8);
    f_VS unnamed = tee;
    Branch(unnamed, 77);
    Line(unnamed, 0, 60, 8);
    const TJI a = Compute(named);
    const TJI b = Compute(unnamed);
    EXPECT_DOUBLE_EQ(a.S, 1000 + 800 + 480);
    EXPECT_DOUBLE_EQ(b.S, a.S);
    EXPECT_DOUBLE_EQ(b.Ju, a.Ju);
    EXPECT_DOUBLE_EQ(b.xC, a.xC);
    EXPECT_DOUBLE_EQ(b.yC, a.yC);

    // Without an earlier branch, a row never walked leads back to the start.
    f_VS fromStart = tee;
    fromStart[3][2] = "0";
    f_VS missing = tee;
    missing[3][2] = "42";
    EXPECT_DOUBLE_EQ(Compute(missing).yC, Compute(fromStart).yC);
    EXPECT_DOUBLE_EQ(Compute(missing).Ju, Compute(fromStart).Ju);
}

// A contour closed on itself (by a closure row, or a wall back onto a point
// walked before) has no open-section shear centre: its offsets stay 0, and
// with equal principal moments its axes are those of x and y. Before, only a
// closure of thickness "0" did this, and the closed box below had its shear
// centre at (+75, +75) from the centroid, outside the box.
TEST(ThinWalledProfile, ClosedContourHasNoOpenShearCentre)
{
    f_VS open;
    Start(open, 0, 0);
    Line(open, 100, 0, 5);
    Line(open, 100, 100, 5);
    Line(open, 0, 100, 5);
    f_VS closure = open;
    Close(closure, 0, "5");
    f_VS wallBack = open;
    Line(wallBack, 0, 0, 5);
    f_VS thinClosure = open;
    Close(thinClosure, 0, "0");

    const TJI u = Compute(open);
    ASSERT_TRUE(u.Valid);
    EXPECT_GT(std::hypot(u.xC, u.yC), 10);

    for (const f_VS *table : {&closure, &wallBack, &thinClosure}) {
        const ProfileCalculation calculation = ComputeProfileProperties(*table, Point);
        const TJI &r = calculation.Section.Result;
        ASSERT_TRUE(r.Valid);
        EXPECT_TRUE(calculation.Walk.Closed);
        EXPECT_EQ(r.xC, 0);
        EXPECT_EQ(r.yC, 0);
    }
    const TJI box = Compute(closure);
    EXPECT_DOUBLE_EQ(box.S, 2000);
    EXPECT_DOUBLE_EQ(box.xM, 50);
    EXPECT_DOUBLE_EQ(box.yM, 50);
    EXPECT_EQ(box.f, 0);
    EXPECT_DOUBLE_EQ(Compute(wallBack).Ju, box.Ju);
}

// An arc that ends on a point walked before closes the contour as a wall
// does: a tube of two half circles, and a D of a wall and a half circle back
// to its start, drawn in either order and in millimetres and metres. An arc
// stops a millionth of a step short of its sweep, so its end is matched to
// the walked point within a fraction of the wall (one arc of a full turn
// stays the slit tube above). Before, only the D drawn
// arc first (closed by its wall) counted as closed; the tube had the slit
// tube's shear centre 2R off its centre and the arc-last D one 0.4R off.
// Thin-walled values: tube Iu = Iv = pi R^3 t; D (wall on the y axis, arc to
// the right) A = (2 + pi) R t, centroid x = 2R / (2 + pi), Jx = (2/3 + pi/2)
// R^3 t, Jy = (pi/2 - 4 / (2 + pi)) R^3 t. The walk sums 6 degree arc steps
// Δ whose own moment t (R Δ)^3 / 12 adds Δ^2 / 12 = 0.09 % to the arc's
// part, and its midpoints move the arc's centroid out by Δ^2 / 24; the wall's
// own t^2 / 12 R^2 is 0.013 %: within 0.3 %.
TEST(ThinWalledProfile, ArcEndingOnAWalkedPointClosesTheContour)
{
    for (const double unit : {1.0, 0.001}) {
        const double R = 50 * unit, t = 2 * unit;
        f_VS tube;
        Start(tube, R, 0);
        Arc(tube, 0, 0, 180, t);
        Arc(tube, 0, 0, 180, t);
        f_VS tubeClockwise;
        Start(tubeClockwise, 0, R);
        Arc(tubeClockwise, 0, 0, -180, t);
        Arc(tubeClockwise, 0, 0, -180, t);
        for (const f_VS *table : {&tube, &tubeClockwise}) {
            SCOPED_TRACE(std::to_string(unit) + " " + (*table)[1][4].toStdString());
            const ProfileCalculation calculation = ComputeProfileProperties(*table, Point);
            const TJI &r = calculation.Section.Result;
            ASSERT_TRUE(r.Valid);
            EXPECT_TRUE(calculation.Walk.Closed);
            EXPECT_NEAR(r.S, 2 * Pi * R * t, 1e-9 * r.S);
            EXPECT_NEAR(r.Ju, Pi * R * R * R * t, 0.003 * r.Ju);
            EXPECT_NEAR(r.Jv, Pi * R * R * R * t, 0.003 * r.Ju);
            EXPECT_EQ(r.f, 0);
            EXPECT_LT(std::hypot(r.xM + r.xC, r.yM + r.yC), 1e-6 * R);
        }

        f_VS wallFirst;
        Start(wallFirst, 0, -R);
        Line(wallFirst, 0, R, t);
        Arc(wallFirst, 0, 0, -180, t);
        f_VS arcFirst;
        Start(arcFirst, 0, R);
        Arc(arcFirst, 0, 0, -180, t);
        Line(arcFirst, 0, R, t);
        const double R3t = R * R * R * t;
        for (const f_VS *table : {&wallFirst, &arcFirst}) {
            SCOPED_TRACE(std::to_string(unit) + " " + (*table)[1][1].toStdString());
            const ProfileCalculation calculation = ComputeProfileProperties(*table, Point);
            const TJI &r = calculation.Section.Result;
            ASSERT_TRUE(r.Valid);
            EXPECT_TRUE(calculation.Walk.Closed);
            EXPECT_NEAR(r.S, (2 + Pi) * R * t, 1e-9 * r.S);
            EXPECT_NEAR(r.xM, 2 * R / (2 + Pi), 0.003 * R);
            EXPECT_NEAR(r.yM, 0, 1e-6 * R);
            EXPECT_NEAR(r.Jx, (2.0 / 3 + Pi / 2) * R3t, 0.003 * r.Jx);
            EXPECT_NEAR(r.Jy, (Pi / 2 - 4 / (2 + Pi)) * R3t, 0.003 * r.Jx);
            EXPECT_EQ(r.xC, 0);
            EXPECT_EQ(r.yC, 0);
        }
    }

    // An arc that stops a tenth of a degree before the walked point leaves
    // the contour open: its end lies 0.087 from the start, 4 % of the wall.
    f_VS almost;
    Start(almost, 50, 0);
    Arc(almost, 0, 0, 180, 2);
    Arc(almost, 0, 0, 179.9, 2);
    const ProfileCalculation open = ComputeProfileProperties(almost, Point);
    ASSERT_TRUE(open.Section.Result.Valid);
    EXPECT_FALSE(open.Walk.Closed);
    EXPECT_GT(std::hypot(open.Section.Result.xC, open.Section.Result.yC), 50);
}

// The principal angle points along the axis of Ju even when Jx and Jy agree
// to the last digits; before, a tiny positive Jx - Jy gave the minor axis.
// Angles with equal legs and with one leg longer by 1e-11, in all four
// orientations.
TEST(ThinWalledProfile, PrincipalAngleAlwaysPointsAlongJu)
{
    for (double extra : {0.0, 1e-11, -1e-11}) {
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            const double sx = quadrant == 0 || quadrant == 3 ? 1 : -1;
            const double sy = quadrant < 2 ? 1 : -1;
            f_VS angle;
            Start(angle, sx * 100, 0);
            Line(angle, 0, 0, 10);
            Line(angle, 0, sy * (100 + extra), 10);
            const TJI r = Compute(angle);
            SCOPED_TRACE(std::to_string(extra) + " " + std::to_string(quadrant));
            ASSERT_TRUE(r.Valid);
            const double f = static_cast<double>(r.f);
            EXPECT_NEAR(MomentAbout(r, f), r.Ju, 1e-9 * r.Ju);
            EXPECT_NEAR(MomentAbout(r, f + Pi / 2), r.Jv, 1e-9 * r.Ju);
            EXPECT_GT(r.Ju, 2 * r.Jv);
        }
    }
}

// The same small angle drawn in millimetres and in metres has the same
// principal axes: moments count as equal by their ratio, not by their size.
TEST(ThinWalledProfile, AxesDoNotDependOnTheUnit)
{
    const auto angle = [](double unit) {
        f_VS table;
        Start(table, 10 * unit, 0);
        Line(table, 0, 0, unit);
        Line(table, 0, 6 * unit, unit);
        return table;
    };
    const TJI mm = Compute(angle(1));
    const TJI m = Compute(angle(0.001));
    ASSERT_TRUE(mm.Valid && m.Valid);
    EXPECT_NEAR(static_cast<double>(m.f), static_cast<double>(mm.f), 1e-9);
    EXPECT_NEAR(m.Ju, mm.Ju * 1e-12, 1e-9 * m.Ju);
    EXPECT_NEAR(m.xC, mm.xC * 1e-3, 1e-9);
}

// A cross of four equal arms: equal principal moments and the shear centre
// on the centroid, so no direction through the shear centre exists; the
// angle of the moments stays.
TEST(ThinWalledProfile, EqualMomentsWithTheShearCentreOnTheCentroid)
{
    f_VS cross;
    Start(cross, -50, 0);
    Line(cross, 0, 0, 10);
    Line(cross, 50, 0, 10);
    Branch(cross, 1);
    Line(cross, 0, 50, 10);
    Branch(cross, 1);
    Line(cross, 0, -50, 10);
    const TJI r = Compute(cross);
    ASSERT_TRUE(r.Valid);
    EXPECT_NEAR(r.Ju, r.Jv, 1e-9 * r.Ju);
    EXPECT_EQ(r.xC, 0);
    EXPECT_EQ(r.yC, 0);
    // Jx = Jy: the angle of the moments is a diagonal.
    EXPECT_NEAR(std::fabs(static_cast<double>(r.f)), Pi / 4, 1e-15);
    EXPECT_NEAR(MomentAbout(r, static_cast<double>(r.f)), r.Ju, 1e-9 * r.Ju);
}

// A field that does not convert stops the calculation with the reset values
// and a fault that names the row and the text; so does an arc of more than a
// full turn. Either decimal separator reads in either locale.
TEST(ThinWalledProfile, FieldsThatDoNotConvert)
{
    const struct
    {
        int row;
        int field;
        QString text;
        SectionFaultKind kind;
    } cases[] = {
        {1, 2, "1e", SectionFaultKind::RowNotANumber},
        {2, 5, "abc", SectionFaultKind::RowNotANumber},
        {3, 2, "1.5", SectionFaultKind::RowNotANumber}, // a branch names a row by an integer
        {4, 4, "400", SectionFaultKind::ArcBeyondFullTurn},
    };
    for (const auto &c : cases) {
        f_VS table;
        Start(table, -50, 0);
        Line(table, 0, 0, 10);
        Line(table, 50, 0, 10);
        Branch(table, 1);
        Arc(table, 0, -30, 90, 2);
        table[static_cast<size_t>(c.row)][static_cast<size_t>(c.field)] = c.text;
        const ProfileCalculation calculation = ComputeProfileProperties(table, Point, 1, 2);
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_FALSE(calculation.Section.Result.Valid);
        EXPECT_EQ(calculation.Section.Result.S, 0);
        EXPECT_EQ(calculation.Section.Result.xM, 1);
        EXPECT_EQ(calculation.Section.Fault.Kind, c.kind);
        EXPECT_EQ(calculation.Section.Fault.Row, c.row);
        const QString message = SectionFaultText(2, calculation.Section.Fault);
        EXPECT_TRUE(message.contains(QString::number(c.row))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.text)) << message.toStdString();
    }

    f_VS shortRow;
    Start(shortRow, 0, 0);
    shortRow.push_back({"1", "G", "100"});
    const ProfileCalculation calculation = ComputeProfileProperties(shortRow, Point);
    EXPECT_FALSE(calculation.Section.Result.Valid);
    EXPECT_EQ(calculation.Section.Fault.Row, 1);

    f_VS comma;
    comma.push_back({"0", "S", "0", "0", "-", "-"});
    comma.push_back({"1", "G", "100,5", "0", "-", "2.5"});
    for (const NumberLocale &locale : {Point, NumberLocale{u','}})
        EXPECT_DOUBLE_EQ(ComputeProfileProperties(comma, locale).Section.Result.S, 251.25);
}

TEST(PointLineDistance, SignedDistanceWithGuards)
{
    EXPECT_DOUBLE_EQ(PointLineDistance(0, 5, 0, 0, 10, 0), -5);
    EXPECT_DOUBLE_EQ(PointLineDistance(0, -5, 0, 0, 10, 0), 5);
    EXPECT_EQ(PointLineDistance(3, 0, 0, 0, 10, 0), 0);
    EXPECT_EQ(PointLineDistance(3, 4, 1, 1, 1, 1), 0); // n is 0 before the length is looked at
    EXPECT_EQ(PointLineDistance(0, 1000, 0, 0, 1e-10, 0), 1e9);
}
