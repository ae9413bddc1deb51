// Every reader of the program's files takes only a regular file, and none
// larger than the limit: a project opened, the members of a file appended,
// the member clipboard pasted, the delete file renumbered, a result file
// appended to and a profile are each refused at once when their path is a
// named pipe, a link to a device, a folder or a file over the limit. The
// open model stays as it was.
#include "LanguageTexts.h"
#include "Model.h"
#include "ModelDump.h"
#include "ProfileFile.h"
#include "QtPrinters.h"
#include "RegularFile.h"
#include "ResultFileError.h"
#include "ViewRecords.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"
#include "support/ScriptedHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class FileReaders : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        frames::StartFrame(model, host);
        model.State.ServiceDir = dir.filePath(QStringLiteral("ServiceFiles"));
        ASSERT_TRUE(QDir().mkpath(model.State.ServiceDir));
        model.Store.FrameViewRecord = DefaultFrameViewRecord;
        const int member = model.Store.AppendMember();
        model.Store.SectionRecords(member) = {frames::SteelSection(0, 2.0, 4)};
        model.Store.MemberViewRecords(member) = DefaultMemberViewRecord;
        frames::Commit(model);
    }

    // What stands at `path`: the kind of thing a reader must refuse.
    void Make(const QString &kind, const QString &path) const
    {
        if (kind == "pipe") {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "device") {
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == "folder") {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            // One byte over the limit, sparse: it takes no room on the disk.
            QFile huge(path);
            ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
            ASSERT_TRUE(huge.resize(LargestReadFileBytes + 1));
        }
    }

    static QString Why(const QString &kind)
    {
        if (kind == "pipe") return QStringLiteral("it is a named pipe, not a regular file");
        if (kind == "device") return QStringLiteral("it is a device, not a regular file");
        if (kind == "folder") return QStringLiteral("it is a folder, not a regular file");
        return QStringLiteral("it holds more than %1 bytes").arg(LargestReadFileBytes);
    }

    QTemporaryDir dir;
    ScriptedHost host;
    Model model;
};

TEST_F(FileReaders, RefuseWhatIsNoRegularFileOrTooLarge)
{
    const QStringList before = DumpModel(model);
    for (const QString kind : {"pipe", "device", "folder", "huge"}) {
        SCOPED_TRACE(kind.toStdString());
        const QString why = Why(kind);
        const QString project = dir.filePath(kind + QStringLiteral(".kztr"));
        Make(kind, project);

        for (const ProjectLoadResult &read :
             {model.Files.OpenProject(project), model.Files.AppendMembersFromFile(project)}) {
            EXPECT_FALSE(read.Read);
            ASSERT_TRUE(read.Error.has_value());
            EXPECT_TRUE(read.Error->Detail(LanguageEnglish).contains(why))
                << read.Error->Detail(LanguageEnglish).toStdString();
        }
        EXPECT_EQ(DumpModel(model), before);

        const auto renumbered = ProjectFile::RenumberJointLines(0, project, LanguageEnglish);
        ASSERT_TRUE(renumbered.has_value());
        EXPECT_TRUE(renumbered->Detail(LanguageEnglish).contains(why))
            << renumbered->Detail(LanguageEnglish).toStdString();

        QStringList profile;
        const auto profileRead = ReadProfileFileLines(project, profile, LanguageEnglish);
        ASSERT_TRUE(profileRead.has_value());
        EXPECT_TRUE(profileRead->contains(why)) << profileRead->toStdString();

        // The clipboard: only a regular file holds a copied member.
        const QString clipboard = model.Files.ClipboardFileName();
        QDir(clipboard).removeRecursively();
        QFile::remove(clipboard);
        Make(kind, clipboard);
        const ProjectLoadResult pasted = model.Files.PasteMember();
        EXPECT_FALSE(pasted.Read);
        ASSERT_TRUE(pasted.Error.has_value());
        const QString pasteWhy = kind == "huge" ? why : QStringLiteral("no member has been copied");
        EXPECT_TRUE(pasted.Error->Detail(LanguageEnglish).contains(pasteWhy))
            << pasted.Error->Detail(LanguageEnglish).toStdString();
        EXPECT_EQ(DumpModel(model), before);
    }
}

// A result file appended to is read first (a link is refused before that,
// as the result file never goes through one).
TEST_F(FileReaders, AResultFileToAppendToIsReadOnlyWhenRegular)
{
    for (const QString kind : {"pipe", "folder", "huge"}) {
        SCOPED_TRACE(kind.toStdString());
        model.State.CurrentFileName = dir.filePath(kind + QStringLiteral("-result.kztr"));
        Make(kind, dir.filePath(kind + QStringLiteral("-result.txt")));
        try {
            model.ResultFile.WriteResultTextFile(model.Beam.Built(), 1);
            ADD_FAILURE() << "appended";
        } catch (const ResultFileError &error) {
            EXPECT_TRUE(error.reason().contains(Why(kind))) << error.reason().toStdString();
        }
        EXPECT_FALSE(model.ResultFile.Written());
    }
}

} // namespace
