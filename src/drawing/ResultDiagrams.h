// The diagrams of the ticked result quantities over the scheme of the
// current member, and their maxima for the captions of the result boxes.
#pragma once

#include "BuiltBeam.h"

class Canvas;
class Model;
class SchemeView;
struct ViewState;

// Draws the diagrams over the member that the last scheme drawing placed
// (its origin and scale are read from the scheme view) and leaves the
// captions and maxima in the scheme view. With static-only loads the three
// maxima of each ticked quantity are also written on the phase image, when
// one is given. In a frame overview every member is drawn to one scale per
// kind of quantity, from the maxima over all members; a frame also gets its
// joint marks and circles.
//
// Animate with Phase (radians) draws the response at that instant, as the
// oscillation player does; otherwise the real parts. Nothing is drawn while
// the run mode is above 1. A kind of quantity whose maximum is 0 draws no
// diagram. A diagram scale q or a frequency that is not a number raises
// NumberFormatError.
void DrawResults(Canvas &scheme, Canvas *phaseImage, const Model &model, const BuiltBeam &beam,
                 const ViewState &view, SchemeView &schemeView, bool Animate, double Phase);
