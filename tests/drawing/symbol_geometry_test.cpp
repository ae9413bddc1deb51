// Where the points of a symbol go, and where two lines meet.
#include "IntersectLines.h"
#include "TransformPolygon.h"

#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

TEST(SymbolPoints, TransformTurnsCounterClockwiseOnTheScreen)
{
    const QPoint points[] = {{0, 0}, {10, 0}, {0, 5}, {-3, -4}};
    struct Case
    {
        double angle;
        double mirror;
        std::vector<QPoint> expected;
    };
    const Case cases[] = {
        {0.0, 1.0, {{50, 50}, {60, 50}, {50, 55}, {47, 46}}},
        // A quarter turn sends "along the element" up the screen.
        {Pi / 2, 1.0, {{50, 50}, {50, 40}, {55, 50}, {46, 53}}},
        {Pi, 1.0, {{50, 50}, {40, 50}, {50, 45}, {53, 54}}},
        // A negative mirror adds a half turn.
        {0.0, -2.0, {{50, 50}, {40, 50}, {50, 45}, {53, 54}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransformPolygon(points, 50, 50, c.angle, c.mirror), c.expected) << c.angle;
}

TEST(SymbolPoints, IntersectLines)
{
    // Crossing lines, the crossing outside both segments.
    LineIntersection r = IntersectLines(0, 0, 1, 1, 4, 0, 3, 1);
    EXPECT_TRUE(r.Found);
    EXPECT_FALSE(r.Second);
    EXPECT_DOUBLE_EQ(r.X, 2.0);
    EXPECT_DOUBLE_EQ(r.Y, 2.0);

    // Collinear segments touching at one end: both points are the touch.
    r = IntersectLines(0, 0, 2, 0, 2, 0, 5, 0);
    EXPECT_TRUE(r.Found);
    EXPECT_TRUE(r.Second);
    EXPECT_DOUBLE_EQ(r.X, 2.0);
    EXPECT_DOUBLE_EQ(r.X2, 2.0);

    // Overlap: segment 3-4 inside 1-2.
    r = IntersectLines(0, 0, 10, 0, 2, 0, 5, 0);
    EXPECT_TRUE(r.Found && r.Second);
    EXPECT_DOUBLE_EQ(r.X, 2.0);
    EXPECT_DOUBLE_EQ(r.X2, 5.0);

    // Collinear but apart, and parallel lines: nothing.
    EXPECT_FALSE(IntersectLines(0, 0, 1, 0, 3, 0, 5, 0).Found);
    EXPECT_FALSE(IntersectLines(0, 0, 1, 0, 0, 1, 1, 1).Found);
}

} // namespace
