// Joint positions along a member as the project file keeps them: with four
// significant digits ("0.000e+00"), so a position read back may lie a little
// beside the node it was taken from.
#pragma once

// Half a unit in the fourth significant digit of the position: the most that
// writing it to the file can have moved it. 0 for 0.
double StoredPositionRounding(double position);

// Whether a joint at station t lies on the node at station `node` of an
// element of length h: nearer to it than the rounding of a stored position or
// a hundredth of the element explains, and nearer than half the element, so
// that a joint lands on the node nearest to it and never one element early.
bool JointLandsOnNode(double t, double node, double h);
