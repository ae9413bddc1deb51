#include "ThinWalledWalk.h"

#include "NodeReachIndex.h"
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "ProfileContent.h"
#include "Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// Lengths and radii below this count as this, so that nothing divides by 0.
constexpr double ShortestLength = 1e-9;
// Centre-line points closer than this fraction of the wall's thickness (for an
// arc also of its step, as its last step stops a millionth of a step short)
// are one joint.
constexpr double SameJointFraction = 1e-3;

struct Point
{
    double x = 0.0;
    double y = 0.0;
    double t = 0.0;
};

// Raised inside the walk for a row whose field does not convert.
struct RowFault
{
    SectionFault fault;
};

class Walker
{
public:
    Walker(const f_VS &points, const NumberLocale &locale)
        : points_(points), locale_(locale), rowPlaces_(points.size())
    {
    }

    ThinWalledWalk Run()
    {
        try {
            for (size_t i = 0; i < points_.size(); ++i)
                Row(static_cast<int>(i));
        } catch (const RowFault &error) {
            walk_.Fault = error.fault;
        }
        return std::move(walk_);
    }

private:
    QString Field(int row, int field) const
    {
        return EntryField(points_[static_cast<size_t>(row)], field);
    }

    [[noreturn]] void Fail(int row, const QString &text,
                           SectionFaultKind kind = SectionFaultKind::RowNotANumber) const
    {
        SectionFault fault;
        fault.Kind = kind;
        fault.Row = row;
        fault.Text = text;
        throw RowFault{fault};
    }

    double Real(int row, int field) const
    {
        const QString text = Field(row, field);
        try {
            return ParseNumber(text, locale_);
        } catch (const NumberFormatError &) {
            Fail(row, text);
        }
    }

    // "-" stands for no value.
    double RealOrNone(int row, int field) const
    {
        return Field(row, field) == u"-" ? 0.0 : Real(row, field);
    }

    int Integer(int row, int field) const
    {
        const QString text = Field(row, field);
        try {
            return TextToInteger(text);
        } catch (const NumberFormatError &) {
            Fail(row, text);
        }
    }

    void Row(int i)
    {
        if (IsDeletedEntry(points_[static_cast<size_t>(i)])) return;
        const QString type = Field(i, PointTypeField);
        int k = 0;
        Point P;
        if (IsReferencePoint(points_, i, true))
            k = Integer(i, PointXField);
        else
            P.x = Real(i, PointXField);
        P.y = RealOrNone(i, PointYField);
        const double sweep = RealOrNone(i, PointAngleField);
        if (type != u"O") P.t = RealOrNone(i, PointThicknessField);

        if (type == u"O") {
            // A branch needs a walked point to start from.
            if (walk_.Nodes.empty()) return;
            P = Branch(k, i);
        } else if (type == u"S" && i > 0) {
            // Only a point walked before can be closed onto.
            if (k < 0 || k >= i) return;
            P.x = Real(k, PointXField);
            P.y = RealOrNone(k, PointYField);
            walk_.Closed = true;
            Straight(P, i);
        } else if (i == 0 && (type == u"S" || type == u"D" || type == u"G")) {
            AddNode({i, P.x, P.y, P.t});
        } else if (type == u"D") {
            if (std::fabs(sweep) > 360.0)
                Fail(i, Field(i, PointAngleField), SectionFaultKind::ArcBeyondFullTurn);
            P = Arc(P.x, P.y, sweep, P.t, i);
        } else if (type == u"G") {
            if (ReturnsOntoWalkedNode(P.x, P.y, P.t, SameJointFraction * P.t, walk_.Nodes.size()))
                walk_.Closed = true;
            Straight(P, i);
        }
        Q_ = P;
    }

    // A wall or an arc from Q_ of thickness t that ends within `reach` of one
    // of the first `walked` nodes encloses an area. Ending on its own start
    // does not: a wall of no length, or an arc of a full turn (a slit tube).
    bool ReturnsOntoWalkedNode(double x, double y, double t, double reach, size_t walked)
    {
        if (!(t > 0) || std::hypot(x - Q_.x, y - Q_.y) <= reach) return false;
        // The index takes the nodes up to those asked about. `walked` never
        // falls from one question to the next: a wall asks about every node
        // before it, an arc about those before its own steps.
        for (size_t n = walkedIndex_.Size(); n < walked; ++n)
            walkedIndex_.Add(walk_.Nodes[n].x, walk_.Nodes[n].y);
        return walkedIndex_.AnyWithin(x, y, reach);
    }

    // Straight segment from Q_ to P with P's thickness.
    void Straight(const Point &P, int row)
    {
        AddNode({row, P.x, P.y, P.t});
        const double t = P.t;
        if (t < 0) return;
        const double dx = P.x - Q_.x;
        const double dy = P.y - Q_.y;
        const double L = std::max(std::hypot(dx, dy), ShortestLength);
        const double d = WallDirection(dx, dy);
        walk_.Strips.push_back({(Q_.x + P.x) / 2, (Q_.y + P.y) / 2, L, t, d});
        WallStroke stroke;
        stroke.kind = t > 0 ? WallStroke::Kind::Wall : WallStroke::Kind::Gap;
        stroke.Thickness = t;
        stroke.FromX = Q_.x;
        stroke.FromY = Q_.y;
        stroke.ToX = P.x;
        stroke.ToY = P.y;
        stroke.Direction = d;
        walk_.Strokes.push_back(std::move(stroke));
    }

