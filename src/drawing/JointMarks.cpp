/*
 * Records joint marks as coloured pixels in the scheme view, draws them and circles at the joint
 * nodes, and later finds these pixels around a click by colour to pick the joint commands offered.
 * Markers are only registered here and are written by DrawMarkers. The circle styling and the
 * mirror check read pixels already on the canvas, so markers must be written before either is
 * used.
 */
#include "JointMarks.h"

#include "Canvas.h"
#include "SchemeColours.h"
#include "SchemeStrokes.h"

namespace {

void DrawJointCircle(Canvas &canvas, int x, int y, uint32_t outline, uint32_t centre)
{
    const CanvasBrush brush = canvas.brush();
    canvas.brush() = CanvasBrush{JointCircleFillColour, BrushStyle::Solid};
    SetPen(canvas, outline, 3);
    canvas.ellipse(x - 5, y - 5, x + 6, y + 6);
    canvas.floodFill(x, y, outline, FillStyle::Border);
    // The centre pixel is written after the fill, so a click search can tell a marked joint from
    // an unmarked one by this colour.
    canvas.setPixel(x, y, centre);
    canvas.brush() = brush;
}

} // namespace

void SetMarker(SchemeView &view, int X, int Y, uint32_t Colour)
{
    bool found = false;
    // Every marker already at the point is recoloured, and one is appended only when none matched.
    for (TPix &marker : view.Markers) {
        if (marker.X != X || marker.Y != Y) continue;
        marker.Colour = Colour;
        found = true;
    }
    if (!found) view.Markers.push_back({X, Y, Colour});
}

void DrawMarkers(Canvas &canvas, const SchemeView &view)
{
    for (const TPix &marker : view.Markers)
        canvas.setPixel(marker.X, marker.Y, marker.Colour);
}

void MarkJointPoint(const Canvas &canvas, SchemeView &view, bool memberEditMode,
                    const std::vector<TGL> &Joints, int Index, int X, int Y)
{
    if (memberEditMode || Index < 0 || Index >= static_cast<int>(Joints.size())) return;
    const TGL &joint = Joints[static_cast<size_t>(Index)];
    if (!joint.Active) return;
    // A mirror joint skips a pixel that already shows a joint mark, while any other active joint
    // registers anyway.
    if (canvas.pixel(X, Y) != JointMarkColour || joint.Name != MirrorJointName)
        SetMarker(view, X, Y, JointMarkColour);
}

void DrawJointCircles(Canvas &canvas, const SchemeView &view, bool memberEditMode)
{
    if (memberEditMode) return;
    for (const TPix_2 &point : view.JointDisplayPoints) {
        uint32_t outline = JointCircleOutline;
        uint32_t centre = JointCircleCentreColour;
        bool marked = false;
        // The inner break and the outer !marked test together end the 5 x 5 search at the first
        // joint-mark pixel.
        for (int x = point.X - 2; x <= point.X + 2 && !marked; ++x) {
            for (int y = point.Y - 2; y <= point.Y + 2; ++y) {
                if (canvas.pixel(x, y) != JointMarkColour) continue;
                outline = MarkedJointCircleOutline;
                centre = JointMarkColour;
                marked = true;
                break;
            }
        }
        DrawJointCircle(canvas, point.X, point.Y, outline, centre);
    }
}

std::optional<MarkerHit> FindMarkerPixel(const Canvas &canvas, int x, int y)
{
    for (int px = x - 4; px <= x + 4; ++px) {
        for (int py = y - 4; py <= y + 4; ++py) {
            const uint32_t colour = canvas.pixel(px, py);
            if (colour == JointCandidateColour || colour == JointCircleCentreColour ||
                colour == JointMarkColour)
                return MarkerHit{QPoint(px, py), colour};
        }
    }
    return std::nullopt;
}

JointMenuChoice JointMenuItems(uint32_t colour)
{
    switch (colour) {
    // A candidate offers creation only, a joint mark offers editing and deletion, and an unmarked
    // circle centre offers deletion and correction; any other colour offers nothing.
    case JointCandidateColour:
        return {true, false, false, false};
    case JointMarkColour:
        return {false, true, true, false};
    case JointCircleCentreColour:
        return {false, false, true, true};
    default:
        return {};
    }
}
