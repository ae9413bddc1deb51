// The picture of a thin-walled standard shape in the cross-section dialog:
// its walls in white on black, the principal axes in lime ($00FF00) and the
// shear centre as a cross in aqua ($FFFF00).
#pragma once

#include "SectionCalculation.h"
#include "StandardShapes.h"

#include <span>

class Canvas;
struct ProfileOutline;

// Clears the image and draws the outline at `scale` pixels per mm, with its
// origin 11 pixels right of the leftmost point or shear centre, half-way
// down the image.
void DrawProfileOutline(Canvas &canvas, const ProfileOutline &outline, double scale);

// ComputeSectionProperties, and for a thin-walled shape that has values the
// picture of its outline; the solid shapes draw nothing.
SectionCalculation DrawSectionProperties(Canvas &canvas, SectionDimensions mode,
                                         std::span<const double> values, double L, double x,
                                         double scale);
