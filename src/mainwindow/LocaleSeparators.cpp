/*
 * Takes the decimal, date and time separators from how the locale writes a sample number, date and
 * time.
 */
#include "LocaleSeparators.h"

QChar FirstNonDigit(const QString &text, QChar fallback)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return c;
    return fallback;
}

EntrySeparators SeparatorsFromLocale(const QLocale &locale, QDate date, QTime time)
{
    EntrySeparators separators;
    const QString one = locale.toString(1.0, 'f', 1);
    // The second character of "1" followed by a decimal mark and "0" is the decimal mark; a
    // shorter text keeps the default.
    if (one.size() >= 2) separators.DecimalSeparatorChar = one[1];
    separators.DateSeparatorChar =
        FirstNonDigit(locale.toString(date, QLocale::ShortFormat) + u'.', u'.');
    separators.TimeSeparatorChar =
        FirstNonDigit(locale.toString(time, QLocale::ShortFormat) + u':', u':');
    return separators;
}

QChar DecimalCharFromLocale(const QLocale &locale)
{
    const QString text = locale.toString(0.1, 'g', 15);
    // The number readers know no other decimal mark.
    if (text.size() >= 2 && text[1] == u',') return u',';
    return u'.';
}
