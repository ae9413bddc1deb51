#include "NumberFormatError.h"

#include "ControlCharacters.h"

NumberFormatError::NumberFormatError(const QString &text, const char *kind)
    : std::runtime_error(QStringLiteral("\"%1\" is not a valid %2")
                             .arg(EscapeControlCharacters(text), QLatin1String(kind))
                             .toStdString()),
      text_(text)
{
}
