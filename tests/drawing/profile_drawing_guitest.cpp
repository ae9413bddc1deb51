// The profile on bare images: axes, fragments with their fill and outline,
// mirror images, the section marks and the preview of a profile text.
#include "Canvas.h"
#include "ProfileDrawing.h"
#include "ProfilePreview.h"
#include "SectionResultDisplay.h"
#include "support/ProfileTestKit.h"
#include "support/SchemeTestKit.h"

#include <QRect>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The axes are drawn in the profile axis colour, so the axis checks below look for this value.
constexpr uint32_t Grey = ProfileAxisColour;
constexpr double Pi = std::numbers::pi;

// Collects every pixel of the given colours into one rectangle by uniting 1 x 1 squares, so width
// and height count pixels inclusively: corners 70 and 110 give a width of 41. If no pixel matches,
// the result stays a null QRect.
QRect BoundsOf(const QImage &image, std::initializer_list<uint32_t> colours)
{
    QRect bounds;
    for (uint32_t colour : colours)
        for (const QPoint &p : PixelsOf(image, colour))
            bounds = bounds.united(QRect(p, QSize(1, 1)));
    return bounds;
}

TEST(ProfileDrawing, AxesOfTheEditorsImageHaveArrowsAndThoseOfTheRasterReachTheEdges)
{
    QImage im = BlackImage(200, 150);
    Canvas imCanvas(im);
    // The flag true asks for the editor's image, which has arrows and letters. The origin sits at
    // pixel (100, 75) at one pixel per unit, so the axes cross there.
    ClearImage(imCanvas, true, OriginAtPixel(100, 75, 1.0));
    EXPECT_EQ(ColourAt(im, 5, 75), Grey);
    EXPECT_EQ(ColourAt(im, 195, 75), Grey);
    EXPECT_EQ(ColourAt(im, 4, 75), Black) << "5 pixels short of the edges";
    EXPECT_EQ(ColourAt(im, 100, 5), Grey);
    EXPECT_EQ(ColourAt(im, 100, 145), Grey);
    EXPECT_EQ(ColourAt(im, 100, 4), Black);
    // Arrow heads of x and y, and their letters.
    EXPECT_EQ(ColourAt(im, 188, 73), Grey);
    EXPECT_EQ(ColourAt(im, 188, 77), Grey);
    EXPECT_EQ(ColourAt(im, 98, 12), Grey);
    EXPECT_EQ(ColourAt(im, 102, 12), Grey);
    // ColoursIn returns a set, so the count is 0 or 1. It checks only that some grey falls in the
    // letter's box.
    EXPECT_EQ(ColoursIn(im, QRect(184, 55, 12, 14)).count(Grey), 1u) << "the letter x";
    EXPECT_EQ(ColoursIn(im, QRect(107, 5, 10, 14)).count(Grey), 1u) << "the letter y";

    QImage ir = BlackImage(200, 150);
    Canvas irCanvas(ir);
    // With false, the raster's axes are drawn across the whole image; the scale of 11 pixels per
    // unit does not shorten them.
    ClearImage(irCanvas, false, OriginAtPixel(60, 40, 11.0));
    EXPECT_EQ(ColourAt(ir, 0, 40), Grey);
    EXPECT_EQ(ColourAt(ir, 199, 40), Grey);
    EXPECT_EQ(ColourAt(ir, 60, 0), Grey);
    EXPECT_EQ(ColourAt(ir, 60, 149), Grey);
    // The horizontal line has 200 pixels and the vertical one 150. They share the crossing pixel
    // at (60, 40), hence the -1, so any extra grey would break the count.
    EXPECT_EQ(CountColour(ir, Grey), 200 + 150 - 1) << "two bare lines, no arrows or letters";
}

