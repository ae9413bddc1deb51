// Raised when a text that should hold a number does not; the message names the text.
#pragma once

#include <QString>
#include <stdexcept>

class NumberFormatError : public std::runtime_error
{
public:
    // kind is what the text should have been, "number" or "integer".
    NumberFormatError(const QString &text, const char *kind);

    const QString &text() const { return text_; }
    // The message in the language with that index.
    QString Text(int language) const;

private:
    QString text_;
    bool integer_;
};
