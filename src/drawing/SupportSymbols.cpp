/*
 * Draws the scheme's support symbols and the excitation mark. Each function lists points relative
 * to the anchor, turns them with TransformPolygon by the element's angle, and strokes chosen
 * points with grey, support and accent pens taken from the view. Symbol A sizes its points from
 * one of four proportion rows. B and C share one fixed layout from PinnedSymbolPoints that differs
 * only in its first four points. An excited support finishes with DrawExcitationMark at a point
 * set aside for it. The pen is left as the last stroke set it.
 */
#include "SupportSymbols.h"

#include "Canvas.h"
#include "SchemeColours.h"
#include "SchemeStrokes.h"
#include "SchemeView.h"
#include "TransformPolygon.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// One row of symbol A's proportions: a scales the post and foot, width is the pen width, and c is
// the gap between the hatch rows.
struct ClampedProportions
{
    int a;
    int width;
    int c;
};

// These are the rows for Size 0 to 3. Example: Size 0 gives a = 6, width 1, c = 2.
constexpr std::array<ClampedProportions, 4> ClampedSizes{
    {{6, 1, 2}, {9, 2, 3}, {12, 3, 4}, {15, 4, 5}}};
// This is how far the grey axis and along-member strokes of symbol A reach from the anchor, plus c
// or a.
constexpr int ClampedAxisReach = 12;

// The two hatch rows under the pinned and hinged symbols, points P4 to P11.
void DrawFootHatch(Canvas &canvas, const SchemeView &view, const std::vector<QPoint> &p)
{
    // The upper hatch row is drawn in the accent colour and the lower row in the support colour. p
    // needs at least 12 points.
    canvas.pen().color = view.SupportAccentColour;
    Line(canvas, p[4], p[5]);
    Line(canvas, p[6], p[7]);
    canvas.pen().color = view.SupportColour;
    Line(canvas, p[8], p[9]);
    Line(canvas, p[10], p[11]);
}

// The pinned and hinged symbols differ only in their first four points; the
// foot, its hatch rows (P4 to P11), the axis stroke and the excitation point
// are shared.
constexpr std::array<QPoint, 19> PinnedSymbolPoints(const std::array<QPoint, 4> &head)
{
    // The first four slots are placeholders overwritten by the loop below. P12 to P13 is the grey
    // axis stroke and P18 anchors the excitation mark.
    std::array<QPoint, 19> points{{{0, 0},
                                   {0, 0},
                                   {0, 0},
                                   {0, 0},
                                   {-9, 21},
                                   {-3, 21},
                                   {3, 21},
                                   {9, 21},
                                   {-11, 24},
                                   {11, 24},
                                   {-6, 28},
                                   {6, 28},
                                   {0, 45},
                                   {0, -15},
                                   {0, 0}, // P14..P17 unused
                                   {0, 0},
                                   {0, 0},
                                   {0, 0},
                                   {0, 33}}};
    for (size_t i = 0; i < head.size(); ++i)
        points[i] = head[i];
    return points;
}

} // namespace

void DrawExcitationMark(Canvas &canvas, int X, int Y, double Angle)
{
    // These are two triangles, each closed by repeating its tip; the tips are at the anchor and 25
    // pixels out.
    static constexpr std::array<QPoint, 8> Points{
        {{0, 0}, {-5, 10}, {5, 10}, {0, 0}, {0, 25}, {-5, 15}, {5, 15}, {0, 25}}};
    const std::vector<QPoint> p = TransformPolygon(Points, X, Y, Angle, 1.0);
    SetPen(canvas, ExcitationColour, 2);
    // The two triangles are drawn as separate polylines so that no stroke joins them.
    canvas.polyline(std::span(p).first(4));
    canvas.polyline(std::span(p).subspan(4));
}

