// Where two lines meet, or where two collinear segments overlap: the centre
// of a mass box from its diagonals, and where two members of a frame meet.
#pragma once

struct LineIntersection
{
    bool Found = false;
    double X = 0.0;
    double Y = 0.0;
    // Collinear segments that overlap: (X, Y) to (X2, Y2).
    bool Second = false;
    double X2 = 0.0;
    double Y2 = 0.0;
};

// The lines through (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4). Lines that cross
// give their crossing, which may lie outside both segments. Parallel lines
// give the overlap of the two segments when one exists (Found and Second),
// else Found false with X, Y at 0.
LineIntersection IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4);
