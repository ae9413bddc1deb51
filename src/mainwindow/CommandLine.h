// What the command line asks of the program: open and calculate a project,
// the same with the result text file and end (batch), or the profile
// editor alone.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine
{
    // At least one argument: the first resize sets the run mode and the
    // caption suffix.
    bool HasArguments = false;
    // RunInteractive, or RunBatch for exactly two arguments with "&" second.
    int RunMode = 0;
    // The project, made absolute; empty when the first argument names none.
    QString FileName;
    // FileName's folder: with its trailing "/" for the file dialogs, without
    // it for the caption.
    QString WorkDir;
    QString CaptionFolder;
    // " - Test A" in batch mode.
    QString CaptionSuffix;

    // The first argument names a profile: only the profile editor runs.
    bool ProfileAlone = false;
    QString ProfileFile;

    bool IsBatch() const;
    // Folder, " - ", file, suffix; meaningful when FileName is set.
    QString Caption() const;
};

// A first argument whose file name (its last component) names a profile
// (FileNameNamesProfile) runs the profile editor alone, except in batch mode,
// which refuses it as no project; otherwise one whose file name contains
// ".kzt" after its first character (so also ".kztr") is a project.
// Relative paths are made absolute against currentFolder before their folder
// is taken.
CommandLine ParseCommandLine(const QStringList &arguments, const QString &currentFolder);
