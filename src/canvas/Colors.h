#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

// Colours of the drawing code are 24-bit values written $BBGGRR: blue in the
// high byte, red in the low byte ($0000FF is red). These helpers are the one
// place where they meet Qt's colours.

// Read back from a pixel outside the image: no 24-bit colour equals it, so a
// comparison with any drawing or hit-test colour fails.
inline constexpr uint32_t kNoColour = 0xFFFFFFFFu;

// Bits above the 24 colour bits are ignored.
constexpr QRgb RgbFromBGR(uint32_t bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

// Alpha is ignored.
constexpr uint32_t BGRFromRgb(QRgb rgb)
{
    return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

inline QColor ColorFromBGR(uint32_t bgr)
{
    return QColor::fromRgb(RgbFromBGR(bgr));
}

inline uint32_t BGRFromColor(const QColor &color)
{
    return BGRFromRgb(color.rgb());
}
