/*
 * Paints the strokes of a thin-walled walk onto an image. DrawThinWalledWalls sets a solid pen and
 * passes each stroke to a WallPainter: arc walls go to Arc and every other kind to Straight. It
 * ends with a 1-pixel pen. The painter turns profile points into pixels through the
 * ProfilePlacement it holds by reference, so that placement must outlive it.
 */
#include "ProfileWalls.h"

#include "Canvas.h"
#include "SchemeRounding.h"
#include "SchemeStrokes.h"
#include "ThinWalledWalk.h"

#include <cmath>

// The origin is widened to 64 bits before the rounded offset is added, and the sum is then passed
// to ClampPixel.
QPoint ProfilePlacement::Pixel(double x, double y) const
{
    return {ClampPixel(int64_t{OriginPx} + Rnd(Scale * x)),
            ClampPixel(int64_t{OriginPy} - Rnd(Scale * y))};
}

namespace {

class WallPainter
{
public:
    WallPainter(Canvas &canvas, const ProfilePlacement &placement, ProfileImage target)
        : canvas_(canvas), at_(placement), editor_(target == ProfileImage::Editor)
    {
    }

    void Straight(const WallStroke &s)
    {
        const QPoint Q = at_.Pixel(s.FromX, s.FromY);
        const QPoint P = at_.Pixel(s.ToX, s.ToY);
        if (s.kind == WallStroke::Kind::Gap) {
            // Gaps are drawn only on the editor's image, dotted, and the pen goes back to solid
            // afterwards.
            if (!editor_) return;
            SetPen(canvas_, GapColour, 1);
            canvas_.pen().style = PenStyle::Dot;
            Line(canvas_, Q, P);
            canvas_.pen().style = PenStyle::Solid;
            return;
        }
        // Half the wall's width in pixels, across the wall's direction.
        const double w = s.Thickness * at_.Scale;
        // Thickness 2 at scale 10 along direction 0 gives o = (0, 10), which makes a box 20 pixels
        // across a horizontal wall.
        const QPoint o(Rnd(w * std::sin(s.Direction) / 2), Rnd(w * std::cos(s.Direction) / 2));
        SetPen(canvas_, editor_ ? EditorWallColour : OtherWallColour, 1);
        const QPoint corners[] = {P + o, Q + o, Q - o, P - o, P + o};
        canvas_.polyline(corners);
        if (editor_) {
            SetPen(canvas_, CentreLineColour, 3);
            Line(canvas_, Q, P);
        }
    }

    void Arc(const WallStroke &s)
    {
        if (s.Angles.empty()) return;
        const double c = s.Radius, t = s.Thickness;
        const auto at = [&](double radius, double angle) {
            return at_.Pixel(s.CentreX + radius * std::cos(angle),
                             s.CentreY + radius * std::sin(angle));
        };
        SetPen(canvas_, editor_ ? EditorArcTickColour : OtherWallColour, 1);
        // Radial ticks at both ends, from the outer face inward to three quarters of the radius
        // less half the thickness.
        for (double angle : {s.Angles.front(), s.Angles.back()})
            Line(canvas_, at(c + t / 2, angle), at(0.75 * c - t / 2, angle));
        for (size_t k = 1; k < s.Angles.size(); ++k) {
            // A wall of thickness 0.001 or less gets its end ticks only.
            if (!(t > 0.001)) break;
            const double from = s.Angles[k - 1], to = s.Angles[k];
            SetPen(canvas_, editor_ ? EditorWallColour : OtherWallColour, 1);
            Line(canvas_, at(c + t / 2, from), at(c + t / 2, to));
            if (t / 2 != 0) Line(canvas_, at(c - t / 2, from), at(c - t / 2, to));
            if (editor_) {
                SetPen(canvas_, CentreLineColour, 3);
                Line(canvas_, at(c, from), at(c, to));
            }
        }
        // Without this the 3-pixel centre-line pen would stay set.
        canvas_.pen().width = 1;
    }

private:
    Canvas &canvas_;
    const ProfilePlacement &at_;
    bool editor_;
};

} // namespace

void DrawThinWalledWalls(Canvas &canvas, const ThinWalledWalk &walk,
                         const ProfilePlacement &placement, ProfileImage target)
{
    canvas.pen().style = PenStyle::Solid;
    WallPainter painter(canvas, placement, target);
    for (const WallStroke &stroke : walk.Strokes) {
        if (stroke.kind == WallStroke::Kind::ArcWall)
            painter.Arc(stroke);
        else
            painter.Straight(stroke);
    }
    canvas.pen().width = 1;
}
