// The turn angle W of a section brought into one range, so that the drawing
// and the calculation turn a member alike (560 degrees is the turn of 200).
#pragma once

// W in degrees -> radians in [0, 2*pi).
double NormalizeTurnAngle(double degrees);
