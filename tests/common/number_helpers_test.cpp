/*
 * Tests the helpers that move record fields between text and doubles under a NumberLocale that
 * holds only a decimal mark. NormalizeDecimalSeparator rewrites '.' or ',' to the locale's mark.
 * ParseNumber and ParseFieldValue then read a number whichever mark was typed, and ParseFieldValue
 * also maps blank fields and the letters A, S and / to values and a static-loads flag.
 * FormatNumberField writes a sign column followed by a magnitude shaped by a pattern and padded to
 * a width. IsSameMagnitude compares absolute values with a tolerance. Text that cannot be read
 * raises NumberFormatError.
 */
#include "NumberFormatError.h"
#include "NumberHelpers.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The two locales differ only in the decimal mark, so each test can run once per mark.
const NumberLocale Point{u'.'};
const NumberLocale Comma{u','};

} // namespace

TEST(NormalizeDecimalSeparator, ReplacesBothSeparatorsAndNothingElse)
{
    EXPECT_EQ(NormalizeDecimalSeparator(QStringLiteral("2.5"), Comma), QStringLiteral("2,5"));
    EXPECT_EQ(NormalizeDecimalSeparator(QStringLiteral("2,5e-3"), Point), QStringLiteral("2.5e-3"));
    // Each mark is replaced on its own, so a grouped number becomes two decimal points and is not
    // understood as one thousand.
    EXPECT_EQ(NormalizeDecimalSeparator(QStringLiteral("1,000.5"), Point),
              QStringLiteral("1.000.5"));
    EXPECT_EQ(NormalizeDecimalSeparator(QStringLiteral("A;b /"), Comma), QStringLiteral("A;b /"));
    EXPECT_EQ(NormalizeDecimalSeparator(QString(), Comma), QString());
}

TEST(ParseNumber, ReadsEitherSeparatorInEitherLocale)
{
    // The result must not depend on the locale, because the typed mark is converted to the
    // locale's mark before reading.
    for (const NumberLocale &locale : {Point, Comma}) {
        EXPECT_EQ(ParseNumber(QStringLiteral("2,5"), locale), 2.5);
        EXPECT_EQ(ParseNumber(QStringLiteral("2.5"), locale), 2.5);
        EXPECT_EQ(ParseNumber(QStringLiteral("2,1e11"), locale), 2.1e11);
        // No thousands separator: both marks make two decimal points.
        EXPECT_THROW(ParseNumber(QStringLiteral("1,000.5"), locale), NumberFormatError);
    }
}

TEST(ParseFieldValue, ReadsRecordFields)
{
    struct Case
    {
        const char16_t *field;
        double value;
        bool marksStaticLoads;
    };
    // An empty field or a single blank reads 0 and A reads 1. S and / read 0 and set the flag. A
    // blank before digits is accepted, but two blanks or a blank next to S are errors, as the next
    // tests show.
    const Case cases[] = {
        {u"", 0.0, false},        {u" ", 0.0, false},       {u"A", 1.0, false},
        {u"S", 0.0, true},        {u"/", 0.0, true},        {u"2,5", 2.5, false},
        {u"2.5", 2.5, false},     {u"-1e99", -1e99, false}, {u"0", 0.0, false},
        {u"7800", 7800.0, false}, {u" 3", 3.0, false},
    };
    for (const NumberLocale &locale : {Point, Comma}) {
        for (const Case &c : cases) {
            bool flag = false;
            const QString field = QString::fromUtf16(c.field);
            EXPECT_EQ(ParseFieldValue(field, locale, flag), c.value) << field.toStdString();
            EXPECT_EQ(flag, c.marksStaticLoads) << field.toStdString();
        }
    }
}

TEST(ParseFieldValue, NeverClearsTheStaticLoadsFlag)
{
    // The flag is only ever set, never cleared, so a caller can pass the same bool over many
    // fields and learn whether any of them marked static loads.
    bool flag = true;
    EXPECT_EQ(ParseFieldValue(QStringLiteral("A"), Point, flag), 1.0);
    EXPECT_EQ(ParseFieldValue(QString(), Point, flag), 0.0);
    EXPECT_TRUE(flag);
}

