// Joint candidates as the candidate search makes them, for the tests of the
// joint dialog and of the joint editing, and joints as a project holds them.
#pragma once

#include "TGL.h"
#include "TQij.h"

#include <QString>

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

// A joint named as a candidate would name it, from point a to point b,
// rigid, as the joint lists of a project hold it.
inline TGL NamedJoint(const QString &name, G_Punkt a, G_Punkt b, bool active = true)
{
    TGL joint;
    joint.Active = active;
    joint.Name = name;
    joint.PointA = a;
    joint.PointB = b;
    return joint;
}
