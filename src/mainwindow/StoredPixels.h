// Pixel positions the scheme keeps between drawings (joint candidates and the
// hit-test markers) follow a change of the view's origin and scale.
#pragma once

#include "SchemeView.h"
#include "TQij.h"

#include <vector>

// Where model point (0, 0) lies on the scheme and how many pixels a metre is.
struct PixelView
{
    int Ox = 0;
    int Oy = 0;
    double M = 0.0;
};

// Every candidate and marker moves from the view it was drawn in to the new
// one: x := round((x − from.Ox) · a) + to.Ox with a = to.M / from.M, and y
// alike (halves to even). While either scale is not positive no point moves:
// a pixel position with no scale behind it would have no meaning.
void RescaleStoredPixels(std::vector<TQij> &candidates, std::vector<TPix> &markers,
                         const PixelView &from, const PixelView &to);
