/*
 * Finds the points where two frame members meet, for offering them as joint candidates.
 * MemberSegmentPieces turns a member's node records into screen-oriented elements and splits each
 * arc element into two straight halves. IntersectMemberElements crosses pieces through
 * IntersectLines and SegmentParameter, which give positions along both members. ExtentOf and
 * MayMeet rule out whole members whose widened boxes miss each other, and NearElementPairs uses a
 * BoxGrid of per-element boxes to list only element pairs that may meet. AddJointCandidate turns a
 * found point into a pixel, a label and rounded values, then adds a candidate or marks a matching
 * one inactive.
 */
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

// Copies the whole element, so Radius and the other fields carry over, then sets the new ends,
// start, direction and turn, and recomputes the chord from the new ends.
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
    // s is the distance from the piece's start, and rest is how far s plus the distance to the end
    // exceeds the chord; rest is zero on the segment. A point counts as off only when it is both
    // far from the start and far from the line. For example, with chord 10 and tolerance 0.01, a
    // point 4 from the start and 6.003 from the end has rest 0.003 and counts as on. On arcs the
    // offset is Turn scaled by s/Chord, e.g. Turn 0.4 at mid-chord gives 0.2.
    const double s = Distance(x, y, S.X1, S.Y1);
    const double rest = std::fabs(s + Distance(x, y, S.X2, S.Y2) - S.Chord);
    if (strict ? (s >= tolerance && rest >= tolerance) : (s > tolerance && rest > tolerance))
        return std::nullopt;
    const double offset = S.Radius != 0.0 ? S.Turn * s / S.Chord : 0.0;
    return std::array<double, 2>{std::fabs(S.Start + s), offset};
}

// Rounds half to even, so 2.5 gives 2 and 3.5 gives 4. Values beyond the int32 range clamp to its
// ends, and NaN fails the first test and gives the minimum.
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

// Each consecutive pair of node records makes one element. Its direction and start come from the
// first record, its radius from the second, and its turn is the difference of their first angles.
// Elements whose ends coincide are dropped, so indices in the result stop matching node indices
// after such a skip.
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
        // A zero chord would also divide by zero in PieceParameter's arc offset.
        if (element.Chord == 0.0) continue;

        MemberElementPieces entry;
        entry.Element = element;
        entry.Arc = element.Radius != 0.0;
        if (entry.Arc) {
            // As the scheme draws an arc element: along its start direction,
            // then straight on to its end.
            const double half = element.Chord / 2.0;
            // The y step is subtracted because the screen's y axis points down. For example, chord
            // 4 with direction 0 puts the middle point at (X1 + 2, Y1).
            const double mx = element.X1 + std::cos(element.Direction) * half;
            const double my = element.Y1 - std::sin(element.Direction) * half;
            const double turn = element.Turn / 2.0;
            entry.Halves[0] = Piece(element, element.X1, element.Y1, mx, my, element.Start,
                                    element.Direction, turn);
            // The second half starts half a chord along, not half the arc. It turns by the same
            // half turn from the first half's direction plus that half turn.
            entry.Halves[1] = Piece(element, mx, my, element.X2, element.Y2, element.Start + half,
                                    element.Direction + turn, turn);
        }
        pieces.push_back(entry);
    }
    return pieces;
}

// Returns a point only when it is inside the widened box of all four ends and lies on both pieces.
// Its positions and offsets come from P for A and from Q for B.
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

    // Q is tested with the tolerance inclusive and P with it exclusive, so a point exactly one
    // tolerance from P's line is rejected while the same distance from Q's line is accepted.
    const auto onB = PieceParameter(x, y, Q, tolerance, false);
    if (!onB) return std::nullopt;
    const auto onA = PieceParameter(x, y, P, tolerance, true);
    if (!onA) return std::nullopt;
    return SegmentPoint{x, y, (*onA)[0], (*onA)[1], (*onB)[0], (*onB)[1]};
}

// Gives at most two points: the crossing, or the two ends of a collinear overlap. When the first
// of these fails SegmentParameter, the result is empty even if the second would pass.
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
    // The tolerance scales with the longer element, e.g. chords 2 and 5 give 0.005.
    const double tolerance = 0.001 * std::max(a.Element.Chord, b.Element.Chord);
    std::vector<const MemberSegment *> piecesA{&a.Element}, piecesB{&b.Element};
    if (a.Arc) piecesA = {&a.Halves[0], &a.Halves[1]};
    if (b.Arc) piecesB = {&b.Halves[0], &b.Halves[1]};
    // Arc elements are tested as their two halves, in the order A0-B0, A0-B1, A1-B0, A1-B1. The
    // first pair that meets ends the search, so later pairs are never checked. The size returned
    // with the points is the longer of that pair's piece chords.
    for (const MemberSegment *P : piecesA) {
        for (const MemberSegment *Q : piecesB) {
            std::vector<SegmentPoint> points = IntersectMemberSegments(*P, *Q, tolerance);
            if (!points.empty()) return {std::move(points), std::max(P->Chord, Q->Chord)};
        }
    }
    return {};
}

