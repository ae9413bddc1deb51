/*
 * Draws the load symbols at a node: strokes for distributed intensities, scaled against the
 * member's largest one, and arrows for point forces and moments. Each symbol is built as pixel
 * offsets around the origin. TransformPolygon then places it at the node, turned by the element
 * angle except for the oblique components, which keep a fixed slant. Factor multiplies every
 * length, so a negative Factor flips the symbols.
 */
#include "LoadSymbols.h"

#include "Canvas.h"
#include "ResultQuantities.h"
#include "SchemeColours.h"
#include "SchemeRounding.h"
#include "SchemeStrokes.h"
#include "SchemeView.h"
#include "TransformPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The stroke of the largest intensity, in pixels.
constexpr double LoadStrokeLength = 60.0;
constexpr double ForceArrowLength = 40.0;
constexpr double ObliqueArrowLength = 25.0;

struct StrokePoints
{
    QPoint P0, P1, P2, P3;
};

// The stroke of component j (1..6) of length A; p: the load acts forwards.
StrokePoints LoadStroke(int j, int A, bool p)
{
    // Components 1 and 2 run along local y from 0 to A and are turned with the element later,
    // while the others run at 30 degrees to local x. p picks the offsets of the stroke's start and
    // of the small head drawn at it.
    if (j == 1)
        return {p ? QPoint(0, -5) : QPoint(0, 5),
                {0, A},
                p ? QPoint(-7, -4) : QPoint(7, 6),
                p ? QPoint(-8, -6) : QPoint(8, 4)};
    if (j == 2)
        return {p ? QPoint(0, -3) : QPoint(0, 3),
                {0, A},
                p ? QPoint(-2, -10) : QPoint(-2, 10),
                p ? QPoint(2, -10) : QPoint(2, 10)};
    const double slant = std::numbers::pi / 6.0;
    return {p ? QPoint(4, -4) : QPoint(-4, 4),
            {-Rnd(std::cos(slant) * A), Rnd(std::sin(slant) * A)},
            p ? QPoint(11, -6) : QPoint(-11, 6),
            p ? QPoint(11, -10) : QPoint(-11, 10)};
}

uint32_t LoadColour(int j)
{
    if (j == 1) return AxialLoadColour;
    if (j == 2) return NormalLoadColour;
    return ObliqueLoadColour;
}

// Shaft P0-P1 (width 3), head P2-P1-P3 (width 2) and for a moment the tick
// P4-P5 (width 3). Returns the tip.
QPoint DrawArrow(Canvas &canvas, const std::vector<QPoint> &p, uint32_t colour)
{
    SetPen(canvas, colour, 3);
    Line(canvas, p[0], p[1]);
    if (p.size() > 5) Line(canvas, p[4], p[5]);
    canvas.pen().width = 2;
    Line(canvas, p[2], p[1]);
    LineTo(canvas, p[3]);
    return p[1];
}

// Arrow points P0..P3 along axis 0 or 1 of length L, or the oblique axis 2
// of length D, with the moment tick P4, P5 when asked for.
std::vector<QPoint> ArrowPoints(int Axis, double Factor, bool tick)
{
    std::vector<QPoint> p;
    if (Axis == 2) {
        // With Factor 1, D is 25 and s is 1, giving a 45-degree shaft to (-25, 25) and head points
        // (-16, 20) and (-17, 11); a D of 0 collapses the head onto the node.
        const int D = Rnd(ObliqueArrowLength * Factor);
        const int s = D >= 0 ? 1 : -1;
        p = {{0, 0}, {-D, D}, {-D + 9 * s, D - 5 * s}, {-D + 8 * s, D - 14 * s}};
        if (D == 0) p[2] = p[3] = {0, 0};
        if (tick) p.insert(p.end(), {{-D + 16 * s, D - 21 * s}, {-D + 16 * s, D - 11 * s}});
        return p;
    }
    const int L = Rnd(ForceArrowLength * Factor);
    // With Factor 1, L is 40, so the head sits at 25 and the moment tick at 15; a negative Factor
    // mirrors both, and an L of 0 puts both at the node.
    const int head = L > 0 ? L - 15 : (L < 0 ? L + 15 : 0);
    const int mark = L > 0 ? L - 25 : (L < 0 ? L + 25 : 0);
    if (Axis == 0) {
        p = {{0, 0}, {L, 0}, {head, -4}, {head, 4}};
        if (tick) p.insert(p.end(), {{mark, -5}, {mark, 5}});
    } else {
        p = {{0, 0}, {0, L}, {-4, head}, {4, head}};
        if (tick) p.insert(p.end(), {{5, mark}, {-5, mark}});
    }
    return p;
}

} // namespace

void DrawDistributedLoad(Canvas &canvas, int X, int Y, const std::array<double, 6> &Values,
                         bool Coloured, double Angle, double MaxIntensity, double Factor)
{
    if (MaxIntensity == 0.0 || std::isnan(MaxIntensity)) return;
    SetPen(canvas, SchemeGrey, 1);
    for (int j = 1; j <= 6; ++j) {
        if (j == 4 || j == 5) continue;
        const double value = Factor * Values[static_cast<size_t>(j - 1)];
        // With Factor 1, a value of 5 against a MaxIntensity of 10 gives A = -30, and a stroke
        // that rounds below one pixel is skipped.
        const int A = -Rnd(LoadStrokeLength * value / MaxIntensity);
        if (std::abs(A) < 1) continue;
        const StrokePoints s = LoadStroke(j, A, value > 0);
        const QPoint points[4] = {s.P0, s.P1, s.P2, s.P3};
        const std::vector<QPoint> p = TransformPolygon(points, X, Y, j <= 2 ? Angle : 0.0, 0.0);
        canvas.pen().color = Coloured ? LoadColour(j) : SchemeGrey;
        Line(canvas, p[0], p[1]);
        Line(canvas, p[2], p[0]);
        LineTo(canvas, p[3]);
    }
}

void DrawForceArrow(Canvas &canvas, const SchemeView &view, int X, int Y, int Axis, bool Coloured,
                    double Angle, double Force, double Moment, double Factor)
{
    // Axes outside 0..2 are clamped, so an axis of 5 draws as axis 2.
    Axis = std::clamp(Axis, 0, 2);
    const double angle = Axis == 2 ? 0.0 : Angle;
    const auto colour = [&](QuantityKind kind) {
        if (!Coloured) return SchemeGrey;
        const int quantity = QuantityNumber(kind, Axis);
        // The colour is the scheme view's entry for the quantity of this kind and axis; quantity
        // numbers count from 1.
        return DrawingColour(view.QuantityColours[static_cast<size_t>(quantity - 1)]);
    };
    // With no force, the moment arrow starts at the node itself.
    QPoint anchor(X, Y);
    if (Force != 0.0) {
        const std::vector<QPoint> points = ArrowPoints(Axis, Factor, false);
        anchor = DrawArrow(canvas, TransformPolygon(points, X, Y, angle, Force),
                           colour(QuantityKind::Force));
    }
    if (Moment != 0.0) {
        const std::vector<QPoint> points = ArrowPoints(Axis, Factor, true);
        DrawArrow(canvas, TransformPolygon(points, anchor.x(), anchor.y(), angle, Moment),
                  colour(QuantityKind::Moment));
    }
}
