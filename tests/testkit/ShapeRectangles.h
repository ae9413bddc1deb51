// The thin-walled standard shapes as the rectangles they are made of: the
// web over the full height, the flanges from its faces. Section values from
// the textbook sums over rectangles, for checking the calculators.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace shapes {

struct Box
{
    double x0, x1, y0, y1;
};

// Section values in mm of rectangles that do not overlap; Jk is the sum of
// L t^3 / 3 over their long sides.
struct Composite
{
    double S = 0, xM = 0, yM = 0, Jx = 0, Jy = 0, Jxy = 0, Ju = 0, Jv = 0, Jk = 0;
    // Direction of the axis of Ju from +x towards +y: the moment about the
    // axis at a is (Jx + Jy)/2 + (Jx - Jy)/2 cos 2a - Jxy sin 2a.
    double AngleU = 0;
};

inline Composite Compose(const std::vector<Box> &boxes)
{
    Composite c;
    double Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
    for (const Box &b : boxes) {
        const double w = b.x1 - b.x0, h = b.y1 - b.y0;
        if (w <= 0 || h <= 0) continue;
        const double A = w * h, x = (b.x0 + b.x1) / 2, y = (b.y0 + b.y1) / 2;
        c.S += A;
        Sx += A * x;
        Sy += A * y;
        Ixx += w * h * h * h / 12 + A * y * y;
        Iyy += h * w * w * w / 12 + A * x * x;
        Ixy += A * x * y;
        const double L = std::max(w, h), t = std::min(w, h);
        c.Jk += L * t * t * t / 3;
    }
    c.xM = Sx / c.S;
    c.yM = Sy / c.S;
    c.Jx = Ixx - c.S * c.yM * c.yM;
    c.Jy = Iyy - c.S * c.xM * c.xM;
    c.Jxy = Ixy - c.S * c.xM * c.yM;
    const double m = (c.Jx + c.Jy) / 2;
    const double r = std::sqrt((c.Jx - c.Jy) * (c.Jx - c.Jy) / 4 + c.Jxy * c.Jxy);
    c.Ju = m + r;
    c.Jv = m - r;
    c.AngleU = std::atan2(-2 * c.Jxy, c.Jx - c.Jy) / 2;
    return c;
}

// d1..d10: web h1 and its thickness, then the upper left, upper right, lower
// left and lower right flanges, each outstand followed by its thickness.
inline std::vector<Box> Rectangles(const std::array<double, 10> &d)
{
    const double h1 = d[0], tw = d[1];
    return {
        {-tw / 2, tw / 2, -h1 / 2, h1 / 2},
        {-tw / 2 - d[2], -tw / 2, h1 / 2 - d[3], h1 / 2},
        {tw / 2, tw / 2 + d[4], h1 / 2 - d[5], h1 / 2},
        {-tw / 2 - d[6], -tw / 2, -h1 / 2, -h1 / 2 + d[7]},
        {tw / 2, tw / 2 + d[8], -h1 / 2, -h1 / 2 + d[9]},
    };
}

} // namespace shapes
