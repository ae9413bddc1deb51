/*
 * Intersects two lines, each given by two points. When the denominator reaches ParallelLimit, the
 * crossing comes straight from the determinant formula. Below it the lines count as parallel: the
 * code tests which end points lie on the other segment and reports the shared stretch as two
 * points, or nothing.
 */
#include "IntersectLines.h"

#include "NumberHelpers.h"

#include <cmath>

namespace {

// Parallel lines closer to each other than this count as one direction.
constexpr double ParallelLimit = 1e-7;

struct Point
{
    double x;
    double y;
};

double Distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool LiesOn(Point p, Point a, Point b)
{
    // A point is on the segment when its distances to the two ends add up to the segment's length,
    // e.g. (1, 0) on (0, 0)-(2, 0) gives 1 + 1 = 2.
    return IsSameMagnitude(Distance(a, p) + Distance(p, b), Distance(a, b));
}

} // namespace

LineIntersection IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4)
{
    LineIntersection result;
    const double den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    if (std::fabs(den) >= ParallelLimit) {
        const double p = x1 * y2 - y1 * x2;
        const double t = x3 * y4 - y3 * x4;
        result.Found = true;
        result.X = (p * (x3 - x4) - t * (x1 - x2)) / den;
        result.Y = (p * (y3 - y4) - (y1 - y2) * t) / den;
        return result;
    }

    const Point p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    const bool p3On12 = LiesOn(p3, p1, p2);
    const bool p4On12 = LiesOn(p4, p1, p2);
    const bool p1On34 = LiesOn(p1, p3, p4);
    const bool p2On34 = LiesOn(p2, p3, p4);
    const auto overlap = [&result](Point a, Point b) {
        result.Found = true;
        result.Second = true;
        result.X = a.x;
        result.Y = a.y;
        result.X2 = b.x;
        result.Y2 = b.y;
    };
    // Whole containment is tried before partial overlap: 3-4 inside 1-2, then 1-2 inside 3-4, then
    // one end of each. Parallel lines apart, or collinear segments that don't touch, match no case
    // and leave Found false.
    if (p3On12 && p4On12)
        overlap(p3, p4);
    else if (p1On34 && p2On34)
        overlap(p1, p2);
    else if (p3On12 && p2On34)
        overlap(p3, p2);
    else if (p4On12 && p2On34)
        overlap(p4, p2);
    else if (p1On34 && p4On12)
        overlap(p1, p4);
    else if (p1On34 && p3On12)
        overlap(p1, p3);
    return result;
}
