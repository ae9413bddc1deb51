// The walk along the wall centre lines of a thin-walled point table: the
// nodes it passes, the strips of wall it sums and the strokes a drawing
// shows, all in the profile's unit.
#pragma once

#include "ProfileTables.h"
#include "SectionFault.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct NumberLocale;

struct WalkNode
{
    int PointNumber = 0; // the table row that produced it
    double x = 0.0;
    double y = 0.0;
    double t = 0.0; // thickness of the segment that ends here
};

// A piece of wall as the sums take it: its midpoint, length and thickness,
// and the angle its own second moments are turned by (a straight wall's
// direction, an arc step's radius angle).
struct WallStrip
{
    double MidX = 0.0;
    double MidY = 0.0;
    double Length = 0.0;
    double Thickness = 0.0;
    double Angle = 0.0;
};

struct WallStroke
{
    enum class Kind {
        Wall,    // a straight wall of positive thickness
        Gap,     // a straight segment of thickness 0
        ArcWall, // an arc, drawn in steps
    };
    Kind kind = Kind::Wall;
    double Thickness = 0.0;
    // Straight: from (FromX, FromY) to (ToX, ToY); Direction as the sums.
    double FromX = 0.0;
    double FromY = 0.0;
    double ToX = 0.0;
    double ToY = 0.0;
    double Direction = 0.0;
    // Arc: centre, radius and the radius angle at the start and after each step.
    double CentreX = 0.0;
    double CentreY = 0.0;
    double Radius = 0.0;
    std::vector<double> Angles;
};

// A place on the walk's way: the end of move Move, or, with After 1, the
// first point passed on the way back by the return that follows move Move.
struct WalkPlace
{
    size_t Move = 0;
    int After = 0;
};

// Pieces of wall counted along the way stop here: more than any way that a
// table could be walked in the time there is, and the sum of two never
// overflows.
inline constexpr uint64_t WalkPiecesCap = uint64_t{1} << 62;

// One move of the walk along its way, in order: on to a node of its own, or
// back (a return) the way it came to a place passed before, over every piece
// of wall between, with walls of thickness 0.
struct WalkMove
{
    bool Return = false;
    // The node the move ends on; a return ends on the node it goes back to.
    size_t Node = 0;
    // A return: the place it goes back to.
    WalkPlace Back;
    // The pieces of way the move passes: 1 on to a node, the pieces walked
    // back on a return (at least 1); at most WalkPiecesCap.
    uint64_t Pieces = 1;
    // The pieces from the start of the way to the end of this move, at most
    // WalkPiecesCap.
    uint64_t PiecesToHere = 0;
};

struct ThinWalledWalk
{
    // The nodes the walk reaches along the walls, each once.
    std::vector<WalkNode> Nodes;
    // The way the shear centre follows: the moves on to the nodes, and the
    // returns back to earlier places in between.
    std::vector<WalkMove> Moves;
    std::vector<WallStrip> Strips;
    std::vector<WallStroke> Strokes;
    // The contour closes on itself somewhere, so the open-section shear
    // centre does not apply.
    bool Closed = false;
    // A field that did not convert; the walk stops at its row.
    SectionFault Fault;
};

// The direction of a wall from (0, 0) to (dx, dy) in [0, 2 pi); 0 for none.
double WallDirection(double dx, double dy);

// Walks the rows of one fragment's point table (number, type, X, Y, f, t) in
// order. Numbers are read after NormalizeDecimalSeparator; point references
// (X of a later "S" and of "O") as integers. Rows marked "x" are skipped, and
// so is a reference that points outside the part already walked.
//
// A return ("O") goes back the way the walk came to the first point of the
// row it names, or, when that row is a return itself, to the first point
// that return passed on its way back; a row that left no point sends it
// where the previous return went (the start at first). The way back is
// recorded as one move, not as copies of the points it passes, so a table of
// many returns walks in time and memory that grow with its rows.
ThinWalledWalk WalkThinWalledProfile(const f_VS &points, const NumberLocale &locale);

// The pieces of way from place `from` to the end of move `end` (0 when the
// place is that end), at most WalkPiecesCap.
uint64_t PiecesBetween(const std::vector<WalkMove> &moves, WalkPlace from, size_t end);

// The node the way passes `pieces` pieces before the end of move `move`, and
// `pieces` pieces after it. Both places must lie on the way.
size_t NodeBefore(const std::vector<WalkMove> &moves, size_t move, uint64_t pieces);
size_t NodeAfter(const std::vector<WalkMove> &moves, size_t move, uint64_t pieces);
