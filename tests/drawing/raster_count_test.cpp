// The raster count against the closed forms of rectangles, circles and a
// tube. Tolerances: the contour pixels count as material, about half a pixel
// (1/22 unit) all round, so the area may exceed by perimeter/11 and the
// second moments by about 1.5 %; the centroid lies within one pixel (1/11
// unit) and the angle within 0.01 rad.
#include "ProfileDocument.h"
#include "RasterCount.h"
#include "support/ProfileTestKit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Pixel = 1.0 / RasterPixelsPerUnit;

struct Count
{
    RasterOutcome outcome;
    RasterPlacement placement;
    QImage raster;
    int progressCalls = 0;
    int lastDone = 0;
    int columns = 0;
};

Count CountOf(const ProfileContent &profile, bool all = true, int current = 0)
{
    Count c;
    c.outcome = ComputeByPixels(c.raster, c.placement, profile, all, current, NumberLocale{},
                                [&c](int done, int columns) {
                                    ++c.progressCalls;
                                    c.lastDone = done;
                                    c.columns = columns;
                                });
    return c;
}

struct ClosedForm
{
    double S, Ju, Jv, xM, yM, perimeter;
};

void ExpectNear(const TJI &r, const ClosedForm &e, const char *what)
{
    SCOPED_TRACE(what);
    ASSERT_TRUE(r.Valid);
    EXPECT_GE(r.S, e.S - 1e-9);
    EXPECT_LE(r.S - e.S, e.perimeter * Pixel);
    EXPECT_NEAR(r.Ju, e.Ju, 0.015 * e.Ju);
    EXPECT_NEAR(r.Jv, e.Jv, 0.015 * e.Jv);
    EXPECT_NEAR(r.xM, e.xM, Pixel);
    EXPECT_NEAR(r.yM, e.yM, Pixel);
    EXPECT_DOUBLE_EQ(r.Jk, r.Ju + r.Jv);
    EXPECT_EQ(r.xC, 0.0);
    EXPECT_EQ(r.yC, 0.0);
}

TEST(RasterCount, RectangleCountsEveryPixelOfItsFillAndContour)
{
    const Count c = CountOf(MakeProfile({{"M0", RectangleRows(0, 0, 60, 100)}}), false, 0);
    // 60 units and both end pixels: 661 columns of 1101 pixels.
    EXPECT_EQ(c.outcome.Pixels, 661LL * 1101LL);
    EXPECT_NEAR(c.outcome.Section.S, 661.0 * 1101.0 / 121.0, 1e-9);
    EXPECT_NEAR(c.outcome.Section.S, 6014.55, 0.005);
    ExpectNear(c.outcome.Section,
               {6000, 60 * std::pow(100, 3) / 12, 100 * std::pow(60, 3) / 12, 30, 50, 320},
               "60 x 100");
    EXPECT_EQ(c.outcome.Section.f, 0.0L);
    EXPECT_NEAR(c.outcome.Section.Jxy, 0.0, 1e-6 * c.outcome.Section.Ju);
    // The gauge follows every column, and the scratch image is given back.
    EXPECT_EQ(c.progressCalls, c.outcome.Width);
    EXPECT_EQ(c.lastDone, c.columns);
    EXPECT_EQ(c.raster.size(), QSize(9, 9));
    EXPECT_EQ(c.placement.DrawOffset, QPointF(0, 0));
}

TEST(RasterCount, ClosedFormsOfRoundAndTurnedProfiles)
{
    const double circleS = Pi * 50 * 50;
    const double circleJ = Pi * std::pow(100, 4) / 64;
    ExpectNear(CountOf(MakeProfile({{"M0", CircleRows(50)}})).outcome.Section,
               {circleS, circleJ, circleJ, 0, 0, Pi * 100}, "circle D 100");

    const double tubeS = Pi * (50 * 50 - 30 * 30);
    const double tubeJ = Pi * (std::pow(100, 4) - std::pow(60, 4)) / 64;
    // The cutout's contour counts as material: both circumferences.
    ExpectNear(
        CountOf(MakeProfile({{"M0", CircleRows(50)}, {"u0", CircleRows(30)}})).outcome.Section,
        {tubeS, tubeJ, tubeJ, 0, 0, Pi * 160}, "tube D 100 by d 60");

    // The turn button u2 turns by the rotation step counter-clockwise.
    ProfileExchange exchange;
    ProfileDocument document(exchange);
    document.Profile = MakeProfile({{"M0", RectangleRows(0, 0, 40, 100)}});
    document.CommitFragmentEdit(0);
    document.RotationStep = QStringLiteral("30");
    ASSERT_TRUE(document.RotateByStep(-1));
    const TJI turned = CountOf(document.Profile).outcome.Section;
    const double Ju = 40 * std::pow(100, 3) / 12;
    const double Jv = 100 * std::pow(40, 3) / 12;
    const double c30 = std::cos(Pi / 6);
    const double s30 = std::sin(Pi / 6);
    ExpectNear(turned, {4000, Ju, Jv, 20 * c30 - 50 * s30, 20 * s30 + 50 * c30, 280},
               "40 x 100 turned by 30 degrees");
    EXPECT_NEAR(static_cast<double>(turned.f), Pi / 6, 0.01);
    const double Jxy = -(Ju - Jv) / 2 * std::sin(Pi / 3);
    EXPECT_NEAR(turned.Jxy, Jxy, 0.015 * std::fabs(Jxy));
}

