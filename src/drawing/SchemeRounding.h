// Pixel arithmetic of the scheme: lengths in metres or scaled values become
// whole pixels by rounding halves to even, held within a range where the sum
// of a few pixel values cannot overflow.
#pragma once

#include <cstdint>

// Far beyond any image; the canvas cuts lines at a smaller limit anyway.
inline constexpr int SchemePixelLimit = 1 << 26;

// rnd(x) of the drawing: halves to even. A value beyond the limit gives the
// limit, NaN gives 0, so that a failed result never becomes undefined.
int Rnd(double x);

// A sum of pixel values held within the limit.
int ClampPixel(int64_t value);
