#include "TurnAngle.h"

#include <cmath>
#include <numbers>

double NormalizeTurnAngle(double degrees)
{
    constexpr double fullTurn = 2 * std::numbers::pi;
    double w = std::fmod(degrees * std::numbers::pi / 180.0, fullTurn);
    if (w < 0) w += fullTurn;
    // fmod of a value just below a whole turn may round up to it.
    if (w >= fullTurn) w = 0.0;
    return w + 0.0; // no negative zero
}
