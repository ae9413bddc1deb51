/*
 * Rounds scaled values to whole pixels and clamps pixel sums, both within SchemePixelLimit.
 */
#include "SchemeRounding.h"

#include "Rounding.h"

#include <algorithm>
#include <cmath>

int Rnd(double x)
{
    if (std::isnan(x)) return 0;
    const double limit = SchemePixelLimit;
    return static_cast<int>(RoundHalfEven(std::clamp(x, -limit, limit)));
}

int ClampPixel(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, -SchemePixelLimit, SchemePixelLimit));
}
