#pragma once

#include <QImage>
#include <QRgb>

enum class FillStyle {
    Border, // fill around the seed up to pixels of the given colour
    Surface // fill the area of the given colour that holds the seed
};

// Paints the 4-connected area at (x, y) with fill. Nothing happens for a seed
// outside the image, a seed on the border colour (Border) or a seed of another
// colour than the given one (Surface). Expects Format_RGB32.
void FloodFillImage(QImage &image, int x, int y, QRgb colour, FillStyle style, QRgb fill);
