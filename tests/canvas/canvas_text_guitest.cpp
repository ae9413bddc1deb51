/*
 * Checks Canvas text. textOut must write glyphs only in the font colour, with no blended pixels,
 * and inside the cell of textExtent whose top-left corner is the given point. It must leave the
 * pen position at that cell's right end. A solid brush fills the cell, and textRect keeps all ink
 * inside its rectangle.
 */
#include "Canvas.h"
#include "Colors.h"
#include "support/ImageColours.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kLegend = 0xD6D6AB;
constexpr uint32_t kGrey = 0x808080;

QImage BlackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Bounding box of the pixels that are not the background.
QRect Inked(const Canvas &canvas, uint32_t background)
{
    // A null QRect united with another rect yields that rect. So the first inked pixel starts the
    // box, and an image with no ink returns a null rect.
    QRect box;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(CanvasText, NoColourButFontAndBackground)
{
    QImage image = BlackImage(120, 40);
    Canvas canvas(image);
    // A Clear brush leaves the cell background alone, so only glyph pixels change.
    canvas.brush().style = BrushStyle::Clear;
    const QString text = "+ k + Wn 1.23e-4 Mb";
    for (bool bold : {false, true}) {
        // Refilled on each pass so that the bold pass starts from a clean image.
        image.fill(Qt::black);
        canvas.font().color = kLegend;
        canvas.font().size = 8;
        canvas.font().bold = bold;
        // Bold goes with italic, so the second pass checks slanted glyphs that might overhang the
        // cell.
        canvas.font().italic = bold;
        canvas.textOut(4, 6, text);
        // Exactly two colours: any smoothing would add blends between them.
        EXPECT_EQ(ImageColours(image), (std::set<uint32_t>{kBlack, kLegend})) << bold;
        EXPECT_GT(CountPixels(image, kLegend), 30) << bold;
        // The glyphs stay within the cell whose top-left corner was given.
        const QSize extent = canvas.textExtent(text);
        EXPECT_TRUE(QRect(QPoint(4, 6), extent).contains(Inked(canvas, kBlack))) << bold;
        // The pen moves right by the extent's width and keeps its y.
        EXPECT_EQ(canvas.penPos(), QPoint(4 + extent.width(), 6));
    }
}

TEST(CanvasText, SolidBrushPaintsTheCell)
{
    QImage image = BlackImage(80, 30);
    Canvas canvas(image);
    canvas.brush().color = kGrey;
    canvas.font().color = kLegend;
    canvas.textOut(10, 5, "x");
    const QSize extent = canvas.textExtent("x");
    // With a solid brush, the inked bounding box is the whole text cell, no more and no less.
    EXPECT_EQ(Inked(canvas, kBlack), QRect(QPoint(10, 5), extent));
    EXPECT_EQ(ImageColours(image), (std::set<uint32_t>{kBlack, kGrey, kLegend}));
}

TEST(CanvasText, ExtentFollowsTextAndSize)
{
    QImage image = BlackImage(10, 10);
    Canvas canvas(image);
    canvas.font().size = 8;
    const QSize small = canvas.textExtent("z");
    EXPECT_GT(small.width(), 0);
    EXPECT_GT(small.height(), 0);
    EXPECT_GT(canvas.textWidth("zz"), small.width());
    // An empty string has zero width.
    EXPECT_EQ(canvas.textWidth(""), 0);
    canvas.font().size = 16;
    EXPECT_GT(canvas.textHeight("z"), small.height());
}

TEST(CanvasText, TextRectClipsToItsRectangle)
{
    QImage image = BlackImage(80, 30);
    Canvas canvas(image);
    canvas.brush().style = BrushStyle::Clear;
    canvas.font().color = kLegend;
    canvas.font().size = 12;
    const QRect clip(5, 5, 10, 8);
    canvas.textRect(clip, 5, 5, "WWWW");
    EXPECT_GT(CountPixels(image, kLegend), 0);
    // The text starts at the clip's corner, and no ink may fall outside the 10 x 8 rectangle.
    EXPECT_TRUE(clip.contains(Inked(canvas, kBlack)));
}

} // namespace
