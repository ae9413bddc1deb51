// The walk along the wall centre lines of a thin-walled point table: the
// nodes it passes, the strips of wall it sums and the strokes a drawing
// shows, all in the profile's unit.
#pragma once

#include "ProfileTables.h"
#include "SectionFault.h"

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

struct ThinWalledWalk
{
    std::vector<WalkNode> Nodes;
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
ThinWalledWalk WalkThinWalledProfile(const f_VS &points, const NumberLocale &locale);