namespace {

// Grows the extent by one element's pieces, so an arc's box takes in its middle point, which can
// lie outside its chord's box. Finite stays false once any coordinate or chord is not finite.
// LongestElement uses the whole element's chord, while LongestPiece and LargestValue use the
// pieces.
void AddToExtent(PiecesExtent &extent, const MemberElementPieces &element)
{
    std::array<const MemberSegment *, 2> pieces{&element.Element, nullptr};
    if (element.Arc) pieces = {&element.Halves[0], &element.Halves[1]};
    extent.Finite = extent.Finite && std::isfinite(element.Element.Chord);
    extent.LongestElement = std::max(extent.LongestElement, element.Element.Chord);
    for (const MemberSegment *piece : pieces) {
        if (!piece) continue;
        for (const double value : {piece->X1, piece->Y1, piece->X2, piece->Y2, piece->Chord})
            extent.Finite = extent.Finite && std::isfinite(value);
        extent.X1 = std::min({extent.X1, piece->X1, piece->X2});
        extent.Y1 = std::min({extent.Y1, piece->Y1, piece->Y2});
        extent.X2 = std::max({extent.X2, piece->X1, piece->X2});
        extent.Y2 = std::max({extent.Y2, piece->Y1, piece->Y2});
        extent.LongestPiece = std::max(extent.LongestPiece, piece->Chord);
        extent.LargestValue =
            std::max({extent.LargestValue, std::fabs(piece->X1), std::fabs(piece->Y1),
                      std::fabs(piece->X2), std::fabs(piece->Y2), piece->Chord});
    }
}

// Minimum bounds start at the largest double and maximum bounds at the lowest, so the first piece
// sets them; an extent of no elements keeps X1 above X2.
PiecesExtent EmptyExtent()
{
    PiecesExtent extent;
    extent.X1 = extent.Y1 = std::numeric_limits<double>::max();
    extent.X2 = extent.Y2 = std::numeric_limits<double>::lowest();
    return extent;
}

} // namespace

PiecesExtent ExtentOf(const std::vector<MemberElementPieces> &elements)
{
    PiecesExtent extent = EmptyExtent();
    for (const MemberElementPieces &element : elements)
        AddToExtent(extent, element);
    return extent;
}

