// Text from a file put into a message: a control character (a NUL above all)
// would cut the message or vanish from it, so it is shown as an escape.
#pragma once

#include <QString>

// Every control character (C0, DEL, C1) as "\xNN"; all other characters,
// the backslash included, stay as they are.
QString EscapeControlCharacters(const QString &text);
