/*
 * Computes thin-walled section properties from a point table. The table is first walked into
 * straight strips, with arcs split into short steps. SumStrips adds up area, first moments, second
 * moments and the torsion sum about coordinates shifted by the origin arguments.
 * ComputeProfileProperties moves these to the centroid, derives the principal moments and angle,
 * and asks ShearCentre for the offsets of an open walk. The result replaces the reset values only
 * when every value is finite.
 */
#include "ThinWalledProfile.h"

#include "NumberLocale.h"
#include "ThinWalledShearCentre.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// Principal moments this close count as equal. Relative only, so that a
// profile drawn in metres and the same one in millimetres agree.
bool AreEqualMoments(double Ju, double Jv)
{
    // Example: Ju 1000 and Jv 999 differ by 1, which is within 0.001 x 1999, so they count as
    // equal.
    return std::fabs(Ju - Jv) <= 0.001 * (std::fabs(Ju) + std::fabs(Jv));
}

struct FirstMoments
{
    double A = 0.0;
    double Sx = 0.0;
    double Sy = 0.0;
    double Jx = 0.0;
    double Jy = 0.0;
    double Jxy = 0.0;
    double Jk = 0.0;
};

FirstMoments SumStrips(const std::vector<WallStrip> &strips, double originX, double originY)
{
    FirstMoments m;
    for (const WallStrip &strip : strips) {
        const double L = strip.Length;
        const double t = strip.Thickness;
        const double dA = L * t;
        // Ia is the strip's moment about its own long axis and Ib the moment about the axis across
        // it; both are turned by the strip angle into the x and y sums.
        const double Ia = L * t * t * t / 12;
        const double Ib = t * L * L * L / 12;
        const double c = std::cos(strip.Angle);
        const double s = std::sin(strip.Angle);
        const double x = strip.MidX + originX;
        const double y = strip.MidY + originY;
        m.A += dA;
        m.Sx += dA * x;
        m.Sy += dA * y;
        // These parallel-axis terms are about the shifted origin; ComputeProfileProperties later
        // moves them to the centroid.
        m.Jx += Ia * c * c + Ib * s * s + dA * y * y;
        m.Jy += Ib * c * c + Ia * s * s + dA * x * x;
        // Each strip adds L t^3 / 3 to the torsion sum, whatever its direction.
        m.Jk += L * t * t * t / 3;
        m.Jxy += dA * x * y + (Ib - Ia) / 2 * std::sin(2 * strip.Angle);
    }
    return m;
}

bool AllFinite(const TJI &r)
{
    for (double v : {r.S, r.Jx, r.Jy, r.Jxy, r.Ju, r.Jv, r.Jk, r.xM, r.yM, r.xC, r.yC,
                     static_cast<double>(r.f)})
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

double PrincipalAngle(double Jx, double Jy, double Jxy)
{
    const double d = Jx - Jy;
    if (std::fabs(d) < 1e-12 * (std::fabs(Jx) + std::fabs(Jy))) {
        // The moment about the axis at f is (Jx + Jy)/2 - Jxy sin 2f: the
        // larger one lies at -pi/4 for a positive product moment.
        return Jxy > 0 ? -Pi / 4 : Pi / 4;
    }
    // For d < 0 this angle points at the smaller moment, so it is turned by a quarter turn.
    // Example: Jx 2, Jy 10 and Jxy 0 give -0, which is not below 0, so f becomes -pi/2, the y
    // axis.
    double f = -std::atan(2 * Jxy / d) / 2;
    if (d < 0) f = f < 0 ? f + Pi / 2 : f - Pi / 2;
    return f;
}

double PointLineDistance(double Px, double Py, double Ax, double Ay, double Bx, double By)
{
    const double n = (By - Ay) * Px - (Bx - Ax) * Py + (Bx * Ay - By * Ax);
    // The unnormalised numerator is tested first, so a point on the line never reaches the
    // division.
    if (std::fabs(n) < 1e-9) return 0.0;
    const double L = std::hypot(Bx - Ax, By - Ay);
    return L < 1e-9 ? 1e9 : n / L;
}

ProfileCalculation ComputeProfileProperties(const f_VS &points, const NumberLocale &locale,
                                            double originX, double originY)
{
    ProfileCalculation calculation;
    TJI &r = calculation.Section.Result;
    // The reset values carry the origin arguments as the centroid, and every early return below
    // hands them back with Valid false.
    r.xM = originX;
    r.yM = originY;
    if (points.size() < 2) return calculation;

    calculation.Walk = WalkThinWalledProfile(points, locale);
    const ThinWalledWalk &walk = calculation.Walk;
    if (walk.Fault) {
        calculation.Section.Fault = walk.Fault;
        return calculation;
    }
    FirstMoments m = SumStrips(walk.Strips, originX, originY);
    // Written as !(A > 0) so that a NaN area is refused too.
    if (!(m.A > 0)) return calculation;

    const double xs = m.Sx / m.A;
    const double ys = m.Sy / m.A;
    // These lines shift the moments from the shifted origin to the centroid.
    m.Jx -= m.A * ys * ys;
    m.Jy -= m.A * xs * xs;
    m.Jxy -= m.A * xs * ys;
    const double s = m.Jx + m.Jy;
    // Example: Jx 10, Jy 2 and Jxy 3 give s 12 and root sqrt(36 + 64) = 10, so Ju is 11 and Jv is
    // 1.
    const double root = std::sqrt(4 * m.Jxy * m.Jxy + (m.Jx - m.Jy) * (m.Jx - m.Jy));
    TJI computed;
    computed.S = m.A;
    computed.Jx = m.Jx;
    computed.Jy = m.Jy;
    computed.Jxy = m.Jxy;
    computed.Ju = (s + root) / 2;
    computed.Jv = (s - root) / 2;
    computed.Jk = m.Jk;
    // The centroid goes back into the table's own coordinates, the frame of the walk's nodes,
    // which ShearCentre measures against.
    computed.xM = xs - originX;
    computed.yM = ys - originY;
    const bool equal = AreEqualMoments(computed.Ju, computed.Jv);
    // A closed contour with equal moments takes angle 0; an open one first takes the principal
    // angle, which ShearCentre reads.
    computed.f = equal && walk.Closed ? 0.0 : PrincipalAngle(m.Jx, m.Jy, m.Jxy);
    computed.Valid = true;

    if (!walk.Closed) {
        ShearCentre(walk, computed);
        // Equal moments leave every axis principal: take the one through the
        // shear centre; on the centroid the angle stays.
        const double rr = std::hypot(computed.xC, computed.yC);
        // asin folds the direction from the centroid to the shear centre into an axis angle within
        // [-pi/2, pi/2]; for an xC that is not above 0, the opposite direction is taken.
        if (equal && rr > 0)
            computed.f =
                computed.xC > 0 ? std::asin(computed.yC / rr) : -std::asin(computed.yC / rr);
    }
    // On a non-finite value r keeps the reset values, so no partial result is returned.
    if (!AllFinite(computed)) {
        calculation.Section.Fault.Kind = SectionFaultKind::ProfileNotFinite;
        return calculation;
    }
    r = computed;
    calculation.Section.ThinWalledTorsion = true;
    return calculation;
}