namespace {

// The reach of an element's pieces: every point IntersectMemberElements can
// give lies inside this box of both elements' pieces.
struct PieceBox
{
    double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
};

// Bounds are closed, so boxes that only touch still overlap.
bool Overlap(const PieceBox &a, const PieceBox &b)
{
    return a.X1 <= b.X2 && b.X1 <= a.X2 && a.Y1 <= b.Y2 && b.Y1 <= a.Y2;
}

// How far from a piece of this chord a point can lie that counts on it: within
// the tolerance of its start, or with its distances to the two ends adding up
// to at most the chord and the tolerance, i.e. within
// sqrt(chord * tol / 2 + tol^2 / 4); with room for the rounding of the
// distances the test compares, at coordinates up to largest.
double Reach(double chord, double tolerance, double largest)
{
    // For example, chord 10 with tolerance 0.01 gives sqrt(0.05 + 0.000025), about 0.2237, which
    // is larger than 0.01. To that are added 2.2e-7 and (1 + largest) * 1e-9.
    const double reach =
        std::max(tolerance, std::sqrt(chord * tolerance / 2.0 + tolerance * tolerance / 4.0));
    return reach + reach * 1e-6 + (1.0 + largest) * 1e-9;
}

// The boxes of a member's elements for a tolerance no pair of them exceeds;
// false when a coordinate is not finite.
bool ReachBoxes(const std::vector<MemberElementPieces> &elements, double tolerance,
                std::vector<PieceBox> &boxes)
{
    // On a false return the boxes hold only the elements before the failing one; NearElementPairs
    // then ignores them and lists every pair.
    boxes.clear();
    for (const MemberElementPieces &element : elements) {
        PiecesExtent extent = EmptyExtent();
        AddToExtent(extent, element);
        if (!extent.Finite) return false;
        const double reach = Reach(extent.LongestPiece, tolerance, extent.LargestValue);
        const PieceBox box{extent.X1 - reach, extent.Y1 - reach, extent.X2 + reach,
                           extent.Y2 + reach};
        if (!std::isfinite(box.X1) || !std::isfinite(box.Y1) || !std::isfinite(box.X2) ||
            !std::isfinite(box.Y2))
            return false;
        boxes.push_back(box);
    }
    return true;
}

// A grid of cells over a member's element boxes, each cell listing the
// elements whose box touches it.
class BoxGrid
{
public:
    // Needs at least one box, since the area starts from boxes.front().
    explicit BoxGrid(const std::vector<PieceBox> &boxes)
    {
        area_ = boxes.front();
        double extents = 0.0;
        for (const PieceBox &box : boxes) {
            area_ = {std::min(area_.X1, box.X1), std::min(area_.Y1, box.Y1),
                     std::max(area_.X2, box.X2), std::max(area_.Y2, box.Y2)};
            extents += std::max(box.X2 - box.X1, box.Y2 - box.Y1);
        }
        // Cells about the size of an element, no more of them than a few per
        // element.
        const double size = extents / static_cast<double>(boxes.size());
        // At most 4n + 16 cells in all, e.g. 10 boxes allow 56.
        const double cellsLimit = 4.0 * static_cast<double>(boxes.size()) + 16.0;
        const auto count = [&](double extent) {
            const double cells = size > 0.0 ? std::floor(extent / size) + 1.0 : 1.0;
            return std::isfinite(cells) ? std::clamp(cells, 1.0, cellsLimit) : 1.0;
        };
        double nx = count(area_.X2 - area_.X1);
        double ny = count(area_.Y2 - area_.Y1);
        // The larger count is halved, rounding up, until the product fits. For example, 40 x 30
        // against 56 goes to 20 x 30, 20 x 15, 10 x 15, 10 x 8 and then 5 x 8.
        while (nx * ny > cellsLimit)
            (nx >= ny ? nx : ny) = std::ceil((nx >= ny ? nx : ny) / 2.0);
        nx_ = static_cast<size_t>(nx);
        ny_ = static_cast<size_t>(ny);
        width_ = (area_.X2 - area_.X1) / nx;
        height_ = (area_.Y2 - area_.Y1) / ny;

        // A counting pass. Each cell's number of boxes is stored one slot later, and the running
        // sum then turns start_ into the offset of each cell's run in entries_, with the total in
        // the last slot.
        start_.assign(nx_ * ny_ + 1, 0);
        for (const PieceBox &box : boxes)
            ForCells(box, [&](size_t cell) { ++start_[cell + 1]; });
        for (size_t cell = 1; cell < start_.size(); ++cell)
            start_[cell] += start_[cell - 1];
        entries_.resize(start_.back());
        // filled holds the next free slot of each cell. Boxes are placed in index order, so every
        // cell's run is ascending.
        std::vector<size_t> filled(start_.begin(), start_.end() - 1);
        for (size_t index = 0; index < boxes.size(); ++index)
            ForCells(boxes[index], [&](size_t cell) { entries_[filled[cell]++] = index; });
    }