TEST(ProfileDrawing, AFragmentIsFilledInsideItsOutline)
{
    // A rectangle 20 x 10 units at 2 pixels per unit: corners (70, 80) and (110, 60).
    QImage image = BlackImage(200, 150);
    Canvas canvas(image);
    // Scale 2 and a zero draw offset. A unit point (x, y) lands at pixel (50 + 2x, 100 - 2y), so y
    // grows upwards in the profile and downwards in the image.
    const ProfilePlacing placing{2.0, OriginAtPixel(50, 100, 2.0), QPointF()};
    const ProfileContent massive = MakeProfile({{"M0", RectangleRows(10, 10, 30, 20)}});
    // A null extents pointer draws the fragment without recording its extremes.
    DrawFragment(canvas, massive.PointTables[0], "M0", FillKind::Massive, placing, NumberLocale{},
                 nullptr);
    // The middle of the rectangle, between 70..110 and 60..80.
    EXPECT_EQ(ColourAt(image, 90, 70), MassiveFillColour);
    for (const QPoint corner : {QPoint(70, 80), QPoint(110, 80), QPoint(110, 60), QPoint(70, 60)})
        EXPECT_EQ(ColourAt(image, corner), ContourColour) << corner.x() << "," << corner.y();
    EXPECT_EQ(ColourAt(image, 90, 80), ContourColour);
    EXPECT_EQ(ColourAt(image, 69, 70), Black);
    // Fill and outline together stop exactly at the corner pixels: 110 - 70 + 1 = 41 and 80 - 60 +
    // 1 = 21.
    EXPECT_EQ(BoundsOf(image, {MassiveFillColour, ContourColour}), QRect(70, 60, 41, 21));

    QImage cut = BlackImage(200, 150);
    Canvas cutCanvas(cut);
    // The same point table drawn as a cutout changes only the fill colour; the outline keeps the
    // contour colour.
    DrawFragment(cutCanvas, massive.PointTables[0], "u0", FillKind::Cutout, placing, NumberLocale{},
                 nullptr);
    EXPECT_EQ(ColourAt(cut, 90, 70), CutoutFillColour);
    EXPECT_EQ(ColourAt(cut, 70, 80), ContourColour);
}

TEST(ProfileDrawing, SymmetryFourDrawsTheFragmentInEveryQuadrant)
{
    QImage image = BlackImage(200, 200);
    Canvas canvas(image);
    // Origin (100, 100) at scale 2. The rectangle x 10..30, y 10..20 lands on pixels 120..160 by
    // 60..80, and its mirror images land on 40..80 and 120..140.
    const ProfilePlacing placing{2.0, OriginAtPixel(100, 100, 2.0), QPointF()};
    const ProfileContent quarter = MakeProfile({{"M4", RectangleRows(10, 10, 30, 20)}});
    DrawExtents extents;
    // The extents are reset to the image size before DrawFragment widens them with each image
    // drawn.
    extents.Reset(200, 200);
    DrawFragment(canvas, quarter.PointTables[0], "M4", FillKind::Massive, placing, NumberLocale{},
                 &extents);
    EXPECT_EQ(ColourAt(image, 140, 70), MassiveFillColour);  // the fragment (x > 0, y > 0)
    EXPECT_EQ(ColourAt(image, 60, 70), MassiveFillColour);   // across the vertical axis
    EXPECT_EQ(ColourAt(image, 140, 130), MassiveFillColour); // across the horizontal axis
    EXPECT_EQ(ColourAt(image, 60, 130), MassiveFillColour);  // through the origin
    EXPECT_EQ(ColourAt(image, 100, 100), Black);
    // The pixel extents span all four images: 40..160 across and 60..140 down. MinX of -30 units
    // comes from the mirror of x = 30.
    EXPECT_EQ(extents.MinPx, 40);
    EXPECT_EQ(extents.MaxPx, 160);
    EXPECT_EQ(extents.MinPy, 60);
    EXPECT_EQ(extents.MaxPy, 140);
    EXPECT_DOUBLE_EQ(extents.MinX, -30.0);
    EXPECT_DOUBLE_EQ(extents.MaxY, 20.0);

    // The symmetry digit decides which images are added.
    struct Case
    {
        const char *code;
        bool left, below, opposite;
    };
    // Digit 0 adds no image. Digit 1 adds the left one, 2 the one below, and 3 only the one
    // through the origin, while 4 (above) adds all three.
    for (const Case c : {Case{"M0", false, false, false}, Case{"M1", true, false, false},
                         Case{"M2", false, true, false}, Case{"M3", false, false, true}}) {
        QImage one = BlackImage(200, 200);
        Canvas oneCanvas(one);
        DrawFragment(oneCanvas, quarter.PointTables[0], c.code, FillKind::Massive, placing,
                     NumberLocale{}, nullptr);
        EXPECT_EQ(ColourAt(one, 140, 70), MassiveFillColour) << c.code;
        EXPECT_EQ(ColourAt(one, 60, 70) == MassiveFillColour, c.left) << c.code;
        EXPECT_EQ(ColourAt(one, 140, 130) == MassiveFillColour, c.below) << c.code;
        EXPECT_EQ(ColourAt(one, 60, 130) == MassiveFillColour, c.opposite) << c.code;
    }
}

