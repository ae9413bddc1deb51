#include "DecimalDigits.h"

#include "Rounding.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int ShownSignificantDigits = 15;

// A double has at most 767 significant decimal digits; printing more never rounds.
constexpr int ExactDigitsPrecision = 780;

void StripTrailingZeros(DecimalDigits &number)
{
    const auto last = number.Digits.find_last_not_of('0');
    if (last == std::string::npos) {
        number.Digits.clear();
        number.PointPosition = 0;
        return;
    }
    number.Digits.erase(last + 1);
}

// True when the dropped tail, starting at `index`, is more than half a unit
// of the last kept digit, or exactly half and the tie goes up.
bool TailRoundsUp(const DecimalDigits &number, int index)
{
    const int first = number.DigitAt(index);
    if (first != 5) return first > 5;
    const bool moreFollow =
        number.Digits.find_first_not_of('0', static_cast<size_t>(index) + 1) != std::string::npos;
    if (moreFollow) return true;
    const double lastKept = index > 0 ? number.DigitAt(index - 1) : 0;
    return RoundHalfEven(lastKept + 0.5) > lastKept;
}

// Keep the first `keep` digits of the digit string.
void KeepDigits(DecimalDigits &number, int keep)
{
    if (number.IsZero() || keep >= static_cast<int>(number.Digits.size())) return;
    if (keep < 0) {
        // The whole number is below a tenth of the rounding unit.
        number = DecimalDigits{};
        return;
    }
    const bool up = TailRoundsUp(number, keep);
    number.Digits.erase(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.Digits[static_cast<size_t>(i)] == '9') {
            number.Digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++number.Digits[static_cast<size_t>(i)];
        } else {
            number.Digits.insert(number.Digits.begin(), '1');
            ++number.PointPosition;
        }
    }
    StripTrailingZeros(number);
}

// The digits of |magnitude| as to_chars prints them in scientific form
// d.ddd...e+xx with the given number of digits after the point.
template <size_t Room> DecimalDigits ScientificDigits(double magnitude, int precision)
{
    DecimalDigits number;
    magnitude = std::fabs(magnitude);
    if (magnitude == 0.0 || !std::isfinite(magnitude)) return number;
    std::array<char, Room> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::scientific, precision);
    const std::string_view printed(text.data(), static_cast<size_t>(result.ptr - text.data()));
    const size_t e = printed.find('e');
    number.Digits.push_back(printed[0]);
    number.Digits.append(printed.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(printed.data() + e + (printed[e + 1] == '+' ? 2 : 1),
                    printed.data() + printed.size(), exponent);
    number.PointPosition = exponent + 1;
    StripTrailingZeros(number);
    return number;
}

} // namespace

int DecimalDigits::DigitAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(Digits.size())) return 0;
    return Digits[static_cast<size_t>(index)] - '0';
}

DecimalDigits ExactDecimalDigits(double magnitude)
{
    // The precision is large enough to be exact.
    return ScientificDigits<ExactDigitsPrecision + 16>(magnitude, ExactDigitsPrecision);
}

DecimalDigits SignificantDecimalDigits(double magnitude)
{
    // to_chars rounds the exact value correctly, ties to even: the same
    // digits as the exact expansion rounded to 15, without its hundreds of
    // digits.
    return ScientificDigits<32>(magnitude, ShownSignificantDigits - 1);
}

void RoundToSignificantDigits(DecimalDigits &number, int count)
{
    KeepDigits(number, count);
}

void RoundToFractionDigits(DecimalDigits &number, int count)
{
    KeepDigits(number, number.PointPosition + count);
}
