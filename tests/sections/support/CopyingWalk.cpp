/*
 * Walks a thin-walled point table row by row into nodes and wall strips, then sums the strips into
 * area, centroid, second moments, principal moments and angle, and a torsion constant. Walker::Run
 * calls Row for each row in table order, and Row keeps the end point of the previous row in Q_, so
 * every wall, arc and return is measured from where the one before it ended. Straight and Arc
 * append strips for the moment sums and nodes for ShearCentre, which runs only when the walk did
 * not close and integrates first moments along consecutive node pairs. A parse failure or an
 * oversized sweep throws Fault, which Run turns into false and ComputeWithCopyingWalk into a Fault
 * result.
 */
#include "CopyingWalk.h"

#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "ProfileContent.h"
#include "Rounding.h"
#include "ThinWalledProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * Pi;
// ShortestLength is a floor for a strip length, so a zero-length wall still gives a strip with a
// nonzero length; SameJointFraction scales a thickness or step into the reach within which two
// points count as one joint, e.g. t = 5 gives 0.005.
constexpr double ShortestLength = 1e-9;
constexpr double SameJointFraction = 1e-3;

// A point of the walk, numbered by the row that made it; t is the thickness of the wall that ends
// at it, which ShearCentre uses for the pair ending here.
struct Node
{
    int PointNumber = 0;
    double x = 0.0, y = 0.0, t = 0.0;
};

// A straight piece of wall for the moment sums: its midpoint, its length along the wall, its
// thickness across it, and the angle in radians by which its second moments are rotated.
struct Strip
{
    double MidX, MidY, Length, Thickness, Angle;
};

struct Point
{
    double x = 0.0, y = 0.0, t = 0.0;
};

// Thrown to abandon the whole walk; it carries nothing because Run only needs to know that it
// happened.
struct Fault
{
};

class Walker
{
public:
    Walker(const f_VS &points, const NumberLocale &locale) : points_(points), locale_(locale) {}

    bool Run()
    {
        try {
            // Rows must be walked in table order because each row starts from Q_, the end left by
            // the row before it.
            for (size_t i = 0; i < points_.size(); ++i)
                Row(static_cast<int>(i));
        } catch (const Fault &) {
            return false;
        }
        return true;
    }

    // Public so ComputeWithCopyingWalk can read them after Run; Closed keeps whatever it was set
    // to even when Run fails.
    std::vector<Node> Nodes;
    std::vector<Strip> Strips;
    bool Closed = false;

private:
    QString Field(int row, int field) const
    {
        return EntryField(points_[static_cast<size_t>(row)], field);
    }

    double Real(int row, int field) const
    {
        try {
            return ParseNumber(Field(row, field), locale_);
        } catch (const NumberFormatError &) {
            throw Fault{};
        }
    }

    double RealOrNone(int row, int field) const
    {
        // A lone "-" marks an unused field and reads as 0; any other text must parse, or the walk
        // faults.
        return Field(row, field) == u"-" ? 0.0 : Real(row, field);
    }

    int Integer(int row, int field) const
    {
        try {
            return TextToInteger(Field(row, field));
        } catch (const NumberFormatError &) {
            throw Fault{};
        }
    }