TEST(ProfileDrawing, TheMassiveProfileMarksItsExtremesOnTheEditorsImage)
{
    QImage image = BlackImage(200, 150);
    Canvas canvas(image);
    const ProfileContent profile =
        MakeProfile({{"M0", RectangleRows(0, 0, 40, 30)}, {"u0", RectangleRows(10, 10, 20, 20)}});
    DrawExtents extents;
    // Rectangle 0..40 by 0..30 at one pixel per unit from origin (50, 100) gives pixels 50..90 by
    // 70..100. The cutout 10..20 lands on 60..70 by 80..90.
    DrawMassive(canvas, profile, true, 0, {1.0, OriginAtPixel(50, 100, 1.0), QPointF()}, true,
                NumberLocale{}, extents);
    EXPECT_EQ(extents.MinPx, 50);
    EXPECT_EQ(extents.MaxPx, 90);
    EXPECT_EQ(extents.MinPy, 70);
    EXPECT_EQ(extents.MaxPy, 100);
    EXPECT_EQ(ColourAt(image, 65, 85), CutoutFillColour) << "the cutout lies over the material";
    EXPECT_EQ(ColourAt(image, 55, 95), MassiveFillColour);
    // The extreme marks sit 10 pixels in from the pixel extremes and 2 pixels outside them
    // vertically.
    EXPECT_EQ(ColourAt(image, 60, 68), LowExtremeColour);   // (MinPx + 10, MinPy - 2)
    EXPECT_EQ(ColourAt(image, 80, 102), HighExtremeColour); // (MaxPx - 10, MaxPy + 2)

    // A cutout listed first still lies over the material.
    const ProfileContent reversed =
        MakeProfile({{"u0", RectangleRows(10, 10, 20, 20)}, {"M0", RectangleRows(0, 0, 40, 30)}});
    QImage second = BlackImage(200, 150);
    Canvas secondCanvas(second);
    DrawMassive(secondCanvas, reversed, true, 0, {1.0, OriginAtPixel(50, 100, 1.0), QPointF()},
                true, NumberLocale{}, extents);
    EXPECT_EQ(ColourAt(second, 65, 85), CutoutFillColour);
}

TEST(ProfileDrawing, SectionResultsMarkTheShearCentreAndTheAxes)
{
    QImage image = BlackImage(200, 200);
    Canvas canvas(image);
    TJI result;
    result.xM = 10;
    result.yM = 5;
    result.xC = -20;
    result.yC = 0;
    result.f = 0.0004L; // shown as 0
    // Scale 2 and origin (100, 100) put the centroid (10, 5) at pixel (120, 90).
    const SectionResultPixels pixels =
        DrawSectionResults(canvas, result, 2.0, OriginAtPixel(100, 100, 2.0));
    EXPECT_EQ(pixels.Centroid, QPoint(120, 90));
    // The shear centre is placed relative to the centroid: xC = -20 units is 40 pixels left of
    // 120, giving 80, and yC = 0 keeps row 90.
    EXPECT_EQ(pixels.ShearCentre, QPoint(80, 90));
    // The horizontal line through the centroid reaches 50 beyond both centres.
    EXPECT_EQ(ColourAt(image, 30, 90), CentroidLineColour);
    EXPECT_EQ(ColourAt(image, 170, 90), CentroidLineColour);
    EXPECT_EQ(ColourAt(image, 120, 40), CentroidLineColour);
    // Shear-centre cross, two pixels wide, off the line.
    EXPECT_EQ(ColourAt(image, 77, 87), ShearCentreColour);
    EXPECT_EQ(ColourAt(image, 83, 87), ShearCentreColour);
    // Principal axes at the centroid: Ju along x (15 each way), Jv across.
    EXPECT_EQ(ColourAt(image, 106, 90), PrincipalAxisColour);
    EXPECT_EQ(ColourAt(image, 134, 90), PrincipalAxisColour);
    EXPECT_EQ(ColourAt(image, 120, 82), MinorAxisColour);
    EXPECT_EQ(ColourAt(image, 120, 99), MinorAxisColour);

    // The angle is printed in radians to three decimals and in degrees to one. -0.5236 rad comes
    // out as -0.524 and -30.0°, with the minus sign taking the place of the padding blank.
    EXPECT_EQ(AngleLabelText(0.0004L, NumberLocale{}), QStringLiteral("  f = 0.000 ( 0.0°)"));
    EXPECT_EQ(AngleLabelText(-0.5236L, NumberLocale{}), QStringLiteral("  f =-0.524 (-30.0°)"));
}

