/*
 * Checks the Canvas drawing wrapper on a QImage by reading pixels back as $BBGGRR values, through
 * Canvas::pixel or the ImageColours helpers that scan the whole image. Each test builds a fresh
 * black image and sets pen, brush or font fields through the references Canvas returns; those
 * settings stay for later calls on the same canvas. The expectations fix pixel-exact rules. Lines
 * include both ends and keep the pen position, and boxes exclude their second corner. Off-image
 * coordinates read kNoColour and write nothing, and far, empty or zero-size inputs draw nothing.
 */
#include "Canvas.h"
#include "Colors.h"
#include "support/ImageColours.h"

#include <QImage>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
// Colours are $BBGGRR, so red sits in the low byte and yellow is red plus green.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kYellow = 0x00FFFF;
// Colours that must come back bit for bit; the round-trip test writes them side by side in one row
// and reads each back.
constexpr uint32_t kReserved[] = {0x400044, 0x400046, 0x400077, 0x400040};

QImage BlackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

TEST(CanvasPixels, ReservedColoursSurviveRoundTrip)
{
    // A premultiplied image is taken over as plain RGB, so no colour shifts.
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // Constructing the Canvas converts the referenced image itself to Format_RGB32, as the next
    // check sees through image.format().
    Canvas canvas(image);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    int x = 0;
    // x advances one pixel per colour, so pixels 0 to 3 of row 3 are written and the rest stay
    // black.
    for (uint32_t colour : kReserved) {
        canvas.setPixel(x, 3, colour);
        EXPECT_EQ(canvas.pixel(x, 3), colour) << std::hex << colour;
        ++x;
    }
    // image.pixel returns a QRgb, so 0x400044 reads back as red 0x44, green 0x00 and blue 0x40:
    // the bytes in reverse order.
    EXPECT_EQ(image.pixel(0, 3), qRgb(0x44, 0x00, 0x40)); // $BBGGRR written as RGB
    // 64 pixels of the 8 x 8 image minus the 4 written ones.
    EXPECT_EQ(CountPixels(image, kBlack), 64 - 4);
}

TEST(CanvasPixels, OutsideReadsNoColourAndWritesNothing)
{
    QImage image = BlackImage(6, 4);
    Canvas canvas(image);
    // One coordinate just past each edge, plus the integer extremes, so range checks are tested
    // where arithmetic on the coordinate could wrap.
    const QPoint outside[] = {{-1, 0}, {0, -1}, {6, 0}, {0, 4}, {INT_MIN, INT_MIN}, {INT_MAX, 2}};
    for (const QPoint &p : outside) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), kNoColour) << p.x() << "," << p.y();
        canvas.setPixel(p.x(), p.y(), kWhite);
    }
    // The off-image writes must not land anywhere, so black is the only colour left.
    EXPECT_EQ(ImageColours(image), std::set<uint32_t>{kBlack});
    // The last in-image pixel of the 6 x 4 image still reads normally.
    EXPECT_EQ(canvas.pixel(5, 3), kBlack);
}

TEST(CanvasLines, EndPointsIncludedAndPenPositionKept)
{
    QImage image = BlackImage(20, 12);
    Canvas canvas(image);
    canvas.pen().color = kWhite;
    canvas.moveTo(2, 5);
    canvas.lineTo(10, 5);
    // lineTo leaves the pen position on its end point, not one past it.
    EXPECT_EQ(canvas.penPos(), QPoint(10, 5));
    canvas.lineTo(10, 9); // continues from the kept position
    for (int x = 2; x <= 10; ++x)
        EXPECT_EQ(canvas.pixel(x, 5), kWhite) << x;
    for (int y = 5; y <= 9; ++y)
        EXPECT_EQ(canvas.pixel(10, y), kWhite) << y;
    EXPECT_EQ(canvas.pixel(1, 5), kBlack);
    EXPECT_EQ(canvas.pixel(11, 5), kBlack);
    EXPECT_EQ(canvas.pixel(10, 10), kBlack);
    // The row x 2..10 has 9 pixels. The column y 5..9 has 5, but it shares (10, 5) with the row,
    // so it adds only 4.
    EXPECT_EQ(CountPixels(image, kWhite), 9 + 4);

    // A diagonal ends exactly on both points.
    canvas.moveTo(0, 0);
    canvas.lineTo(3, 3);
    EXPECT_EQ(canvas.pixel(0, 0), kWhite);
    EXPECT_EQ(canvas.pixel(3, 3), kWhite);
    // (4, 4) stays black: the diagonal stops exactly at its end point.
    EXPECT_EQ(canvas.pixel(4, 4), kBlack);
}

