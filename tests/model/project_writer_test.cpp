// What the writer puts into a project file, and how a save that cannot
// happen leaves the project.
#include "Model.h"
#include "ProjectFile.h"
#include "QtPrinters.h"
#include "ViewRecords.h"
#include "support/ProjectTestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

// One section's two record lines, shared by every member; the expected output below shows the
// writer copying them unchanged, geometry line first, after each member record.
const QString Geometry = QStringLiteral("0;0;2;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;");
const QString Values = QStringLiteral("0;J;0,01;0;2e-5;3e-5;0;0;0;0;1;");

// Every joint built here has the same compliances. Only the active flag, name and end points
// differ, so each test changes just those.
TGL Joint(const QString &name, G_Punkt a, G_Punkt b, bool active = true)
{
    TGL joint;
    joint.Active = active;
    joint.Name = name;
    joint.PointA = a;
    joint.PointB = b;
    joint.CompliancesE = {-1.5e-4, 1e-8, 0, 0, 0, 0};
    return joint;
}

// x0 makes each member's record text different, so a test can search the output for one particular
// member.
QString MemberRecord(int x0)
{
    return QStringLiteral("E1;%1;0;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;").arg(x0);
}

// A frame of three members, each one section; member 0 joined to member 1.
class FrameWriter : public ::testing::Test
{
protected:
    // ServiceDir is set to the temporary folder so the clipboard file name and service files fall
    // inside it. e_01 and e_02 come back as the "R;50;340;..." header in the expected text.
    FrameWriter()
    {
        ModelStore &store = model.Store;
        store.FrameMode = true;
        // As the expected lines show, the first comment is written with "T>", later ones with "T
        // ", and the empty comment gives no line.
        store.ProjectComments = {" frame", "", " second"};
        for (int m = 0; m < 3; ++m) {
            store.AppendMember();
            store.MemberViewRecords(m) = MemberRecord(m);
            store.SectionRecords(m) = {{Geometry, Values}};
            // No profile for any section, so no "~" lines are expected from these members.
            store.SectionProfiles(m) = {std::nullopt};
        }
        // The empty first comment is skipped and " member one" comes out as "K  member one" after
        // the member's section lines.
        store.MemberComments(1) = {"", " member one"};
        store.MemberJoints(0) = {
            Joint("L0 = 1.000 m     L1 = 0.000 m", {0, 1, 0.25, 0}, {1, 0, 0, 0}),
            Joint("inactive", {0, 2, 0, 0}, {2, 0, 0, 0}, false),
            Joint("##", {0, 0, 0, 0}, {1, 2, 0, 0})};
        // The expected text holds a single "*" joint line, member 0's first joint. Neither the
        // inactive one, the "##" one nor this mirror appears.
        store.MemberJoints(1) = {MakeMirrorJoint(store.MemberJoints(0)[0])};
        // Test 102 asserts the project is unmodified right after this commit.
        store.CommitModel(ModelPart::All);
        model.State.ServiceDir = folder.path();
        model.View.e_01 = "50";
        model.View.e_02 = "340";
    }

    QTemporaryDir folder;
    Model model;
    ProjectFile files{model};
};

TEST_F(FrameWriter, WritesHeaderMembersActiveJointsAndTheFinalFlag)
{
    model.View.cb_K = true;
    model.View.cb_CK = true;
    const QStringList expected{
        "R;50;340;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;",
        "T> frame",
        "T  second",
        "#",
        MemberRecord(0),
        Geometry,
        Values,
        "*1;L0 = 1.000 m     L1 = 0.000 m;0;L= 1.000e+00;F= 2.500e-01;1;L= 0.000e+00;F= "
        "0.000e+00;-1.500e-04;1.000e-08;0.000e+00;0.000e+00;0.000e+00;0.000e+00;0.000e+00;"
        "0.000e+00;0.000e+00;0.000e+00;0.000e+00;0.000e+00;",
        "#",
        MemberRecord(1),
        Geometry,
        Values,
        "K  member one",
        "#",
        MemberRecord(2),
        Geometry,
        Values,
        "#1",
    };
    // -1 with false asks for the whole project text. The last line is "#1" here, with both check
    // boxes on; test 110, without them, ends in "#0".
    EXPECT_EQ(files.ProjectLines(-1, false), expected);
}

// The texts of the whole project, of an exported member and of the member
// clipboard are built without changing the project.
TEST_F(FrameWriter, BuildingTheTextsLeavesTheProjectUnmodified)
{
    ASSERT_FALSE(model.State.Modified);
    // The whole project, then member 1 as an export, then member 1 for the clipboard.
    for (const auto &[member, clipboard] : {std::pair{-1, false}, {1, false}, {1, true}}) {
        EXPECT_FALSE(files.ProjectLines(member, clipboard).isEmpty());
        EXPECT_FALSE(model.State.Modified) << member << clipboard;
    }
    // Building the text must not leave a frame record behind in the store.
    EXPECT_TRUE(model.Store.FrameViewRecord.isEmpty());
}

