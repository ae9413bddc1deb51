// The size a dialog larger than the screen scrolls in, and where a window
// goes so that its frame lies on the screen.
#include "ScreenFit.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, AScrollingDialogTakesTheRoomLessTheBarsItNeedsNot)
{
    struct Case
    {
        const char *what;
        QSize designed;
        QSize expected;
    };
    // With room 800 x 500 and a 15-pixel bar, a 560 x 586 design is too high, so its height
    // becomes 500 and its width 560 + 15 = 575. At 790 wide, 790 + 15 = 805 overflows, so the
    // width is clamped to 800.
    const QSize room(800, 500);
    const int bar = 15;
    // When only the width overflows, 1042 x 400 becomes 800 x (400 + 15) = 800 x 415.
    const Case cases[] = {
        {"too wide and too high", {1042, 586}, {800, 500}},
        {"too high only: its width and the vertical bar", {560, 586}, {575, 500}},
        {"too high, the bar would not fit beside it", {790, 586}, {800, 500}},
        {"too wide only: its height and the horizontal bar", {1042, 400}, {800, 415}},
        {"fits", {600, 400}, {600, 400}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScrolledSize(c.designed, room, bar), c.expected) << c.what;
}

TEST(ScreenFit, TheFrameIsMovedWithinTheArea)
{
    struct Case
    {
        const char *what;
        QRect frame;
        QRect area;
        QPoint expected;
    };
    // A 300 x 200 frame at (760, 460) in an 800 x 500 area moves to (800 - 300, 500 - 200) = (500,
    // 300). A frame larger than the area goes to the area's top left.
    const Case cases[] = {
        {"within stays", {5, 5, 700, 400}, {0, 0, 800, 500}, {5, 5}},
        {"beyond the bottom right", {760, 460, 300, 200}, {0, 0, 800, 500}, {500, 300}},
        {"above the top", {100, -30, 300, 200}, {0, 0, 800, 500}, {100, 0}},
        {"a panel at the left and top", {0, 0, 300, 200}, {60, 30, 740, 470}, {60, 30}},
        {"larger than the area: its top left", {40, 40, 900, 600}, {0, 0, 800, 500}, {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlacedWithin(c.frame, c.area), c.expected) << c.what;
}

} // namespace
