#include "NumberHelpers.h"

#include "FloatFormat.h"
#include "NumberParse.h"

#include <cmath>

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
    const qsizetype doubleMinus = text.indexOf(QStringLiteral("--"));
    if (doubleMinus >= 0) text.remove(doubleMinus, 1);
    const qsizetype e = text.indexOf(u'e');
    if (e > 0 && e + 1 < text.size() && text[e + 1] != u'-' && text[e + 1] != u'+')
        text.insert(e + 1, u'+');
    if (text.size() < width) text.append(QString(width - text.size(), u' '));
    return (negative ? u'-' : u' ') + text;
}

bool IsSameMagnitude(double a, double b)
{
    if (a == b) return true;
    // The difference is a double; the comparisons run in extended precision.
    const double d = std::fabs(std::fabs(a) - std::fabs(b));
    const long double difference = d;
    if (difference < 1e-9L) return true;
    return difference / (static_cast<long double>(std::fabs(a)) + std::fabs(b)) <= 0.001L;
}
