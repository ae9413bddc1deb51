// A click on the scheme finds the nearest hit-test pixel of a joint within
// four pixels, and its colour decides which joint commands are offered.
#include "Canvas.h"
#include "JointMarks.h"
#include "SchemeColours.h"
#include "support/SchemeTestKit.h"

#include <gtest/gtest.h>

namespace {

TEST(JointHitTest, AClickFindsAMarkWithinFourPixels)
{
    QImage image = BlackImage(400, 300);
    Canvas canvas(image);
    canvas.setPixel(200, 150, JointCandidateColour);
    // Other colours are not marks: the member line and a circle's fill.
    canvas.setPixel(198, 150, White);
    canvas.setPixel(197, 150, JointCircleFillColour);

    const struct
    {
        QPoint Click;
        bool Found;
    } cases[]{{{196, 150}, true},  {{195, 150}, false}, {{204, 154}, true}, {{200, 146}, true},
              {{200, 145}, false}, {{205, 150}, false}, {{200, 150}, true}};
    for (const auto &c : cases) {
        const std::optional<MarkerHit> hit = FindMarkerPixel(canvas, c.Click.x(), c.Click.y());
        ASSERT_EQ(hit.has_value(), c.Found) << c.Click.x() << "," << c.Click.y();
        if (hit) {
            EXPECT_EQ(hit->Pixel, QPoint(200, 150));
            EXPECT_EQ(hit->Colour, JointCandidateColour);
        }
    }

    // Columns from the left, each from the top: the left one of two marks wins.
    canvas.setPixel(202, 147, JointMarkColour);
    EXPECT_EQ(FindMarkerPixel(canvas, 201, 150)->Pixel, QPoint(200, 150));
    canvas.setPixel(200, 147, JointCircleCentreColour);
    EXPECT_EQ(FindMarkerPixel(canvas, 201, 150)->Pixel, QPoint(200, 147));

    // At the image's edge the search reads nothing beyond it.
    canvas.setPixel(0, 0, JointMarkColour);
    EXPECT_EQ(FindMarkerPixel(canvas, -3, -3)->Pixel, QPoint(0, 0));
    EXPECT_FALSE(FindMarkerPixel(canvas, -5, 0).has_value());
    EXPECT_FALSE(FindMarkerPixel(canvas, 10000, -10000).has_value());
}

TEST(JointHitTest, TheColourChoosesTheCommands)
{
    const struct
    {
        uint32_t Colour;
        bool Create, Edit, Delete, Correct;
    } cases[]{{JointCandidateColour, true, false, false, false},
              {JointMarkColour, false, true, true, false},
              {JointCircleCentreColour, false, false, true, true},
              {JointCircleFillColour, false, false, false, false},
              {White, false, false, false, false}};
    for (const auto &c : cases) {
        const JointMenuChoice items = JointMenuItems(c.Colour);
        EXPECT_EQ(items.Create, c.Create) << std::hex << c.Colour;
        EXPECT_EQ(items.Edit, c.Edit) << std::hex << c.Colour;
        EXPECT_EQ(items.Delete, c.Delete) << std::hex << c.Colour;
        EXPECT_EQ(items.Correct, c.Correct) << std::hex << c.Colour;
    }
}

} // namespace
