/*
 * Scans every pixel of a QImage through image.pixel and BGRFromRgb, either collecting the distinct
 * $BBGGRR colours or counting one colour. A null image yields an empty set and a count of zero.
 */
#include "ImageColours.h"

#include "Colors.h"

std::set<uint32_t> ImageColours(const QImage &image)
{
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(BGRFromRgb(image.pixel(x, y)));
    return colours;
}

int CountPixels(const QImage &image, uint32_t color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += BGRFromRgb(image.pixel(x, y)) == color ? 1 : 0;
    return count;
}
