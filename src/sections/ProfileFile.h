// Profile files on disk: read whole, written completely or not at all
// (WriteTextFileLines).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The lines of a file as ReadTextFileLines gives them, without the blank
// lines at its end. Returns the reason, in the language with that index,
// when the file cannot be read.
std::optional<QString> ReadProfileFileLines(const QString &fileName, QStringList &lines,
                                            int language);
