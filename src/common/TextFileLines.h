// Text files read whole and written completely or not at all, as every file
// of the program is.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Every line of a file, CR LF read like LF (so a file that ends with a line
// break gives an empty last line). A UTF-8 byte-order mark is skipped; a file
// that is not valid UTF-8 is read as Latin-1, so that no byte is lost.
// Only a regular file of at most LargestReadFileBytes is read
// (ReadRegularFile). Returns the reason, in the language with that index,
// when the file cannot be opened or read, or is refused.
std::optional<QString> ReadTextFileLines(const QString &fileName, QStringList &lines, int language);

// Every line followed by LF, in UTF-8, through WholeFileWriter: on any
// failure the file keeps its old content and the system's reason is returned.
std::optional<QString> WriteTextFileLines(const QString &fileName, const QStringList &lines);

// The bytes as the file's whole content, written as above.
std::optional<QString> WriteTextFileBytes(const QString &fileName, const QByteArray &bytes);
