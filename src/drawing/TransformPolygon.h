// Places the point list of a symbol at its anchor on the scheme.
#pragma once

#include <QPoint>
#include <span>
#include <vector>

// Points (u, v) in pixels relative to the anchor (X, Y), u along the element,
// v towards the bottom of the screen for an element that points right. The
// list is turned counter-clockwise on the screen by Angle (radians); a
// negative Mirror turns it by a further half turn.
std::vector<QPoint> TransformPolygon(std::span<const QPoint> Points, int X, int Y, double Angle,
                                     double Mirror);