    void Row(int i)
    {
        // A deleted row leaves Q_ unchanged, so the next row continues from the last live one.
        if (IsDeletedEntry(points_[static_cast<size_t>(i)])) return;
        const QString type = Field(i, PointTypeField);
        int k = 0;
        Point P;
        // Reference rows carry a row number in X instead of a coordinate, read as the integer k;
        // other rows leave k at 0.
        if (IsReferencePoint(points_, i, true))
            k = Integer(i, PointXField);
        else
            P.x = Real(i, PointXField);
        P.y = RealOrNone(i, PointYField);
        const double sweep = RealOrNone(i, PointAngleField);
        // A return ("O") never reads a thickness; its point always gets t = 0 from Branch.
        if (type != u"O") P.t = RealOrNone(i, PointThicknessField);

        if (type == u"O") {
            // A return before any node exists has nothing to go back to and is ignored, leaving Q_
            // as it was.
            if (Nodes.empty()) return;
            P = Branch(k, i);
        } else if (type == u"S" && i > 0) {
            // A closure onto itself, a later row or a negative row is skipped; otherwise it draws
            // a wall from Q_ to row k's coordinates with this row's thickness.
            if (k < 0 || k >= i) return;
            P.x = Real(k, PointXField);
            P.y = RealOrNone(k, PointYField);
            Closed = true;
            Straight(P, i);
        } else if (i == 0 && (type == u"S" || type == u"D" || type == u"G")) {
            Nodes.push_back({i, P.x, P.y, P.t});
        } else if (type == u"D") {
            // More than a full turn either way is a fault rather than a skip.
            if (std::fabs(sweep) > 360.0) throw Fault{};
            P = Arc(P.x, P.y, sweep, P.t, i);
        } else if (type == u"G") {
            // Checked before Straight appends this row's node, so Nodes.size() counts only earlier
            // nodes and the wall cannot match its own end.
            if (ReturnsOntoWalkedNode(P.x, P.y, P.t, SameJointFraction * P.t, Nodes.size()))
                Closed = true;
            Straight(P, i);
        }
        // Reached by every row not returned early, including types that no branch handles, whose
        // parsed point then becomes the next start.
        Q_ = P;
    }

    bool ReturnsOntoWalkedNode(double x, double y, double t, double reach, size_t walked) const
    {
        // A zero, negative or NaN thickness never closes, and an end lying on the previous end is
        // a zero-length wall, not a return; only the first walked nodes are searched.
        if (!(t > 0) || std::hypot(x - Q_.x, y - Q_.y) <= reach) return false;
        for (size_t n = 0; n < walked; ++n)
            if (std::hypot(Nodes[n].x - x, Nodes[n].y - y) <= reach) return true;
        return false;
    }

    void Straight(const Point &P, int row)
    {
        Nodes.push_back({row, P.x, P.y, P.t});
        const double t = P.t;
        // A negative thickness keeps the node for the shear-centre walk but adds no strip.
        if (t < 0) return;
        const double dx = P.x - Q_.x;
        const double dy = P.y - Q_.y;
        const double L = std::max(std::hypot(dx, dy), ShortestLength);
        Strips.push_back({(Q_.x + P.x) / 2, (Q_.y + P.y) / 2, L, t, WallDirection(dx, dy)});
    }

    // The copies: every node from the one before the last down to the one
    // gone back to, each numbered by the return's row, of thickness 0.
    Point Branch(int k, int row)
    {
        // Takes the first node made by row k; if no node has that number, branchNode_ keeps its
        // value from the previous return, or 0.
        for (size_t n = 0; n < Nodes.size(); ++n) {
            if (Nodes[n].PointNumber == k) {
                branchNode_ = n;
                break;
            }
        }
        const size_t last = Nodes.size() - 1;
        // With nodes 0 to 4 and branchNode_ 1, n runs 3, 2, 1; the post-decrement test stops at
        // branchNode_, and if branchNode_ is the last node nothing is copied.
        for (size_t n = last; n-- > branchNode_;) {
            Node copy = Nodes[n];
            copy.PointNumber = row;
            copy.t = 0.0;
            Nodes.push_back(copy);
        }
        // Read by index after the pushes, since push_back may move the vector; the returned point
        // becomes Q_, so the next row starts at the branch node.
        const Node &found = Nodes[branchNode_];
        return {found.x, found.y, 0.0};
    }

