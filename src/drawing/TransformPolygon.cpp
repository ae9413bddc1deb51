/*
 * Places symbol points at the anchor by taking each point in polar form, turning it by Angle and
 * adding the anchor, with the origin point mapped straight onto the anchor because its direction
 * is undefined.
 */
#include "TransformPolygon.h"

#include "SchemeRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

std::vector<QPoint> TransformPolygon(std::span<const QPoint> Points, int X, int Y, double Angle,
                                     double Mirror)
{
    // s = -1 negates each offset, which is the extra half turn.
    const int s = Mirror < 0 ? -1 : 1;
    std::vector<QPoint> result;
    result.reserve(Points.size());
    for (const QPoint &p : Points) {
        const double u = p.x();
        const double v = p.y();
        if (p.x() == 0 && p.y() == 0) {
            result.emplace_back(X, Y);
            continue;
        }
        const double r = std::sqrt(u * u + v * v);
        // u/r is clamped because rounding can push it just outside acos's domain. Example: (0, 10)
        // with Angle π/2 gives phi − Angle = 0, so the offset is (10, 0).
        double phi = std::acos(std::clamp(u / r, -1.0, 1.0));
        if (v < 0) phi = -phi;
        const int64_t x = static_cast<int64_t>(X) + s * Rnd(r * std::cos(phi - Angle));
        const int64_t y = static_cast<int64_t>(Y) + s * Rnd(r * std::sin(phi - Angle));
        // The sum is formed in 64 bits and clamped so that a huge offset cannot overflow int.
        result.emplace_back(ClampPixel(x), ClampPixel(y));
    }
    return result;
}