TEST_F(FrameWriter, MembersMarkedDeletedAreLeftOutAndTheFileStillEndsWithOneFlag)
{
    // A leading '=' marks the member deleted; its record and sections must vanish from the output.
    model.Store.MemberViewRecords(2).replace(0, 1, u'=');
    QStringList lines = files.ProjectLines(-1, false);
    EXPECT_EQ(lines.last(), QStringLiteral("#0"));
    EXPECT_EQ(lines.count(QStringLiteral("#0")), 1);
    // mid(1) drops the first character, so the search finds the record even with the '=' marker in
    // place.
    EXPECT_FALSE(lines.join(u'\n').contains(MemberRecord(2).mid(1)));

    model.Store.MemberViewRecords(1).replace(0, 1, u'=');
    lines = files.ProjectLines(-1, false);
    // With members 1 and 2 both deleted, member 0's joint line is still written, directly before
    // the single flag.
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"*1;L0 = 1.000 m     L1 = 0.000 m;0;L= "
                                                        "1.000e+00;F= 2.500e-01;1;L= 0.000e+00;F= "
                                                        "0.000e+00;-1.500e-04;1.000e-08;0.000e+00;"
                                                        "0.000e+00;0.000e+00;0.000e+00;0.000e+00;"
                                                        "0.000e+00;0.000e+00;0.000e+00;0.000e+00;"
                                                        "0.000e+00;",
                                                        "#0"}));
}

TEST_F(FrameWriter, ClipboardHoldsOneMemberWithoutHeaderAndJoints)
{
    // The clipboard name is the fixed "-___-.tmp" inside ServiceDir.
    ASSERT_EQ(files.ClipboardFileName(), folder.path() + QStringLiteral("/-___-.tmp"));
    // Saving member 0 to the clipboard name writes the clipboard form: record, section lines and
    // flag only, with no header, comments or joint line.
    ASSERT_TRUE(files.SaveProject(0, files.ClipboardFileName()).Written);
    EXPECT_EQ(ReadFileBytes(files.ClipboardFileName()),
              Lines({MemberRecord(0), Geometry, Values, "#0"}));
}

TEST_F(FrameWriter, ProfilesFollowTheirSectionValuesWhenLongerThanThreeLines)
{
    ModelStore &store = model.Store;
    store.SectionRecords(0) = {{Geometry, Values},
                               {"1;0;1;0;0;0;0;2;7850;2.1e11;8.1e10;0;0;",
                                "1;z;1;0,1;0,1;0;0;0;0;0;0;0;0;0;0,1;0,1;0;0;"
                                "0;0;0;0;0;0;1;"}};
    store.SectionProfiles(0) = {QStringList{"a", "b", "c"}, QStringList{"a", "b", "c", "d"}};
    // k replaces the leading '0' of both section lines, so the tenth section carries the two-digit
    // index 10. Each of these sections gets a four-line profile.
    for (int k = 2; k <= 10; ++k) {
        store.SectionRecords(2).push_back(
            {QString::number(k) + Geometry.mid(1), QString::number(k) + Values.mid(1)});
        store.SectionProfiles(2).push_back(QStringList{"1", "2", "3", "4"});
    }
    const QStringList lines = files.ProjectLines(-1, false);
    // Three lines are too few to be a profile; a standard shape has none.
    EXPECT_FALSE(lines.contains(QStringLiteral("~a")));
    const qsizetype tenth = lines.indexOf(QStringLiteral("10;J;0,01;0;2e-5;3e-5;0;0;0;0;1;"));
    ASSERT_GE(tenth, 0);
    // The profile follows its values line, each line prefixed with '~'. The line before the values
    // is that section's geometry.
    EXPECT_EQ(lines.mid(tenth + 1, 4), (QStringList{"~1", "~2", "~3", "~4"}));
    EXPECT_EQ(lines[tenth - 1], QStringLiteral("10;0;2;0;0;0;0;4;7850;2.1e11;8.1e10;0;0;"));
}

