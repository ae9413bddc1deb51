/*
 * Checks that FirstNonDigit returns the first non-digit character of a string, or the given
 * fallback when there is none, and that SeparatorsFromLocale and DecimalCharFromLocale take the
 * decimal, date and time marks of several locales, given a fixed date and time.
 */
#include "LocaleSeparators.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleSeparators, FirstNonDigitFallsBackOnDigitsOnly)
{
    EXPECT_EQ(FirstNonDigit(QStringLiteral("12.03.24."), u'.'), u'.');
    EXPECT_EQ(FirstNonDigit(QStringLiteral("3/12/24."), u'.'), u'/');
    // A string of digits only, like an empty one below, yields the fallback.
    EXPECT_EQ(FirstNonDigit(QStringLiteral("20240312"), u'-'), u'-');
    EXPECT_EQ(FirstNonDigit(QString(), u':'), u':');
}

TEST(LocaleSeparators, TakesTheLocalesMarks)
{
    const QDate date(2024, 3, 12);
    const QTime time(14, 5, 9);
    struct Case
    {
        QLocale::Language language;
        QLocale::Territory territory;
        QChar decimal, dateMark, timeMark, readerDecimal;
    };
    // Each row gives the expected decimal, date and time marks, then the decimal
    // DecimalCharFromLocale should read; the C locale's date mark is a blank.
    const Case cases[] = {
        {QLocale::German, QLocale::Germany, u',', u'.', u':', u','},
        {QLocale::English, QLocale::UnitedStates, u'.', u'/', u':', u'.'},
        {QLocale::Russian, QLocale::Russia, u',', u'.', u':', u','},
        {QLocale::C, QLocale::AnyTerritory, u'.', u' ', u':', u'.'},
    };
    for (const Case &c : cases) {
        const QLocale locale(c.language, c.territory);
        const EntrySeparators separators = SeparatorsFromLocale(locale, date, time);
        // Names the locale in any failure message, so a failing row can be told apart.
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_EQ(separators.DecimalSeparatorChar, c.decimal);
        EXPECT_EQ(separators.DateSeparatorChar, c.dateMark);
        EXPECT_EQ(separators.TimeSeparatorChar, c.timeMark);
        EXPECT_EQ(DecimalCharFromLocale(locale), c.readerDecimal);
    }
}

} // namespace
