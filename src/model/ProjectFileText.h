// The project file as lines of text: reading tolerates what other editors and
// systems leave behind, writing replaces a file completely or not at all.
#pragma once

#include "ProjectFileError.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct ProjectFileLine
{
    int Number = 0; // 1-based line number in the file
    QString Text;
};

// The non-blank lines of a file with their line numbers. A UTF-8 byte-order
// mark is skipped, CR LF line ends read like LF, and lines that are empty or
// hold only blanks are left out, wherever they stand. A file that is not
// valid UTF-8 is read as Latin-1, so that no byte is lost. Returns the error,
// in the language with that index, when the file cannot be opened or read.
std::optional<ProjectFileError>
ReadProjectFileLines(const QString &fileName, std::vector<ProjectFileLine> &lines, int language);

// Every line followed by LF, UTF-8, through QSaveFile: on any failure the
// file on disk keeps its old content and the error is returned.
std::optional<ProjectFileError> WriteProjectFileLines(const QString &fileName,
                                                      const QStringList &lines);
