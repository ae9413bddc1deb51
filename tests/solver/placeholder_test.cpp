/*
 * Checks that the solver types compile and that a default TComplex has a zero real part.
 */
#include "SolverTypes.h"
#include <gtest/gtest.h>
TEST(Skeleton, Builds) { EXPECT_EQ(TComplex{}.Re, 0.0L); }
