// Where two members of a frame meet on the scheme: the straight pieces of a
// member's drawn line, the crossings of two pieces with their positions along
// both members, and the joint candidates made of them.
#pragma once

#include "BuilderRecords.h"
#include "NumberLocale.h"
#include "TQij.h"

#include <QPoint>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// A straight piece of a member's line, in metres from the frame's origin with
// y down the screen.
struct MemberSegment
{
    double Radius = 0.0;    // of its element; 0 for a straight element
    double Direction = 0.0; // at its start, radians counter-clockwise
    double Turn = 0.0;      // change of direction over the piece
    double Start = 0.0;     // position of its start along the member, m
    double Chord = 0.0;     // its length
    double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
};

// One element of a member: its chord, and the piece that stands for it, or
// for an arc element the two halves: along the start direction for half the
// chord, then on to the element's end.
struct MemberElementPieces
{
    MemberSegment Element;
    bool Arc = false;
    std::array<MemberSegment, 2> Halves{};
};

// The elements of a member from its node records (one per element record)
// and its start point (X0, Y0); elements of zero chord are left out.
std::vector<MemberElementPieces> MemberSegmentPieces(const std::vector<XuY> &nodes, double X0,
                                                     double Y0);

// A point on a piece P of member A and a piece Q of member B, with the
// positions along both members and the arc angle offsets.
struct SegmentPoint
{
    double X = 0.0;
    double Y = 0.0;
    double PositionA = 0.0;
    double OffsetA = 0.0;
    double PositionB = 0.0;
    double OffsetB = 0.0;
};

// The point when it lies on both pieces within the tolerance (m).
std::optional<SegmentPoint> SegmentParameter(double x, double y, const MemberSegment &P,
                                             const MemberSegment &Q, double tolerance);

// Where two pieces meet: the crossing of their lines, or the ends of their
// overlap when they lie on one line; only points on both pieces count, and a
// second point only with a first.
std::vector<SegmentPoint> IntersectMemberSegments(const MemberSegment &P, const MemberSegment &Q,
                                                  double tolerance);

// Where the elements of two members meet: the first pairing of their pieces
// (halves of an arc element) that gives a point. The tolerance is 0.001 of
// the longer element chord. SnapRadius is the longer of the two pieces.
struct ElementCrossing
{
    std::vector<SegmentPoint> Points;
    double SnapRadius = 0.0;
};
ElementCrossing IntersectMemberElements(const MemberElementPieces &a, const MemberElementPieces &b);

// The box around the end points of a member's pieces and their longest
// chords; Finite false when a value is not finite.
struct PiecesExtent
{
    double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
    double LongestElement = 0.0;
    double LongestPiece = 0.0;
    double LargestValue = 0.0; // of the coordinates and chords, absolute
    bool Finite = true;
};
PiecesExtent ExtentOf(const std::vector<MemberElementPieces> &elements);

// False only when no element of the one member can meet one of the other.
bool MayMeet(const PiecesExtent &a, const PiecesExtent &b);

// The pairs (element of A, element of B) whose pieces lie near enough for
// IntersectMemberElements to find a point, in the order a search of every
// pair meets them (A's elements in turn, B's within each). Pairs left out
// give no point; with coordinates that are not finite every pair is listed.
std::vector<std::pair<size_t, size_t>> NearElementPairs(const std::vector<MemberElementPieces> &A,
                                                        const std::vector<MemberElementPieces> &B);

// The scheme view the candidates' pixels follow: origin (Ox, Oy) in pixels
// and m pixels per metre.
struct CandidateView
{
    int Ox = 0;
    int Oy = 0;
    double Scale = 0.0;
};

// A position or offset as a candidate keeps it: four significant digits,
// and 0 below 1e-9 (negative values included).
double RoundedCandidateValue(double value, const NumberLocale &locale);

// The candidate of a point where members A and B meet, at its pixel, with
// zero compliances and the label of its unrounded positions. A candidate of
// the same members at the same positions is not added again; its joint flag
// is cleared. Returns the candidate's pixel, where its marker goes.
QPoint AddJointCandidate(std::vector<TQij> &candidates, const CandidateView &view, int memberA,
                         int memberB, const SegmentPoint &point, double snapRadius,
                         const NumberLocale &locale);