TEST(RasterCount, AQuarterWithSymmetryFourIsTheWhole)
{
    const TJI quarter = CountOf(MakeProfile({{"M4", RectangleRows(0, 0, 30, 50)}})).outcome.Section;
    const TJI whole =
        CountOf(MakeProfile({{"M0", RectangleRows(-30, -50, 30, 50)}})).outcome.Section;
    EXPECT_NEAR(quarter.S, whole.S, 1e-9);
    EXPECT_NEAR(quarter.Ju, whole.Ju, 1e-6 * whole.Ju);
    EXPECT_NEAR(quarter.Jv, whole.Jv, 1e-6 * whole.Jv);
    EXPECT_NEAR(quarter.xM, 0.0, 1e-9);
    EXPECT_NEAR(quarter.yM, 0.0, 1e-9);
    ExpectNear(whole, {6000, 60 * std::pow(100, 3) / 12, 100 * std::pow(60, 3) / 12, 0, 0, 320},
               "-30..30 x -50..50");
}

TEST(RasterCount, MirrorImagesLieAboutTheProfilesAxes)
{
    // The half rectangle's mirror covers x -10..0; the other rectangle stands
    // apart at 20..40. Mirrored about the shifted origin, the image would
    // land on the other rectangle and the count would be about 600.
    const TJI r = CountOf(MakeProfile({{"M1", RectangleRows(0, 0, 10, 20)},
                                       {"M0", RectangleRows(20, 0, 40, 20)}}))
                      .outcome.Section;
    ASSERT_TRUE(r.Valid);
    EXPECT_NEAR(r.S, 800.0, 160 * Pixel);
    EXPECT_NEAR(r.xM, 15.0, Pixel);
    EXPECT_NEAR(r.yM, 10.0, Pixel);
}

TEST(RasterCount, NothingToCountIsAMessageAndNoResult)
{
    struct Case
    {
        const char *name;
        ProfileContent profile;
        bool all;
    };
    const Case cases[] = {
        {"only a start point", MakeProfile({{"M0", {"S;0;0;-;-"}}}), true},
        {"a cutout alone that encloses nothing", MakeProfile({{"u0", {"S;0;0;-;-", "G;10;0;-;-"}}}),
         false},
        {"every fragment deleted",
         [] {
             ProfileContent p = MakeProfile({{"M0", RectangleRows(0, 0, 10, 10)}});
             p.FragmentTable[0][FragmentNumberField] = QStringLiteral("x");
             return p;
         }(),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Count count = CountOf(c.profile, c.all, 0);
        EXPECT_FALSE(count.outcome.Section.Valid);
        EXPECT_FALSE(count.outcome.Problem.isEmpty());
        EXPECT_EQ(count.outcome.Pixels, 0);
        EXPECT_EQ(count.placement.DrawOffset, QPointF(0, 0));
        EXPECT_EQ(count.raster.size(), QSize(9, 9));
    }
}

TEST(RasterCount, AProfileTooLargeForTheRasterIsRefusedBeforeAnythingIsAllocated)
{
    const Count c = CountOf(MakeProfile({{"M0", RectangleRows(0, 0, 2000, 2000)}}));
    EXPECT_FALSE(c.outcome.Section.Valid);
    EXPECT_TRUE(c.outcome.Problem.contains(QStringLiteral("22016 x 22016")))
        << c.outcome.Problem.toStdString();
    EXPECT_EQ(c.progressCalls, 0);
    EXPECT_EQ(c.raster.size(), QSize(9, 9));
    EXPECT_EQ(c.placement.DrawOffset, QPointF(0, 0));
}

TEST(RasterCount, PrincipalAngleFollowsTheLargerMoment)
{
    // Jxy in profile coordinates (y up): the axis of Ju at f.
    struct Case
    {
        double Jx, Jy, Jxy;
        double f;
    };
    const Case cases[] = {
        {10, 2, 0, 0.0},    {2, 10, 0, -Pi / 2}, {5, 5, 3, -Pi / 4},
        {5, 5, -3, Pi / 4}, {5, 5, 0, 0.0},
    };
    for (const Case &c : cases) {
        TJI s;
        s.Jx = c.Jx;
        s.Jy = c.Jy;
        s.Jxy = c.Jxy;
        PrincipalAxes(s);
        EXPECT_NEAR(static_cast<double>(s.f), c.f, 1e-12) << c.Jx << " " << c.Jy << " " << c.Jxy;
        // The moment about the axis at f is Ju.
        const double a = static_cast<double>(s.f);
        const double about = c.Jx * std::cos(a) * std::cos(a) + c.Jy * std::sin(a) * std::sin(a) -
                             c.Jxy * std::sin(2 * a);
        EXPECT_NEAR(about, s.Ju, 1e-9);
    }
}

} // namespace
