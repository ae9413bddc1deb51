#include "Rounding.h"

#include <cmath>
#include <limits>
#include <stdexcept>

double RoundHalfEven(double x)
{
    // nearbyint follows the current rounding mode, which the program never
    // changes from round-to-nearest-even.
    return std::nearbyint(x);
}

int32_t RoundToInt(double x)
{
    const double r = RoundHalfEven(x);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        throw std::range_error("value out of the integer range");
    return static_cast<int32_t>(r);
}
