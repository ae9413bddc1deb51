// The built program started in batch mode as a separate process: it must
// always end, say on standard error why it wrote no result file, and never
// change the project it was given.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Generous for a sanitizer build; a run that takes longer has hung.
constexpr int TimeLimitMs = 120000;

struct ProgramRun
{
    bool finished = false;
    int exitCode = -1;
    QString errors;
};

class BatchRun : public testing::Test
{
protected:
    // No display, no chosen platform: the program picks the offscreen one.
    // Settings go to a folder of the test's own.
    ProgramRun Start(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(work.path());
        process.start(QStringLiteral(STREVIK_BIN_DIR "/strevik"), arguments);
        ProgramRun run;
        if (!process.waitForStarted(TimeLimitMs)) return run;
        run.finished = process.waitForFinished(TimeLimitMs);
        if (!run.finished) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QString WriteProject(const QString &name, const QByteArray &content)
    {
        const QString path = work.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir config;
    QTemporaryDir work;
};

TEST_F(BatchRun, AMissingProjectEndsWithAnErrorCode)
{
    const QString missing = work.filePath(QStringLiteral("none/absent.kzt"));
    const ProgramRun run = Start({missing, QStringLiteral("&")});
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(missing)) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("none/absent.txt"))));
}

TEST_F(BatchRun, AMalformedProjectEndsWithAnErrorCodeAndStaysAsItWas)
{
    const QByteArray garbage = "this is no project\n;;;\x01\x02\n1e;x;\n";
    const QString project = WriteProject(QStringLiteral("bad.kztr"), garbage);
    const ProgramRun run = Start({project, QStringLiteral("&")});
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(project)) << run.errors.toStdString();
    EXPECT_EQ(Contents(project), garbage);
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("bad.txt"))));
}

TEST_F(BatchRun, AnArgumentThatIsNoProjectEndsWithAnErrorCode)
{
    const QString notes = WriteProject(QStringLiteral("notes.txt"), "hello\n");
    const ProgramRun run = Start({QStringLiteral("notes.txt"), QStringLiteral("&")});
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("not a project"))) << run.errors.toStdString();
    EXPECT_EQ(Contents(notes), QByteArray("hello\n"));
}

TEST_F(BatchRun, FirstStartWritesTheSettingsWithoutAskingForTheLanguage)
{
    const ProgramRun run = Start({work.filePath(QStringLiteral("a.kzt")), QStringLiteral("&")});
    ASSERT_TRUE(run.finished) << "the batch run waited for a person";
    QFile ini(config.filePath(QStringLiteral("Strevik/Strevik.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    EXPECT_TRUE(settings.contains("R_Sp=-1")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("eA_4=340")) << settings.toStdString();
}

TEST(InteractiveStart, WithoutADisplayEndsAtOnceWithAMessage)
{
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(STREVIK_BIN_DIR "/strevik"), {});
    ASSERT_TRUE(process.waitForFinished(TimeLimitMs)) << "an invisible window waited for ever";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardError().contains("no display"));
}

} // namespace
