/*
 * Decides whether a joint position read back from the project file, with its limited digits,
 * stands on an element's node.
 */
#include "StoredPositions.h"

#include <algorithm>
#include <cmath>

double StoredPositionRounding(double position)
{
    const double magnitude = std::fabs(position);
    if (!(magnitude > 0) || !std::isfinite(magnitude)) return 0.0;
    // Example: 123.4 has log10 2.09, floor 2, so 0.5 * 10^-1 = 0.05. Zero, infinite or NaN
    // positions give 0.
    return 0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) - 3);
}

bool JointLandsOnNode(double t, double node, double h)
{
    const double distance = std::fabs(t - node);
    // An exact match lands even on an element of length 0.
    if (distance == 0.0) return true;
    const double length = std::fabs(h);
    // Joint positions are read as 0 below 1e-9; nothing is nearer than that.
    const double tolerance =
        std::max({0.01 * length, StoredPositionRounding(t), StoredPositionRounding(node), 1e-9});
    // Example: h 0.5, t 1.2504, node 1.25: distance 0.0004 is within max(0.005, 0.0005, 1e-9) and
    // below 0.25, so it lands. With h 0 only an exact match lands.
    return distance <= tolerance && distance < 0.5 * length;
}
