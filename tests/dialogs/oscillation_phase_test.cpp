// The player's phase steps without its window: stepping forward and back
// around the period, and the play of the rest of a period.
#include "OscillationPhase.h"
#include "support/PhaseRecorder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

TEST(OscillationPhase, StepsWrapAroundThePeriod)
{
    struct Case
    {
        int step, direction, expected;
    };
    for (const Case c : {Case{24, +1, 1}, Case{0, -1, 23}, Case{5, +1, 6}, Case{5, -1, 4},
                         Case{23, +1, 24}, Case{1, -1, 0}, Case{24, -1, 23}})
        EXPECT_EQ(SteppedPhase(c.step, c.direction), c.expected) << c.step << " " << c.direction;
}

// A step draws the scheme with the load symbols scaled by cos of the phase,
// then the diagrams at that instant, then repaints.
TEST(OscillationPhase, AStepDrawsSchemeAndDiagramsAtItsPhase)
{
    PhaseRecorder host;
    DrawPhase(host, 4);
    ASSERT_EQ(host.Draws(), 1);
    EXPECT_NEAR(host.Factors[0], 0.5, 1e-15);
    EXPECT_NEAR(host.Phases[0], std::numbers::pi / 3, 1e-15);
    EXPECT_TRUE(host.Animated[0]);
    EXPECT_EQ(host.Repaints, 1);
}

// Play from 0, as the window starts it: step 0 at once, then one step per
// tick up to 24, 25 drawings; the tick after 24 draws nothing and ends the
// play at 0.
TEST(OscillationPhase, PlayFromZeroDrawsTheWholePeriodAndEndsAtZero)
{
    PhaseRecorder host;
    int step = 0;
    DrawPhase(host, step);
    int ticks = 0;
    while (PlayTick(host, step)) {
        ++ticks;
        ASSERT_LE(ticks, 24);
        EXPECT_EQ(step, ticks);
    }
    EXPECT_EQ(ticks, 24);
    EXPECT_EQ(step, 0);
    ASSERT_EQ(host.Draws(), 25);
    for (int s = 0; s <= 24; ++s) {
        EXPECT_NEAR(host.Factors[static_cast<size_t>(s)], std::cos(s * std::numbers::pi / 12),
                    1e-15)
            << s;
        EXPECT_NEAR(host.Phases[static_cast<size_t>(s)], s * std::numbers::pi / 12, 1e-14) << s;
    }
    EXPECT_EQ(host.Factors[0], 1.0);
    EXPECT_NEAR(host.Factors[6], 0.0, 1e-15);
    EXPECT_EQ(host.Factors[12], -1.0);
    EXPECT_EQ(host.Repaints, 25);
}

TEST(OscillationPhase, AtTheEndOfThePeriodATickOnlyResets)
{
    PhaseRecorder host;
    int step = 24;
    EXPECT_FALSE(PlayTick(host, step));
    EXPECT_EQ(step, 0);
    EXPECT_EQ(host.Draws(), 0);
}

} // namespace
