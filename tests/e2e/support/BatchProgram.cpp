/*
 * Starts the built program as a child process without display variables, with its settings,
 * runtime folder and working folder inside the test's temporary folders, and reports how far the
 * run got. Waiting for the start and waiting for the end are each bounded by TimeLimitMs. Contents
 * and ExampleProject read files back as bytes. WriteProject places a project in the work folder
 * and makes any subfolders its name holds.
 */
#include "BatchProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Generous for a sanitizer build; a run that takes longer has hung.
constexpr int TimeLimitMs = 120000;

} // namespace

ProgramRun StartProgram(const QStringList &arguments, const QString &configFolder,
                        const QString &workFolder)
{
    // Removing the display variables keeps the child off the tester's desktop, and HOME and
    // XDG_CONFIG_HOME point its settings into the config folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("HOME"), configFolder);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    // A runtime folder of its own, as a desktop session gives one; without it
    // Qt says where it put one instead.
    const QString runtime = configFolder + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workFolder);
    process.start(QStringLiteral(STREVIK_BIN_DIR "/strevik"), arguments);
    ProgramRun run;
    // When the program never starts, finished stays false and exitCode stays -1.
    if (!process.waitForStarted(TimeLimitMs)) return run;
    run.finished = process.waitForFinished(TimeLimitMs);
    // A hung run is killed and reaped, and exitCode and errors keep their defaults.
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // An abnormal end such as a crash gives -2, which differs from the -1 of a run that never
    // started.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, the same as an empty file does.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray ExampleProject(const QString &name)
{
    const QByteArray content =
        Contents(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/") + name);
    EXPECT_FALSE(content.isEmpty()) << "no example " << name.toStdString();
    return content;
}

QString BatchRun::WriteProject(const QString &name, const QByteArray &content)
{
    const QString path = work.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    return path;
}
