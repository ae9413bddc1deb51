// The hit-test pixels of a frame's joints on the scheme: candidate and joint
// marks, and a circle at every drawn joint node. A click on the scheme finds
// them again by their reserved colours.
#pragma once

#include "SchemeView.h"
#include "TGL.h"

#include <QPoint>
#include <cstdint>
#include <optional>
#include <vector>

class Canvas;

// Gives every marker at (X, Y) the colour, or appends one.
void SetMarker(SchemeView &view, int X, int Y, uint32_t Colour);

// Writes the markers' pixels.
void DrawMarkers(Canvas &canvas, const SchemeView &view);

// Registers the joint mark of entry Index of Joints at (X, Y): outside
// member edit mode and for an active joint only; a mirror ("#") does not
// mark a pixel that already carries a joint mark.
void MarkJointPoint(const Canvas &canvas, SchemeView &view, bool memberEditMode,
                    const std::vector<TGL> &Joints, int Index, int X, int Y);

// A filled circle at every joint node drawn: outlined light where a joint
// mark lies within 2 pixels (its centre keeps the mark's colour), else
// outlined red with the centre pixel of an unmarked joint. Nothing in member
// edit mode.
void DrawJointCircles(Canvas &canvas, const SchemeView &view, bool memberEditMode);

// A hit-test pixel a click found.
struct MarkerHit
{
    QPoint Pixel;
    uint32_t Colour = 0;
};

// The first candidate, joint mark or joint circle centre among the 9 x 9
// pixels around (x, y), columns from the left, each from the top. Outside
// the image nothing is found.
std::optional<MarkerHit> FindMarkerPixel(const Canvas &canvas, int x, int y);

// Which joint commands a hit-test pixel of this colour offers.
struct JointMenuChoice
{
    bool Create = false;
    bool Edit = false;
    bool Delete = false;
    bool Correct = false;
};
JointMenuChoice JointMenuItems(uint32_t colour);
