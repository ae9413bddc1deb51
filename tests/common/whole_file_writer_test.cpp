// A file is written completely or not at all, and a write that fails says
// what the system says: a full disk (also one that fills up in the middle of
// the write), a read-only file system, a file or folder the user may not
// write. The old file stays as it was, and nothing is left beside it.
#include "SmallDisk.h"
#include "TextFileLines.h"
#include "WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void ExpectRefused(const std::optional<QString> &reason, const char *systemReason)
{
    ASSERT_TRUE(reason.has_value()) << "reported as written";
    EXPECT_EQ(*reason, QStringLiteral("the file cannot be written (%1)").arg(systemReason));
}

TEST(WholeFileWriter, ReplacesTheFileInOnePiece)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    Write(path, "old\n");
    EXPECT_EQ(WriteTextFileLines(path, {"one", "two"}), std::nullopt);
    EXPECT_EQ(Contents(path), QByteArray("one\ntwo\n"));

    // Written in pieces, dropped before the commit: the file stays.
    {
        WholeFileWriter writer(path);
        ASSERT_EQ(writer.Open(), std::nullopt);
        EXPECT_EQ(writer.Write("new"), std::nullopt);
    }
    EXPECT_EQ(Contents(path), QByteArray("one\ntwo\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.txt"});
}

// A full disk: with no byte left, and with a few pages left that the write
// fills before it fails (a short write that carries no error of its own).
TEST(WholeFileWriter, AFullDiskSaysSoAndKeepsTheOldFile)
{
    for (const qint64 spare : {0, 8192}) {
        SCOPED_TRACE(spare);
        SmallDisk disk;
        if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
        const QString path = disk.FilePath(QStringLiteral("Result.txt"));
        Write(path, "old\n");
        ASSERT_TRUE(disk.Fill(spare));
        const QByteArray text(40000, 'r');
        ExpectRefused(WriteTextFileBytes(path, text), "No space left on device");
        EXPECT_EQ(Contents(path), QByteArray("old\n"));

        // The writer's own steps: the failure of a write is its commit's too.
        WholeFileWriter writer(path);
        ASSERT_EQ(writer.Open(), std::nullopt);
        ExpectRefused(writer.Write(text), "No space left on device");
        ExpectRefused(writer.Write("more"), "No space left on device");
        ExpectRefused(writer.Commit(), "No space left on device");
        EXPECT_EQ(Contents(path), QByteArray("old\n"));
    }
}

TEST(WholeFileWriter, AReadOnlyFileSystemSaysSo)
{
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    const QString existing = disk.FilePath(QStringLiteral("Result.txt"));
    Write(existing, "old\n");
    ASSERT_TRUE(disk.SetReadOnly(true));
    ExpectRefused(WriteTextFileBytes(existing, "new\n"), "Read-only file system");
    ExpectRefused(WriteTextFileBytes(disk.FilePath(QStringLiteral("New.txt")), "new\n"),
                  "Read-only file system");
    EXPECT_EQ(Contents(existing), QByteArray("old\n"));
    EXPECT_FALSE(QFile::exists(disk.FilePath(QStringLiteral("New.txt"))));
    ASSERT_TRUE(disk.SetReadOnly(false));
}

// A file of another user, and a file in a folder of another user. Root may
// write anywhere: then the writing runs in a child process as "nobody".
TEST(WholeFileWriter, AFileTheUserMayNotWriteSaysSo)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("Result.txt"));
    Write(existing, "old\n");
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    const auto everyoneReads = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                               QFile::ReadOther | QFile::ReadUser;
    const auto folders = everyoneReads | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), folders));
    ASSERT_TRUE(QFile::setPermissions(locked, folders & ~QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(existing, everyoneReads & ~QFile::WriteOwner));

    const auto check = [&] {
        bool ok = true;
        for (const QString &path : {existing, locked + QStringLiteral("/New.txt")}) {
            const auto reason = WriteTextFileBytes(path, "new\n");
            ok = ok && reason == QStringLiteral("the file cannot be written (Permission denied)");
        }
        return ok && Contents(existing) == "old\n" && !QFile::exists(locked + "/New.txt");
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool nobody = ::setgid(65534) == 0 && ::setuid(65534) == 0;
            ::_exit(nobody && check() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QFile::setPermissions(locked, folders);
}

} // namespace
