/*
 * Copies text character by character and replaces each character of category Other_Control with a
 * backslash-x escape in upper-case hex.
 */
#include "ControlCharacters.h"

QString EscapeControlCharacters(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control) {
            escaped.append(c);
            continue;
        }
        // The hex is padded to two digits: NUL becomes \x00, a tab \x09, and U+0085 \x85.
        escaped.append(QStringLiteral("\\x") +
                       QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0'));
    }
    return escaped;
}
