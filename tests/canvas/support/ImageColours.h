#pragma once

#include <QImage>
#include <cstdint>
#include <set>

// The $BBGGRR colours that occur in the image.
std::set<uint32_t> ImageColours(const QImage &image);

// Number of pixels of the $BBGGRR colour.
int CountPixels(const QImage &image, uint32_t color);
