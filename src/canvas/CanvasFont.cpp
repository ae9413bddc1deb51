/*
 * Converts between the canvas font's point size and a Qt font sized in pixels at a fixed 96 pixels
 * per inch. It also copies a widget font's family, size and style into the canvas font.
 */
#include "CanvasFont.h"

#include <algorithm>

namespace {

// One fixed resolution for every conversion in both directions, whatever resolution the screen
// reports.
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

} // namespace

void CanvasFont::assignFace(const QFont &font)
{
    name = font.family();
    // A font set in points keeps its value; one set in pixels is converted back, rounded to
    // nearest, and kept at least 1: 16 px gives (1152 + 48) / 96 = 12 pt. A font with neither size
    // leaves size as it was.
    if (font.pointSize() > 0)
        size = font.pointSize();
    else if (font.pixelSize() > 0)
        size =
            std::max(1, (font.pixelSize() * kPointsPerInch + kPixelsPerInch / 2) / kPixelsPerInch);
    bold = font.bold();
    italic = font.italic();
    underline = font.underline();
    strikeOut = font.strikeOut();
}

QFont CanvasFont::toQFont() const
{
    QFont font;
    // An empty name keeps the default family of the freshly made QFont.
    if (!name.isEmpty()) font.setFamily(name);
    // The clamp turns 0 or a negative size into 1 point and keeps huge sizes from overflowing the
    // product below. The default 8 pt becomes (768 + 36) / 72 = 11 px.
    const int points = std::clamp(size, 1, 1000);
    font.setPixelSize((points * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
