/*
 * Reads a profile file through ReadTextFileLines, then drops trailing empty or whitespace-only
 * lines; a read failure's reason passes through unchanged.
 */
#include "ProfileFile.h"

#include "TextFileLines.h"

std::optional<QString> ReadProfileFileLines(const QString &fileName, QStringList &lines,
                                            int language)
{
    if (const auto reason = ReadTextFileLines(fileName, lines, language)) return reason;
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return std::nullopt;
}