    // A node reached along a wall: a move of its own. The first node of a
    // row is where a return naming the row goes back to.
    void AddNode(const WalkNode &node)
    {
        std::vector<WalkMove> &moves = walk_.Moves;
        WalkMove move;
        move.Node = walk_.Nodes.size();
        move.PiecesToHere =
            moves.empty() ? 0 : std::min(moves.back().PiecesToHere + 1, WalkPiecesCap);
        walk_.Nodes.push_back(node);
        moves.push_back(move);
        RowPlace(node.PointNumber, {moves.size() - 1, 0});
    }

    void RowPlace(int row, WalkPlace place)
    {
        if (row < 0 || static_cast<size_t>(row) >= rowPlaces_.size()) return;
        std::optional<WalkPlace> &known = rowPlaces_[static_cast<size_t>(row)];
        if (!known) known = place;
    }

    // Goes back the way the walk came to the first point of row k (or to
    // where the last return went) over walls of thickness 0, so that the
    // static moment reached at the end of an arm is carried back to the
    // branch point. The way back is one move; the points it passes stay
    // where they were first reached.
    Point Branch(int k, int row)
    {
        if (k >= 0 && static_cast<size_t>(k) < rowPlaces_.size() &&
            rowPlaces_[static_cast<size_t>(k)])
            backPlace_ = *rowPlaces_[static_cast<size_t>(k)];
        std::vector<WalkMove> &moves = walk_.Moves;
        const size_t end = moves.size() - 1;
        const size_t node =
            NodeAfter(moves, backPlace_.Move, static_cast<uint64_t>(backPlace_.After));
        const uint64_t pieces = PiecesBetween(moves, backPlace_, end);
        if (pieces > 0) {
            WalkMove back;
            back.Return = true;
            back.Node = node;
            back.Back = backPlace_;
            back.Pieces = pieces;
            back.PiecesToHere = std::min(moves[end].PiecesToHere + pieces, WalkPiecesCap);
            moves.push_back(back);
            // The first point passed on the way back: the end of the return
            // itself when it passes a single piece.
            RowPlace(row, pieces == 1 ? WalkPlace{end + 1, 0} : WalkPlace{end, 1});
        }
        const WalkNode &found = walk_.Nodes[node];
        // The jump back has thickness 0 and adds nothing to the sums.
        return {found.x, found.y, 0.0};
    }

    // Arc from Q_ around (cx, cy) through `sweep` degrees, counter-clockwise
    // for a positive sweep; returns its end point.
    Point Arc(double cx, double cy, double sweep, double t, int row)
    {
        const double radius = std::hypot(Q_.x - cx, Q_.y - cy);
        // An arc without sweep or radius leaves the walk at its start point.
        if (std::fabs(sweep) < 0.1 || radius < ShortestLength) return Q_;
        const double c = radius;
        const double theta0 = WallDirection(Q_.x - cx, Q_.y - cy);
        const int n = std::max(9, RoundToInt(std::fabs(sweep) / 6));
        const double phi = sweep * std::numbers::pi / 180;
        const double step = phi / n;
        // The last step stops a millionth of a step short of the full sweep.
        const double bound = phi - step * 1e-6;

        WallStroke stroke;
        stroke.kind = WallStroke::Kind::ArcWall;
        stroke.Thickness = t;
        stroke.CentreX = cx;
        stroke.CentreY = cy;
        stroke.Radius = c;
        stroke.Angles.push_back(theta0);
        Point end{Q_.x, Q_.y, t};
        const size_t walked = walk_.Nodes.size();
        double alpha = 0.0;
        for (int s = 1; s <= n; ++s) {
            alpha = s == n ? bound : alpha + step;
            if (std::fabs(alpha) > std::fabs(bound)) alpha = bound;
            double theta = theta0 + alpha;
            if (theta >= TwoPi) theta -= TwoPi;
            end.x = cx + c * std::cos(theta);
            end.y = cy + c * std::sin(theta);
            // An arc step's own moments are turned by its radius angle.
            const double beta = theta - step / 2;
            walk_.Strips.push_back(
                {cx + c * std::cos(beta), cy + c * std::sin(beta), std::fabs(step) * c, t, beta});
            AddNode({row, end.x, end.y, t});
            stroke.Angles.push_back(theta);
        }
        walk_.Strokes.push_back(std::move(stroke));
        const double reach = SameJointFraction * std::max(t, std::fabs(step) * c);
        if (ReturnsOntoWalkedNode(end.x, end.y, t, reach, walked)) walk_.Closed = true;
        return end;
    }

    const f_VS &points_;
    const NumberLocale &locale_;
    ThinWalledWalk walk_;
    Point Q_;
    // Where a return naming the row goes back to: the row's first node, or
    // for a return row the first point it passed on its way back.
    std::vector<std::optional<WalkPlace>> rowPlaces_;
    // Where the last return went; the start before the first.
    WalkPlace backPlace_;
    // The nodes the closure test has taken so far.
    NodeReachIndex walkedIndex_;
};

} // namespace

double WallDirection(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0) return 0.0;
    double angle = std::atan2(dy, dx);
    if (angle < 0) angle += TwoPi;
    return angle >= TwoPi ? 0.0 : angle;
}

ThinWalledWalk WalkThinWalledProfile(const f_VS &points, const NumberLocale &locale)
{
    return Walker(points, locale).Run();
}