TEST(CanvasLines, PenSettingsPersistAndShapeTheStroke)
{
    QImage image = BlackImage(30, 20);
    Canvas canvas(image);
    canvas.pen().color = kRed;
    canvas.pen().width = 3;
    canvas.moveTo(5, 10);
    canvas.lineTo(20, 10);
    canvas.lineTo(20, 10); // a zero-length wide stroke still leaves a dot
    // Width 3 covers one pixel on each side of the line.
    for (int y = 9; y <= 11; ++y)
        EXPECT_EQ(canvas.pixel(12, y), kRed) << y;
    // Rows 8 and 12 stay black, so width 3 adds exactly one pixel on each side and no more.
    EXPECT_EQ(canvas.pixel(12, 8), kBlack);
    EXPECT_EQ(canvas.pixel(12, 12), kBlack);

    // A separate image, so any red pixel here can only come from the zero-length stroke.
    QImage dot = BlackImage(10, 10);
    Canvas dotCanvas(dot);
    dotCanvas.pen().width = 3;
    dotCanvas.pen().color = kRed;
    dotCanvas.moveTo(5, 5);
    dotCanvas.lineTo(5, 5);
    EXPECT_GT(CountPixels(dot, kRed), 0);

    // Clear pen: nothing drawn, yet the position moves.
    canvas.pen().style = PenStyle::Clear;
    canvas.moveTo(0, 0);
    canvas.lineTo(29, 0);
    // penPos still follows lineTo when the pen style is Clear.
    EXPECT_EQ(canvas.penPos(), QPoint(29, 0));
    EXPECT_EQ(canvas.pixel(15, 0), kBlack);

    // Dotted line of width 1: gaps, and only the pen colour.
    canvas.pen() = CanvasPen{kYellow, 1, PenStyle::Dot};
    canvas.moveTo(0, 18);
    canvas.lineTo(29, 18);
    int lit = 0;
    for (int x = 0; x < 30; ++x)
        lit += canvas.pixel(x, 18) == kYellow ? 1 : 0;
    // Bounds of 5 and 25 out of 30 pixels: the dot pattern must leave gaps yet not be nearly
    // empty; its exact spacing is not fixed.
    EXPECT_GT(lit, 5);
    EXPECT_LT(lit, 25);
    // Any antialiased or blended pixel would add a colour to this set, so only pen colours are
    // allowed.
    EXPECT_EQ(ImageColours(image), (std::set<uint32_t>{kBlack, kRed, kYellow}));
}

TEST(CanvasShapes, BoxesExcludeTheirSecondCorner)
{
    QImage image = BlackImage(30, 30);
    Canvas canvas(image);
    canvas.brush().color = kRed;
    canvas.fillRect(2, 2, 6, 5); // x 2..5, y 2..4
    // x 2..5 by y 2..4 is 4 by 3, 12 pixels.
    EXPECT_EQ(CountPixels(image, kRed), 4 * 3);
    EXPECT_EQ(canvas.pixel(5, 4), kRed);
    EXPECT_EQ(canvas.pixel(6, 4), kBlack);
    EXPECT_EQ(canvas.pixel(5, 5), kBlack);

    // Rectangle: pen outline on the box edge, brush inside; corners in any order.
    canvas.pen().color = kWhite;
    canvas.brush().color = kYellow;
    // The corners (20, 18) and (10, 10) are given high first; they are normalised to x 10..19 and
    // y 10..17, which excludes the larger corner.
    canvas.rectangle(20, 18, 10, 10);
    for (const QPoint &p : {QPoint(10, 10), QPoint(19, 10), QPoint(10, 17), QPoint(19, 17)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), kWhite) << p.x() << "," << p.y();
    EXPECT_EQ(canvas.pixel(20, 10), kBlack);
    EXPECT_EQ(canvas.pixel(10, 18), kBlack);
    // The brush fills inside the one-pixel outline: x 11..18 is 8 wide and y 11..16 is 6 high, so
    // 48 yellow pixels.
    EXPECT_EQ(CountPixels(image, kYellow), 8 * 6);
}

