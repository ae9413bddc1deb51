// Reading record fields as numbers, writing numbers into fixed columns and
// comparing positions with a tolerance, as every unit of the program does.
#pragma once

#include "FloatFormat.h"
#include "NumberLocale.h"

#include <QByteArray>

#include <QString>

// Every "," and "." becomes the locale's decimal separator; there is no
// thousands separator, so a text holding both does not convert afterwards.
QString NormalizeDecimalSeparator(const QString &text, const NumberLocale &locale);

// A number the user typed or a file holds: NormalizeDecimalSeparator, then
// the strict conversion. Throws NumberFormatError naming the text.
double ParseNumber(const QString &text, const NumberLocale &locale);

// One field of a record (without its ";"): "" and " " read 0, "A" reads 1,
// "S" and "/" read 0 and set staticLoadsPresent (they mark a load of the
// static pass); everything else is read by ParseNumber. The flag is only ever
// set here, never cleared. The comparisons are exact: "a" or " S" are numbers
// or errors like any other text.
double ParseFieldValue(const QString &field, const NumberLocale &locale, bool &staticLoadsPresent);

// |value| with the pattern (see FormatFloat), the exponent given a sign,
// padded with blanks on the right to at least `width` characters (never cut),
// and a sign column in front: "-" for a negative value of magnitude 1e-9 or
// more, a blank otherwise.
QString FormatNumberField(const QString &pattern, int width, double value,
                          const NumberLocale &locale);

// FormatNumberField(pattern, width, value, locale) right-justified to
// fieldWidth characters and appended in UTF-8: the same bytes, without a
// QString on the way, for tables of many numbers. The pattern is read once.
class NumberFieldWriter
{
public:
    NumberFieldWriter(const QString &pattern, int width, int fieldWidth,
                      const NumberLocale &locale);
    void Append(QByteArray &out, double value) const;

private:
    QString pattern_;
    FloatPattern parsed_;
    int width_;
    int fieldWidth_;
    NumberLocale locale_;
    QByteArray separator_;
};

// True when a and b are equal, or their magnitudes differ by less than 1e-9
// or by at most 0.001 of the sum of the magnitudes. a and -a count as the same.
bool IsSameMagnitude(double a, double b);
