/*
 * Reads the language from the settings, parses the command line and picks the offscreen platform
 * where no display exists, all before the application object is built; it then makes the forms and
 * runs the event loop, whose result is the exit code.
 */
#include "ProgramMain.h"

#include "CommandLine.h"
#include "PlatformChoice.h"
#include "PlatformNotices.h"
#include "ProgramForms.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <iostream>

namespace {

QStringList ArgumentsAfterProgram(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int ProgramMain(int argc, char **argv)
{
    int uiLanguage = -1;
    {
        // The store sits in its own scope, so it is closed before the application exists; the
        // index stays -1 when the store cannot be opened.
        SettingsStore store;
        if (store.IsOpen()) uiLanguage = ReadLanguageIndex(store);
    }

    const CommandLine line =
        ParseCommandLine(ArgumentsAfterProgram(argc, argv), QDir::currentPath());
    // Installed before the QApplication, so notices raised while it starts are already filtered.
    if (line.IsBatch()) QuietenPlatformNotices();
    if (NeedsOffscreenPlatform(CurrentPlatformEnvironment())) {
        // Only the batch mode runs to its end without a person; any other
        // start would wait for ever on a window nobody sees.
        if (!line.IsBatch()) {
            std::cerr << "Strevik: no display; without one only the batch mode runs "
                         "(a project path and \"&\")."
                      << std::endl;
            return 1;
        }
        // Must be set before the QApplication is built, because Qt reads the platform then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Strevik"));

    StartupOptions options;
    options.ProgramFolder = QCoreApplication::applicationDirPath();
    // mid(1) drops the program name, so only the user's arguments remain.
    options.Arguments = QApplication::arguments().mid(1);
    options.CurrentFolder = QDir::currentPath();

    ProgramForms forms(uiLanguage, options);
    forms.ScheduleShow();
    return QApplication::exec();
}