TEST(ProfileDrawing, AThinWalledWallWithItsCentreLineShearCentreAndAxes)
{
    // One wall 100 long and 10 thick along x: centroid (50, 0), the shear
    // centre on it, the axis of Ju across the wall (f = -pi/2).
    QImage image = BlackImage(300, 200);
    Canvas canvas(image);
    // At 2 pixels per unit, the wall from x 0 to 100 spans pixels 50..250 on row 100. Its centroid
    // (50, 0) lands at pixel (150, 100).
    const ProfileOrigin origin = OriginAtPixel(50, 100, 2.0);
    const ProfileContent wall = MakeProfile({{"L0", {"S;0;0;-;-", "G;100;0;-;10"}}});
    const ProfileCalculation calculation = DrawThinWalledProfile(
        canvas, wall.PointTables[0], origin, 2.0, ProfileImage::Editor, NumberLocale{});
    ASSERT_TRUE(calculation.Section.Result.Valid);
    EXPECT_NEAR(static_cast<double>(calculation.Section.Result.f), -Pi / 2, 1e-12);
    EXPECT_EQ(ColourAt(image, 70, 100), CentreLineColour) << "the centre line, 3 pixels wide";
    EXPECT_EQ(ColourAt(image, 70, 101), CentreLineColour);
    // Half the thickness, 5 units, is 10 pixels, so the outline runs on rows 90 and 110.
    EXPECT_EQ(ColourAt(image, 70, 90), EditorWallColour) << "the wall's outline, t/2 away";
    EXPECT_EQ(ColourAt(image, 70, 110), EditorWallColour);
    // Centroid and shear centre at (150, 100).
    EXPECT_EQ(ColourAt(image, 147, 97), ShearCentreColour);
    EXPECT_EQ(ColourAt(image, 153, 97), ShearCentreColour);
    // With f = -pi/2 the axis of Ju turns vertical and crosses the wall: 12 pixels up and down at
    // column 150.
    EXPECT_EQ(ColourAt(image, 150, 88), PrincipalAxisColour) << "Ju across the wall";
    EXPECT_EQ(ColourAt(image, 150, 112), PrincipalAxisColour);
    EXPECT_EQ(ColourAt(image, 142, 100), MinorAxisColour) << "Jv along it";
    EXPECT_EQ(ColourAt(image, 150, 70), CentroidLineColour);
    // DrawThinWalledProfile also draws the image's own axes through the origin column 50.
    EXPECT_EQ(ColourAt(image, 50, 5), ProfileAxisColour) << "the image's axes";
}

TEST(ProfilePreview, FitsAProfileTextIntoTheImageWithItsPlacementMark)
{
    QImage image = BlackImage(165, 210);
    Canvas canvas(image);
    // The placement line draws a mark at (10, 20) turned by 30 degrees. The fragment is the
    // rectangle 0..60 by 0..100.
    QStringList text{"~30;10;20;0;1", "&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-",
                     "1;G;60;0;-;-",  "2;G;60;100;-;-",  "3;G;0;100;-;-",       "4;G;0;0;-;-",
                     "Fr-end",        "** Pr-end **"};
    const ProfilePreview preview = DrawProfile(canvas, text, ProfileImage::Other, {});
    ASSERT_TRUE(preview.Drawn);
    EXPECT_FALSE(preview.ThinWalled);
    // A profile with a massive fragment is drawn but not computed, so the section stays invalid.
    EXPECT_FALSE(preview.Section.Valid);
    // 60 x 100 into (165 - 40) x (210 - 40): the height decides, 1.7 pixels per unit.
    EXPECT_DOUBLE_EQ(preview.Scale, 1.7);
    const QRect bounds = BoundsOf(image, {MassiveFillColour, ContourColour});
    // 60 x 1.7 = 102 and 100 x 1.7 = 170 pixels, each plus one for the inclusive end. The drawing
    // is centred on the image's middle (82, 105).
    EXPECT_EQ(bounds.width(), 103);
    EXPECT_EQ(bounds.height(), 171);
    EXPECT_NEAR(bounds.center().x(), 82, 1);
    EXPECT_NEAR(bounds.center().y(), 105, 1);
    // The placement mark at (10, 20), turned by 30 degrees.
    const QPoint mark(preview.Origin.Px + 17, preview.Origin.Py - 34);
    EXPECT_EQ(ColourAt(image, mark), 0x00FF00u);
    // Pixel 17 right and 10 up lies on the line at 30 degrees, since 10 / 17 ≈ tan 30°.
    EXPECT_EQ(ColourAt(image, mark + QPoint(17, -10)), 0x00FF00u);
}

