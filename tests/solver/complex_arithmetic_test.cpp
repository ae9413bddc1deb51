/*
 * Checks the complex helpers against exact expected values, and the floor that division puts under
 * a divisor's squared modulus at 1e-64. The first test runs a table of named cases, comparing both
 * parts and the sign of the imaginary part. The second builds divisors whose squared modulus falls
 * at, just below and just above that floor.
 */
#include "SolverTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A named computation with the long double parts it must give; the name labels any failure.
struct ExactCase
{
    std::string name;
    std::function<TComplex()> compute;
    long double re;
    long double im;
};

// Every case is exact: the operations are single roundings of extended values.
TEST(ComplexArithmetic, ExactResults)
{
    // |b|^2 = 25, so quotients are fractions over 25: (1+2i)(3-4i)/25 = (11+2i)/25.
    const TComplex a = MakeComplex(1, 2);
    const TComplex b = MakeComplex(3, 4);
    const std::vector<ExactCase> cases = {
        {"make", [] { return MakeComplex(1.5, -2.0); }, 1.5L, -2.0L},
        {"scale", [&] { return ScaleComplex(-2.0, a); }, -2.0L, -4.0L},
        {"add", [&] { return AddComplex(a, b); }, 4.0L, 6.0L},
        {"subtract", [&] { return SubtractComplex(a, b); }, -2.0L, -2.0L},
        {"multiply", [&] { return MultiplyComplex(a, b); }, -5.0L, 10.0L},
        {"divide", [&] { return DivideComplex(a, b); }, 11.0L / 25.0L, 2.0L / 25.0L},
        {"divide real", [&] { return DivideRealByComplex(2.0, b); }, 6.0L / 25.0L, -8.0L / 25.0L},
        {"divide by zero", [] { return DivideComplex(MakeComplex(1, 0), MakeComplex(0, 0)); }, 0.0L,
         0.0L},
        {"real by zero", [] { return DivideRealByComplex(1, MakeComplex(0, 0)); }, 0.0L, -0.0L},
        // The floor acts on the squared modulus: 1e-40 / 1e-64, not 1 / 1e-40.
        {"real by tiny", [] { return DivideRealByComplex(1, MakeComplex(1e-40, 0)); },
         static_cast<long double>(1e-40) / static_cast<long double>(1e-64), -0.0L},
    };
    for (const ExactCase &c : cases) {
        const TComplex z = c.compute();
        EXPECT_EQ(z.Re, c.re) << c.name;
        EXPECT_EQ(z.Im, c.im) << c.name;
        // EXPECT_EQ counts -0 and +0 as equal, so the sign of a zero imaginary part, as in "real
        // by zero", is checked on its own.
        EXPECT_EQ(std::signbit(z.Im), std::signbit(c.im)) << c.name;
    }
    EXPECT_EQ(GetComplexModulus(b), 5.0);
    // 1e-40 / 1e-64 is about 1e24, checked here in doubles.
    EXPECT_NEAR(static_cast<double>(DivideRealByComplex(1, MakeComplex(1e-40, 0)).Re), 1e24, 1e9);
}

// A divisor whose squared modulus rounds to exactly 1e-64 divides by it; one just
// below is raised to 1e-64; one just above is used as it is.
TEST(ComplexArithmetic, DivisorFloorBoundary)
{
    const long double atFloor = std::sqrt(static_cast<long double>(1e-64));
    ASSERT_EQ(static_cast<double>(atFloor * atFloor), 1e-64);
    // A factor of 1 ± 2^-30 moves the square by about 2^-29 relative, enough to leave the double
    // rounding of 1e-64.
    const long double below = atFloor * (1.0L - 0x1p-30L);
    const long double above = atFloor * (1.0L + 0x1p-30L);
    ASSERT_LT(static_cast<double>(below * below), 1e-64);
    ASSERT_GT(static_cast<double>(above * above), 1e-64);

    struct Case
    {
        long double re;
        long double divisor;
    };
    // The divisor expected: the floor for the first two, the actual squared modulus in double for
    // the third.
    const Case cases[] = {
        {atFloor, static_cast<long double>(1e-64)},
        {below, static_cast<long double>(1e-64)},
        {above, static_cast<long double>(static_cast<double>(above * above))},
    };
    for (const Case &c : cases) {
        TComplex z;
        z.Re = c.re;
        EXPECT_EQ(DivideRealByComplex(1, z).Re, c.re / c.divisor);
        EXPECT_EQ(DivideComplex(MakeComplex(1, 0), z).Re, c.re / c.divisor);
    }
}

} // namespace
