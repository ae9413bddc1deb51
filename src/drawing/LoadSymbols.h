// Load symbols at one node: distributed-load strokes and point force and
// moment arrows. Factor scales them: 1 for a still picture, the cosine of
// the phase while the oscillation is played.
#pragma once

#include <array>

class Canvas;
class SchemeView;

// Strokes for the six intensities (forces k, n, b, moments k, n, b per
// metre); the largest intensity of the member, MaxIntensity, gets 60 pixels.
// Components 4 and 5 are not drawn. Coloured false draws them grey, as the
// static view does. A MaxIntensity of 0 draws nothing.
void DrawDistributedLoad(Canvas &canvas, int X, int Y, const std::array<double, 6> &Values,
                         bool Coloured, double Angle, double MaxIntensity, double Factor);

// Point force and point moment about one axis (0 k, 1 n, 2 b) in the colours
// of the force and moment quantities; the moment arrow continues from the
// force arrow's tip. A zero force or moment draws no arrow of its own.
void DrawForceArrow(Canvas &canvas, const SchemeView &view, int X, int Y, int Axis, bool Coloured,
                    double Angle, double Force, double Moment, double Factor);
