// The batch mode and the files it is given: the kind of a file comes from
// its own name, not from its folder's; only a regular file within the size
// limit is read; the result file is never written through a link; and a
// result file that cannot be written says the system's reason. Each run ends
// by itself with its exit code, and the old result file stays.
#include "RegularFile.h"
#include "SmallDisk.h"
#include "support/BatchProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder named like a profile holds a project, a folder named like a
// project holds notes, a name with more after its ".kzt" is a project as it
// always was, and a profile is no project for the batch mode.
TEST_F(BatchRun, TheKindOfAFileComesFromItsOwnName)
{
    const QByteArray project = ExampleProject(QStringLiteral("Cantilever.kzt"));
    const struct
    {
        const char *name;
        const char *result;
        bool calculated;
    } cases[] = {
        {"old.kztp.d/p.kzt", "old.kztp.d/p.txt", true},
        {"x.kzt.d/notes", "x.kzt.d/notes.txt", false},
        {"a.kzt.bak", "a.kzt.txt", true},
        // The last ".kzt" of the name decides; a profile, given with "&", is
        // refused at once instead of waiting in the profile editor.
        {"a.kztp.kzt", "a.kztp.txt", true},
        {"b.kztp", "b.txt", false},
        {"c.kztp.bak", "c.kztp.txt", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteProject(QLatin1String(c.name), project);
        const ProgramRun run = Calculate(QLatin1String(c.name));
        ASSERT_TRUE(run.finished) << "the batch run hung";
        EXPECT_EQ(run.exitCode == 0, c.calculated) << run.errors.toStdString();
        EXPECT_EQ(QFile::exists(work.filePath(QLatin1String(c.result))), c.calculated);
        if (!c.calculated) {
            EXPECT_TRUE(run.errors.contains(QStringLiteral("not a project")))
                << run.errors.toStdString();
        }
        EXPECT_EQ(Contents(path), project);
    }
}

// A named pipe, a link to a device, a folder and a file over the limit: each
// is refused at once with what it is, and no result file is written.
TEST_F(BatchRun, OnlyARegularFileWithinTheLimitIsRead)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(work.filePath("pipe.kzt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), work.filePath("zero.kztr")));
    ASSERT_TRUE(QDir(work.path()).mkdir("folder.kzt"));
    {
        QFile huge(work.filePath("huge.kztr"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(LargestReadFileBytes + 1));
    }
    const struct
    {
        const char *name;
        QString why;
    } cases[] = {
        {"pipe.kzt", "it is a named pipe, not a regular file"},
        {"zero.kztr", "it is a device, not a regular file"},
        {"folder.kzt", "it is a folder, not a regular file"},
        {"huge.kztr", QStringLiteral("it holds more than %1 bytes").arg(LargestReadFileBytes)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = work.filePath(QLatin1String(c.name));
        const ProgramRun run = Calculate(path);
        ASSERT_TRUE(run.finished) << "the batch run hung";
        EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
        EXPECT_TRUE(run.errors.contains(path)) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.why)) << run.errors.toStdString();
        const QString result = path.left(path.lastIndexOf(u'.')) + QStringLiteral(".txt");
        EXPECT_FALSE(QFile::exists(result));
    }
}

// A project folder whose result file is a link to a file elsewhere (or to
// none yet): the run is refused with the link named, and the link and the
// file it points to stay as they are.
TEST_F(BatchRun, TheResultFileIsNeverWrittenThroughALink)
{
    for (const char *example : {"Cantilever.kzt", "TwoStoreyFrame.kztr"}) {
        SCOPED_TRACE(example);
        const QString name = QLatin1String(example);
        const QString base = name.left(name.lastIndexOf(u'.'));
        const QString project =
            WriteProject(QStringLiteral("shared/") + name, ExampleProject(name));
        const QString victim = WriteProject(QStringLiteral("elsewhere/") + base, "precious\n");
        const QString missing = work.filePath(QStringLiteral("elsewhere/none-") + base);
        const QString link =
            work.filePath(QStringLiteral("shared/") + base + QStringLiteral(".txt"));

        for (const QString &target : {victim, missing}) {
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(target, link));
            const ProgramRun run = Calculate(project);
            ASSERT_TRUE(run.finished) << "the batch run hung";
            EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
            EXPECT_TRUE(run.errors.contains(link)) << run.errors.toStdString();
            EXPECT_TRUE(run.errors.contains(QStringLiteral("symbolic link")))
                << run.errors.toStdString();
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        }
        EXPECT_EQ(Contents(victim), QByteArray("precious\n"));
        EXPECT_FALSE(QFile::exists(missing));
        EXPECT_EQ(Contents(project), ExampleProject(name));
    }
}

// A full disk, a read-only one, a result file the user may not replace: the
// run ends with the system's reason, and the old result file stays.
TEST_F(BatchRun, AResultFileThatCannotBeWrittenSaysWhy)
{
    for (const char *example : {"Cantilever.kzt", "TwoStoreyFrame.kztr"}) {
        SCOPED_TRACE(example);
        const QString name = QLatin1String(example);
        const QString base = name.left(name.lastIndexOf(u'.'));
        const auto expectRefused = [&](const QString &project, const QString &result,
                                       const char *why) {
            SCOPED_TRACE(why);
            const ProgramRun run = Calculate(project);
            ASSERT_TRUE(run.finished) << "the batch run hung";
            EXPECT_GT(run.exitCode, 0) << "a clean exit with an error code, no crash";
            EXPECT_TRUE(run.errors.contains(result)) << run.errors.toStdString();
            EXPECT_TRUE(run.errors.contains(QLatin1String(why))) << run.errors.toStdString();
            EXPECT_EQ(Contents(result), QByteArray("old results\n"));
        };

        if (::geteuid() != 0) {
            const QString project = WriteProject(name, ExampleProject(name));
            const QString result = WriteProject(base + QStringLiteral(".txt"), "old results\n");
            ASSERT_TRUE(QFile::setPermissions(result, QFile::ReadOwner));
            expectRefused(project, result, "Permission denied");
        }

        SmallDisk disk;
        if (!disk.Mounted()) continue; // no file system of its own can be mounted here
        const QString project = disk.FilePath(name);
        const QString result = disk.FilePath(base + QStringLiteral(".txt"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(STREVIK_TEST_DATA "/../../Examples/") + name, project));
        {
            QFile old(result);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old results\n");
        }
        ASSERT_TRUE(disk.Fill());
        expectRefused(project, result, "No space left on device");
        ASSERT_TRUE(disk.SetReadOnly(true));
        expectRefused(project, result, "Read-only file system");
        ASSERT_TRUE(disk.SetReadOnly(false));
    }
}

} // namespace