// FrameMode is left unset, so the header is built from the controls. The member's own "E2;..."
// record is expected nowhere in the output.
TEST(BeamWriter, ASingleBeamBeginsWithTheShortHeaderFromTheControls)
{
    Model model;
    ProjectFile files(model);
    model.Store.AppendMember();
    model.Store.MemberViewRecords(0) = "E2;5;6;7;1;2;3;4;5;0;0;0;0;0;0;0;0;0;0;0;0;0;0;";
    model.Store.SectionRecords(0) = {{Geometry}};
    model.View.e_01 = "100";
    model.View.e_02 = "340";
    model.View.e_03 = "50";
    model.View.e_04 = "80";
    model.View.eW = "12,5";
    model.View.cbR = true;
    model.View.ResultCheckBoxes[1] = true;
    model.Store.MemberComments(0) = {" note"};
    // The four edit texts and eW's "12,5" appear verbatim, followed by flags. The single-line
    // section is written as just that one line.
    EXPECT_EQ(files.ProjectLines(-1, false),
              (QStringList{"E100;340;50;80;12,5;1;0;1;0;0;0;0;0;0;0;0;0;0;0;", Geometry, "K  note",
                           "#0"}));
}

TEST_F(FrameWriter, AFileNameOfFourCharactersOrFewerWritesNothing)
{
    model.State.Modified = true;
    // "a.kz" is four characters: neither written nor an error, and Modified stays as it was.
    const ProjectSaveResult result = files.SaveProject(-1, QStringLiteral("a.kz"));
    EXPECT_FALSE(result.Written);
    EXPECT_FALSE(result.Error);
    EXPECT_TRUE(model.State.Modified);
}

TEST_F(FrameWriter, AFailedSaveIsReportedAndKeepsTheProjectModified)
{
    model.State.Modified = true;
    model.State.CurrentFileName = QStringLiteral("old.kztr");
    // The "missing" subfolder does not exist, so the file cannot be opened for writing.
    const QString path = folder.filePath(QStringLiteral("missing/frame.kztr"));
    const ProjectSaveResult result = files.SaveProjectAs(path);
    EXPECT_FALSE(result.Written);
    ASSERT_TRUE(result.Error);
    EXPECT_EQ(result.Error->FileName, path);
    EXPECT_TRUE(result.Error->Problem.contains(QStringLiteral("cannot be written")));
    EXPECT_TRUE(model.State.Modified);
    // A failed save keeps the previous file name.
    EXPECT_EQ(model.State.CurrentFileName, QStringLiteral("old.kztr"));
}

TEST_F(FrameWriter, ASaveReplacesTheWholeFile)
{
    const QString path = folder.filePath(QStringLiteral("frame.kztr"));
    // 10000 bytes of 'x' make any tail left by a write that does not truncate show in the
    // comparison.
    WriteFileBytes(path, QByteArray(10000, 'x'));
    model.State.Modified = true;
    model.State.NewProject = true;
    // What the frame calculation adds to the working copy is not saved.
    const int auxiliary = model.Store.AppendWorkingMember();
    model.Store.MemberViewRecords(auxiliary) = MemberRecord(9);
    // These lines include the working member. The file is expected to equal them with their last
    // three lines dropped and "#0" appended.
    const QStringList saved = files.ProjectLines(-1, false);

    const ProjectSaveResult result = files.SaveProjectAs(path);
    ASSERT_TRUE(result.Written);
    EXPECT_FALSE(model.State.Modified);
    EXPECT_FALSE(model.State.NewProject);
    EXPECT_EQ(model.State.CurrentFileName, path);
    EXPECT_EQ(ReadFileBytes(path), Lines(saved.mid(0, saved.size() - 3) + QStringList{"#0"}));
}

TEST(ServiceFiles, TemporaryNamesAreUniqueAndKeepTheirExtension)
{
    QTemporaryDir folder;
    Model model;
    ProjectFile files(model);
    // This subfolder does not exist yet; the checks below still expect every returned file to
    // exist inside it.
    model.State.ServiceDir = folder.filePath(QStringLiteral("ServiceFiles"));
    const QString first = files.UniqueServiceFile(QStringLiteral("f_N.kztr"));
    const QString second = files.UniqueServiceFile(QStringLiteral("f_N.kztr"));
    // Even with a leading '/', the name stays inside ServiceDir and keeps its ".tmp" extension.
    const QString deleted = files.UniqueServiceFile(QStringLiteral("/kztr.tmp"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    for (const QString &name : {first, second, deleted}) {
        EXPECT_TRUE(name.startsWith(model.State.ServiceDir + u'/')) << name.toStdString();
        EXPECT_TRUE(QFile::exists(name));
    }
    EXPECT_TRUE(first.endsWith(QStringLiteral(".kztr")));
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(QStringLiteral("f_N.")));
    EXPECT_TRUE(deleted.endsWith(QStringLiteral(".tmp")));

    // Without a service folder, no name is produced.
    model.State.ServiceDir.clear();
    EXPECT_TRUE(files.UniqueServiceFile(QStringLiteral("f_N.kztr")).isEmpty());
}

} // namespace
