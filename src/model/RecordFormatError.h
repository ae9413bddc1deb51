// Raised for a text record whose shape cannot be read; the message quotes it.
#pragma once

#include "LanguageTexts.h"

#include <QString>
#include <stdexcept>

class RecordFormatError : public std::runtime_error
{
public:
    // The message with its one figure or text, in English for what().
    RecordFormatError(TextId message, const QString &argument)
        : std::runtime_error(LanguageText(LanguageEnglish, message).arg(argument).toStdString()),
          message_(message), argument_(argument)
    {
    }

    // The message in the language with that index.
    QString Text(int language) const { return LanguageText(language, message_).arg(argument_); }

private:
    TextId message_;
    QString argument_;
};