    Point Arc(double cx, double cy, double sweep, double t, int row)
    {
        const double radius = std::hypot(Q_.x - cx, Q_.y - cy);
        // A sweep under 0.1 degree, or a start on the centre, draws nothing and leaves the walk at
        // Q_.
        if (std::fabs(sweep) < 0.1 || radius < ShortestLength) return Q_;
        const double c = radius;
        const double theta0 = WallDirection(Q_.x - cx, Q_.y - cy);
        // Steps of about 6 degrees and never fewer than 9: 90 degrees gives 15 steps, 30 degrees
        // gives 9.
        const int n = std::max(9, RoundToInt(std::fabs(sweep) / 6));
        const double phi = sweep * Pi / 180;
        const double step = phi / n;
        // The final step lands a millionth of a step short of the full sweep, and no earlier step
        // may pass that bound.
        const double bound = phi - step * 1e-6;
        Point end{Q_.x, Q_.y, t};
        const size_t walked = Nodes.size();
        double alpha = 0.0;
        for (int s = 1; s <= n; ++s) {
            alpha = s == n ? bound : alpha + step;
            if (std::fabs(alpha) > std::fabs(bound)) alpha = bound;
            double theta = theta0 + alpha;
            // Only one turn is taken off; cos and sin accept the angle either way.
            if (theta >= TwoPi) theta -= TwoPi;
            end.x = cx + c * std::cos(theta);
            end.y = cy + c * std::sin(theta);
            // Each strip sits at the middle angle of its step and takes the arc length |step|·c as
            // its length; radius 10 with 15 steps over 90 degrees gives about 1.047 per strip.
            const double beta = theta - step / 2;
            Strips.push_back(
                {cx + c * std::cos(beta), cy + c * std::sin(beta), std::fabs(step) * c, t, beta});
            Nodes.push_back({row, end.x, end.y, t});
        }
        // The reach scales with the larger of thickness and step length, and only nodes from
        // before this arc are searched, so the arc's own steps cannot close it.
        const double reach = SameJointFraction * std::max(t, std::fabs(step) * c);
        if (ReturnsOntoWalkedNode(end.x, end.y, t, reach, walked)) Closed = true;
        return end;
    }

    const f_VS &points_;
    const NumberLocale &locale_;
    Point Q_;
    size_t branchNode_ = 0;
};

void ShearCentre(const std::vector<Node> &nodes, TJI &r)
{
    const double f = static_cast<double>(r.f);
    const double Cx = r.xM, Cy = r.yM;
    // U and V lie 20 units from the centroid along and across the principal axis, so the lines C–U
    // and C–V act as the two axes for the distances below.
    const double Ux = Cx + 20 * std::cos(f), Uy = Cy + 20 * std::sin(f);
    const double Vx = Cx - 20 * std::sin(f), Vy = Cy + 20 * std::cos(f);
    double Q1 = 0, Q2 = 0, M1 = 0, M2 = 0, K1 = 0, K2 = 0;
    for (size_t j = 1; j < nodes.size(); ++j) {
        const Node &S = nodes[j - 1];
        const Node &E = nodes[j];
        const double t = E.t;
        // A pair ending in a negative thickness is skipped whole, so Q1 and Q2 do not grow over it
        // either.
        if (t < 0) continue;
        const double dx = E.x - S.x, dy = E.y - S.y;
        const double L = std::max(std::hypot(dx, dy), ShortestLength);
        const double dA = L * t;
        const double Ib = t * L * L * L / 12;
        const double Mx = (S.x + E.x) / 2, My = (S.y + E.y) / 2;
        const double d = WallDirection(dx, dy);
        const double rho = PointLineDistance(Cx, Cy, S.x, S.y, E.x, E.y);
        // The side of the wall line that the centroid lies on sets the sign of each sector term;
        // rhoA is its size.
        const double s = rho > 0 ? -1.0 : 1.0;
        const double rhoA = std::fabs(rho);
        const double w = PointLineDistance(Mx, My, Cx, Cy, Ux, Uy);
        const double u = PointLineDistance(Mx, My, Cx, Cy, Vx, Vy);
        const double phi = d - s * Pi / 2 - f;
        K1 += std::cos(phi) * Ib * rhoA;
        K2 += std::sin(phi) * Ib * rhoA;
        // Q1 and Q2 are running first moments; zero-thickness copies add nothing to them but still
        // carry them along their length into M1 and M2 by the trapezoid rule.
        const double Q1new = Q1 + dA * w;
        M1 += s * (Q1 + Q1new) * L * rhoA / 2;
        Q1 = Q1new;
        const double Q2new = Q2 + dA * u;
        M2 += s * (Q2 + Q2new) * L * rhoA / 2;
        Q2 = Q2new;
    }
    // Dividing by the principal moments gives the shear centre in principal coordinates, which are
    // then rotated back by f to x and y.
    const double a = (K1 + M1) / r.Ju;
    const double b = (K2 + M2) / r.Jv;
    r.xC = a * std::cos(f) - b * std::sin(f);
    r.yC = b * std::cos(f) + a * std::sin(f);
}

