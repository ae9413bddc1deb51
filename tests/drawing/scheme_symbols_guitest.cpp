// The symbols of the scheme, each drawn alone on a black image and checked
// at the pixels its point list puts it.
#include "ClearScheme.h"
#include "LoadSymbols.h"
#include "MassSymbols.h"
#include "SchemeColours.h"
#include "SupportSymbols.h"
#include "support/SchemeTestKit.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr uint32_t Accent = HighlightedAccentColour;
constexpr int X = 200;
constexpr int Y = 200;

class SchemeSymbols : public ::testing::Test
{
protected:
    QImage image = BlackImage(400, 400);
    Canvas canvas{image};
    SchemeView view;

    uint32_t At(int x, int y) const { return ColourAt(image, x, y); }
    uint32_t Quantity(int q) const { return view.QuantityColours[static_cast<size_t>(q - 1)]; }
};

TEST(ClearSchemeLegend, BlackWithTheAxisTriadsInTheCorner)
{
    QImage image = BlackImage(300, 200);
    image.fill(Qt::white);
    Canvas canvas(image);
    ClearScheme(canvas);

    // The strokes of both triads.
    for (const QPoint p : {QPoint(22, 15), QPoint(47, 15), QPoint(22, 30), QPoint(15, 22),
                           QPoint(55, 15), QPoint(80, 2), QPoint(73, 22), QPoint(35, 15)})
        EXPECT_EQ(ColourAt(image, p), LegendColour) << p.x() << "," << p.y();
    // Their letters, in the legend's colour too.
    EXPECT_TRUE(ColoursIn(image, QRect(41, 1, 30, 12)).count(LegendColour));
    EXPECT_TRUE(ColoursIn(image, QRect(5, 18, 8, 12)).count(LegendColour));
    // Nothing but the legend on black; the whole image is cleared.
    EXPECT_EQ(ColoursIn(image, image.rect()), (std::set<uint32_t>{Black, LegendColour}));
    EXPECT_EQ(ColourAt(image, 299, 199), Black);
}

// At angle 0 the foot points left at the bottom of the post; at angle pi it
// is still at the bottom, pointing right, and the axis strokes keep up.
TEST_F(SchemeSymbols, ClampedSupportKeepsItsFootAtTheLowerEnd)
{
    DrawSupportSymbolA(canvas, view, X, Y, 3, false, 0.0);
    EXPECT_EQ(At(X, Y - 25), White);      // post
    EXPECT_EQ(At(X - 10, Y + 30), White); // foot, left
    EXPECT_EQ(At(X - 5, Y + 35), Accent); // first hatch
    EXPECT_EQ(At(X - 20, Y + 40), White); // second hatch
    EXPECT_EQ(At(X, Y + 60), SchemeGrey); // axis stroke below the post
    EXPECT_EQ(At(X + 20, Y), SchemeGrey); // axis along the member
    EXPECT_EQ(At(X + 10, Y + 30), Black);

    image.fill(Qt::black);
    DrawSupportSymbolA(canvas, view, X, Y, 3, false, Pi);
    EXPECT_EQ(At(X, Y - 25), White);
    EXPECT_EQ(At(X + 10, Y + 30), White); // foot, right
    EXPECT_EQ(At(X + 5, Y + 35), Accent);
    EXPECT_EQ(At(X + 20, Y + 40), White);
    EXPECT_EQ(At(X, Y + 60), SchemeGrey);
    EXPECT_EQ(At(X - 20, Y), SchemeGrey); // the member axis turns with the member
    EXPECT_EQ(At(X - 10, Y + 30), Black);
}

// The excitation mark spans the same 25 pixels below the hatch at both angles.
TEST_F(SchemeSymbols, ExcitedClampedSupportShowsItsMarkBelowTheHatch)
{
    for (double angle : {0.0, Pi}) {
        image.fill(Qt::black);
        DrawSupportSymbolA(canvas, view, X, Y, 3, true, angle);
        const std::vector<QPoint> mark = PixelsOf(image, ExcitationColour);
        ASSERT_FALSE(mark.empty()) << angle;
        for (const QPoint &p : mark) {
            EXPECT_GE(p.y(), Y + 44) << angle;
            EXPECT_LE(p.y(), Y + 71) << angle;
        }
    }
}

