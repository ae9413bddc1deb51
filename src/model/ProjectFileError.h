// What went wrong with a project file: the file, the line and the problem.
#pragma once

#include <QString>

struct ProjectFileError
{
    QString FileName;
    // 1-based line of the file; 0 when the problem is not tied to one line.
    int Line = 0;
    QString Problem;

    // "<file>, line <n>: <problem>" (without the line part when Line is 0),
    // in the language with that index.
    QString Message(int language) const;
    // "line <n>: <problem>", or the problem alone: for a message whose
    // caption names the file already.
    QString Detail(int language) const;
};
