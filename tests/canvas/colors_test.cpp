/*
 * Checks the conversions between packed $BBGGRR values, QColor and QRgb in both directions on a
 * table of cases. It also checks that the high byte and QColor's alpha are ignored.
 */
#include "Colors.h"

#include <gtest/gtest.h>

namespace {

// A packed value and the three channel bytes it must split into.
struct ColourCase
{
    uint32_t bgr;
    int red, green, blue;
};

// $BBGGRR: blue in the high byte, red in the low byte.
constexpr ColourCase kCases[] = {
    {0x0000FF, 255, 0, 0},        {0x00FFFF, 255, 255, 0},      {0x00FF00, 0, 255, 0},
    {0xFF0000, 0, 0, 255},        {0xABCAF8, 0xF8, 0xCA, 0xAB}, {0x400044, 0x44, 0x00, 0x40},
    {0x400046, 0x46, 0x00, 0x40}, {0x400077, 0x77, 0x00, 0x40}, {0x400040, 0x40, 0x00, 0x40},
    {0x000000, 0, 0, 0},          {0xFFFFFF, 255, 255, 255},
};

TEST(Colors, ConvertBothWays)
{
    for (const ColourCase &c : kCases) {
        const QColor colour = ColorFromBGR(c.bgr);
        EXPECT_EQ(colour, QColor(c.red, c.green, c.blue)) << std::hex << c.bgr;
        EXPECT_EQ(colour.alpha(), 255);
        EXPECT_EQ(BGRFromColor(QColor(c.red, c.green, c.blue)), c.bgr) << std::hex << c.bgr;
        // A round trip through QRgb must return the same packed value.
        EXPECT_EQ(BGRFromRgb(RgbFromBGR(c.bgr)), c.bgr);
    }
}

TEST(Colors, IgnoresBitsOutsideTheColour)
{
    // The high byte 0x12 is dropped.
    EXPECT_EQ(ColorFromBGR(0x12400044), ColorFromBGR(0x400044));
    // Alpha 17 is dropped from the packed value.
    EXPECT_EQ(BGRFromColor(QColor(0x44, 0x00, 0x40, 17)), 0x400044u);
    // The off-image marker equals no colour a pixel can hold.
    EXPECT_NE(kNoColour, BGRFromRgb(RgbFromBGR(kNoColour)));
}

} // namespace
