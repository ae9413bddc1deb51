#include "ProfileFile.h"

#include "TextFileLines.h"

std::optional<QString> ReadProfileFileLines(const QString &fileName, QStringList &lines)
{
    if (const auto reason = ReadTextFileLines(fileName, lines)) return reason;
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return std::nullopt;
}
