/*
 * Tests FitWindowToScreen: the wanted rectangle, the window's minimum size and the screen's
 * available area go in, and the rectangle it places the window in comes out.
 */
#include "WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, TheWindowOpensWithinTheScreen)
{
    struct Case
    {
        const char *what;
        QRect wanted;
        QSize minimum;
        QRect available;
        QRect placed;
    };
    // At 1350 wide, x 5 plus 1346 would end at 1351, so x moves back to 4. A screen smaller than
    // the minimum still gets 791 x 459. An empty available area leaves the wanted rectangle as it
    // is.
    const Case cases[] = {
        {"fits", {5, 5, 1346, 656}, {791, 459}, {0, 0, 1600, 1000}, {5, 5, 1346, 656}},
        {"too wide and high", {5, 5, 1346, 656}, {791, 459}, {0, 0, 800, 500}, {0, 0, 800, 500}},
        {"moved back inside", {5, 5, 1346, 656}, {791, 459}, {0, 0, 1350, 700}, {4, 5, 1346, 656}},
        {"a panel at the left and top",
         {5, 5, 1346, 656},
         {791, 459},
         {60, 30, 1540, 970},
         {60, 30, 1346, 656}},
        {"never below the minimum",
         {5, 5, 1346, 656},
         {791, 459},
         {0, 0, 683, 384},
         {0, 0, 791, 459}},
        {"no screen", {5, 5, 1346, 656}, {791, 459}, {}, {5, 5, 1346, 656}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitWindowToScreen(c.wanted, c.minimum, c.available), c.placed) << c.what;
}

} // namespace
