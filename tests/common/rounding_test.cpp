/*
 * Tests RoundHalfEven, which sends exact ties to the even neighbour and rounds everything else to
 * the nearest whole number. It also tests RoundToInt, which rounds the same way, so 0.5 gives 0
 * and -2.5 gives -2, and throws std::range_error for NaN or any result outside int.
 */
#include "Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    struct Case
    {
        double value;
        double rounded;
    };
    const Case cases[] = {
        {0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},       {3.5, 4.0},    {-0.5, -0.0}, {-1.5, -2.0},
        {-2.5, -2.0}, {2.499, 2.0}, {2.5000001, 3.0}, {-2.51, -3.0}, {7.0, 7.0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(RoundToInt, RoundsAndRefusesWhatNoIntegerHolds)
{
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(3.4), 3);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(RoundToInt(2147483647.4), 2147483647);
    // 2147483648.0 is one past the largest int, so even an exact value just over the limit is
    // refused.
    EXPECT_THROW(RoundToInt(2147483648.0), std::range_error);
    EXPECT_THROW(RoundToInt(-1e12), std::range_error);
    EXPECT_THROW(RoundToInt(std::numeric_limits<double>::quiet_NaN()), std::range_error);
}