void DrawSupportSymbolA(Canvas &canvas, const SchemeView &view, int X, int Y, int Size,
                        bool Excited, double Angle)
{
    // Size is clamped, so sizes outside 0 to 3 use the nearest row. Example: Size 7 draws with a =
    // 15, width 4, c = 5.
    const ClampedProportions s = ClampedSizes[static_cast<size_t>(std::clamp(Size, 0, 3))];
    const int a = s.a, c = s.c, d = ClampedAxisReach;
    // The post runs across the member from v = -2a to 2a, and the hatch rows sit c and 2c past its
    // end. P18 and P19 lie beyond either end of the post for the excitation mark. Example: Size 0
    // gives a post from -12 to 12 with rows at 14 and 16.
    const std::array<QPoint, 20> Points{{{0, -2 * a},
                                         {0, 2 * a},
                                         {-a, 2 * a},
                                         {a, 2 * a},
                                         {-a, 2 * a + c},
                                         {1, 2 * a + c},
                                         {-1, 2 * a + c},
                                         {a, 2 * a + c},
                                         {-2 * a, 2 * a + 2 * c},
                                         {0, 2 * a + 2 * c},
                                         {2 * a, 2 * a + 2 * c},
                                         {0, 2 * a + 2 * c},
                                         {0, 5 * a},
                                         {0, -(d + c)},
                                         {0, 0},
                                         {d + a, 0},
                                         {0, 0}, // P16, P17 unused
                                         {0, 0},
                                         {0, 2 * a + 3 * c},
                                         {0, -(2 * a + 8 * c)}}};
    const std::vector<QPoint> p = TransformPolygon(Points, X, Y, Angle, 1.0);
    // r applies Reflected about the anchor and is used for the strokes of the other end.
    const auto r = [X, Y](QPoint q) { return Reflected(q, X, Y); };

    // The axis stroke points up the screen whichever way the member runs.
    SetPen(canvas, SchemeGrey, 1);
    if (p[13].y() < p[12].y())
        Line(canvas, p[12], p[13]);
    else
        Line(canvas, r(p[12]), r(p[13]));
    Line(canvas, p[14], p[15]);

    // The foot and the hatch sit at the lower end of the post.
    SetPen(canvas, view.SupportColour, s.width);
    Line(canvas, p[0], p[1]);
    // When P0 is above P1 on the screen, the foot and one row in each colour are drawn at P1's
    // end. Otherwise the reflected points put them at P0's end.
    if (p[0].y() < p[1].y()) {
        LineTo(canvas, p[2]);
        canvas.pen().color = view.SupportAccentColour;
        Line(canvas, p[4], p[5]);
        canvas.pen().color = view.SupportColour;
        Line(canvas, p[8], p[9]);
        // The mark goes to the end that got the foot: P18 here and P19 in the other branch.
        if (Excited) DrawExcitationMark(canvas, p[18].x(), p[18].y(), Angle);
        return;
    }
    Line(canvas, p[0], r(p[3]));
    canvas.pen().color = view.SupportAccentColour;
    Line(canvas, r(p[6]), r(p[7]));
    canvas.pen().color = view.SupportColour;
    Line(canvas, r(p[10]), r(p[11]));
    if (Excited) DrawExcitationMark(canvas, p[19].x(), p[19].y(), Angle);
}

void DrawSupportSymbolB(Canvas &canvas, const SchemeView &view, int X, int Y, int Size,
                        bool Excited, double Angle)
{
    (void)Size; // one size only
    // The table is static and built at compile time once. The triangle is closed by returning to
    // P0 at the anchor.
    static constexpr std::array<QPoint, 19> Points =
        PinnedSymbolPoints({{{0, 0}, {-9, 18}, {9, 18}, {0, 0}}}); // P3 unused
    const std::vector<QPoint> p = TransformPolygon(Points, X, Y, Angle, 1.0);
    SetPen(canvas, SchemeGrey, 1);
    Line(canvas, p[12], p[13]);
    SetPen(canvas, view.SupportColour, 2);
    Line(canvas, p[0], p[1]);
    LineTo(canvas, p[2]);
    LineTo(canvas, p[0]);
    DrawFootHatch(canvas, view, p);
    if (Excited) DrawExcitationMark(canvas, p[18].x(), p[18].y(), Angle);
}

void DrawSupportSymbolC(Canvas &canvas, const SchemeView &view, int X, int Y, int Size,
                        bool Excited, double Angle)
{
    (void)Size; // one size only
    static constexpr std::array<QPoint, 19> Points =
        PinnedSymbolPoints({{{0, 3}, {0, 18}, {-9, 18}, {9, 18}}});
    const std::vector<QPoint> p = TransformPolygon(Points, X, Y, Angle, 1.0);
    SetPen(canvas, SchemeGrey, 1);
    Line(canvas, p[12], p[13]);

    // The hinge: a small circle filled in its own colour. Painting it with
    // the brush cannot leak out through the outline as a flood fill could.
    SetPen(canvas, view.SupportAccentColour, 2);
    const QPoint hinge = p[0];
    // The brush is saved and restored so the solid accent fill does not carry into later fills.
    const CanvasBrush brush = canvas.brush();
    canvas.brush() = CanvasBrush{view.SupportAccentColour, BrushStyle::Solid};
    canvas.ellipse(hinge.x() - 3, hinge.y() - 3, hinge.x() + 3, hinge.y() + 3);
    canvas.brush() = brush;

    canvas.pen().color = view.SupportColour;
    // 2·hinge − anchor is the point diametrically opposite the anchor on the circle, so the rod
    // starts at the hinge's far edge and runs to P1.
    Line(canvas, QPoint(2 * hinge.x() - X, 2 * hinge.y() - Y), p[1]);
    Line(canvas, p[2], p[3]);
    DrawFootHatch(canvas, view, p);
    if (Excited) DrawExcitationMark(canvas, p[18].x(), p[18].y(), Angle);
}
