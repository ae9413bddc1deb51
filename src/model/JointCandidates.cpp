#include "JointCandidates.h"

#include "FloatFormat.h"
#include "IntersectLines.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

double Distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x1 - x2, y1 - y2);
}

MemberSegment Piece(const MemberSegment &element, double x1, double y1, double x2, double y2,
                    double start, double direction, double turn)
{
    MemberSegment piece = element;
    piece.X1 = x1, piece.Y1 = y1, piece.X2 = x2, piece.Y2 = y2;
    piece.Start = start;
    piece.Direction = direction;
    piece.Turn = turn;
    piece.Chord = Distance(x1, y1, x2, y2);
    return piece;
}

// Position and arc offset of (x, y) along the piece; strict makes a point
// exactly one tolerance from the piece's line count as off it.
std::optional<std::array<double, 2>> PieceParameter(double x, double y, const MemberSegment &S,
                                                    double tolerance, bool strict)
{
    const double s = Distance(x, y, S.X1, S.Y1);
    const double rest = std::fabs(s + Distance(x, y, S.X2, S.Y2) - S.Chord);
    if (strict ? (s >= tolerance && rest >= tolerance) : (s > tolerance && rest > tolerance))
        return std::nullopt;
    const double offset = S.Radius != 0.0 ? S.Turn * s / S.Chord : 0.0;
    return std::array<double, 2>{std::fabs(S.Start + s), offset};
}

int32_t PixelOf(double value)
{
    const double rounded = RoundHalfEven(value);
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    if (!(rounded >= low)) return std::numeric_limits<int32_t>::min();
    if (rounded > high) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

} // namespace

std::vector<MemberElementPieces> MemberSegmentPieces(const std::vector<XuY> &nodes, double X0,
                                                     double Y0)
{
    std::vector<MemberElementPieces> pieces;
    for (size_t k = 1; k < nodes.size(); ++k) {
        const XuY &from = nodes[k - 1];
        const XuY &to = nodes[k];
        MemberSegment element;
        element.Radius = to.Radius;
        element.Direction = from.Angles[0];
        element.Turn = to.Angles[0] - from.Angles[0];
        element.Start = from.Station;
        // The frame's y axis points down the screen.
        element.X1 = X0 + from.Node[0];
        element.Y1 = Y0 - from.Node[1];
        element.X2 = X0 + to.Node[0];
        element.Y2 = Y0 - to.Node[1];
        element.Chord = Distance(element.X1, element.Y1, element.X2, element.Y2);
        if (element.Chord == 0.0) continue;

        MemberElementPieces entry;
        entry.Element = element;
        entry.Arc = element.Radius != 0.0;
        if (entry.Arc) {
            // As the scheme draws an arc element: along its start direction,
            // then straight on to its end.
            const double half = element.Chord / 2.0;
            const double mx = element.X1 + std::cos(element.Direction) * half;
            const double my = element.Y1 - std::sin(element.Direction) * half;
            const double turn = element.Turn / 2.0;
            entry.Halves[0] = Piece(element, element.X1, element.Y1, mx, my, element.Start,
                                    element.Direction, turn);
            entry.Halves[1] = Piece(element, mx, my, element.X2, element.Y2, element.Start + half,
                                    element.Direction + turn, turn);
        }
        pieces.push_back(entry);
    }
    return pieces;
}

std::optional<SegmentPoint> SegmentParameter(double x, double y, const MemberSegment &P,
                                             const MemberSegment &Q, double tolerance)
{
    // Beyond every end point: off both pieces. The tolerance keeps a corner,
    // where the crossing of a column and a beam comes out a rounding error
    // beyond their common end point.
    const std::array<double, 4> xs{P.X1, P.X2, Q.X1, Q.X2};
    const std::array<double, 4> ys{P.Y1, P.Y2, Q.Y1, Q.Y2};
    const auto outside = [tolerance](double v, const std::array<double, 4> &ends) {
        const auto [low, high] = std::minmax_element(ends.begin(), ends.end());
        return v > *high + tolerance || v < *low - tolerance;
    };
    if (outside(x, xs) || outside(y, ys)) return std::nullopt;

    const auto onB = PieceParameter(x, y, Q, tolerance, false);
    if (!onB) return std::nullopt;
    const auto onA = PieceParameter(x, y, P, tolerance, true);
    if (!onA) return std::nullopt;
    return SegmentPoint{x, y, (*onA)[0], (*onA)[1], (*onB)[0], (*onB)[1]};
}

