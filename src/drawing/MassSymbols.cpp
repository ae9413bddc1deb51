/*
 * Draws the mass symbols and the foundation mark at a node from fixed lists of pixel offsets,
 * which TransformPolygon turns by the element angle and places at the node. Both mass symbols go
 * through DrawMassSymbol, which relies on each list ending with a box traced around its four
 * corners and back to the start point.
 */
#include "MassSymbols.h"

#include "Canvas.h"
#include "IntersectLines.h"
#include "SchemeColours.h"
#include "SchemeRounding.h"
#include "SchemeStrokes.h"
#include "TransformPolygon.h"

#include <array>
#include <span>
#include <vector>

namespace {

// Outlines the symbol and fills its box, whose corners are the last four
// points but one, from the crossing of the box's diagonals up to the outline.
void DrawMassSymbol(Canvas &canvas, std::span<const QPoint> points, int X, int Y, double Angle)
{
    const std::vector<QPoint> p = TransformPolygon(points, X, Y, Angle, 1.0);
    SetPen(canvas, MassOutlineColour, 1);
    canvas.polyline(p);

    const size_t n = p.size();
    // For the sprung mass these are (6,-17), (6,-29), (-6,-29) and (-6,-17), whose diagonals cross
    // at (0,-23) before turning; the added-mass box crosses at (0,-17).
    const QPoint a = p[n - 5], b = p[n - 4], c = p[n - 3], d = p[n - 2];
    const LineIntersection centre =
        IntersectLines(a.x(), a.y(), c.x(), c.y(), b.x(), b.y(), d.x(), d.y());
    // Parallel diagonals give no centre, and the symbol then stays outlined but unfilled.
    if (!centre.Found) return;
    const CanvasBrush brush = canvas.brush();
    canvas.brush() = CanvasBrush{MassFillColour, BrushStyle::Solid};
    canvas.floodFill(Rnd(centre.X), Rnd(centre.Y), MassOutlineColour, FillStyle::Border);
    canvas.brush() = brush;
}

} // namespace

void DrawSprungMassSymbol(Canvas &canvas, int X, int Y, double Angle)
{
    static constexpr std::array<QPoint, 11> Points{{{0, -2},
                                                    {0, -5},
                                                    {6, -8},
                                                    {-6, -11},
                                                    {0, -14},
                                                    {0, -17},
                                                    {6, -17},
                                                    {6, -29},
                                                    {-6, -29},
                                                    {-6, -17},
                                                    {0, -17}}};
    DrawMassSymbol(canvas, Points, X, Y, Angle);
}

void DrawAddedMassSymbol(Canvas &canvas, int X, int Y, double Angle)
{
    static constexpr std::array<QPoint, 7> Points{
        {{0, -2}, {0, -11}, {6, -11}, {6, -23}, {-6, -23}, {-6, -11}, {0, -11}}};
    DrawMassSymbol(canvas, Points, X, Y, Angle);
}

void DrawFoundationMark(Canvas &canvas, int X, int Y, double Angle)
{
    // Its points lie at positive y, on the other side of the node from the mass symbols, which
    // start 2 pixels off it at negative y.
    static constexpr std::array<QPoint, 2> Points{{{0, 3}, {0, 6}}};
    const std::vector<QPoint> p = TransformPolygon(Points, X, Y, Angle, 1.0);
    SetPen(canvas, FoundationColour, 2);
    Line(canvas, p[0], p[1]);
}