TEST_F(SchemeSymbols, PinnedSupportTurnsWithTheElement)
{
    DrawSupportSymbolB(canvas, view, X, Y, 1, false, 0.0);
    EXPECT_EQ(At(X, Y + 18), White);      // base of the triangle below the node
    EXPECT_EQ(At(X - 5, Y + 10), White);  // its left side
    EXPECT_EQ(At(X - 6, Y + 21), Accent); // hatch
    EXPECT_EQ(At(X, Y + 24), White);
    EXPECT_EQ(At(X, Y + 40), SchemeGrey);
    EXPECT_TRUE(PixelsOf(image, ExcitationColour).empty());

    // Upside down at pi.
    image.fill(Qt::black);
    DrawSupportSymbolB(canvas, view, X, Y, 1, true, Pi);
    EXPECT_EQ(At(X, Y - 18), White);
    EXPECT_EQ(At(X, Y + 18), Black);
    EXPECT_EQ(At(X, Y - 40), SchemeGrey);
    EXPECT_FALSE(PixelsOf(image, ExcitationColour).empty());
}

TEST_F(SchemeSymbols, HingedSupportHasAFilledHingeOnARod)
{
    DrawSupportSymbolC(canvas, view, X, Y, 1, false, 0.0);
    // The hinge circle around (0, 3), filled in the accent colour.
    EXPECT_EQ(At(X, Y + 3), Accent);
    EXPECT_EQ(At(X + 1, Y + 3), Accent);
    EXPECT_EQ(At(X, Y + 12), White); // rod
    EXPECT_EQ(At(X - 5, Y + 18), White);
    EXPECT_EQ(At(X - 6, Y + 21), Accent);

    // A dimmed member draws its hinge grey.
    image.fill(Qt::black);
    view.SetMemberColours(false);
    DrawSupportSymbolC(canvas, view, X, Y, 1, false, Pi / 2);
    EXPECT_EQ(At(X + 3, Y), DimmedColour);
    EXPECT_EQ(ColoursIn(image, image.rect()), (std::set<uint32_t>{Black, DimmedColour}));
}

TEST_F(SchemeSymbols, MassBoxesAreFilled)
{
    DrawSprungMassSymbol(canvas, X, Y, 0.0);
    EXPECT_EQ(At(X, Y - 23), MassFillColour); // box centre
    EXPECT_EQ(At(X + 6, Y - 23), White);      // box side
    EXPECT_EQ(At(X, Y - 3), White);           // spring
    EXPECT_EQ(At(X, Y + 3), Black);
    // The fill stays inside the box: 11 by 11 pixels.
    EXPECT_EQ(CountColour(image, MassFillColour), 121);

    image.fill(Qt::black);
    DrawAddedMassSymbol(canvas, X, Y, Pi / 2);
    // Turned a quarter: the box lies to the left of the node.
    EXPECT_EQ(At(X - 17, Y), MassFillColour);
    EXPECT_EQ(At(X - 5, Y), White);
    EXPECT_EQ(CountColour(image, MassFillColour), 121);
}

TEST_F(SchemeSymbols, FoundationMarkIsAShortStrokeBesideTheNode)
{
    DrawFoundationMark(canvas, X, Y, 0.0);
    EXPECT_EQ(At(X, Y + 4), FoundationColour);
    EXPECT_EQ(At(X, Y + 9), Black);
    EXPECT_EQ(At(X, Y - 4), Black);
}

