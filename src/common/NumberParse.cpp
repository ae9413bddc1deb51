/*
 * Converts text to numbers strictly. TextToFloat trims the text and maps the locale separator to
 * '.', rejecting any other foreign character. It then checks the whole shape with MatchNumber and
 * lets std::from_chars convert. When the value is out of range, the leading digit's exponent tells
 * overflow, which is an error, from underflow, which reads 0. TextToInteger scans the digits
 * itself into a 64-bit value and checks the 32-bit range.
 */
#include "NumberParse.h"

#include "NumberFormatError.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t SkipDigits(const std::string &s, size_t pos)
{
    while (pos < s.size() && IsDigit(s[pos]))
        ++pos;
    return pos;
}

// The text in plain ASCII with '.' as the decimal point; empty when it holds
// a character that no number can hold.
std::string ToAsciiNumber(const QString &text, const NumberLocale &locale)
{
    std::string ascii;
    ascii.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) {
        // The separator test comes first. A '.' that is not the locale separator is outside the
        // accepted set, so "1.5" empties the result under a ',' locale and then fails the match.
        if (c == locale.DecimalSeparator)
            ascii.push_back('.');
        else if (c.unicode() < 128 && (IsDigit(static_cast<char>(c.unicode())) || c == u'+' ||
                                       c == u'-' || c == u'e' || c == u'E'))
            ascii.push_back(static_cast<char>(c.unicode()));
        else
            return {};
    }
    return ascii;
}

struct NumberShape
{
    size_t MantissaStart = 0; // after the sign
    size_t MantissaEnd = 0;
    long long Exponent = 0; // saturated, only to tell overflow from underflow
};

bool MatchNumber(const std::string &s, NumberShape &shape)
{
    size_t pos = 0;
    // The mantissa is an optional sign, digits, and an optional '.' with digits, at least one
    // digit in all: "." and "-" fail, ".5" and "5." pass.
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
    shape.MantissaStart = pos;
    const size_t integerEnd = SkipDigits(s, pos);
    size_t digits = integerEnd - pos;
    pos = integerEnd;
    if (pos < s.size() && s[pos] == '.') {
        const size_t fractionEnd = SkipDigits(s, pos + 1);
        digits += fractionEnd - pos - 1;
        pos = fractionEnd;
    }
    if (digits == 0) return false;
    shape.MantissaEnd = pos;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        ++pos;
        const bool negative = pos < s.size() && s[pos] == '-';
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
        const size_t exponentEnd = SkipDigits(s, pos);
        if (exponentEnd == pos) return false;
        for (; pos < exponentEnd; ++pos)
            shape.Exponent = std::min(shape.Exponent * 10 + (s[pos] - '0'), 1000000LL);
        if (negative) shape.Exponent = -shape.Exponent;
    }
    // Anything left after the mantissa or the exponent fails, as does "1e", caught above.
    return pos == s.size();
}

// Decimal exponent of the leading non-zero digit of the mantissa.
long long LeadingExponent(const std::string &s, const NumberShape &shape)
{
    // For "0.005", integerEnd is 1 and the first non-zero digit is at 4, giving -3; for "123.4"
    // the result is 3 - 0 - 1 = 2.
    const size_t point = s.find('.', shape.MantissaStart);
    const size_t integerEnd =
        point == std::string::npos || point > shape.MantissaEnd ? shape.MantissaEnd : point;
    const size_t firstNonZero = s.find_first_of("123456789", shape.MantissaStart);
    if (firstNonZero < integerEnd) return static_cast<long long>(integerEnd - firstNonZero) - 1;
    return -static_cast<long long>(firstNonZero - integerEnd);
}

} // namespace

double TextToFloat(const QString &text, const NumberLocale &locale)
{
    const std::string ascii = ToAsciiNumber(text.trimmed(), locale);
    NumberShape shape;
    if (!MatchNumber(ascii, shape)) throw NumberFormatError(text, "number");

    const bool negative = ascii[0] == '-';
    double value = 0.0;
    // Conversion starts after the sign, since std::from_chars rejects a leading '+'; the sign is
    // applied at the end.
    const char *begin = ascii.data() + shape.MantissaStart;
    const auto result = std::from_chars(begin, ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Leading exponent plus written exponent decides: "1e400" gives 0 + 400, too large and an
        // error; "1e-400" gives -400 and reads 0.
        if (LeadingExponent(ascii, shape) + shape.Exponent >= 0)
            throw NumberFormatError(text, "number");
        value = 0.0; // below the smallest double
    } else if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) {
        throw NumberFormatError(text, "number");
    }
    // Negating afterwards makes "-0" and "-1e-400" read as negative zero.
    return negative ? -value : value;
}

int32_t TextToInteger(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype pos = 0;
    const bool negative = !trimmed.isEmpty() && trimmed[0] == u'-';
    if (!trimmed.isEmpty() && (trimmed[0] == u'+' || trimmed[0] == u'-')) ++pos;
    // An empty text or a lone sign fails before any digit is read.
    if (pos == trimmed.size()) throw NumberFormatError(text, "integer");
    long long value = 0;
    for (; pos < trimmed.size(); ++pos) {
        const QChar c = trimmed[pos];
        if (c < u'0' || c > u'9') throw NumberFormatError(text, "integer");
        value = value * 10 + (c.unicode() - u'0');
        // The limit 2147483648 is the magnitude of the int32 minimum, checked after each digit so
        // the 64-bit value cannot overflow. A positive 2147483648 passes here and fails the max
        // check below.
        if (value > -static_cast<long long>(std::numeric_limits<int32_t>::min()))
            throw NumberFormatError(text, "integer");
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) throw NumberFormatError(text, "integer");
    return static_cast<int32_t>(value);
}
