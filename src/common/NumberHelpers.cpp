/*
 * Turns record fields and typed texts into doubles, and writes doubles into fixed-width columns.
 * Reading maps both ',' and '.' to the locale separator and then hands the text to the strict
 * TextToFloat parser. FormatNumberField builds one column through FormatFloat and QString.
 * NumberFieldWriter reads the pattern once and builds the same bytes in stack buffers; cases its
 * byte path does not handle go through FormatNumberField. IsSameMagnitude compares magnitudes with
 * an absolute and a relative tolerance.
 */
#include "NumberHelpers.h"

#include "DecimalDigits.h"
#include "FloatFormat.h"
#include "NumberParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

QString NormalizeDecimalSeparator(const QString &text, const NumberLocale &locale)
{
    QString result = text;
    for (QChar &c : result) {
        if (c == u',' || c == u'.') c = locale.DecimalSeparator;
    }
    return result;
}

double ParseNumber(const QString &text, const NumberLocale &locale)
{
    return TextToFloat(NormalizeDecimalSeparator(text, locale), locale);
}

double ParseFieldValue(const QString &field, const NumberLocale &locale, bool &staticLoadsPresent)
{
    // Empty and blank fields read 0 here; the strict parser rejects an empty text and would throw.
    if (field.isEmpty() || field == u" ") return 0.0;
    if (field == u"A") return 1.0;
    if (field == u"S" || field == u"/") {
        staticLoadsPresent = true;
        return 0.0;
    }
    return ParseNumber(field, locale);
}

QString FormatNumberField(const QString &pattern, int width, double value,
                          const NumberLocale &locale)
{
    const double magnitude = std::fabs(value);
    // Values this small are noise of the calculation: they get no minus sign.
    const bool negative = value < 0 && magnitude >= 1e-9;

    QString text = FormatFloat(pattern, magnitude, locale);
    // Where the formatted text holds "--", the first minus of the pair is removed, leaving one.
    const qsizetype doubleMinus = text.indexOf(QStringLiteral("--"));
    if (doubleMinus >= 0) text.remove(doubleMinus, 1);
    // An exponent after a lowercase 'e' without its own sign gets '+', so "1.5e3" becomes
    // "1.5e+3"; e > 0 skips an 'e' in the first place.
    const qsizetype e = text.indexOf(u'e');
    if (e > 0 && e + 1 < text.size() && text[e + 1] != u'-' && text[e + 1] != u'+')
        text.insert(e + 1, u'+');
    // Padding only lengthens: a text longer than width is kept whole.
    if (text.size() < width) text.append(QString(width - text.size(), u' '));
    return (negative ? u'-' : u' ') + text;
}

NumberFieldWriter::NumberFieldWriter(const QString &pattern, int width, int fieldWidth,
                                     const NumberLocale &locale)
    : pattern_(pattern), parsed_(ParseFloatPattern(pattern)), width_(width),
      fieldWidth_(fieldWidth), locale_(locale),
      separator_(QString(locale.DecimalSeparator).toUtf8())
{
}