bool AllFinite(const TJI &r)
{
    // Checks every value handed out, so a NaN or infinity from any step becomes a Fault instead of
    // a result.
    for (double v : {r.S, r.Jx, r.Jy, r.Jxy, r.Ju, r.Jv, r.Jk, r.xM, r.yM, r.xC, r.yC,
                     static_cast<double>(r.f)})
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

CopyingWalkResult ComputeWithCopyingWalk(const f_VS &points, const NumberLocale &locale)
{
    CopyingWalkResult out;
    // Fewer than two rows give an empty result with neither Fault nor Closed set.
    if (points.size() < 2) return out;
    Walker walk(points, locale);
    const bool ran = walk.Run();
    // Closed is copied before the fault check, so a failed walk still reports a closure found
    // before it stopped.
    out.Closed = walk.Closed;
    if (!ran) {
        out.Fault = true;
        return out;
    }
    out.Nodes = walk.Nodes.size();
    double A = 0, Sx = 0, Sy = 0, Jx = 0, Jy = 0, Jxy = 0, Jk = 0;
    for (const Strip &strip : walk.Strips) {
        const double L = strip.Length, t = strip.Thickness;
        // Ia is the strip's second moment across its thickness and Ib along its length; both are
        // rotated by the strip angle and moved to the origin by dA times the squared offset, while
        // Jk sums L·t³/3 per strip.
        const double dA = L * t, Ia = L * t * t * t / 12, Ib = t * L * L * L / 12;
        const double c = std::cos(strip.Angle), s = std::sin(strip.Angle);
        const double x = strip.MidX, y = strip.MidY;
        A += dA;
        Sx += dA * x;
        Sy += dA * y;
        Jx += Ia * c * c + Ib * s * s + dA * y * y;
        Jy += Ib * c * c + Ia * s * s + dA * x * x;
        Jk += L * t * t * t / 3;
        Jxy += dA * x * y + (Ib - Ia) / 2 * std::sin(2 * strip.Angle);
    }
    // No positive area, from no strips or only zero thicknesses, returns without values and
    // without Fault.
    if (!(A > 0)) return out;
    const double xs = Sx / A, ys = Sy / A;
    // Moves the origin sums to the centroid: the moment about the centroid is the moment about the
    // origin less A times the squared offset.
    Jx -= A * ys * ys;
    Jy -= A * xs * xs;
    Jxy -= A * xs * ys;
    const double s = Jx + Jy;
    // Ju and Jv are the larger and smaller principal moments: Jx = 5, Jy = 3, Jxy = 0 give root 2,
    // Ju 5 and Jv 3.
    const double root = std::sqrt(4 * Jxy * Jxy + (Jx - Jy) * (Jx - Jy));
    TJI r;
    r.S = A;
    r.Jx = Jx;
    r.Jy = Jy;
    r.Jxy = Jxy;
    r.Ju = (s + root) / 2;
    r.Jv = (s - root) / 2;
    r.Jk = Jk;
    r.xM = xs;
    r.yM = ys;
    // Principal moments within 0.1% of their summed sizes count as equal; 100 and 99.95 differ by
    // 0.05, below 0.19995.
    const bool equal = std::fabs(r.Ju - r.Jv) <= 0.001 * (std::fabs(r.Ju) + std::fabs(r.Jv));
    // Equal moments leave the axis undefined: a closed walk takes 0, and an open one may later
    // turn f toward the shear centre.
    r.f = equal && walk.Closed ? 0.0 : PrincipalAngle(Jx, Jy, Jxy);
    r.Valid = true;
    if (!walk.Closed) {
        // Uses the f set above, before it may be replaced.
        ShearCentre(walk.Nodes, r);
        const double rr = std::hypot(r.xC, r.yC);
        // The angle comes from asin, so it lies within ±π/2; a shear centre at x ≤ 0 flips its
        // sign.
        if (equal && rr > 0) r.f = r.xC > 0 ? std::asin(r.yC / rr) : -std::asin(r.yC / rr);
    }
    if (!AllFinite(r)) {
        out.Fault = true;
        return out;
    }
    out.Result = r;
    return out;
}
