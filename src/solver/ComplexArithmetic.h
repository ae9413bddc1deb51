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

inline bool IsZeroValue(const TComplex &z)
{
    return z.Re == 0 && z.Im == 0;
}

// x - x is 0 for every finite x and NaN for an infinity or a NaN: cheaper than
// a classification of the 80-bit value.
inline bool IsFiniteValue(const TComplex &z)
{
    return z.Re - z.Re == 0 && z.Im - z.Im == 0;
}

// A complex amplitude whose imaginary part is zero (a static or undamped
// calculation): the complex operations on the real part alone, in the same
// order and with the same roundings. For finite values every result is the
// real part of the complex result, whose imaginary part is a zero; only the
// sign of a zero may differ, which no printed number shows.
struct TReal
{
    long double Re = 0.0L;
};

inline TComplex ToComplex(TReal x)
{
    return TComplex{x.Re, 0.0L};
}

inline TReal ScaleComplex(double x, TReal z)
{
    const long double w = x;
    return TReal{w * z.Re};
}

// The divisor floor as for a complex divisor: the squared modulus rounded to
// double, at least 1e-64.
inline TReal DivideRealByComplex(double x, TReal z)
{
    const long double d = complex_detail::FlooredSquaredModulus(TComplex{z.Re, 0.0L});
    const long double w = x;
    return TReal{(w * z.Re) / d};
}

inline double GetComplexModulus(TReal z)
{
    return static_cast<double>(std::sqrt(z.Re * z.Re));
}

inline TReal AddComplex(TReal a, TReal b)
{
    return TReal{b.Re + a.Re};
}

inline TReal MultiplyComplex(TReal a, TReal b)
{
    return TReal{b.Re * a.Re};
}

inline TReal DivideComplex(TReal a, TReal b)
{
    const long double d = complex_detail::FlooredSquaredModulus(TComplex{b.Re, 0.0L});
    return TReal{(b.Re * a.Re) / d};
}

inline TReal SubtractComplex(TReal a, TReal b)
{
    return TReal{a.Re - b.Re};
}

inline bool IsZeroValue(const TReal &x)
{
    return x.Re == 0;
}

inline bool IsFiniteValue(const TReal &x)
{
    return x.Re - x.Re == 0;
}
