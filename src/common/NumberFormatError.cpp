/*
 * Carries the offending text and whether an integer was expected; what() holds a fixed English
 * message with control characters escaped, while Text builds the same complaint in a chosen
 * language.
 */
#include "NumberFormatError.h"

#include "ControlCharacters.h"
#include "LanguageTexts.h"

#include <cstring>

// Only the exact kind "integer" sets integer_; any other kind, "number" included, gets the number
// text.
NumberFormatError::NumberFormatError(const QString &text, const char *kind)
    : std::runtime_error(QStringLiteral("\"%1\" is not a valid %2")
                             .arg(EscapeControlCharacters(text), QLatin1String(kind))
                             .toStdString()),
      text_(text), integer_(std::strcmp(kind, "integer") == 0)
{
}

QString NumberFormatError::Text(int language) const
{
    return LanguageText(language, integer_ ? TextId::NotAValidInteger : TextId::NotAValidNumber)
        .arg(EscapeControlCharacters(text_));
}
