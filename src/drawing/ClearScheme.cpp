/*
 * Paints the whole canvas in the scheme background, then draws the local-axis legend in the
 * top-left corner with the pen and font in the legend colour, which stay set for whatever draws
 * next.
 */
#include "ClearScheme.h"

#include "Canvas.h"
#include "SchemeColours.h"
#include "SchemeStrokes.h"

void ClearScheme(Canvas &canvas)
{
    canvas.brush() = CanvasBrush{SchemeBackground, BrushStyle::Solid};
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
    SetPen(canvas, LegendColour, 1);
    canvas.font().color = LegendColour;
    // Two triads of the local axes: k along the member, n and b across it.
    Line(canvas, {22, 15}, {47, 15});
    Line(canvas, {22, 15}, {22, 30});
    Line(canvas, {22, 15}, {15, 22});
    Line(canvas, {55, 15}, {80, 15});
    Line(canvas, {80, 15}, {80, 2});
    Line(canvas, {80, 15}, {73, 22});
    // The label positions are fixed pixels chosen for 8-point text, and the size stays set on
    // return.
    canvas.font().size = 8;
    canvas.textOut(41, 1, QStringLiteral("+ k +"));
    canvas.textOut(84, 1, QStringLiteral("n"));
    canvas.textOut(27, 18, QStringLiteral("n"));
    canvas.textOut(65, 18, QStringLiteral("b"));
    canvas.textOut(5, 18, QStringLiteral("b"));
}
