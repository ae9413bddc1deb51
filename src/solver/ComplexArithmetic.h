// Extended-precision complex numbers and their seven operations. Defined inline:
// the sweep spends its time in them, and inlining keeps the 80-bit values in
// registers without changing a single rounding.
#pragma once

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the solver needs the 80-bit extended format (64-bit significand)");

// A complex amplitude; a plain pair so that the divisor floor and the two
// roundings to double stay exactly as the solver needs them.
struct TComplex
{
    long double Re = 0.0L;
    long double Im = 0.0L;
};

namespace complex_detail {

// Squared modulus of a divisor, rounded to double and raised to a floor so that a
// vanishing pivot gives vanishing quotients instead of an arithmetic fault.
inline double FlooredSquaredModulus(TComplex z)
{
    double d = static_cast<double>(z.Re * z.Re + z.Im * z.Im);
    if (static_cast<long double>(d) < 1e-64L) d = 1e-64;
    return d;
}

} // namespace complex_detail

inline TComplex MakeComplex(double re, double im)
{
    return TComplex{re, im};
}

inline TComplex ScaleComplex(double x, TComplex z)
{
    const long double w = x;
    return TComplex{w * z.Re, w * z.Im};
}

inline TComplex DivideRealByComplex(double x, TComplex z)
{
    const long double d = complex_detail::FlooredSquaredModulus(z);
    const long double w = x;
    return TComplex{(w * z.Re) / d, ((-w) * z.Im) / d};
}

inline double GetComplexModulus(TComplex z)
{
    return static_cast<double>(std::sqrt(z.Re * z.Re + z.Im * z.Im));
}

inline TComplex AddComplex(TComplex a, TComplex b)
{
    return TComplex{b.Re + a.Re, b.Im + a.Im};
}

inline TComplex MultiplyComplex(TComplex a, TComplex b)
{
    return TComplex{b.Re * a.Re - b.Im * a.Im, b.Im * a.Re + b.Re * a.Im};
}

inline TComplex DivideComplex(TComplex a, TComplex b)
{
    const long double d = complex_detail::FlooredSquaredModulus(b);
    return TComplex{(b.Re * a.Re + b.Im * a.Im) / d, (b.Re * a.Im - b.Im * a.Re) / d};
}

// a - b; the same value as adding the negated b, used by the eliminations.
inline TComplex SubtractComplex(TComplex a, TComplex b)
{
    return TComplex{a.Re - b.Re, a.Im - b.Im};
}
