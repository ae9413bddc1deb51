/*
 * Checks FormatFloat, which writes a double by a pattern such as 0.000 or 0.00e+00 with a
 * NumberLocale's decimal separator. It also checks FormatGeneral, which writes up to fifteen
 * significant digits and switches to E notation for large and small magnitudes. The cases cover
 * several things. An exponent marked + always shows its sign, and one marked - shows it only when
 * negative. The pattern's exponent digits set a minimum width. Ties round to even on the
 * fifteen-digit decimal value, and no minus appears when the result is zero. NaN and infinities
 * are covered, and invalid patterns must throw std::invalid_argument.
 */
#include "FloatFormat.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// Locales differ only in the decimal separator.
const NumberLocale Point{u'.'};
const NumberLocale Comma{u','};

struct PatternCase
{
    const char *pattern;
    double value;
    const char *text;
};

} // namespace

TEST(FormatFloat, WritesThePatterns)
{
    // The zeros before the point set a minimum: "000" pads 7 to "007", while 1234.5678 keeps all
    // four integer digits. 99.96 to one decimal carries into "100.0".
    const PatternCase cases[] = {
        {"0.000e+00", 0.5, "5.000e-01"},
        {"0.000e+00", 0.0, "0.000e+00"},
        {"0.000e+00", -1.5e-4, "-1.500e-04"},
        {"0.000e+00", 2.1e11, "2.100e+11"},
        {"0.000e+00", 1e-310, "1.000e-310"},
        {"0.000e+0", 1e99, "1.000e+99"},
        {"0.00e+0", 1500.0, "1.50e+3"},
        {"0.00e+00", 7.0, "7.00e+00"},
        {"0.00e-0", 1500.0, "1.50e3"},
        {"0.00e-0", 0.015, "1.50e-2"},
        {"0.000", 3.14159, "3.142"},
        {"0.000", 1e-12, "0.000"},
        {"0.000", 1234.5678, "1234.568"},
        {"0.00", 0.004, "0.00"},
        {"0.00", 0.005001, "0.01"},
        {"0.0", 99.96, "100.0"},
        {"0.0", 0.06, "0.1"},
        {"0.0", 1e20, "100000000000000000000.0"},
        {"0", 7.0, "7"},
        {"000", 7.0, "007"},
    };
    for (const PatternCase &c : cases)
        EXPECT_EQ(FormatFloat(QLatin1String(c.pattern), c.value, Point), QLatin1String(c.text))
            << c.pattern << " " << c.value;
}

TEST(FormatFloat, ExponentCarriesWhenTheMantissaRoundsUp)
{
    // 9.995e5 to three digits is a tie after an odd 9: up, and 10.0 becomes 1.00e+06.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00e+00"), 9.995e5, Point), QStringLiteral("1.00e+06"));
    // 9.9996 rounds to 10.000, so the exponent goes from -3 to -2.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.000e+00"), 9.9996e-3, Point),
              QStringLiteral("1.000e-02"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00e+0"), 9.999e9, Point), QStringLiteral("1.00e+10"));
}

TEST(FormatFloat, TiesRoundToEven)
{
    // The value is taken at 15 significant digits first, so a decimal typed as
    // 2.675 or 2.665 is an exact tie even though its double lies just beside it.
    const PatternCase cases[] = {
        {"0.00", 0.125, "0.12"},
        {"0.00", 0.375, "0.38"},
        {"0.0", 0.25, "0.2"},
        {"0.0", 0.35, "0.4"},
        {"0.00", 2.675, "2.68"},
        {"0.00", 2.665, "2.66"},
        {"0", 0.5, "0"},
        {"0", 1.5, "2"},
        {"0", 2.5, "2"},
        {"0", 3.5, "4"},
        {"0.00e+00", 9.985e5, "9.98e+05"},
        {"0.00e+00", 1.235e-7, "1.24e-07"},
    };
    for (const PatternCase &c : cases)
        EXPECT_EQ(FormatFloat(QLatin1String(c.pattern), c.value, Point), QLatin1String(c.text))
            << c.pattern << " " << c.value;
}

TEST(FormatFloat, MinusOnlyForValuesThatDoNotRoundToZero)
{
    EXPECT_EQ(FormatFloat(QStringLiteral("0.000"), -3.14159, Point), QStringLiteral("-3.142"));
    // -1e-12 rounds to 0.000, and -0.5 ties to the even 0, so neither shows a minus.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.000"), -1e-12, Point), QStringLiteral("0.000"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0"), -0.5, Point), QStringLiteral("0"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), -0.0, Point), QStringLiteral("0.0"));
}

TEST(FormatFloat, WritesTheLocaleSeparator)
{
    EXPECT_EQ(FormatFloat(QStringLiteral("0.000"), 2.5, Comma), QStringLiteral("2,500"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), 1.0, Comma), QStringLiteral("1,0"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00e+0"), 1500.0, Comma), QStringLiteral("1,50e+3"));
}

TEST(FormatFloat, NonFiniteValuesAndBadPatterns)
{
    EXPECT_EQ(FormatFloat(QStringLiteral("0.000"), std::numeric_limits<double>::quiet_NaN(), Point),
              QStringLiteral("NAN"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), -std::numeric_limits<double>::infinity(), Point),
              QStringLiteral("-INF"));
    // Rejected patterns: an empty pattern and #, nothing after the point, an exponent without sign
    // or digits, two integer zeros with an exponent, a comma in place of the point, and no digit
    // before the point.
    for (const char *pattern : {"", "#.##", "0.", "0.0e0", "00.0e+00", "0,00", "0.0e+", ".0"})
        EXPECT_THROW(FormatFloat(QLatin1String(pattern), 1.0, Point), std::invalid_argument)
            << pattern;
}

TEST(FormatGeneral, FifteenSignificantDigits)
{
    struct Case
    {
        double value;
        const char *text;
    };
    // 1e14 is printed in full but 1e15 switches to E. 0.0001 stays plain but 1.5e-5 switches to E.
    // 999999999999999.9 rounds at 15 digits to 1E15, and 0.1 + 0.2 shows as 0.3 because the error
    // lies beyond 15 digits.
    const Case cases[] = {
        {0.0, "0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {100.0, "100"},
        {210.0, "210"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {0.0001, "0.0001"},
        {1.5e-5, "1.5E-5"},
        {-2e-7, "-2E-7"},
        {999999999999999.9, "1E15"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatGeneral(c.value, Point), QLatin1String(c.text)) << c.value;
    EXPECT_EQ(FormatGeneral(0.1, Comma), QStringLiteral("0,1"));
    EXPECT_EQ(FormatGeneral(1.25e-6, Comma), QStringLiteral("1,25E-6"));
}
