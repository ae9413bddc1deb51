/*
 * Formats doubles as text. A pattern string is parsed into a FloatPattern, and the value is
 * reduced to 15 significant decimal digits without its sign. Those digits are rounded either to
 * the pattern's fraction places or to its significant digits, then written one by one with the
 * locale's separator. NaN and infinities become fixed words before any digits are made.
 * FormatGeneral uses no pattern and picks fixed or scientific notation from the decimal exponent.
 */
#include "FloatFormat.h"

#include "DecimalDigits.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// Counts the '0' characters starting at pos and leaves pos just after them, so the parser can go
// on from there.
int CountZeros(const QString &text, qsizetype &pos)
{
    int count = 0;
    while (pos < text.size() && text[pos] == u'0') {
        ++count;
        ++pos;
    }
    return count;
}

} // namespace

FloatPattern ParseFloatPattern(const QString &pattern)
{
    // Builds the exception on demand so that each failure point carries the whole pattern in its
    // message.
    const auto invalid = [&pattern]() {
        return std::invalid_argument("unsupported number pattern \"" + pattern.toStdString() +
                                     "\"");
    };
    FloatPattern p;
    qsizetype pos = 0;
    p.IntegerDigits = CountZeros(pattern, pos);
    // At least one zero must start the pattern; an empty pattern or ".0" throws.
    if (p.IntegerDigits == 0) throw invalid();
    if (pos < pattern.size() && pattern[pos] == u'.') {
        ++pos;
        p.FractionDigits = CountZeros(pattern, pos);
        // A point must be followed by at least one zero, so "0." throws.
        if (p.FractionDigits == 0) throw invalid();
    }
    if (pos < pattern.size() && (pattern[pos] == u'e' || pattern[pos] == u'E')) {
        p.Scientific = true;
        // The letter keeps its case and is written back exactly as given.
        p.ExponentLetter = pattern[pos++].unicode();
        if (pos >= pattern.size() || (pattern[pos] != u'+' && pattern[pos] != u'-'))
            throw invalid();
        p.AlwaysSignExponent = pattern[pos++] == u'+';
        p.ExponentDigits = CountZeros(pattern, pos);
        // An exponent needs at least one digit zero, and the mantissa exactly one integer zero, so
        // "00e+0" and "0e+" throw.
        if (p.ExponentDigits == 0 || p.IntegerDigits != 1) throw invalid();
    }
    // Any character left over, such as a trailing space or "#", makes the pattern invalid.
    if (pos != pattern.size()) throw invalid();
    return p;
}