TEST(ParseFieldValue, OtherTextsAreConversionErrors)
{
    // The letters are compared exactly: no trimming, no case folding.
    for (const char16_t *field : {u"a", u"s", u" S", u"S ", u"  ", u"1e", u"-", u"AA", u"1;"}) {
        bool flag = false;
        EXPECT_THROW(ParseFieldValue(QString::fromUtf16(field), Point, flag), NumberFormatError)
            << QString::fromUtf16(field).toStdString();
        // A field that fails to parse leaves the flag as it was.
        EXPECT_FALSE(flag);
    }
    bool flag = false;
    try {
        ParseFieldValue(QStringLiteral("1e"), Point, flag);
        FAIL() << "no error";
    } catch (const NumberFormatError &error) {
        // The message quotes the field exactly as it was given.
        EXPECT_STREQ(error.what(), "\"1e\" is not a valid number");
    }
}

TEST(FormatNumberField, SignColumnThenPaddedMagnitude)
{
    struct Case
    {
        const char *pattern;
        int width;
        double value;
        const char *text;
    };
    // The first character is the sign column: a blank for values that count as non-negative, '-'
    // otherwise. The magnitude is then padded with blanks on the right up to the width; for
    // example, 3.142 padded to 8 gives " 3.142   ", which is 9 characters. Rounding can carry into
    // the exponent, as when 9.995e5 becomes 1.00e+06.
    const Case cases[] = {
        {"0.000e+00", 8, 0.5, " 5.000e-01"},
        {"0.000e+00", 8, -0.5, "-5.000e-01"},
        {"0.000e+00", 8, -1.5e-4, "-1.500e-04"},
        {"0.000", 8, -3.14159, "-3.142   "},
        {"0.000", 8, 3.14159, " 3.142   "},
        // Below 1e-9 a negative value counts as zero for the sign column.
        {"0.000", 8, -1e-12, " 0.000   "},
        {"0.000", 8, -9.99e-10, " 0.000   "},
        {"0.000", 8, -1e-9, "-0.000   "},
        {"0.00e+0", 8, -2e-12, " 2.00e-12"},
        {"0.00e+00", 0, 9.995e5, " 1.00e+06"},
        {"0.00e+0", 8, 9.999e9, " 1.00e+10"},
        // The exponent always gets a sign, even from a pattern that writes none.
        {"0.00e-0", 0, 1500.0, " 1.50e+3"},
        {"0.00e-0", 0, -0.015, "-1.50e-2"},
        // A width below the text's length never cuts it.
        {"0.000e+00", 2, 12345.678, " 1.235e+04"},
        {"0.00", 0, 0.0, " 0.00"},
        {"0.00", 4, -12.5, "-12.50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatNumberField(QLatin1String(c.pattern), c.width, c.value, Point),
                  QLatin1String(c.text))
            << c.pattern << " " << c.width << " " << c.value;
    // With the comma locale the decimal mark changes, and width 7 pads "2,500" to " 2,500  ".
    EXPECT_EQ(FormatNumberField(QStringLiteral("0.000"), 7, 2.5, Comma),
              QStringLiteral(" 2,500  "));
    // NaN prints as NAN after a blank sign column.
    EXPECT_EQ(FormatNumberField(QStringLiteral("0.000"), 0,
                                std::numeric_limits<double>::quiet_NaN(), Point),
              QStringLiteral(" NAN"));
}

TEST(IsSameMagnitude, AbsoluteAndRelativeTolerance)
{
    struct Case
    {
        double a;
        double b;
        bool same;
    };
    // Only magnitudes matter, so 2 and -2 are the same. Near zero an absolute bound between 1e-10
    // and 1e-8 decides. Otherwise the figures in the comments are the difference over the sum of
    // the magnitudes: 0.002/2.002 = 0.000999 passes and 0.003/2.003 = 0.0015 fails.
    const Case cases[] = {
        {2.0, -2.0, true},     {1000.0, 1000.9, true}, // relative difference 0.00045
        {1.0, 1.003, false},                           // 0.0015
        {1.0, 1.002, true},                            // 0.000999
        {1e-10, 0.0, true},    {1e-8, 0.0, false},
        {0.0, 0.0, true},      {-0.0, 0.0, true},
        {5e-10, -5e-10, true}, {0.5, 0.25, false},
        {1e99, 1e99, true},    {std::numeric_limits<double>::quiet_NaN(), 1.0, false},
    };
    // Each pair is checked in both orders, so the comparison must be symmetric, and NaN is never
    // the same as anything.
    for (const Case &c : cases) {
        EXPECT_EQ(IsSameMagnitude(c.a, c.b), c.same) << c.a << " " << c.b;
        EXPECT_EQ(IsSameMagnitude(c.b, c.a), c.same) << c.b << " " << c.a;
    }
}
