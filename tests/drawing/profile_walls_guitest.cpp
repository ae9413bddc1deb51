// The walls of thin-walled profiles and the pictures of the thin-walled
// standard shapes, pixel by pixel.
#include "NumberLocale.h"
#include "ProfileOutline.h"
#include "ProfileWalls.h"
#include "SectionOutlineDrawing.h"
#include "ThinWalledProfile.h"
#include "support/SchemeTestKit.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t Grey = 0x808080;

f_VS WallAndGapAndArc()
{
    return {{"0", "S", "0", "0", "-", "-"},
            {"1", "G", "100", "0", "-", "10"},
            {"2", "G", "100", "40", "-", "0"},
            {"3", "D", "100", "80", "90", "4"}};
}

QImage Walls(const f_VS &table, ProfileImage target)
{
    QImage image = BlackImage(300, 200);
    Canvas canvas(image);
    const ProfileCalculation calculation = ComputeProfileProperties(table, NumberLocale{});
    DrawThinWalledWalls(canvas, calculation.Walk, {1.0, 20, 150}, target);
    EXPECT_EQ(canvas.pen().width, 1);
    EXPECT_EQ(canvas.pen().style, PenStyle::Solid);
    return image;
}

} // namespace

// On the editor's image: grey wall outlines with yellow centre lines, a
// dotted grey gap, the arc's radial ticks in their own colour. On another
// image everything is white and gaps are not drawn.
TEST(ProfileWalls, ColoursOnTheEditorAndOnOtherImages)
{
    const QImage editor = Walls(WallAndGapAndArc(), ProfileImage::Editor);
    EXPECT_EQ(
        ColoursIn(editor, editor.rect()),
        (std::set<uint32_t>{Black, EditorWallColour, CentreLineColour, Grey, EditorArcTickColour}));
    const QImage other = Walls(WallAndGapAndArc(), ProfileImage::Other);
    EXPECT_EQ(ColoursIn(other, other.rect()), (std::set<uint32_t>{Black, White}));
    EXPECT_EQ(CountColour(other, Grey), 0);
}

// The wall from (0, 0) to (100, 0), 10 thick, at the origin (20, 150): its
// outline 5 pixels above and below the centre line, y growing downwards.
TEST(ProfileWalls, WallOutlineAroundItsCentreLine)
{
    f_VS table = WallAndGapAndArc();
    table.resize(2);
    const QImage editor = Walls(table, ProfileImage::Editor);
    for (int x : {25, 70, 115}) {
        EXPECT_EQ(ColourAt(editor, x, 145), EditorWallColour) << x;
        EXPECT_EQ(ColourAt(editor, x, 155), EditorWallColour) << x;
        EXPECT_EQ(ColourAt(editor, x, 150), CentreLineColour) << x;
        EXPECT_EQ(ColourAt(editor, x, 147), Black) << x;
    }
    EXPECT_EQ(ColourAt(editor, 20, 152), EditorWallColour);
    EXPECT_EQ(ColourAt(editor, 120, 148), EditorWallColour);
    EXPECT_EQ(ColourAt(editor, 125, 150), Black);
}

// The channel of h1 200 at 0.5 pixels per mm in an image 165 x 210: walls in
// white, the axes in lime through the centroid, the shear centre's cross 11
// pixels from the left edge (it lies beyond the web), the web's middle
// half-way down.
TEST(SectionOutlineDrawing, ChannelPicture)
{
    QImage image(165, 210, QImage::Format_RGB32);
    image.fill(Qt::red);
    Canvas canvas(image);
    std::vector<double> values(24, 0.0);
    values[1] = 13;
    const double d[] = {200, 6, 0, 0, 50, 10, 0, 0, 50, 10};
    std::copy(std::begin(d), std::end(d), values.begin() + 2);
    const SectionCalculation calculation =
        DrawSectionProperties(canvas, SectionDimensions::Start, values, 0, 0, 0.5);
    ASSERT_TRUE(calculation.Result.Valid);
    EXPECT_EQ(ColoursIn(image, image.rect()),
              (std::set<uint32_t>{Black, White, PrincipalAxisColour, ShearCentreColour}));
    // The shear centre 19.5 mm behind the web: origin x = |rnd(0.5 * -19.5)|
    // + 11 = 21, y = 105; the web's outline runs 1.5 pixels either side of
    // x = 21.
    EXPECT_EQ(ColourAt(image, 19, 80), White);
    EXPECT_EQ(ColourAt(image, 23, 80), White);
    EXPECT_EQ(ColourAt(image, 21, 80), Black);
    // Centroid at xM 12.73 mm: pixel 21 + 6 = 27; the axis of Ju is horizontal.
    EXPECT_EQ(ColourAt(image, 27 + 20, 105), PrincipalAxisColour);
    EXPECT_EQ(ColourAt(image, 27, 105 - 8), PrincipalAxisColour);
    // The shear centre at pixel 21 - 10 = 11, its cross 3 pixels about it.
    EXPECT_EQ(ColourAt(image, 11, 105), ShearCentreColour);
    EXPECT_EQ(ColourAt(image, 8, 102), ShearCentreColour);
    EXPECT_EQ(ColourAt(image, 14, 102), ShearCentreColour);
}

// The angle's shear centre, at the corner of its legs, is marked by an aqua
// cross; a solid shape and a refused one draw nothing.
TEST(SectionOutlineDrawing, ShearCentreCrossAndNothingForOtherShapes)
{
    QImage image = BlackImage(165, 210);
    Canvas canvas(image);
    std::vector<double> values(24, 0.0);
    values[1] = 21;
    values[2] = 100, values[3] = 10, values[10] = 50, values[11] = 10;
    DrawSectionProperties(canvas, SectionDimensions::Start, values, 0, 0, 1.0);
    // Origin (16, 105); the corner of the legs' centre lines at (0, -45) mm.
    EXPECT_EQ(ColourAt(image, 16 - 3, 105 + 45 - 3), ShearCentreColour);
    EXPECT_GT(CountColour(image, ShearCentreColour), 10);

    for (double code : {1.0, 9.0}) {
        QImage untouched = BlackImage(165, 210);
        Canvas other(untouched);
        std::vector<double> shape(24, 0.0);
        shape[1] = code;
        shape[2] = 100, shape[4] = 120, shape[5] = 5;
        DrawSectionProperties(other, SectionDimensions::Start, shape, 0, 0, 1.0);
        EXPECT_EQ(ColoursIn(untouched, untouched.rect()), std::set<uint32_t>{Black}) << code;
    }
}
