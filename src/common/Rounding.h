// Rounding to whole numbers as the program does it everywhere: halves go to
// the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
#pragma once

#include <cstdint>

// The one place that decides ties; every other rounding of the program asks it.
double RoundHalfEven(double x);

// RoundHalfEven as a 32-bit integer; throws std::range_error for NaN and for
// values outside the integer range instead of converting them undefined.
int32_t RoundToInt(double x);