// The largest intensity gets 60 pixels; half of it 30.
TEST_F(SchemeSymbols, DistributedLoadStrokesScaleWithTheLargestIntensity)
{
    DrawDistributedLoad(canvas, X, Y, {0, 2.0, 0, 0, 0, 0}, true, 0.0, 2.0, 1.0);
    EXPECT_EQ(At(X, Y - 59), NormalLoadColour);
    EXPECT_EQ(At(X, Y - 61), Black);
    EXPECT_EQ(At(X - 2, Y - 10), NormalLoadColour); // arrowhead at the member
    image.fill(Qt::black);
    DrawDistributedLoad(canvas, X, Y, {0, -1.0, 0, 0, 0, 0}, true, 0.0, 2.0, 1.0);
    EXPECT_EQ(At(X, Y + 29), NormalLoadColour);
    EXPECT_EQ(At(X, Y + 32), Black);

    // The axial component stands across the element in light grey (left of
    // a member that points up), and the third slants up to the right at 30
    // degrees whatever the element's angle.
    image.fill(Qt::black);
    DrawDistributedLoad(canvas, X, Y, {2.0, 0, 2.0, 0, 0, 0}, true, Pi / 2, 2.0, 1.0);
    EXPECT_EQ(At(X - 40, Y), AxialLoadColour);
    EXPECT_EQ(At(X + 52, Y - 30), ObliqueLoadColour);
    EXPECT_EQ(At(X + 28, Y - 17), ObliqueLoadColour);
}

TEST_F(SchemeSymbols, DistributedLoadsThatDrawNothing)
{
    const QImage empty = image;
    // Components 4 and 5, a stroke below one pixel, no largest intensity.
    DrawDistributedLoad(canvas, X, Y, {0, 0, 0, 5.0, 5.0, 0}, true, 0.0, 5.0, 1.0);
    DrawDistributedLoad(canvas, X, Y, {0, 0.008, 0, 0, 0, 0}, true, 0.0, 1.0, 1.0);
    DrawDistributedLoad(canvas, X, Y, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, true, 0.0, 0.0, 1.0);
    EXPECT_EQ(image, empty);

    // The static view draws them grey.
    DrawDistributedLoad(canvas, X, Y, {0, 2.0, 0, 0, 0, 0}, false, 0.0, 2.0, 1.0);
    EXPECT_EQ(ColoursIn(image, image.rect()), (std::set<uint32_t>{Black, SchemeGrey}));
}

TEST_F(SchemeSymbols, ForceArrowAndMomentArrowFromItsTip)
{
    DrawForceArrow(canvas, view, X, Y, 0, true, 0.0, 10.0, 5.0, 1.0);
    EXPECT_EQ(At(X + 20, Y), Quantity(12));     // Nk along the element
    EXPECT_EQ(At(X + 60, Y), Quantity(10));     // Mk from the force's tip at 40
    EXPECT_EQ(At(X + 55, Y - 5), Quantity(10)); // the moment's tick
    EXPECT_EQ(At(X - 20, Y), Black);

    // A negative force points the other way; the static view is grey.
    image.fill(Qt::black);
    DrawForceArrow(canvas, view, X, Y, 1, false, 0.0, -10.0, 0.0, 1.0);
    EXPECT_EQ(At(X, Y - 20), SchemeGrey);
    EXPECT_EQ(At(X, Y + 20), Black);
}

// At a phase of 90 degrees arrows shrink to their heads, or to a dot.
TEST_F(SchemeSymbols, ForceArrowsAtFactorZero)
{
    DrawForceArrow(canvas, view, X, Y, 0, true, 0.0, 10.0, 0.0, 0.0);
    EXPECT_EQ(At(X, Y - 4), Quantity(12));
    EXPECT_EQ(At(X, Y + 4), Quantity(12));
    EXPECT_EQ(At(X + 5, Y), Black);

    image.fill(Qt::black);
    DrawForceArrow(canvas, view, X, Y, 2, true, 0.0, 10.0, 0.0, 0.0);
    for (const QPoint &p : PixelsOf(image, Quantity(8))) {
        EXPECT_LE(std::abs(p.x() - X), 2);
        EXPECT_LE(std::abs(p.y() - Y), 2);
    }
    EXPECT_FALSE(PixelsOf(image, Quantity(8)).empty());
}

} // namespace
