// Reading a project and writing it again must give the same file: the
// examples and a fixture that uses every line kind of the format.
#include "LanguageTexts.h"
#include "Model.h"
#include "ProjectFile.h"
#include "QtPrinters.h"
#include "support/ProjectTestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The examples in name order, which keeps the test order stable, plus one fixture that covers
// every line kind.
std::vector<QString> ProjectsToRoundTrip()
{
    std::vector<QString> files;
    const QDir examples(ExamplesFolder());
    for (const QString &name : examples.entryList({"*.kzt", "*.kztr"}, QDir::Files, QDir::Name))
        files.push_back(examples.filePath(name));
    files.push_back(ProjectFixture(QStringLiteral("EveryLineKind.kztr")));
    return files;
}

// Opens `source` in a model of its own and saves it as `target`.
void OpenAndSave(const QString &source, const QString &target)
{
    Model model;
    ProjectFile files(model);
    const ProjectLoadResult read = ShowRead(model, files.OpenProject(source));
    ASSERT_TRUE(read.Read) << read.Error->Message(LanguageEnglish).toStdString();
    const ProjectSaveResult written = files.SaveProjectAs(target);
    ASSERT_TRUE(written.Written);
    // A successful SaveProjectAs clears the modified flag set by editing.
    EXPECT_FALSE(model.State.Modified);
}

class ProjectRoundTrip : public ::testing::TestWithParam<QString>
{
};

// The first pass checks that the reader and writer keep every byte of the source. The second
// checks that a file the program wrote itself reads back and writes out unchanged.
TEST_P(ProjectRoundTrip, WritesBackByteForByteAndASecondPassChangesNothing)
{
    QTemporaryDir folder;
    const QString source = GetParam();
    const QString suffix = u'.' + QFileInfo(source).suffix();
    const QString first = folder.filePath(QStringLiteral("first") + suffix);
    const QString second = folder.filePath(QStringLiteral("second") + suffix);

    OpenAndSave(source, first);
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(source));
    OpenAndSave(first, second);
    EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first));
}

// Each test instance is named after its file without the suffix, for example "TwoStoreyFrame".
INSTANTIATE_TEST_SUITE_P(ExamplesAndFixture, ProjectRoundTrip,
                         ::testing::ValuesIn(ProjectsToRoundTrip()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             return QFileInfo(info.param).completeBaseName().toStdString();
                         });

// Every example must open without setting the modified flag, report whether it is a frame, and
// hold the listed number of members.
TEST(ProjectExamples, TheSixExamplesReadAsTheirKindOfProject)
{
    const struct
    {
        const char *name;
        bool frame;
        int members;
    } examples[] = {
        {"Cantilever.kzt", false, 1},
        {"SimpleBeamHarmonic.kzt", false, 1},
        {"Arc.kzt", false, 1},
        {"Ring.kzt", false, 1},
        {"TwoStoreyFrame.kztr", true, 4},
        {"BeamStaticLoads.kzt", false, 1},
    };
    for (const auto &example : examples) {
        Model model;
        ProjectFile files(model);
        const ProjectLoadResult read = ShowRead(
            model, files.OpenProject(QDir(ExamplesFolder()).filePath(QLatin1String(example.name))));
        ASSERT_TRUE(read.Read) << example.name;
        EXPECT_EQ(read.Frame, example.frame) << example.name;
        EXPECT_EQ(model.Store.MemberCount(), example.members) << example.name;
        EXPECT_FALSE(model.State.Modified) << example.name;
    }
}

TEST(ProjectExamples, TheRingIsClosedAndTheStaticLoadsAreMarked)
{
    Model model;
    ProjectFile files(model);
    ASSERT_TRUE(
        ShowRead(model, files.OpenProject(QDir(ExamplesFolder()).filePath("Ring.kzt"))).Read);
    // The ring flag stored for member 0 also sets the cbR control when the project is shown.
    EXPECT_EQ(model.Store.RingFlags(0), 1);
    EXPECT_TRUE(model.View.cbR);

    ASSERT_TRUE(
        ShowRead(model, files.OpenProject(QDir(ExamplesFolder()).filePath("BeamStaticLoads.kzt")))
            .Read);
    EXPECT_EQ(model.Store.RingFlags(0), 0);
    EXPECT_FALSE(model.View.cbR);
    EXPECT_EQ(model.View.eW, QStringLiteral("50"));
    ASSERT_EQ(model.Store.SectionRecords(0).size(), 2u);
    // The static loads example has two section records for member 0; the last line of the second
    // ends in ";S;".
    EXPECT_TRUE(model.Store.SectionRecords(0)[1].last().endsWith(QStringLiteral(";S;")));
}

} // namespace
