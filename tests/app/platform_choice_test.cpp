/*
 * Checks NeedsOffscreenPlatform against a table of six environments, where only the one with all
 * three values empty expects the offscreen platform.
 */
#include "PlatformChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformChoice, OffscreenOnlyWithoutDisplayAndWithoutAChosenPlatform)
{
    struct Case
    {
        PlatformEnvironment environment;
        bool offscreen;
    };
    // Any non-empty value keeps the answer false, even an already chosen "offscreen".
    const Case cases[] = {
        {{"", "", ""}, true},     {{"", ":0", ""}, false},        {{"", "", "wayland-0"}, false},
        {{"xcb", "", ""}, false}, {{"offscreen", "", ""}, false}, {{"", ":99", "wayland-0"}, false},
    };
    // The three values are printed joined by bars to tell a failing case apart.
    for (const Case &c : cases)
        EXPECT_EQ(NeedsOffscreenPlatform(c.environment), c.offscreen)
            << c.environment.QtPlatform.toStdString() << "|" << c.environment.Display.toStdString()
            << "|" << c.environment.WaylandDisplay.toStdString();
}

} // namespace
