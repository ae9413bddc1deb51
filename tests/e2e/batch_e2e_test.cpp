// The built program started in batch mode as a separate process: it must
// always end, say on standard error why it wrote no result file, and never
// change the project it was given.
#include "support/BatchProgram.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

TEST_F(BatchRun, AMissingProjectEndsWithAnErrorCode)
{
    const QString missing = work.filePath(QStringLiteral("none/absent.kzt"));
    const ProgramRun run = Calculate(missing);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
    EXPECT_TRUE(run.errors.contains(missing)) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("none/absent.txt"))));
}

// Garbage that the reader refuses, and a project that reads but holds a
// number that is none ("1e"): both end with a message and leave the file
// byte for byte as it was.
TEST_F(BatchRun, AMalformedProjectEndsWithAnErrorCodeAndStaysAsItWas)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        const char *message;
    };
    const Case cases[] = {
        {"bad.kztr", "this is no project\n;;;\x01\x02\n1e;x;\n", "line 1"},
        {"badnumber.kzt",
         "E100;340;100;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\r\n"
         "0;0;3;0;0;0;0;12;7850;2.1e11;8.1e10;0;0;\r\n"
         "0;J;2.85e-3;6.98e-8;1.424e-6;1e;0;0;0;0;1;\r\n"
         "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\r\n0;q;3;0;5000;0;\r\n#0\r\n",
         "\"1e\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString project = WriteProject(QLatin1String(c.name), c.content);
        const ProgramRun run = Calculate(project);
        ASSERT_TRUE(run.finished) << "the batch run hung";
        EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
        EXPECT_TRUE(run.errors.contains(project)) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.message))) << run.errors.toStdString();
        EXPECT_EQ(Contents(project), c.content);
        const QString result = project.left(project.lastIndexOf(u'.')) + QStringLiteral(".txt");
        EXPECT_FALSE(QFile::exists(result));
    }
}

TEST_F(BatchRun, AnArgumentThatIsNoProjectEndsWithAnErrorCode)
{
    const QString notes = WriteProject(QStringLiteral("notes.txt"), "hello\n");
    const ProgramRun run = Calculate(QStringLiteral("notes.txt"));
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
    EXPECT_TRUE(run.errors.contains(QStringLiteral("not a project"))) << run.errors.toStdString();
    EXPECT_EQ(Contents(notes), QByteArray("hello\n"));
}

// A beam without a load is refused by its checks: the reason goes to
// standard error and no file is written.
TEST_F(BatchRun, ABeamThatCannotBeCalculatedEndsWithItsReason)
{
    const QByteArray unloaded = "E100;340;100;90;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;\n"
                                "0;0;3;0;0;0;0;12;7850;2.1e11;8.1e10;0;0;\n"
                                "0;J;2.85e-3;6.98e-8;1.424e-6;1.943e-5;0;0;0;0;1;\n"
                                "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;\n#0\n";
    const QString project = WriteProject(QStringLiteral("unloaded.kzt"), unloaded);
    const ProgramRun run = Calculate(project);
    ASSERT_TRUE(run.finished) << "the batch run hung";
    EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
    // Once, as the reason under the project's name.
    EXPECT_TRUE(run.errors.contains(project + QStringLiteral(": Beam has no load")))
        << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(QStringLiteral("Beam has no load")), 1) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("unloaded.txt"))));
    EXPECT_EQ(Contents(project), unloaded);
}

// A result file that cannot be written is a failed run, for a beam and for a
// frame alike; whatever stands at its place is left alone.
TEST_F(BatchRun, AResultFileThatCannotBeWrittenEndsWithAnErrorCode)
{
    for (const char *example : {"Cantilever.kzt", "TwoStoreyFrame.kztr"}) {
        SCOPED_TRACE(example);
        const QString name = QLatin1String(example);
        const QString base = name.left(name.lastIndexOf(u'.'));

        // A folder holds the result file's name.
        const QString project = CopyExample(name);
        const QString blocked = work.filePath(base + QStringLiteral(".txt"));
        ASSERT_TRUE(QDir().mkpath(blocked));
        ProgramRun run = Calculate(project);
        ASSERT_TRUE(run.finished) << "the batch run hung";
        EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
        EXPECT_TRUE(run.errors.contains(blocked)) << run.errors.toStdString();
        EXPECT_TRUE(QFileInfo(blocked).isDir());
        EXPECT_EQ(Contents(project), ExampleProject(name));

        // A read-only folder; root writes anywhere, so only for a user.
        if (geteuid() == 0) continue;
        const QString folder = work.filePath(base + QStringLiteral("-ro"));
        const QString inside =
            WriteProject(base + QStringLiteral("-ro/") + name, ExampleProject(name));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        run = Calculate(inside);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(run.finished) << "the batch run hung";
        EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
        EXPECT_FALSE(QFile::exists(folder + u'/' + base + QStringLiteral(".txt")));
    }
}

TEST_F(BatchRun, FirstStartWritesTheSettingsWithoutAskingForTheLanguage)
{
    const ProgramRun run = Calculate(work.filePath(QStringLiteral("a.kzt")));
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
    const ProgramRun run = StartProgram({}, config.path(), config.path());
    ASSERT_TRUE(run.finished) << "an invisible window waited for ever";
    EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
    EXPECT_TRUE(run.errors.contains(QStringLiteral("no display"))) << run.errors.toStdString();
}

} // namespace
