/*
 * Checks the program folder helpers: IsSharedSystemFolder must recognise system binary folders
 * however the path is spelled, CreateFolderPath must build nested paths in a folder of the test's
 * own but create nothing inside a shared one, and DeleteLeftoverFile removes a plain file named w
 * while a directory of that name stays.
 */
#include "ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFolders, SharedSystemFoldersAreRecognisedInAnySpelling)
{
    // Trailing slashes and ".." segments must not hide a shared folder.
    for (const char *shared : {"/usr/bin", "/usr/bin/", "/usr/local/bin/../bin", "/bin", "/"})
        EXPECT_TRUE(IsSharedSystemFolder(QLatin1String(shared))) << shared;
    QTemporaryDir own;
    EXPECT_FALSE(IsSharedSystemFolder(own.path()));
    EXPECT_FALSE(IsSharedSystemFolder(QStringLiteral("/usr/lib/strevik")));
}

TEST(ProgramFolders, NothingIsCreatedDirectlyInASharedSystemFolder)
{
    const QString inShared = QStringLiteral("/usr/bin/strevik-never-made/Examples");
    CreateFolderPath(inShared);
    QDir madeByMistake(QStringLiteral("/usr/bin/strevik-never-made"));
    EXPECT_FALSE(madeByMistake.exists());
    // Cleans up if the folder was made anyway, so a failing run leaves nothing in /usr/bin.
    if (madeByMistake.exists()) madeByMistake.removeRecursively();

    QTemporaryDir own;
    const QString nested = own.filePath(QStringLiteral("a/b/ServiceFiles"));
    CreateFolderPath(nested);
    EXPECT_TRUE(QDir(nested).exists());
}

TEST(ProgramFolders, OnlyAFileNamedWIsDeleted)
{
    QTemporaryDir program;
    QFile w(program.filePath(QStringLiteral("w")));
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.close();
    DeleteLeftoverFile(program.path());
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("w"))));

    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("w")));
    DeleteLeftoverFile(program.path());
    EXPECT_TRUE(QDir(program.filePath(QStringLiteral("w"))).exists());
}

} // namespace