TEST(CanvasShapes, EllipseBoxIsCentredOnItsMiddlePixel)
{
    // The joint circle's box (x - 5, y - 5)-(x + 6, y + 6) around (15, 15).
    QImage image = BlackImage(30, 30);
    Canvas canvas(image);
    canvas.pen().color = kWhite;
    canvas.brush().color = kRed;
    // The exclusive box 10..21 covers x 10..20, 11 pixels with 15 in the middle, so the outline
    // touches 10 and 20 on each axis.
    canvas.ellipse(10, 10, 21, 21);
    for (const QPoint &p : {QPoint(10, 15), QPoint(20, 15), QPoint(15, 10), QPoint(15, 20)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), kWhite) << p.x() << "," << p.y();
    for (const QPoint &p : {QPoint(9, 15), QPoint(21, 15), QPoint(15, 9), QPoint(15, 21)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), kBlack) << p.x() << "," << p.y();
    EXPECT_EQ(canvas.pixel(15, 15), kRed);
    // (11, 11) is inside the box's corner but beyond the round curve, so neither pen nor brush
    // reaches it.
    EXPECT_EQ(canvas.pixel(11, 11), kBlack); // outside the round outline
}

TEST(CanvasShapes, PolygonFilledWithBrushAndOutlinedWithPen)
{
    QImage image = BlackImage(20, 20);
    Canvas canvas(image);
    canvas.pen().color = kWhite;
    canvas.brush().color = kRed;
    const std::vector<QPoint> square{{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    // Polygon vertices are inclusive, unlike box corners: the outline passes through (12, 12).
    canvas.polygon(square);
    EXPECT_EQ(canvas.pixel(2, 2), kWhite);
    EXPECT_EQ(canvas.pixel(12, 12), kWhite);
    EXPECT_EQ(canvas.pixel(7, 7), kRed);
    EXPECT_EQ(canvas.pixel(13, 7), kBlack);
    // The outline takes rows and columns 2 and 12, which leaves 3..11, 9 by 9, for the brush.
    EXPECT_EQ(CountPixels(image, kRed), 9 * 9);

    canvas.brush().style = BrushStyle::Clear;
    // With the brush Clear, only the triangle's outline is drawn and the red count stays the same.
    canvas.polygon(std::vector<QPoint>{{15, 15}, {18, 15}, {18, 18}});
    EXPECT_EQ(canvas.pixel(18, 18), kWhite);
    EXPECT_EQ(CountPixels(image, kRed), 9 * 9);
}

TEST(CanvasShapes, PieCoversItsCounterClockwiseSweep)
{
    QImage image = BlackImage(21, 21);
    Canvas canvas(image);
    canvas.pen().color = kWhite;
    canvas.brush().color = kRed;
    // From three o'clock to twelve o'clock: the upper right quarter.
    canvas.pie(0, 0, 21, 21, 20, 10, 10, 0);
    // One probe per quadrant; only the upper right one may be filled.
    EXPECT_EQ(canvas.pixel(15, 5), kRed);
    EXPECT_EQ(canvas.pixel(5, 5), kBlack);
    EXPECT_EQ(canvas.pixel(5, 15), kBlack);
    EXPECT_EQ(canvas.pixel(15, 15), kBlack);
}

TEST(CanvasImages, DrawCopiesOrInverts)
{
    QImage image = BlackImage(10, 10);
    Canvas canvas(image);
    QImage source(4, 4, QImage::Format_RGB32);
    // Filled through RgbFromBGR so that the canvas reads the source back as kRed.
    source.fill(RgbFromBGR(kRed));
    // Placed at (8, 8) in a 10 x 10 image, the 4 x 4 source is clipped to its top-left 2 x 2.
    canvas.draw(8, 8, source); // only the 2 x 2 corner lands
    EXPECT_EQ(CountPixels(image, kRed), 4);
    canvas.setPixel(9, 9, kWhite);
    QImage overlay(10, 10, QImage::Format_RGB32);
    overlay.fill(RgbFromBGR(kWhite));
    // SourceInvert xors each source pixel with the destination pixel.
    canvas.draw(0, 0, overlay, CopyMode::SourceInvert);
    EXPECT_EQ(canvas.pixel(0, 0), kWhite);    // black xor white
    // 0x0000FF xor 0xFFFFFF gives 0xFFFF00.
    EXPECT_EQ(canvas.pixel(8, 8), 0xFFFF00u); // red xor white
    EXPECT_EQ(canvas.pixel(9, 9), kBlack);    // white xor white
    // Placement at the integer extremes must neither write nor fail; nothing is checked
    // afterwards.
    canvas.draw(INT_MAX, INT_MIN, source);
    canvas.draw(INT_MIN, INT_MAX, source, CopyMode::SourceInvert);
}

TEST(CanvasRobustness, FarCoordinatesAndEmptyInputs)
{
    QImage image = BlackImage(40, 30);
    Canvas canvas(image);
    canvas.pen().color = kWhite;
    canvas.brush().color = kRed;

    // Lines from far outside still show their visible part exactly.
    canvas.moveTo(-1000000000, 5);
    canvas.lineTo(1000000000, 5);
    canvas.moveTo(INT_MIN, 20);
    canvas.lineTo(INT_MAX, 20);
    for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(canvas.pixel(x, 5), kWhite) << x;
        EXPECT_EQ(canvas.pixel(x, 20), kWhite) << x;
    }
    // The white count is kept so that the calls below can be shown to add none.
    const int lit = CountPixels(image, kWhite);

    // Dot style for the far calls, so the dash pattern also runs over huge lengths.
    canvas.pen().style = PenStyle::Dot;
    canvas.moveTo(INT_MIN, INT_MIN);
    canvas.lineTo(INT_MAX, INT_MIN);
    canvas.rectangle(INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN + 5);
    canvas.ellipse(INT_MAX - 3, 0, INT_MAX, 3);
    canvas.fillRect(INT_MIN, INT_MIN, INT_MIN, INT_MIN);
    canvas.pie(INT_MIN, INT_MIN, INT_MIN + 9, INT_MAX, 0, 0, 0, 0);
    canvas.polygon(std::vector<QPoint>{{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, -5}});
    canvas.polyline(std::vector<QPoint>{{INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX}});
    canvas.floodFill(INT_MIN, INT_MAX, kWhite, FillStyle::Border);
    canvas.textOut(INT_MAX, INT_MAX, "x");
    canvas.textRect(QRect(INT_MAX - 10, 0, 10, 10), INT_MIN, 0, "x");
    // Every call above lies wholly outside the 40 x 30 image, so neither count may change.
    EXPECT_EQ(CountPixels(image, kWhite), lit);
    EXPECT_EQ(CountPixels(image, kRed), 0);

    // Empty lists and zero-size boxes draw nothing.
    canvas.polygon({});
    canvas.polyline({});
    // Zero width or zero height: (10, 10)-(10, 10), (10, 10)-(30, 10), then a rectangle of zero
    // width, an empty QRect and a zero-size pie box.
    canvas.ellipse(10, 10, 10, 10);
    canvas.ellipse(10, 10, 30, 10);
    canvas.rectangle(3, 3, 3, 9);
    canvas.fillRect(QRect());
    canvas.pie(4, 4, 4, 4, 0, 0, 1, 1);
    EXPECT_EQ(CountPixels(image, kWhite), lit);
    EXPECT_EQ(CountPixels(image, kRed), 0);

    // A one-pixel box and a one-point polygon stay on their pixel.
    canvas.pen().style = PenStyle::Solid;
    // The exclusive box 30..31 by 10..11 is the single pixel (30, 10).
    canvas.ellipse(30, 10, 31, 11);
    canvas.polygon(std::vector<QPoint>{{33, 12}});
    EXPECT_NE(canvas.pixel(30, 10), kBlack);
    EXPECT_NE(canvas.pixel(33, 12), kBlack);
    // (31, 11) is the excluded second corner of the one-pixel box.
    EXPECT_EQ(canvas.pixel(31, 11), kBlack);
}

TEST(CanvasRobustness, EmptyImageTakesEveryCall)
{
    QImage image;
    // A null image: every call must be a no-op, pixel reads kNoColour, and the image stays null.
    Canvas canvas(image);
    canvas.moveTo(0, 0);
    canvas.lineTo(10, 10);
    canvas.polyline(std::vector<QPoint>{{0, 0}, {1, 1}});
    canvas.rectangle(0, 0, 5, 5);
    canvas.fillRect(0, 0, 5, 5);
    canvas.ellipse(0, 0, 5, 5);
    canvas.pie(0, 0, 5, 5, 5, 2, 2, 0);
    canvas.polygon(std::vector<QPoint>{{0, 0}, {3, 0}, {0, 3}});
    canvas.floodFill(0, 0, kWhite, FillStyle::Surface);
    canvas.textOut(0, 0, "Wn");
    canvas.textRect(QRect(0, 0, 5, 5), 0, 0, "Wn");
    canvas.setPixel(0, 0, kWhite);
    canvas.draw(0, 0, BlackImage(3, 3));
    EXPECT_EQ(canvas.pixel(0, 0), kNoColour);
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(canvas.clipRect(), QRect());
}

} // namespace
