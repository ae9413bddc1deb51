// What the main window is told at its creation about the program's start.
#pragma once

#include <QString>
#include <QStringList>

struct StartupOptions
{
    // The folder of the program itself, without a trailing "/"; "w" is
    // deleted and ServiceFiles created there.
    QString ProgramFolder;
    // The command-line arguments after the program path.
    QStringList Arguments;
    // The folder relative paths of the command line are taken against.
    QString CurrentFolder;
};
