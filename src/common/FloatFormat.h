// Float to text as the program writes numbers: fixed patterns such as
// "0.000", "0.00e+0" or "0.000e+00", and the general form. Ties round to even.
#pragma once

#include "NumberLocale.h"

#include <QString>

// A pattern of FormatFloat read into its parts, for formatting many numbers.
struct FloatPattern
{
    int IntegerDigits = 0;
    int FractionDigits = 0;
    bool Scientific = false;
    char16_t ExponentLetter = 0;
    bool AlwaysSignExponent = false;
    int ExponentDigits = 0;
};

// Throws std::invalid_argument for a pattern FormatFloat does not take.
FloatPattern ParseFloatPattern(const QString &pattern);

// Formats value with a pattern of the form 0[0...][.0[0...]][e|E][+|-]0[0...]:
// the zeros before the point are the minimum count of integer digits, the
// zeros after it the exact count of fraction digits; in an exponent pattern
// one digit stands before the point. "e+" writes the exponent's sign always,
// "e-" only when it is negative; the zeros after it are its minimum digits.
// The decimal point is written as locale.DecimalSeparator. A value that
// rounds to zero is written without a minus sign. Throws std::invalid_argument
// for a pattern of any other form.
QString FormatFloat(const QString &pattern, double value, const NumberLocale &locale);

// The general form with 15 significant digits: fixed notation without
// trailing zeros for 1e-4 <= |value| < 1e15 (0.0001, 2.5, 100000000000000),
// otherwise scientific as 1E15, 1.5E-5.
QString FormatGeneral(double value, const NumberLocale &locale);
