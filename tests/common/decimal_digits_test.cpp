// The 15 significant digits every printed number starts from, taken from
// to_chars, against the exact decimal expansion rounded to 15 digits with
// ties to even; and the table fields written straight into UTF-8 against
// the QString formatting.
#include "DecimalDigits.h"
#include "NumberHelpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

DecimalDigits ExactlyRounded(double value)
{
    DecimalDigits number = ExactDecimalDigits(value);
    RoundToSignificantDigits(number, 15);
    return number;
}

void ExpectSameDigits(double value)
{
    const DecimalDigits fast = SignificantDecimalDigits(value);
    const DecimalDigits exact = ExactlyRounded(value);
    ASSERT_EQ(fast.Digits, exact.Digits) << std::hexfloat << value;
    ASSERT_EQ(fast.PointPosition, exact.PointPosition) << std::hexfloat << value;
}

// A million doubles: half of them any finite bit pattern (subnormals and the
// extremes included), half of the sizes a calculation prints.
TEST(SignificantDigits, AMillionRandomDoublesMatchTheExactExpansion)
{
    std::mt19937_64 random(2027);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 500000; ++i) {
        double value = 0;
        do
            value = std::bit_cast<double>(random());
        while (!std::isfinite(value));
        ExpectSameDigits(value);
        ExpectSameDigits(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    for (const double value : {0.0, -0.0, 5e-324, std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max(), 1.0, 0.1, 2.675, 1e15, 1e16})
        ExpectSameDigits(value);
}

// Doubles whose exact expansion has 16 significant digits ending in 5: the
// tie at the 16th digit goes to the even 15th. q / 2^p is q * 5^p / 10^p,
// whose digits are those of q * 5^p, which ends in 5 for an odd q.
TEST(SignificantDigits, ExactTiesAtTheSixteenthDigitGoToEven)
{
    std::mt19937_64 random(16);
    int ties = 0;
    for (int p = 0; p <= 22; ++p) {
        std::uint64_t five = 1;
        for (int i = 0; i < p; ++i)
            five *= 5;
        // q * 5^p between 1e15 and 1e16, q odd and below 2^53.
        const std::uint64_t low = 1000000000000000ull / five + 1;
        const std::uint64_t high = 9999999999999999ull / five;
        if (low > high) continue;
        std::uniform_int_distribution<std::uint64_t> pick(low, high);
        for (int i = 0; i < 2000; ++i) {
            // Odd, and for p = 0 ending in 5 itself.
            const std::uint64_t q = p == 0 ? pick(random) / 10 * 10 + 5 : pick(random) | 1u;
            if (q > high || q >= (1ull << 53)) continue;
            const std::uint64_t n = q * five;
            const double value = std::ldexp(static_cast<double>(q), -p);
            const DecimalDigits exact = ExactDecimalDigits(value);
            ASSERT_EQ(exact.Digits, std::to_string(n)) << "not a tie: " << std::hexfloat << value;
            ExpectSameDigits(value);
            // Half to even by hand.
            std::uint64_t kept = n / 10;
            if (kept % 2 == 1) ++kept;
            std::string digits = std::to_string(kept);
            while (digits.size() > 1 && digits.back() == '0')
                digits.pop_back();
            EXPECT_EQ(SignificantDecimalDigits(value).Digits, digits) << n;
            ++ties;
        }
    }
    EXPECT_GT(ties, 20000);
}

QByteArray LongWay(const QString &pattern, int width, int fieldWidth, double value,
                   const NumberLocale &locale)
{
    return FormatNumberField(pattern, width, value, locale).rightJustified(fieldWidth).toUtf8();
}

// The result table's fields and a few other patterns, with both separators,
// on values near every rounding edge: the bytes are those of the QString way.
TEST(NumberFieldWriter, WritesTheBytesOfFormatNumberField)
{
    struct Field
    {
        const char *Pattern;
        int Width;
        int FieldWidth;
    };
    const Field fields[] = {{"0.00e+00", 7, 15},  {"0.00e+00", 7, 10}, {"0.000", 5, 9},
                            {"0.000e+00", 8, 12}, {"0.0E-0", 3, 4},    {"00.00", 2, 3}};
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-120, 120);
    std::vector<double> values{0.0,
                               -0.0,
                               1e-9,
                               -1e-9,
                               -9.99e-10,
                               9.995e-5,
                               -9.995,
                               0.0005,
                               -0.0015,
                               999.9995,
                               1e100,
                               -1.5e-100,
                               5e-324,
                               1e308,
                               -2.675,
                               0.125,
                               1e-300,
                               123456.7895,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 20000; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random) / 20));
        // Values of exactly three or four digits and a 5 after them.
        values.push_back(std::round(mantissa(random) * 1000) / 1000 + 0.0005);
    }
    for (const QChar separator : {QChar(u'.'), QChar(u','), QChar(u'\u00B7')}) {
        const NumberLocale locale{separator};
        for (const Field &field : fields) {
            const QString pattern = QString::fromLatin1(field.Pattern);
            const NumberFieldWriter writer(pattern, field.Width, field.FieldWidth, locale);
            for (const double value : values) {
                QByteArray out = "x";
                writer.Append(out, value);
                ASSERT_EQ(out, "x" + LongWay(pattern, field.Width, field.FieldWidth, value, locale))
                    << field.Pattern << " " << value;
            }
        }
    }
}

} // namespace