    // The elements in the cells the box touches, ascending, each once.
    void Near(const PieceBox &box, std::vector<size_t> &found) const
    {
        found.clear();
        // A box that misses the whole grid finds nothing. Boxes beyond the area's edge would
        // otherwise clamp into the edge cells.
        if (!Overlap(box, area_)) return;
        ForCells(box, [&](size_t cell) {
            found.insert(found.end(), entries_.begin() + static_cast<std::ptrdiff_t>(start_[cell]),
                         entries_.begin() + static_cast<std::ptrdiff_t>(start_[cell + 1]));
        });
        // A box spanning several cells meets the same element in each of them. The result is only
        // a shortlist, and callers still test Overlap.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }

private:
    size_t Cell(double value, double origin, double size, size_t cells) const
    {
        // A zero width or height, with every box at the same coordinate, or a NaN one maps
        // everything to cell 0.
        if (!(size > 0.0)) return 0;
        const double cell = std::floor((value - origin) / size);
        // Values outside the area clamp to the edge cells, e.g. exactly area_.X2 floors to nx_ and
        // is clamped to nx_ - 1.
        return static_cast<size_t>(std::clamp(cell, 0.0, static_cast<double>(cells - 1)));
    }

    template <typename Visit> void ForCells(const PieceBox &box, Visit visit) const
    {
        const size_t x1 = Cell(box.X1, area_.X1, width_, nx_);
        const size_t x2 = Cell(box.X2, area_.X1, width_, nx_);
        const size_t y1 = Cell(box.Y1, area_.Y1, height_, ny_);
        const size_t y2 = Cell(box.Y2, area_.Y1, height_, ny_);
        // Visits the rectangle of cells row by row, with cell index y * nx_ + x.
        for (size_t y = y1; y <= y2; ++y)
            for (size_t x = x1; x <= x2; ++x)
                visit(y * nx_ + x);
    }

    PieceBox area_;
    size_t nx_ = 1, ny_ = 1;
    double width_ = 0.0, height_ = 0.0;
    // Offset of each cell's run in entries_, plus one end slot; entries_ holds element indices.
    std::vector<size_t> start_;
    std::vector<size_t> entries_;
};

} // namespace

bool MayMeet(const PiecesExtent &a, const PiecesExtent &b)
{
    // A non-finite extent cannot rule anything out, so it may meet.
    if (!a.Finite || !b.Finite) return true;
    // No pair of their elements has a larger tolerance.
    const double tolerance = 0.001 * std::max(a.LongestElement, b.LongestElement);
    const double reachA = Reach(a.LongestPiece, tolerance, a.LargestValue);
    const double reachB = Reach(b.LongestPiece, tolerance, b.LargestValue);
    const PieceBox boxA{a.X1 - reachA, a.Y1 - reachA, a.X2 + reachA, a.Y2 + reachA};
    const PieceBox boxB{b.X1 - reachB, b.Y1 - reachB, b.X2 + reachB, b.Y2 + reachB};
    return Overlap(boxA, boxB);
}

std::vector<std::pair<size_t, size_t>> NearElementPairs(const std::vector<MemberElementPieces> &A,
                                                        const std::vector<MemberElementPieces> &B)
{
    std::vector<std::pair<size_t, size_t>> pairs;
    if (A.empty() || B.empty()) return pairs;
    double longest = 0.0;
    // Once a chord is NaN, longest stays NaN, because std::max keeps its first argument when a
    // comparison with NaN fails. With a NaN or infinite longest chord the tolerance is not finite,
    // and every pair is listed.
    for (const auto *list : {&A, &B})
        for (const MemberElementPieces &element : *list)
            longest = std::isnan(element.Element.Chord) ? element.Element.Chord
                                                        : std::max(longest, element.Element.Chord);
    const double tolerance = 0.001 * longest;
    std::vector<PieceBox> boxesA, boxesB;
    if (!std::isfinite(tolerance) || !ReachBoxes(A, tolerance, boxesA) ||
        !ReachBoxes(B, tolerance, boxesB)) {
        // The fallback lists all pairs, a-major.
        for (size_t a = 0; a < A.size(); ++a)
            for (size_t b = 0; b < B.size(); ++b)
                pairs.emplace_back(a, b);
        return pairs;
    }
    // The grid is built over B's boxes. Each box of A is then looked up and kept only on an exact
    // overlap, so pairs come a-major with ascending b.
    const BoxGrid grid(boxesB);
    std::vector<size_t> near;
    for (size_t a = 0; a < A.size(); ++a) {
        grid.Near(boxesA[a], near);
        for (const size_t b : near)
            if (Overlap(boxesA[a], boxesB[b])) pairs.emplace_back(a, b);
    }
    return pairs;
}

double RoundedCandidateValue(double value, const NumberLocale &locale)
{
    // Writes the value with the exponent pattern and reads it back, so the candidate holds only
    // the digits that pattern keeps. A doubled minus sign in the text is collapsed to one before
    // parsing.
    QString text = FormatFloat(QStringLiteral("0.000e+00"), value, locale);
    text.replace(QStringLiteral("--"), QStringLiteral("-"));
    const double rounded = TextToFloat(text, locale);
    // Any result below 1e-9 reads 0.
    return rounded < 1e-9 ? 0.0 : rounded;
}

QPoint AddJointCandidate(std::vector<TQij> &candidates, const CandidateView &view, int memberA,
                         int memberB, const SegmentPoint &point, double snapRadius,
                         const NumberLocale &locale)
{
    // The label is built from the unrounded positions, while the stored positions and offsets are
    // the rounded ones.
    const QPoint pixel(PixelOf(point.X * view.Scale + view.Ox),
                       PixelOf(point.Y * view.Scale + view.Oy));
    const QString label =
        JointCandidateLabel(memberA, point.PositionA, memberB, point.PositionB, locale);
    const double positionA = RoundedCandidateValue(point.PositionA, locale);
    const double offsetA = RoundedCandidateValue(point.OffsetA, locale);
    const double positionB = RoundedCandidateValue(point.PositionB, locale);
    const double offsetB = RoundedCandidateValue(point.OffsetB, locale);

    // A match needs the same member order, A then B, and rounded positions of the same magnitude.
    // A candidate stored with the members swapped does not match. On a match no candidate is
    // added, and the pixel is returned either way.
    for (TQij &candidate : candidates) {
        if (candidate.PointA.Member != memberA || candidate.PointB.Member != memberB) continue;
        if (!IsSameMagnitude(candidate.PointA.Position, positionA) ||
            !IsSameMagnitude(candidate.PointB.Position, positionB))
            continue;
        // Found again from a neighbouring element: the same point.
        candidate.Active = false;
        return pixel;
    }

    // Each point names the other member as its partner.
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
