// The separators of the user's locale that the entry fields accept and the
// number readers use, taken once at start.
#pragma once

#include "EntryFilter.h"

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The first character of text that is not a digit 0..9, or fallback.
QChar FirstNonDigit(const QString &text, QChar fallback);

// Decimal separator from the number 1 written with one decimal; date and
// time separators from the date and time given written in the locale's
// short forms.
EntrySeparators SeparatorsFromLocale(const QLocale &locale, QDate date, QTime time);

// "." or ",", as the locale writes 0.1; any other mark reads ".".
QChar DecimalCharFromLocale(const QLocale &locale);