TEST(ProfilePreview, DrawsNothingOnTheEditorsImageOrForNoProfile)
{
    const QStringList rectangle{"&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-",
                                "1;G;60;0;-;-",    "2;G;60;100;-;-",      "Fr-end"};
    struct Case
    {
        const char *name;
        QStringList text;
        ProfileImage target;
    };
    const Case cases[] = {
        {"the editor's image", rectangle, ProfileImage::Editor},
        {"two lines", {"&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1"}, ProfileImage::Other},
        {"no width",
         {"&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-", "1;G;0;100;-;-", "Fr-end"},
         ProfileImage::Other},
        {"a text that does not read",
         {"&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;a;0;-;-", "Fr-end"},
         ProfileImage::Other},
    };
    // Each refused case must leave all 165 x 210 pixels black, so the preview paints nothing, not
    // even axes, before deciding.
    for (const Case &c : cases) {
        QImage image = BlackImage(165, 210);
        Canvas canvas(image);
        EXPECT_FALSE(DrawProfile(canvas, c.text, c.target, {}).Drawn) << c.name;
        EXPECT_EQ(CountColour(image, Black), 165 * 210) << c.name;
    }
}

TEST(ProfilePreview, AThinWalledProfileIsComputedAsWellAsDrawn)
{
    QImage image = BlackImage(165, 210);
    Canvas canvas(image);
    const QStringList channel{
        "&-HxB 100x250;3", "Fr-1-L0;0;0;0;5;5;1", "0;S;0;0;-;-", "1;G;0;200;-;6", "2;G;80;200;-;10",
        "3;O;0;-;-;0",     "4;G;80;0;-;10",       "Fr-end",      "** Pr-end **"};
    const ProfilePreview preview = DrawProfile(canvas, channel, ProfileImage::Other, {});
    ASSERT_TRUE(preview.Drawn);
    EXPECT_TRUE(preview.ThinWalled);
    ASSERT_TRUE(preview.Section.Valid);
    // Web 200 x 6 and two flanges 80 x 10.
    EXPECT_NEAR(preview.Section.S, 2800.0, 1e-9);
    EXPECT_GT(CountColour(image, OtherWallColour), 100) << "white walls";
    EXPECT_GT(CountColour(image, PrincipalAxisColour), 0) << "the axis of Ju";
    EXPECT_GT(CountColour(image, ShearCentreColour), 0) << "the shear centre";
    // A thin-walled profile is drawn as walls only, with no massive fill.
    EXPECT_EQ(CountColour(image, MassiveFillColour), 0);
}

TEST(ProfilePreview, AnArcsEndPointBelongsToTheExtents)
{
    // A quarter arc from (100, 0) around (0, 0) ends at (0, 100): the profile
    // spans 0..100 both ways, not the arc's start alone.
    QImage image = BlackImage(165, 210);
    Canvas canvas(image);
    const QStringList text{"&-HxB 100x200;3", "Fr-1-M0;0;0;0;5;5;1", "0;S;0;0;-;-",
                           "1;G;100;0;-;-",   "2;D;0;0;90;-",        "Fr-end"};
    const ProfilePreview preview = DrawProfile(canvas, text, ProfileImage::Other, {});
    ASSERT_TRUE(preview.Drawn);
    // The width gives (165 - 40) / 100 = 1.25, and the height's 170 / 100 = 1.7 is larger, so the
    // width decides.
    EXPECT_DOUBLE_EQ(preview.Scale, 1.25); // (165 - 40) / 100
    const QRect bounds = BoundsOf(image, {MassiveFillColour, ContourColour});
    // 100 units at 1.25 make 125 pixels plus the inclusive end, both ways. The height reaches 126
    // only if the arc's end point (0, 100) counts toward the extents.
    EXPECT_EQ(bounds.width(), 126);
    EXPECT_EQ(bounds.height(), 126);
}

} // namespace
