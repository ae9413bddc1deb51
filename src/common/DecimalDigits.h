// A non-negative decimal number as a string of digits, the working form of
// the number formatting: value = 0.D1 D2 D3 ... × 10^PointPosition.
#pragma once

#include <string>

struct DecimalDigits
{
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string Digits;
    // Number of digits that stand before the decimal point (may be <= 0).
    int PointPosition = 0;

    bool IsZero() const { return Digits.empty(); }
    // The digit at the given place; places beyond the stored digits are 0.
    int DigitAt(int index) const;
};

// The exact decimal expansion of a finite magnitude (the sign is ignored).
DecimalDigits ExactDecimalDigits(double magnitude);

// The magnitude at the precision the program works with when it shows
// numbers: 15 significant digits, so that a typed 2.675 rounds like the
// decimal it stands for and not like its binary neighbour 2.67499999....
// The same digits as ExactDecimalDigits rounded to 15, ties to even.
DecimalDigits SignificantDecimalDigits(double magnitude);

// Keep `count` significant digits, halves to even.
void RoundToSignificantDigits(DecimalDigits &number, int count);
// Keep `count` digits after the decimal point, halves to even.
void RoundToFractionDigits(DecimalDigits &number, int count);
