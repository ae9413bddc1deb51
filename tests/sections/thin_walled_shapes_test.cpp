// The thin-walled standard shapes 11 to 24 against the rectangles they are
// made of: the web over the full height, the flanges from its faces.
#include "ProfileOutline.h"
#include "ShapeRectangles.h"
#include "StandardShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace shapes;

constexpr double Pi = std::numbers::pi;

SectionCalculation Start(int code, const std::array<double, 10> &d)
{
    std::vector<double> values(24, 0.0);
    values[1] = code;
    for (size_t i = 0; i < 10; ++i)
        values[2 + i] = d[i];
    return ComputeSectionProperties(SectionDimensions::Start, values, 0, 0);
}

void ExpectNear(double actual, double expected, double scale, const char *what)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(scale)) << what;
}

} // namespace

// The rectangles turned by a quarter turn counter-clockwise.
std::vector<Box> Turned(std::vector<Box> boxes)
{
    for (Box &b : boxes)
        b = {-b.y1, -b.y0, b.x0, b.x1};
    return boxes;
}

// S, the moments about the centroid, the principal moments and the torsion
// constant of I (11, and 12 turned), channel (13), Z (17) and angle (21)
// within 1e-9.
TEST(ThinWalledShapes, AgainstTheirRectangles)
{
    const struct
    {
        const char *name;
        int code;
        std::array<double, 10> d;
    } cases[] = {
        {"I, unequal flanges", 11, {300, 7.1, 75, 10.7, 75, 10.7, 60, 8, 60, 8}},
        {"I turned", 12, {300, 7.1, 75, 10.7, 75, 10.7, 60, 8, 60, 8}},
        {"channel", 13, {200, 6, 0, 0, 50, 10, 0, 0, 50, 10}},
        {"Z", 17, {160, 7, 65, 9.5, 0, 0, 0, 0, 65, 9.5}},
        {"angle", 21, {100, 10, 0, 0, 0, 0, 0, 0, 50, 10}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SectionCalculation calculation = Start(c.code, c.d);
        ASSERT_TRUE(calculation.Result.Valid)
            << SectionFaultText(2, calculation.Fault).toStdString();
        EXPECT_TRUE(calculation.ThinWalledTorsion);
        const TJI &r = calculation.Result;
        const Composite e = Compose(c.code == 12 ? Turned(Rectangles(c.d)) : Rectangles(c.d));
        // Metres back to millimetres.
        ExpectNear(r.S * 1e6, e.S, e.S, "S");
        ExpectNear(r.xM * 1e3, e.xM, std::sqrt(e.S), "xM");
        ExpectNear(r.yM * 1e3, e.yM, std::sqrt(e.S), "yM");
        ExpectNear(r.Jx * 1e12, e.Jx, e.Ju, "Jx");
        ExpectNear(r.Jy * 1e12, e.Jy, e.Ju, "Jy");
        ExpectNear(r.Jxy * 1e12, e.Jxy, e.Ju, "Jxy");
        ExpectNear(r.Ju * 1e12, e.Ju, e.Ju, "Ju");
        ExpectNear(r.Jv * 1e12, e.Jv, e.Ju, "Jv");
        ExpectNear(r.Jk * 1e12, e.Jk, e.Jk, "Jk");
        // The principal axis carries Ju.
        const double f = static_cast<double>(r.f), cf = std::cos(f), sf = std::sin(f);
        ExpectNear((e.Jx * cf * cf + e.Jy * sf * sf - 2 * e.Jxy * sf * cf), e.Ju, e.Ju, "f");
    }
}

// Doubly symmetric I and point-symmetric Z have their shear centre on the
// centroid: the offsets come out exactly 0.
TEST(ThinWalledShapes, SymmetricShapesHaveNoShearCentreOffset)
{
    for (const auto &[code, d] :
         {std::pair{11, std::array<double, 10>{300, 7.1, 75, 10.7, 75, 10.7, 75, 10.7, 75, 10.7}},
          std::pair{17, std::array<double, 10>{160, 7, 65, 9.5, 0, 0, 0, 0, 65, 9.5}}}) {
        const TJI r = Start(code, d).Result;
        ASSERT_TRUE(r.Valid);
        EXPECT_EQ(r.xC, 0) << code;
        EXPECT_EQ(r.yC, 0) << code;
    }
    const TJI I = Start(11, {300, 7.1, 75, 10.7, 75, 10.7, 75, 10.7, 75, 10.7}).Result;
    EXPECT_NEAR(I.xM, 0, 1e-15);
    EXPECT_NEAR(I.yM, 0, 1e-15);
}

// The channel of h1 200, web 6, flanges 50 x 10: S 2200 mm^2, xM 12.73 mm,
// Ju 1.3033e7, Jv 6.396e5 mm^4, f 0, and the shear centre behind the web at
// the centre-line e = 3 b^2 tf / (6 b tf + h tw), b = 53, h = 190 (Timoshenko
// and Gere), within 0.5 %: xC = -32.2 mm.
TEST(ThinWalledShapes, ChannelShearCentre)
{
    const TJI r = Start(13, {200, 6, 0, 0, 50, 10, 0, 0, 50, 10}).Result;
    ASSERT_TRUE(r.Valid);
    EXPECT_NEAR(r.S, 2200e-6, 1e-15);
    EXPECT_NEAR(r.xM, 12.73e-3, 0.005e-3);
    EXPECT_NEAR(r.Ju, 1.3033e-5, 0.0001e-5);
    EXPECT_NEAR(r.Jv, 6.396e-7, 0.001e-7);
    EXPECT_NEAR(static_cast<double>(r.f), 0, 1e-12);
    const double b = 53, h = 190, tf = 10, tw = 6;
    const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
    EXPECT_NEAR((r.xM + r.xC) * 1e3, -e, 0.005 * e);
    EXPECT_NEAR(r.xC * 1e3, -32.2, 0.05);
    EXPECT_EQ(r.yC, 0);
}

// The angle's shear centre lies where its legs' centre lines meet, within
// half a leg thickness; S = 100 x 10 + 50 x 10.
TEST(ThinWalledShapes, AngleShearCentreAtTheCornerOfItsLegs)
{
    const TJI r = Start(21, {100, 10, 0, 0, 0, 0, 0, 0, 50, 10}).Result;
    ASSERT_TRUE(r.Valid);
    EXPECT_NEAR(r.S, 1500e-6, 1e-15);
    const double x = (r.xM + r.xC) * 1e3, y = (r.yM + r.yC) * 1e3;
    EXPECT_LT(std::hypot(x - 0, y - -45), 5) << x << ", " << y;
}

// Shape 12 is shape 11 turned by a quarter turn: the same moments, the axes
// turned. The outline writes the turned X in the general form.
TEST(ThinWalledShapes, TurnedShapes)
{
    const std::array<double, 10> d = {300, 7.1, 75, 10.7, 75, 10.7, 60, 8, 60, 8};
    const TJI upright = Start(11, d).Result;
    const TJI turned = Start(12, d).Result;
    ASSERT_TRUE(upright.Valid && turned.Valid);
    EXPECT_NEAR(turned.Ju, upright.Ju, 1e-9 * upright.Ju);
    EXPECT_NEAR(turned.Jv, upright.Jv, 1e-9 * upright.Ju);
    EXPECT_NEAR(std::fabs(static_cast<double>(turned.f - upright.f)), Pi / 2, 1e-12);
    EXPECT_NEAR(turned.xM, -upright.yM, 1e-12);
    EXPECT_NEAR(turned.yM, upright.xM, 1e-12);

    const ProfileOutline outline = BuildProfileOutline(d, 12);
    ASSERT_EQ(outline.Points.size(), 12u);
    EXPECT_EQ(outline.Points[6][2], "-150");
    EXPECT_EQ(outline.Points[6][3], "0");
    EXPECT_EQ(outline.Points[5][2], "2");
    EXPECT_EQ(outline.SmallestX, -150);
}

// The outline's rows: numbers with two decimals behind a sign column, the
// flanges half a thickness inside the web's ends, links of thickness 0.
TEST(ThinWalledShapes, OutlineRows)
{
    const ProfileOutline outline =
        BuildProfileOutline({200, 6, 0, 0, 50, 10, 0, 0, 50.005, 10}, 13);
    const f_VS expected = {
        {"0", "S", "-3.00", "-100.00", "-", "-"},
        {"1", "G", "-3.00", "-100.00", "-", " 0.00"},
        {"2", "G", "0", "-100.00", "-", "0"},
        {"3", "G", " 3.00", "-95.00", "-", "0"},
        {"4", "G", " 53.00", "-95.00", "-", " 10.00"},
        {"5", "O", "2", "0", "-", "0"},
        {"6", "G", "0", " 100.00", "-", " 6.00"},
        {"7", "G", " 3.00", " 95.00", "-", "0"},
        {"8", "G", " 53.00", " 95.00", "-", " 10.00"},
        {"9", "O", "6", "0", "-", "0"},
        {"10", "G", "-3.00", " 100.00", "-", "0"},
        {"11", "G", "-3.00", " 100.00", "-", " 0.00"},
    };
    EXPECT_EQ(outline.Points, expected);
    EXPECT_EQ(outline.SmallestX, -3);
    // All outstands 0: the web alone.
    const TJI web = Start(11, {200, 6}).Result;
    ASSERT_TRUE(web.Valid);
    EXPECT_NEAR(web.S, 1200e-6, 1e-15);
    EXPECT_NEAR(web.Ju, 6 * 8e6 / 12 * 1e-12, 1e-18);
}
