#include "ShapeFormulas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Sqrt3 = 1.7320508075688772;

// A wall thicker than half the shape fills it.
double LimitedWall(double t, double size)
{
    return std::fabs(t) > size / 2 ? size / 2 : t;
}

ShapeFormulaValues SolidRectangle(double H, double B)
{
    return {H * B, B * H * H * H / 12, H * B * B * B / 12, B / 2, H / 2};
}

ShapeFormulaValues Box(double H, double B, double tH, double tB)
{
    const double Hi = H - 2 * LimitedWall(tH, H);
    const double Bi = B - 2 * LimitedWall(tB, B);
    return {H * B - Hi * Bi, (B * H * H * H - Bi * Hi * Hi * Hi) / 12,
            (H * B * B * B - Hi * Bi * Bi * Bi) / 12, B / 2, H / 2};
}

ShapeFormulaValues RectangleWithHole(double H, double B, double d)
{
    const double hole = Pi * d * d * d * d / 64;
    return {H * B - Pi * d * d / 4, B * H * H * H / 12 - hole, H * B * B * B / 12 - hole, B / 2,
            H / 2};
}

ShapeFormulaValues HollowSquare(double a, double t)
{
    const double ai = a - 2 * LimitedWall(t, a);
    const double J = (a * a * a * a - ai * ai * ai * ai) / 12;
    return {a * a - ai * ai, J, J, a / 2, a / 2};
}

ShapeFormulaValues Tube(double D, double d)
{
    const double J = Pi * (D * D * D * D - d * d * d * d) / 64;
    return {Pi * (D * D - d * d) / 4, J, J, D / 2, D / 2};
}

// Two half circles of width D on a rectangle of length H - D, less the same
// shape of width D - 2t.
ShapeFormulaValues Slot(double H, double D, double t)
{
    t = LimitedWall(t, D);
    const double l = H - D;
    const double k0 = Pi / 8 - 8 / (9 * Pi);
    const auto solid = [&](double w) {
        const double a = Pi * w * w / 8;
        const double c = l / 2 + 2 * w / (3 * Pi);
        const double w4 = w * w * w * w;
        return ShapeFormulaValues{2 * a + l * w,
                                  2 * (a * c * c + k0 * w4 / 16) + w * l * l * l / 12,
                                  2 * Pi * w4 / 128 + l * w * w * w / 12};
    };
    const ShapeFormulaValues outer = solid(D);
    const ShapeFormulaValues inner = solid(D - 2 * t);
    return {outer.S - inner.S, outer.Ju - inner.Ju, outer.Jv - inner.Jv, D / 2, H / 2};
}

// Trapezoid of height H between the parallel sides b1 and b2: area, distance
// of the centroid from b1, moment about the centroidal axis parallel to the
// sides and about the axis of symmetry.
struct Trapezoid
{
    double S, y, Ju, Jv;
};

Trapezoid TrapezoidOf(double H, double b1, double b2)
{
    const double b = b1 + b2;
    return {H * b / 2, H * (b1 + 2 * b2) / (3 * b),
            H * H * H * (b1 * b1 + 4 * b1 * b2 + b2 * b2) / (36 * b),
            H * b * (b1 * b1 + b2 * b2) / 48};
}

// The inner trapezoid lies between the walls t1 along b1 and t2 along b2; both
// parts are taken about the centroid of the hollow section.
ShapeFormulaValues HollowTrapezoid(double H, double b1, double b2, double side, double t1,
                                   double t2)
{
    const Trapezoid outer = TrapezoidOf(H, b1, b2);
    const double halfX = std::max(b1, b2) / 2;
    const double Hi = H - t1 - t2;
    const double bi1 = b1 - 2 * side;
    const double bi2 = b2 - 2 * side;
    if (!(bi1 + bi2 >= 1e-9 && Hi >= 1e-9)) return {outer.S, outer.Ju, outer.Jv, halfX, H / 2};
    Trapezoid inner = TrapezoidOf(Hi, bi1, bi2);
    inner.y += t1;
    const double S = outer.S - inner.S;
    // Walls of 0 leave nothing, and no centroid to take the moments about.
    if (!(S > 0)) return {S, 0.0, 0.0, halfX, H / 2};
    const double y = (outer.S * outer.y - inner.S * inner.y) / S;
    const double Ju = outer.Ju + outer.S * (outer.y - y) * (outer.y - y) -
                      (inner.Ju + inner.S * (inner.y - y) * (inner.y - y));
    return {S, Ju, outer.Jv - inner.Jv, halfX, H / 2};
}

// Circle of diameter w cut by two flats h apart: area, moment about the axis
// across the flats, moment about the axis parallel to them.
struct Flattened
{
    double S, across, along;
};

Flattened FlattenedCircle(double w, double h)
{
    const double alpha = w >= 1e-9 ? std::asin(std::clamp(h / w, -1.0, 1.0)) : Pi / 2;
    const double w4 = w * w * w * w;
    const double s2 = std::sin(2 * alpha);
    const double c = std::cos(alpha);
    return {(2 * alpha + s2) * w * w / 4, (s2 * c * c / 3 + s2 / 2 + alpha) * w4 / 32,
            (alpha - std::sin(4 * alpha) / 4) * w4 / 32};
}

ShapeFormulaValues CircleWithFlats(double D, double H, double t)
{
    t = LimitedWall(t, H);
    const Flattened outer = FlattenedCircle(D, H);
    const Flattened inner = FlattenedCircle(D - 2 * t, H - 2 * t);
    return {outer.S - inner.S, outer.across - inner.across, outer.along - inner.along, H / 2,
            D / 2};
}

ShapeFormulaValues Hexagon(double H, double t)
{
    const double Hi = H - 2 * LimitedWall(t, H);
    const auto I = [](double w) {
        const double side = w / Sqrt3;
        return 5 * side * side * side * w / 16;
    };
    const double J = I(H) - I(Hi);
    return {(H * H - Hi * Hi) * Sqrt3 / 2, J, J, H / Sqrt3, H / 2};
}

} // namespace

ShapeFormulaValues ShapeFormula(int code, int shapeClass, const std::array<double, 10> &d)
{
    ShapeFormulaValues v;
    switch (shapeClass) {
    case 1:
        return SolidRectangle(d[0], d[2]);
    case 2:
        return Box(d[0], d[2], d[1], d[3]);
    case 3:
        return RectangleWithHole(d[0], d[2], d[4]);
    case 4:
        return HollowSquare(d[0], d[1]);
    case 5:
        return Tube(d[0], 0.0);
    case 6:
        return Tube(d[0], d[2]);
    case 7:
        v = Slot(d[0], d[2], d[1]);
        break;
    case 8:
        return HollowTrapezoid(d[0], d[2], d[4], d[1], d[3], d[5]);
    case 9:
        v = CircleWithFlats(d[0], d[2], d[3]);
        break;
    case 10:
        return Hexagon(d[0], d[1]);
    default:
        return v;
    }
    // The codes 72 and 92 are the shapes 7 and 9 turned by a quarter turn.
    if (code != shapeClass) {
        std::swap(v.Ju, v.Jv);
        std::swap(v.HalfX, v.HalfY);
    }
    return v;
}
