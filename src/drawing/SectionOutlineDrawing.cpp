/*
 * Draws the outline picture of a thin-walled standard shape. DrawSectionProperties computes the
 * section of the shape at position x and, only when the result is valid and the shape class is
 * above 10, builds the outline and passes it to DrawProfileOutline. DrawProfileOutline places the
 * origin so the leftmost wall point or shear centre lands 11 pixels from the left edge and
 * half-way down. It then clears the image and draws the walls, adding the principal axes and
 * shear-centre cross when the result is valid. The calculation is returned whether or not anything
 * was drawn.
 */
#include "SectionOutlineDrawing.h"

#include "Canvas.h"
#include "ProfileOutline.h"
#include "ProfileWalls.h"
#include "SchemeRounding.h"
#include "SchemeStrokes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The brush stays solid black and the font colour and size stay set on the canvas after this call.
void ClearOutlineImage(Canvas &canvas)
{
    canvas.brush() = CanvasBrush{0x000000, BrushStyle::Solid};
    canvas.font().color = 0xC0C0C0;
    canvas.font().size = 7;
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
}

// The axis of Ju 50 pixels long, the axis of Jv 20 pixels, through the
// centroid; the shear centre as a cross of 7 pixels.
void DrawAxesAndShearCentre(Canvas &canvas, const ProfilePlacement &at, const TJI &r)
{
    // a and b are the half-length of 25 pixels along angle f. y is subtracted for a positive sine
    // because screen y grows downward. Example: f = 0 gives a = 25, b = 0, a horizontal line from
    // c.x - 25 to c.x + 25.
    const double f = static_cast<double>(r.f);
    const QPoint c = at.Pixel(r.xM, r.yM);
    const int a = Rnd(25 * std::cos(f)), b = Rnd(25 * std::sin(f));
    const int a2 = Rnd(10 * std::cos(f)), b2 = Rnd(10 * std::sin(f));
    SetPen(canvas, PrincipalAxisColour, 1);
    Line(canvas, {c.x() - a, c.y() + b}, {c.x() + a, c.y() - b});
    // (b2, a2) is the Ju direction turned a quarter turn, 10 pixels each side. With f = 0 it runs
    // vertically from c.y - 10 to c.y + 10.
    Line(canvas, {c.x() + b2, c.y() + a2}, {c.x() - b2, c.y() - a2});
    const QPoint s = at.Pixel(r.xM + r.xC, r.yM + r.yC);
    SetPen(canvas, ShearCentreColour, 2);
    Line(canvas, s - QPoint(3, 3), s + QPoint(3, 3));
    Line(canvas, {s.x() - 3, s.y() + 3}, {s.x() + 3, s.y() - 3});
    // The cross was drawn with width 2; later strokes on this canvas would otherwise inherit it.
    canvas.pen().width = 1;
}

} // namespace

void DrawProfileOutline(Canvas &canvas, const ProfileOutline &outline, double scale)
{
    // The shear centre of a channel lies outside its walls, beyond the web:
    // it is kept on the picture like the walls.
    const TJI &result = outline.Calculation.Section.Result;
    double leftmost = outline.SmallestX;
    // A non-finite or invalid shear centre is ignored so it cannot move the origin.
    if (result.Valid && std::isfinite(result.xM + result.xC))
        leftmost = std::min(leftmost, result.xM + result.xC);
    ProfilePlacement at;
    at.Scale = scale;
    // The product is widened to 64 bits before std::abs and clamped back to a pixel. Example:
    // scale 2 and leftmost -30 mm give 60 + 11 = 71, so the leftmost point lands at 71 - 60 = 11.
    at.OriginPx = ClampPixel(std::abs(int64_t{Rnd(scale * leftmost)}) + 11);
    at.OriginPy = Rnd(0.5 * canvas.height());
    ClearOutlineImage(canvas);
    const ProfileCalculation &calculation = outline.Calculation;
    // The walls are drawn even when the result is invalid; only the axes and cross depend on
    // Valid.
    DrawThinWalledWalls(canvas, calculation.Walk, at, ProfileImage::Other);
    if (calculation.Section.Result.Valid)
        DrawAxesAndShearCentre(canvas, at, calculation.Section.Result);
}

SectionCalculation DrawSectionProperties(Canvas &canvas, SectionDimensions mode,
                                         std::span<const double> values, double L, double x,
                                         double scale)
{
    const ShapeDimensions shape = ShapeDimensionsAt(mode, values, L, x);
    const SectionCalculation calculation = ComputeShapeProperties(shape);
    const int shapeClass = ShapeClass(shape.Code);
    // Shape classes 10 and below, or an invalid result, leave the canvas untouched, not even
    // cleared.
    if (calculation.Result.Valid && shapeClass > 10)
        DrawProfileOutline(canvas, BuildProfileOutline(shape.d, shapeClass), scale);
    return calculation;
}