std::vector<SegmentPoint> IntersectMemberSegments(const MemberSegment &P, const MemberSegment &Q,
                                                  double tolerance)
{
    std::vector<SegmentPoint> points;
    const LineIntersection lines = IntersectLines(P.X1, P.Y1, P.X2, P.Y2, Q.X1, Q.Y1, Q.X2, Q.Y2);
    if (!lines.Found) return points;
    const auto first = SegmentParameter(lines.X, lines.Y, P, Q, tolerance);
    if (!first) return points;
    points.push_back(*first);
    if (lines.Second) {
        if (const auto second = SegmentParameter(lines.X2, lines.Y2, P, Q, tolerance))
            points.push_back(*second);
    }
    return points;
}

ElementCrossing IntersectMemberElements(const MemberElementPieces &a, const MemberElementPieces &b)
{
    const double tolerance = 0.001 * std::max(a.Element.Chord, b.Element.Chord);
    std::vector<const MemberSegment *> piecesA{&a.Element}, piecesB{&b.Element};
    if (a.Arc) piecesA = {&a.Halves[0], &a.Halves[1]};
    if (b.Arc) piecesB = {&b.Halves[0], &b.Halves[1]};
    for (const MemberSegment *P : piecesA) {
        for (const MemberSegment *Q : piecesB) {
            std::vector<SegmentPoint> points = IntersectMemberSegments(*P, *Q, tolerance);
            if (!points.empty()) return {std::move(points), std::max(P->Chord, Q->Chord)};
        }
    }
    return {};
}

double RoundedCandidateValue(double value, const NumberLocale &locale)
{
    QString text = FormatFloat(QStringLiteral("0.000e+00"), value, locale);
    text.replace(QStringLiteral("--"), QStringLiteral("-"));
    const double rounded = TextToFloat(text, locale);
    return rounded < 1e-9 ? 0.0 : rounded;
}

QPoint AddJointCandidate(std::vector<TQij> &candidates, const CandidateView &view, int memberA,
                         int memberB, const SegmentPoint &point, double snapRadius,
                         const NumberLocale &locale)
{
    const QPoint pixel(PixelOf(point.X * view.Scale + view.Ox),
                       PixelOf(point.Y * view.Scale + view.Oy));
    const QString label =
        JointCandidateLabel(memberA, point.PositionA, memberB, point.PositionB, locale);
    const double positionA = RoundedCandidateValue(point.PositionA, locale);
    const double offsetA = RoundedCandidateValue(point.OffsetA, locale);
    const double positionB = RoundedCandidateValue(point.PositionB, locale);
    const double offsetB = RoundedCandidateValue(point.OffsetB, locale);

    for (TQij &candidate : candidates) {
        if (candidate.PointA.Member != memberA || candidate.PointB.Member != memberB) continue;
        if (!IsSameMagnitude(candidate.PointA.Position, positionA) ||
            !IsSameMagnitude(candidate.PointB.Position, positionB))
            continue;
        // Found again from a neighbouring element: the same point.
        candidate.Active = false;
        return pixel;
    }

    TQij candidate;
    candidate.PointA = {memberA, positionA, offsetA, memberB};
    candidate.PointB = {memberB, positionB, offsetB, memberA};
    candidate.PixelX = pixel.x();
    candidate.PixelY = pixel.y();
    candidate.Label = label;
    candidate.SnapRadius = snapRadius;
    candidates.push_back(candidate);
    return pixel;
}
