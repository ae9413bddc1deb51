/*
 * Tests TextToFloat and TextToInteger, the strict readers of a single number. TextToFloat takes
 * exactly one decimal number whose decimal point is the locale's mark and must give the same
 * double as the matching C++ literal. TextToInteger takes a decimal value within the 32-bit signed
 * range. Anything else throws NumberFormatError, whose message quotes the text and whose text()
 * returns it.
 */
#include "NumberFormatError.h"
#include "NumberParse.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const NumberLocale Point{u'.'};
const NumberLocale Comma{u','};

} // namespace

TEST(TextToFloat, ReadsWholeNumbersExactly)
{
    struct Case
    {
        const char16_t *text;
        double value;
    };
    // The same decimal literal must give the same double: no tolerance.
    const Case cases[] = {
        {u"2.5", 2.5},
        {u"-2.5", -2.5},
        {u"+2.5", 2.5},
        {u".5", 0.5},
        {u"5.", 5.0},
        {u"0.1", 0.1},
        {u"2.675", 2.675},
        {u"1e5", 1e5},
        {u"1E-3", 1e-3},
        {u"1e+3", 1e3},
        {u" 7 ", 7.0},
        {u"1e99", 1e99},
        {u"2.1e11", 2.1e11},
        {u"1e-400", 0.0},
        {u"1.7976931348623157e308", 1.7976931348623157e308},
        {u"4.9e-324", 4.9e-324},
        {u"000012.50", 12.5},
    };
    // Exact equality requires correct rounding, because 0.1 and 2.675 have no exact binary form.
    // Underflow such as 1e-400 is accepted as 0, while 4.9e-324 must still give the smallest
    // subnormal.
    for (const Case &c : cases)
        EXPECT_EQ(TextToFloat(QString::fromUtf16(c.text), Point), c.value)
            << QString::fromUtf16(c.text).toStdString();
    // EXPECT_EQ treats -0 and 0 as equal, so the sign bit is checked separately.
    EXPECT_TRUE(std::signbit(TextToFloat(QStringLiteral("-0"), Point)));
}

TEST(TextToFloat, TakesOnlyTheLocaleSeparatorAsDecimalPoint)
{
    EXPECT_EQ(TextToFloat(QStringLiteral("2,5"), Comma), 2.5);
    EXPECT_EQ(TextToFloat(QStringLiteral("-1,5e-3"), Comma), -1.5e-3);
    // Unlike in ParseNumber, the other mark is an error here rather than being converted.
    EXPECT_THROW(TextToFloat(QStringLiteral("2.5"), Comma), NumberFormatError);
    EXPECT_THROW(TextToFloat(QStringLiteral("2,5"), Point), NumberFormatError);
}

TEST(TextToFloat, RejectsEverythingThatIsNotOneNumber)
{
    // Blanks around the number are allowed. Inner blanks, overflow to infinity, inf, nan, hex,
    // repeated or mixed signs, a bare exponent, trailing letters and non-ASCII digits are all
    // rejected.
    const char16_t *const texts[] = {
        u"",    u" ",     u"1e",   u"-",     u"+",      u".",   u"e5",    u"1.2.3",
        u"abc", u"1e5x",  u"1 5",  u"1e400", u"-1e400", u"inf", u"nan",   u"0x10",
        u"--1", u"1e+-3", u"1e.5", u"1,5",   u"5 m",    u"١٢",  u"1e5.0", u"+-1",
    };
    for (const char16_t *text : texts)
        EXPECT_THROW(TextToFloat(QString::fromUtf16(text), Point), NumberFormatError)
            << QString::fromUtf16(text).toStdString();
}

TEST(TextToFloat, ErrorNamesTheText)
{
    try {
        TextToFloat(QStringLiteral("1e"), Point);
        FAIL() << "no error";
    } catch (const NumberFormatError &error) {
        EXPECT_STREQ(error.what(), "\"1e\" is not a valid number");
        EXPECT_EQ(error.text(), QStringLiteral("1e"));
    }
}

TEST(TextToInteger, ReadsDecimalIntegersInRange)
{
    EXPECT_EQ(TextToInteger(QStringLiteral("42")), 42);
    EXPECT_EQ(TextToInteger(QStringLiteral("-7")), -7);
    EXPECT_EQ(TextToInteger(QStringLiteral("+3")), 3);
    EXPECT_EQ(TextToInteger(QStringLiteral(" 340 ")), 340);
    EXPECT_EQ(TextToInteger(QStringLiteral("2147483647")), 2147483647);
    // Both ends of the int32 range are accepted, and one step beyond either end throws.
    EXPECT_EQ(TextToInteger(QStringLiteral("-2147483648")), std::numeric_limits<int32_t>::min());

    const char16_t *const bad[] = {
        u"",    u"-",   u"1.0",         u"2147483648", u"1e3",
        u"12a", u"1 2", u"-2147483649", u"0x1F",       u"99999999999999999999"};
    for (const char16_t *text : bad)
        EXPECT_THROW(TextToInteger(QString::fromUtf16(text)), NumberFormatError)
            << QString::fromUtf16(text).toStdString();
    try {
        TextToInteger(QStringLiteral("1,5"));
        FAIL() << "no error";
    } catch (const NumberFormatError &error) {
        // This message differs from the float one only in the word integer.
        EXPECT_STREQ(error.what(), "\"1,5\" is not a valid integer");
    }
}
