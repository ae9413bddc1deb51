// The built program started as a separate process in batch mode, without a
// display, with its settings and the projects in folders of the test's own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct ProgramRun
{
    bool finished = false;
    int exitCode = -1;
    QString errors;
};

// Starts the program with the environment a machine without a display has:
// no DISPLAY, no chosen platform, settings under XDG_CONFIG_HOME and a
// runtime folder of its own under XDG_RUNTIME_DIR.
ProgramRun StartProgram(const QStringList &arguments, const QString &configFolder,
                        const QString &workFolder);

QByteArray Contents(const QString &path);
// An example project as it ships beside the program.
QByteArray ExampleProject(const QString &name);

class BatchRun : public testing::Test
{
protected:
    ProgramRun Start(const QStringList &arguments)
    {
        return StartProgram(arguments, config.path(), work.path());
    }
    // Runs the project in batch mode.
    ProgramRun Calculate(const QString &project) { return Start({project, QStringLiteral("&")}); }

    QString WriteProject(const QString &name, const QByteArray &content);
    QString CopyExample(const QString &name) { return WriteProject(name, ExampleProject(name)); }

    QTemporaryDir config;
    QTemporaryDir work;
};