void NumberFieldWriter::Append(QByteArray &out, double value) const
{
    const double magnitude = std::fabs(value);
    const char16_t letter = parsed_.ExponentLetter;
    // Texts this writer does not build itself come the long way.
    const QChar separator = locale_.DecimalSeparator;
    // The fast path writes the exponent letter and digits as single bytes into 128- and 320-byte
    // buffers. Infinity, NaN, a non-ASCII letter, a surrogate separator, a separator that could be
    // read as part of an exponent, and long patterns or widths all take the long way.
    if (!std::isfinite(magnitude) || letter > 0x7F || separator.isSurrogate() ||
        separator == u'e' || separator == u'-' || separator == u'+' ||
        parsed_.FractionDigits + parsed_.ExponentDigits > 60 || width_ > 64 || fieldWidth_ > 64) {
        out += FormatNumberField(pattern_, width_, value, locale_)
                   .rightJustified(fieldWidth_)
                   .toUtf8();
        return;
    }
    const FloatPattern &p = parsed_;
    // FormatFloat of the magnitude: bytes, and its length in characters.
    char text[128];
    // bytes counts UTF-8 bytes in text, characters counts QChars, so a multi-byte separator adds
    // one to characters and several to bytes.
    int bytes = 0;
    int characters = 0;
    const auto put = [&](char c) {
        text[bytes++] = c;
        ++characters;
    };
    const auto putSeparator = [&]() {
        for (const char c : separator_)
            text[bytes++] = c;
        ++characters;
    };
    DecimalDigits number = SignificantDecimalDigits(magnitude);
    int letterAt = -1;
    if (p.Scientific) {
        RoundToSignificantDigits(number, 1 + p.FractionDigits);
        // Rounded to 1 + FractionDigits significant digits, with exponent PointPosition - 1. For
        // example, 1234 with 2 fraction digits gives digits 1, 2, 3 and exponent 3, so "1.23e3"
        // before the '+' is added; zero takes exponent 0.
        const int exponent = number.IsZero() ? 0 : number.PointPosition - 1;
        put(static_cast<char>('0' + number.DigitAt(0)));
        if (p.FractionDigits > 0) {
            putSeparator();
            for (int i = 1; i <= p.FractionDigits; ++i)
                put(static_cast<char>('0' + number.DigitAt(i)));
        }
        letterAt = bytes;
        put(static_cast<char>(letter));
        if (exponent < 0)
            put('-');
        else if (p.AlwaysSignExponent)
            put('+');
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
        // The exponent's absolute value is padded with zeros to ExponentDigits: exponent -5 with
        // ExponentDigits 2 writes "e-05".
        for (int pad = static_cast<int>(end - digits); pad < p.ExponentDigits; ++pad)
            put('0');
        for (const char *c = digits; c != end; ++c)
            put(*c);
    } else {
        RoundToFractionDigits(number, p.FractionDigits);
        // highest is the top power of ten written, one less than the larger of the number's
        // integer digit count and IntegerDigits.
        const int highest = std::max(number.PointPosition, p.IntegerDigits) - 1;
        // Beyond 100 characters the text would not fit the 128-byte buffer, so it is built the
        // long way.
        if (highest + 1 + p.FractionDigits > 100) {
            out += FormatNumberField(pattern_, width_, value, locale_)
                       .rightJustified(fieldWidth_)
                       .toUtf8();
            return;
        }
        for (int power = highest; power >= 0; --power)
            put(static_cast<char>('0' + number.DigitAt(number.PointPosition - 1 - power)));
        if (p.FractionDigits > 0) {
            putSeparator();
            for (int power = -1; power >= -p.FractionDigits; --power)
                put(static_cast<char>('0' + number.DigitAt(number.PointPosition - 1 - power)));
        }
    }
    // The exponent always carries a sign.
    const bool insertPlus = letterAt > 0 && letter == u'e' && letterAt + 1 < bytes &&
                            text[letterAt + 1] != '-' && text[letterAt + 1] != '+';
    // Mirrors FormatNumberField, which adds '+' only after a lowercase 'e'. length is the visible
    // width with that '+' counted, and it sets both the leading and the trailing blanks.
    const int length = characters + (insertPlus ? 1 : 0);
    // Blanks to the field width, the sign column, the text, blanks to `width`.
    char field[320];
    int n = 0;
    // Leading blanks do what rightJustified does over sign column plus max(length, width_). With
    // length 7, width 10 and fieldWidth 14, i runs 11 to 13 and gives 3 blanks; then come the
    // sign, 7 characters and 3 trailing blanks, 14 in all.
    for (int i = std::max(length, width_) + 1; i < fieldWidth_; ++i)
        field[n++] = ' ';
    field[n++] = magnitude >= 1e-9 && value < 0 ? '-' : ' ';
    for (int i = 0; i < bytes; ++i) {
        field[n++] = text[i];
        if (insertPlus && i == letterAt) field[n++] = '+';
    }
    for (int i = length; i < width_; ++i)
        field[n++] = ' ';
    out.append(field, n);
}

bool IsSameMagnitude(double a, double b)
{
    // Tested first so that two equal infinities match, since inf - inf would give NaN below.
    if (a == b) return true;
    // The difference is a double; the comparisons run in extended precision.
    const double d = std::fabs(std::fabs(a) - std::fabs(b));
    const long double difference = d;
    if (difference < 1e-9L) return true;
    // For 1000 and 1000.5, the difference 0.5 over the sum 2000.5 is about 0.00025, so they count
    // as the same; 1 and 1.01 give about 0.005, so they do not.
    return difference / (static_cast<long double>(std::fabs(a)) + std::fabs(b)) <= 0.001L;
}
