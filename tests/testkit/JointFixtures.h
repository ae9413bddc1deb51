// Joint candidates as the candidate search makes them, for the tests of the
// joint dialog and of the joint editing.
#pragma once

#include "TQij.h"

// The candidate where members a and b meet at these positions, at pixel
// (x, y), without a joint, with a snap radius of 0.5 m.
inline TQij Candidate(int a, double positionA, int b, double positionB, int x, int y)
{
    TQij candidate;
    candidate.PointA = {a, positionA, 0.0, b};
    candidate.PointB = {b, positionB, 0.0, a};
    candidate.PixelX = x;
    candidate.PixelY = y;
    candidate.Label = JointCandidateLabel(a, positionA, b, positionB, NumberLocale{});
    candidate.SnapRadius = 0.5;
    return candidate;
}
