#include "ProjectFileText.h"

#include "TextFileLines.h"

namespace {

// An empty string has no characters and so counts as blank.
bool IsBlank(const QString &line)
{
    for (const QChar c : line) {
        if (c != u' ' && c != u'\t') return false;
    }
    return true;
}

} // namespace

std::optional<ProjectFileError>
ReadProjectFileLines(const QString &fileName, std::vector<ProjectFileLine> &lines, int language)
{
    lines.clear();
    QStringList texts;
    if (const auto reason = ReadTextFileLines(fileName, texts, language))
        return ProjectFileError{fileName, 0, *reason};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (IsBlank(texts[i])) continue;
        // The number comes from the position in the file before blanks are skipped, e.g. the third
        // file line stays 3 even after a blank second line.
        lines.push_back({static_cast<int>(i + 1), texts[i]});
    }
    return std::nullopt;
}

std::optional<ProjectFileError> WriteProjectFileLines(const QString &fileName,
                                                      const QStringList &lines)
{
    if (const auto reason = WriteTextFileLines(fileName, lines))
        return ProjectFileError{fileName, 0, *reason};
    return std::nullopt;
}