namespace {

// Takes the digits at indices from up to to - 1; indices past the stored digits give '0'.
QString DigitText(const DecimalDigits &number, int from, int to)
{
    QString text;
    for (int i = from; i < to; ++i)
        text.append(QChar(u'0' + number.DigitAt(i)));
    return text;
}

QString PadLeft(const QString &digits, int width)
{
    return digits.size() >= width ? digits : QString(width - digits.size(), u'0') + digits;
}

QString NonFiniteText(double value)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The digit that stands for 10^power.
int DigitForPower(const DecimalDigits &number, int power)
{
    // The digit for 10^0 sits at index PointPosition - 1. For 123.45 (digits 12345, PointPosition
    // 3), power 2 is index 0 ('1') and power -2 is index 4 ('5). Negative or too-large indices
    // give 0.
    return number.DigitAt(number.PointPosition - 1 - power);
}

QString PowerDigits(const DecimalDigits &number, int highest, int lowest)
{
    QString text;
    for (int power = highest; power >= lowest; --power)
        text.append(QChar(u'0' + DigitForPower(number, power)));
    return text;
}

QString FormatFixed(const FloatPattern &p, DecimalDigits number, const NumberLocale &locale,
                    bool &isZero)
{
    // Rounds at the requested fraction place first, so a carry can add an integer digit. With
    // "0.00", 9.996 (digits 9996, point 1) becomes digits 1, point 2, which is written as 10.00.
    RoundToFractionDigits(number, p.FractionDigits);
    // Zero is recorded after rounding, so -0.001 with "0.00" is written 0.00 without a minus sign.
    isZero = number.IsZero();
    // The integer part spans at least IntegerDigits places, and the leading places read as zeros.
    // With "000.0", 0.5 (digits 5, point 0) gives powers 2..0 as 000, then .5.
    const int highest = std::max(number.PointPosition, p.IntegerDigits) - 1;
    QString text = PowerDigits(number, highest, 0);
    if (p.FractionDigits > 0)
        text += locale.DecimalSeparator + PowerDigits(number, -1, -p.FractionDigits);
    return text;
}

QString FormatScientific(const FloatPattern &p, DecimalDigits number, const NumberLocale &locale,
                         bool &isZero)
{
    // One digit before the point plus FractionDigits after it are the significant digits that are
    // kept.
    RoundToSignificantDigits(number, 1 + p.FractionDigits);
    isZero = number.IsZero();
    // The exponent is taken from the rounded digits, so a carry moves it: 9.96 with "0.0e+0"
    // becomes 1.0e+1. Zero is written with exponent 0.
    const int exponent = isZero ? 0 : number.PointPosition - 1;
    QString text = DigitText(number, 0, 1);
    if (p.FractionDigits > 0) {
        text.append(locale.DecimalSeparator);
        text.append(DigitText(number, 1, 1 + p.FractionDigits));
    }
    text.append(QChar(p.ExponentLetter));
    if (exponent < 0)
        text.append(u'-');
    else if (p.AlwaysSignExponent)
        text.append(u'+');
    // Pads the exponent's magnitude to ExponentDigits; -5 with "e+00" gives e-05. Longer exponents
    // are never cut.
    text.append(PadLeft(QString::number(std::abs(exponent)), p.ExponentDigits));
    return text;
}

} // namespace

QString FormatFloat(const QString &pattern, double value, const NumberLocale &locale)
{
    // The pattern is parsed before the value is checked, so a bad pattern throws even for NaN or
    // infinity.
    const FloatPattern p = ParseFloatPattern(pattern);
    if (!std::isfinite(value)) return NonFiniteText(value);
    const DecimalDigits number = SignificantDecimalDigits(value);
    bool isZero = true;
    const QString text = p.Scientific ? FormatScientific(p, number, locale, isZero)
                                      : FormatFixed(p, number, locale, isZero);
    // The minus sign is added only when the rounded result is not zero.
    return value < 0 && !isZero ? u'-' + text : text;
}

QString FormatGeneral(double value, const NumberLocale &locale)
{
    if (!std::isfinite(value)) return NonFiniteText(value);
    const DecimalDigits number = SignificantDecimalDigits(value);
    // Returning here also writes -0.0 as "0", since its digit string is empty.
    if (number.IsZero()) return QStringLiteral("0");
    const int digitCount = static_cast<int>(number.Digits.size());
    const int exponent = number.PointPosition - 1;
    QString text;
    // The exponent is PointPosition - 1. Take 123456.789: digits 123456789, point 6, exponent 5,
    // so it goes to the plain fixed branch and is split after six digits.
    if (exponent >= 15 || exponent < -4) {
        text = DigitText(number, 0, 1);
        if (digitCount > 1) text += locale.DecimalSeparator + DigitText(number, 1, digitCount);
        text += QStringLiteral("E") + QString::number(exponent);
    } else if (number.PointPosition <= 0) {
        text = QStringLiteral("0") + locale.DecimalSeparator +
               QString(-number.PointPosition, u'0') + DigitText(number, 0, digitCount);
    } else {
        text = DigitText(number, 0, number.PointPosition);
        if (digitCount > number.PointPosition)
            text += locale.DecimalSeparator + DigitText(number, number.PointPosition, digitCount);
    }
    // A plain sign test is enough here, because zero and -0.0 have already returned.
    return value < 0 ? u'-' + text : text;
}
