// The result file is never written through a symbolic link, whether the
// link stood there before the run or appeared while the file was collected,
// and a file that cannot be written says the system's reason; the link, the
// file it points to and an old result file stay as they are.
#include "LanguageTexts.h"
#include "Model.h"
#include "ResultFileError.h"
#include "SectionText.h"
#include "SmallDisk.h"
#include "support/ProjectTestFiles.h"
#include "support/ScriptedHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sections;

namespace {

class ResultFileRefusals : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        model.SetHost(&host);
        model.State.LanguageIndex = 2;
    }

    // A beam of `elements` elements built and ready to be written; large
    // ones give a file past a megabyte, which is collected beside its place.
    void BuildBeam(int elements, const QString &project)
    {
        MakeSingleBeam(model, {{Straight(0, 1.0, elements), Values(0, 1e-3, 0, 3e-6, 2e-6)}});
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        model.State.CurrentFileName = project;
        model.State.RunMode = RunBatch;
    }

    // Runs `write` and expects it refused with `reason`.
    template <class Write>
    void ExpectRefused(Write write, const QString &file, const QString &reason)
    {
        try {
            write();
            ADD_FAILURE() << "written";
        } catch (const ResultFileError &error) {
            EXPECT_EQ(error.fileName(), file);
            EXPECT_EQ(error.reason(), reason);
        }
        EXPECT_FALSE(model.ResultFile.Written());
        EXPECT_EQ(host.Terminations, 0);
    }

    QString Path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedHost host;
    Model model;
};

TEST_F(ResultFileRefusals, AResultPathThatIsALinkIsNeverWrittenThrough)
{
    const QString linkRefused = LanguageText(2, TextId::ResultFileLink);
    WriteFileBytes(Path("victim"), "precious\n");
    for (const int elements : {4, 9000}) {
        SCOPED_TRACE(elements);
        const QString link = Path(QStringLiteral("Beam%1.txt").arg(elements));
        BuildBeam(elements, Path(QStringLiteral("Beam%1.kzt").arg(elements)));

        // There before the run, to a file or to none yet.
        for (const QString &target : {Path("victim"), Path("none")}) {
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(target, link));
            ExpectRefused([&] { model.ResultFile.WriteResultTextFile(model.Beam.Built(), 0); },
                          link, linkRefused);
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        }

        // Made while the file waited for its release.
        QFile::remove(link);
        model.ResultFile.Hold();
        model.ResultFile.WriteResultTextFile(model.Beam.Built(), 0);
        ASSERT_TRUE(QFile::link(Path("victim"), link));
        ExpectRefused([&] { model.ResultFile.ReleaseHeld(); }, link, linkRefused);
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), Path("victim"));
        QFile::remove(link);
    }
    EXPECT_EQ(ReadFileBytes(Path("victim")), QByteArray("precious\n"));
    EXPECT_FALSE(QFile::exists(Path("none")));
    // Nothing was left beside the files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"victim"});
}

// A small file and one past a megabyte (written in pieces beside its place)
// on a full disk.
TEST_F(ResultFileRefusals, AFullDiskSaysSoAndTheOldFileStays)
{
    for (const int elements : {4, 9000}) {
        SCOPED_TRACE(elements);
        SmallDisk disk;
        if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
        const QString result = disk.FilePath(QStringLiteral("Beam.txt"));
        WriteFileBytes(result, "old results\n");
        ASSERT_TRUE(disk.Fill());
        BuildBeam(elements, disk.FilePath(QStringLiteral("Beam.kzt")));
        ExpectRefused([&] { model.ResultFile.WriteResultTextFile(model.Beam.Built(), 0); }, result,
                      QStringLiteral("the file cannot be written (No space left on device)"));
        EXPECT_EQ(ReadFileBytes(result), QByteArray("old results\n"));
    }
}

} // namespace
