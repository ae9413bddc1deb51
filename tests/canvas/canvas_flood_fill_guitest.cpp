#include "Canvas.h"
#include "Colors.h"
#include "support/ImageColours.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kRed = 0x0000FF;

QImage BlackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// A white frame x 5..14, y 5..14 with a red pixel inside it.
void DrawFrame(Canvas &canvas)
{
    canvas.pen().color = kWhite;
    canvas.brush().style = BrushStyle::Clear;
    canvas.rectangle(5, 5, 15, 15);
    canvas.setPixel(9, 9, kRed);
    canvas.brush() = CanvasBrush{kGreen, BrushStyle::Solid};
}

TEST(CanvasFloodFill, BorderModeFillsInsideUpToTheBorderColour)
{
    QImage image = BlackImage(20, 20);
    Canvas canvas(image);
    DrawFrame(canvas);
    canvas.floodFill(10, 10, kWhite, FillStyle::Border);
    // Inside 8 x 8, the red pixel included: it is not the border colour.
    EXPECT_EQ(CountPixels(image, kGreen), 64);
    EXPECT_EQ(canvas.pixel(9, 9), kGreen);
    EXPECT_EQ(CountPixels(image, kWhite), 36);
    EXPECT_EQ(canvas.pixel(4, 10), kBlack);
    EXPECT_EQ(canvas.pixel(15, 10), kBlack);

    // A seed on the border or outside the image changes nothing.
    const QImage before = image;
    canvas.floodFill(5, 10, kWhite, FillStyle::Border);
    canvas.floodFill(-1, 10, kWhite, FillStyle::Border);
    canvas.floodFill(20, 0, kWhite, FillStyle::Border);
    EXPECT_EQ(image, before);
}

TEST(CanvasFloodFill, SurfaceModeFillsOnlyTheSeedColour)
{
    QImage image = BlackImage(20, 20);
    Canvas canvas(image);
    DrawFrame(canvas);
    canvas.floodFill(10, 10, kBlack, FillStyle::Surface);
    EXPECT_EQ(CountPixels(image, kGreen), 63); // the red pixel stays
    EXPECT_EQ(canvas.pixel(9, 9), kRed);
    EXPECT_EQ(canvas.pixel(0, 0), kBlack);

    // Seed of another colour, or the brush already the area's colour: no change, no hang.
    const QImage before = image;
    canvas.floodFill(0, 0, kWhite, FillStyle::Surface);
    canvas.floodFill(10, 10, kGreen, FillStyle::Surface);
    canvas.brush().style = BrushStyle::Clear;
    canvas.floodFill(0, 0, kBlack, FillStyle::Surface);
    EXPECT_EQ(image, before);
}

TEST(CanvasFloodFill, DoesNotLeakThroughADiagonalLine)
{
    QImage image = BlackImage(16, 16);
    Canvas canvas(image);
    canvas.pen().color = kWhite;
    canvas.moveTo(0, 0);
    canvas.lineTo(15, 15);
    canvas.brush().color = kGreen;
    canvas.floodFill(12, 2, kWhite, FillStyle::Border);
    EXPECT_EQ(CountPixels(image, kGreen), 15 * 16 / 2); // the upper right triangle only
    EXPECT_EQ(canvas.pixel(2, 12), kBlack);
}

TEST(CanvasFloodFill, JointCircleKeepsReservedColoursExact)
{
    // A joint circle as the scheme draws it: outline, fill up to the outline,
    // centre pixel; only these colours may appear, the centre exactly once.
    constexpr uint32_t kOutline = 0x4000FF, kFill = 0x400040, kCentre = 0x400077;
    QImage image = BlackImage(40, 40);
    Canvas canvas(image);
    const int x = 20, y = 20;
    canvas.brush() = CanvasBrush{kFill, BrushStyle::Solid};
    canvas.pen() = CanvasPen{kOutline, 3, PenStyle::Solid};
    canvas.ellipse(x - 5, y - 5, x + 6, y + 6);
    canvas.floodFill(x, y, kOutline, FillStyle::Border);
    canvas.setPixel(x, y, kCentre);
    EXPECT_EQ(ImageColours(image), (std::set<uint32_t>{kBlack, kOutline, kFill, kCentre}));
    EXPECT_EQ(CountPixels(image, kCentre), 1);
    EXPECT_EQ(canvas.pixel(x + 2, y), kFill);
    EXPECT_EQ(canvas.pixel(0, 0), kBlack);
}

} // namespace
