// The member operations of a frame without the window: sections appended
// and removed, members removed, deleted, copied, exported, pasted and
// loaded, and the round trip through a temporary project file that rebuilds
// the frame.
#include "LanguageTexts.h"
#include "Model.h"
#include "ModelDump.h"
#include "ProjectFileText.h"
#include "QtPrinters.h"
#include "SectionText.h"
#include "ViewRecords.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"
#include "support/ScriptedHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using sections::Num;
using sections::Record;

namespace {

// Each test starts from a fresh temporary directory, a scripted host and a model started as a
// frame. Service files go into a subfolder of that directory, so a test can check that an
// operation left none behind, and QTemporaryDir removes everything when the fixture is destroyed.
class MemberOperations : public ::testing::Test
{
protected:
    // The service folder has to exist before any round trip or delete writes its temporary project
    // file into it. The view values 50, 340 and 100 are what the expected view records of pasted
    // and loaded members (X0 0, Y0 -2) are derived from.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        frames::StartFrame(model, host);
        model.State.ServiceDir = dir.filePath(QStringLiteral("ServiceFiles"));
        ASSERT_TRUE(QDir().mkpath(model.State.ServiceDir));
        // The view of a new frame: Ox 50, Oy 340, m 100.
        model.View.e_01 = QStringLiteral("50");
        model.View.e_02 = QStringLiteral("340");
        model.View.e_03 = QStringLiteral("100");
        model.Store.FrameViewRecord = DefaultFrameViewRecord;
    }

    // A clamped steel member of this length, as a new member gets it.
    int AddMember(double length)
    {
        // AppendMember returns the index of the new member. The clamp at position 0 is appended to
        // the same record list, so the member has a single section that holds both the steel run
        // and its support.
        const int member = model.Store.AppendMember();
        QStringList section = frames::SteelSection(0, length, 4);
        section.append(frames::Clamp(0, 0.0));
        model.Store.SectionRecords(member) = {section};
        model.Store.MemberViewRecords(member) = DefaultMemberViewRecord;
        return member;
    }

    // The joint is put only into member a's list. The mirror in member b's list appears only after
    // Commit, so every AddJoint call must come before it.
    void AddJoint(int a, double atA, int b, double atB)
    {
        TGL joint = frames::Joint({a, atA, 0.0, 0}, {b, atB, 0.0, 0});
        joint.CompliancesE = {1e-9, 1e-9, 1e-9, 1e-6, 1e-6, 1e-6};
        model.Store.MemberJoints(a).push_back(joint);
    }

    // The frame as the reader leaves a project: mirrors made, master copy committed.
    void Commit() { frames::Commit(model); }

    // Only plain files are listed, so a subfolder of the service folder does not count. An empty
    // list means the operation removed its temporary files.
    QStringList FilesLeft() const
    {
        return QDir(model.State.ServiceDir).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QString FileIn(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedHost host;
    Model model;
};

// Own joints (not mirrors) of a member: "A@position -> B@position".
QStringList OwnJoints(const std::vector<TGL> &joints)
{
    // Mirrors and ring joints are skipped by name. QString::arg(double) uses the 'g' format, so
    // 2.0 prints as "2" and 0.0 as "0", giving texts such as "0@2 -> 1@0".
    QStringList text;
    for (const TGL &joint : joints) {
        if (IsGeneratedJoint(joint)) continue;
        text.append(QStringLiteral("%1@%2 -> %3@%4")
                        .arg(joint.PointA.Member)
                        .arg(joint.PointA.Position)
                        .arg(joint.PointB.Member)
                        .arg(joint.PointB.Position));
    }
    return text;
}

// A view record that begins with '=' is taken here as a deleted member. The working copy and the
// master copy are both checked, and every joint must still be active in both.
void ExpectNoInactiveJointNorDeletedMember(const ModelStore &store)
{
    for (int m = 0; m < store.MemberCount(); ++m) {
        EXPECT_FALSE(store.MemberViewRecords(m).startsWith(u'=')) << m;
        for (const TGL &joint : store.MemberJoints(m))
            EXPECT_TRUE(joint.Active) << m;
    }
    // The counts must agree before the master copy is indexed with the same bound.
    ASSERT_EQ(store.MasterMemberCount(), store.MemberCount());
    for (int m = 0; m < store.MasterMemberCount(); ++m) {
        EXPECT_FALSE(store.MasterMemberViewRecords(m).startsWith(u'=')) << m;
        for (const TGL &joint : store.MasterMemberJoints(m))
            EXPECT_TRUE(joint.Active) << m;
    }
}

// There are three members and three joints: 0-2, 0-1 and 1-2. Deleting member 1 must drop 0-1 and
// 1-2, and must renumber 0-2 to 0-1 because member 2 moves down to index 1.
TEST_F(MemberOperations, DeletingAMiddleMemberMovesTheJointsOfTheLaterOnesDown)
{
    AddMember(2.0);
    AddMember(3.0);
    const int last = AddMember(4.0);
    AddJoint(0, 2.0, 2, 0.0);
    AddJoint(0, 0.0, 1, 3.0);
    AddJoint(1, 1.5, 2, 4.0);
    Commit();
    // This is captured before the delete, to be compared with the same member at its new index 1.
    const QStringList lastSections = model.Store.SectionRecords(last)[0];

    // The deletion goes through a project file written and read back. Error is optional, so its
    // message is printed only when it is set.
    const ProjectLoadResult read = model.Files.DeleteMemberViaTempFile(1);
    ASSERT_TRUE(read.Read) << (read.Error ? read.Error->Message(LanguageEnglish).toStdString()
                                          : "");

    const ModelStore &store = model.Store;
    ASSERT_EQ(store.MemberCount(), 2);
    EXPECT_EQ(store.SectionRecords(1)[0], lastSections);
    EXPECT_EQ(OwnJoints(store.MemberJoints(0)), QStringList{"0@2 -> 1@0"})
        << "the joint 0-2 is now 0-1; the joints of member 1 are gone";
    EXPECT_TRUE(OwnJoints(store.MemberJoints(1)).isEmpty());
    // Member 1 now holds only the mirror of the renumbered joint 0-1.
    ASSERT_EQ(store.MemberJoints(1).size(), 1u) << "the mirror of the remaining joint";
    EXPECT_EQ(store.MemberJoints(1)[0].Name, MirrorJointName);
    ExpectNoInactiveJointNorDeletedMember(store);
    EXPECT_TRUE(model.State.Modified);
    // The temporary project file must have been removed from the service folder.
    EXPECT_TRUE(FilesLeft().isEmpty());
}

TEST_F(MemberOperations, DeletingTheOnlyMemberLeavesAnEmptyFrame)
{
    AddMember(2.0);
    Commit();
    const ProjectLoadResult read = model.Files.DeleteMemberViaTempFile(0);
    ASSERT_TRUE(read.Read);
    // The frame stays a frame even with no members, and both copies are empty.
    EXPECT_TRUE(model.Store.FrameMode);
    EXPECT_EQ(model.Store.MemberCount(), 0);
    EXPECT_EQ(model.Store.MasterMemberCount(), 0);
    EXPECT_TRUE(FilesLeft().isEmpty());
}

TEST_F(MemberOperations, TwoPastesAddTwoMembersWithoutJointsWhereTheViewIs)
{
    AddMember(2.0);
    AddMember(3.0);
    AddJoint(0, 2.0, 1, 0.0);
    Commit();
    // Index 0 writes only member 0 to the clipboard file, which is what each paste then copies.
    ASSERT_TRUE(model.Files.SaveProject(0, model.Files.ClipboardFileName()).Written);

    for (int paste = 0; paste < 2; ++paste)
        ASSERT_TRUE(model.Files.PasteMember().Read) << paste;

    const ModelStore &store = model.Store;
    ASSERT_EQ(store.MemberCount(), 4);
    ASSERT_EQ(store.MasterMemberCount(), 4);
    // The joint of member 0 is untouched, and the pasted copies of member 0 bring none of its
    // joints.
    EXPECT_EQ(OwnJoints(store.MemberJoints(0)), QStringList{"0@2 -> 1@0"});
    for (const int pasted : {2, 3}) {
        EXPECT_TRUE(store.MemberJoints(pasted).empty()) << pasted;
        EXPECT_EQ(store.SectionRecords(pasted), store.SectionRecords(0)) << pasted;
        // X0 = round(50 / 100) = 0 (half to even), Y0 = 1 - round(340 / 100) = -2.
        const QStringList fields = store.MemberViewRecords(pasted).split(u';');
        EXPECT_EQ(fields.mid(0, 4), QStringList({"E1", "0", "-2", "0"})) << pasted;
    }
    // The clipboard file is still there after two pastes, so it can be pasted again.
    EXPECT_TRUE(model.Files.ClipboardHoldsMember()) << "a paste keeps the clipboard";
}

TEST_F(MemberOperations, AnExportTakesTheClipboardAndReadsBackAsASingleBeam)
{
    AddMember(2.0);
    AddMember(3.0);
    // A comment with a leading space is set so the export can be checked to carry member comments
    // unchanged.
    model.Store.MemberComments(1) = {QStringLiteral(" the second")};
    Commit();
    ASSERT_TRUE(model.Files.SaveProject(0, model.Files.ClipboardFileName()).Written);

    const QString exported = FileIn(QStringLiteral("member.kzt"));
    // Exporting member 1 consumes the clipboard that holds member 0, so the paste that follows
    // finds nothing.
    const ProjectSaveResult saved = model.Files.ExportMember(1, exported);
    ASSERT_TRUE(saved.Written);
    EXPECT_FALSE(model.Files.ClipboardHoldsMember());
    const ProjectLoadResult paste = model.Files.PasteMember();
    EXPECT_FALSE(paste.Read) << "nothing copied any more";
    EXPECT_EQ(model.Store.MemberCount(), 2);

    // A separate model reads the exported file as a whole project: it is a single beam, not a
    // frame.
    Model reader;
    const ProjectLoadResult read =
        reader.Files.LoadProject(exported, LoadScope::WholeProject, FileFrequency::Apply);
    ASSERT_TRUE(read.Read);
    EXPECT_FALSE(reader.Store.FrameMode);
    ASSERT_EQ(reader.Store.MemberCount(), 1);
    EXPECT_EQ(reader.Store.SectionRecords(0), model.Store.SectionRecords(1))
        << "the member selected when exporting, not the one copied";
    EXPECT_EQ(reader.Store.MemberComments(0), model.Store.MemberComments(1));
}

TEST_F(MemberOperations, LoadingAFileAppendsItsMembersInTheView)
{
    AddMember(2.0);
    Commit();
    const QString file = FileIn(QStringLiteral("beam.kzt"));
    // The file holds one member with its own view record. After appending, that member's first
    // four view fields are placed by the current view, as a paste would place them.
    WriteFileBytes(file, Lines({"E300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;",
                                sections::Straight(0, 5.0, 2),
                                sections::Values(0, 1e-3, 0, 2e-6, 3e-6), "#0"}));
    // NewProject is set first to show that appending does not clear it, while Modified is still
    // raised.
    model.State.NewProject = true;
    ASSERT_TRUE(model.Files.AppendMembersFromFile(file).Read);
    ASSERT_EQ(model.Store.MemberCount(), 2);
    EXPECT_EQ(model.Store.MemberViewRecords(1).section(u';', 0, 3), QStringLiteral("E1;0;-2;0"));
    EXPECT_TRUE(model.State.Modified);
    EXPECT_TRUE(model.State.NewProject) << "still to be named";
}

TEST_F(MemberOperations, TheEleventhSectionGetsTheIndexTen)
{
    // The member index equals the current count, so the first AppendSection creates the member.
    // That is why the view record and a master copy exist afterwards.
    const int member = model.Store.MemberCount();
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(model.Store.AppendSection(member, {"0;1;0;0;0;0;1;7800;2,1e11;1,6e11;0;0;"}, {}),
                  k);
    const std::vector<QStringList> &sections = model.Store.SectionRecords(member);
    ASSERT_EQ(sections.size(), 11u);
    EXPECT_EQ(sections[9].front(), QStringLiteral("9;0;1;0;0;0;0;1;7800;2,1e11;1,6e11;0;0;"));
    EXPECT_EQ(sections[10].front(), QStringLiteral("10;0;1;0;0;0;0;1;7800;2,1e11;1,6e11;0;0;"));
    EXPECT_EQ(model.Store.MemberViewRecords(member), DefaultMemberViewRecord)
        << "a member made by its first section";
    EXPECT_EQ(model.Store.MasterMemberCount(), 1) << "in both copies";
}

TEST_F(MemberOperations, BackRemovesExactlyTheLastSectionAndItsHistory)
{
    sections::MakeSingleBeam(model, {});
    model.Store.FrameMode = false;
    ModelStore &store = model.Store;
    const auto section = [](int k, double turn) {
        QStringList records = frames::SteelSection(0, 1.0 + k, 3, turn);
        for (QString &record : records)
            record = record.mid(2); // as the new-section dialog writes it
        return records;
    };
    store.AppendSection(0, section(0, 0.0), {});
    store.AppendSection(0, section(1, 30.0), {});
    // The state after two sections is recorded: the last element, the running direction, the
    // number of built records and one history entry per section. Removing the third section must
    // restore all of it exactly.
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    const std::vector<QStringList> twoSections = store.SectionRecords(0);
    const int lastElement = model.Beam.Built().LastElement;
    const double direction = model.Builder.RunningDirection;
    const size_t records = model.Beam.Built().Records.size();
    const std::vector<SectionHistoryEntry> history = model.Builder.Ez;
    ASSERT_EQ(history.size(), 2u);

    store.AppendSection(0, section(2, 45.0), {});
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_EQ(model.Builder.Ez.size(), 3u) << "one entry per section of the last build";
    ASSERT_GT(model.Beam.Built().LastElement, lastElement);

    // Both removals are needed: the store drops the section records, and the built beam drops the
    // third section's elements and its history entry.
    ASSERT_TRUE(store.RemoveLastSection(0));
    ASSERT_TRUE(model.Beam.RemoveLastSection());
    EXPECT_EQ(store.SectionRecords(0), twoSections);
    EXPECT_EQ(model.Beam.Built().LastElement, lastElement);
    EXPECT_EQ(model.Builder.RunningDirection, direction);
    EXPECT_EQ(model.Beam.Built().Records.size(), records);
    ASSERT_EQ(model.Builder.Ez.size(), history.size());
    for (size_t k = 0; k < history.size(); ++k) {
        EXPECT_EQ(model.Builder.Ez[k].LastRecord, history[k].LastRecord) << k;
        EXPECT_EQ(model.Builder.Ez[k].Direction, history[k].Direction) << k;
    }

    // Back to the first section: its elements and the record that starts it.
    ASSERT_TRUE(store.RemoveLastSection(0));
    ASSERT_TRUE(model.Beam.RemoveLastSection());
    // With one section left, the built records end at the index held in the second section's
    // history entry, and there is one more record than that index.
    EXPECT_EQ(model.Beam.Built().LastElement, history[1].LastRecord);
    EXPECT_EQ(model.Beam.Built().Records.size(), static_cast<size_t>(history[1].LastRecord) + 1);
    // Before the first section nothing was built.
    ASSERT_TRUE(store.RemoveLastSection(0));
    ASSERT_TRUE(model.Beam.RemoveLastSection());
    EXPECT_EQ(model.Beam.Built().LastElement, 0);
    EXPECT_TRUE(model.Beam.Built().Records.empty());
    // With no section left, both removals report that there was nothing to remove.
    EXPECT_FALSE(store.RemoveLastSection(0));
    EXPECT_FALSE(model.Beam.RemoveLastSection());
}

TEST_F(MemberOperations, JointsTouchingAMemberBecomeInactiveInEveryList)
{
    // There are four members with joints 0-1, 0-2 and 2-3, so each member touches a different
    // subset of them.
    for (int m = 0; m < 4; ++m)
        AddMember(2.0);
    AddJoint(0, 2.0, 1, 0.0);
    AddJoint(0, 1.0, 2, 0.0);
    AddJoint(2, 2.0, 3, 0.0);
    Commit();
    struct Case
    {
        int member;
        QStringList active; // the own joints still active, "A-B"
    };
    for (const Case &c : {Case{1, {"0-2", "2-3"}}, Case{2, {"0-1"}}, Case{3, {"0-1", "0-2"}}}) {
        // RevertModel restores the committed lists, so the invalidation of an earlier case does
        // not carry into the next one.
        model.Store.RevertModel();
        // For example, invalidating member 2 switches off 0-2 and 2-3 and leaves only 0-1 active.
        EXPECT_TRUE(model.Store.InvalidateMemberJoints(c.member)) << c.member;
        QStringList active;
        for (int m = 0; m < model.Store.MemberCount(); ++m)
            for (const TGL &joint : model.Store.MemberJoints(m))
                if (!IsGeneratedJoint(joint) && joint.Active)
                    active.append(
                        QStringLiteral("%1-%2").arg(joint.PointA.Member).arg(joint.PointB.Member));
        // The joints are gathered member by member, so the list is sorted before it is compared.
        active.sort();
        EXPECT_EQ(active, c.active) << c.member;
        // The mirrors in the lists of members B follow their joints.
        for (int m = 0; m < model.Store.MemberCount(); ++m)
            for (const TGL &joint : model.Store.MemberJoints(m))
                if (joint.PointA.Member == c.member || joint.PointB.Member == c.member) {
                    EXPECT_FALSE(joint.Active) << c.member << " in list " << m;
                }
    }
    model.Store.RevertModel();
    EXPECT_TRUE(model.Store.InvalidateMemberJoints(1));
    // The second call finds every joint that touches member 1 already inactive, and returns false.
    EXPECT_FALSE(model.Store.InvalidateMemberJoints(1)) << "nothing left to clear";
}

TEST(JointLineRenumbering, MemberNumbersAboveTheDeletedOneCountOneLess)
{
    const QString tail = QStringLiteral("L= 1.000e+00;F= 0.000e+00;");
    struct Case
    {
        QString line;
        int deleted;
        QString expected;
    };
    // A joint line starts with "*", followed by the two member numbers in the first and second
    // numbered fields. The compliance after the second tail only fills out the line.
    const QString joint = QStringLiteral("*1;name;%1;") + tail + QStringLiteral("%2;") + tail +
                          QStringLiteral("1.000e-09;");
    // With member 1 deleted, 0-2 becomes 0-1 and 3-4 becomes 2-3, while a number equal to the
    // deleted one is left as it is. Deleting 2 leaves 0-2 unchanged, and section records, view
    // records and the end marker pass through untouched.
    for (const Case &c :
         {Case{joint.arg(0).arg(2), 1, joint.arg(0).arg(1)},
          Case{joint.arg(3).arg(4), 1, joint.arg(2).arg(3)},
          Case{joint.arg(0).arg(1), 1, joint.arg(0).arg(1)}, // never written for the deleted one
          Case{joint.arg(0).arg(2), 2, joint.arg(0).arg(2)},
          Case{QStringLiteral("0;0;2;0;0;0;4;7850;2.1e11;1.6e11;0;0;"), 0,
               QStringLiteral("0;0;2;0;0;0;4;7850;2.1e11;1.6e11;0;0;")},
          Case{QStringLiteral("E1;3;4;0;"), 0, QStringLiteral("E1;3;4;0;")},
          Case{QStringLiteral("#0"), 0, QStringLiteral("#0")}})
        EXPECT_EQ(ProjectFile::RenumberedJointLine(c.line, c.deleted), c.expected)
            << c.line.toStdString();
}

TEST_F(MemberOperations, StartAngleIsTheTurnOfTheFirstSection)
{
    const int member = AddMember(2.0);
    const int empty = model.Store.AppendMember();
    // The fourth field of the first record of the first section holds the turn. It is returned as
    // text, so "15,5" keeps its comma.
    model.Store.SectionRecords(member)[0][0] =
        QStringLiteral("0;0;2;15,5;0;0;4;7850;2.1e11;1.6e11;0;0;");
    EXPECT_EQ(model.Store.GetMemberStartAngle(member), QStringLiteral("15,5"));
    // A member without sections and the index -1 both give "0".
    EXPECT_EQ(model.Store.GetMemberStartAngle(empty), QStringLiteral("0"));
    EXPECT_EQ(model.Store.GetMemberStartAngle(-1), QStringLiteral("0"));
    // Only the turn field of the first record is replaced.
    EXPECT_EQ(model.Store.StartRecordWithAngle(member, QStringLiteral("-90")),
              QStringLiteral("0;0;2;-90;0;0;4;7850;2.1e11;1.6e11;0;0;"));
}

// Decided faults.

TEST_F(MemberOperations, CopyingLeavesTheModifiedFlagAsItWas)
{
    // Writing the clipboard and exporting a member leave Modified as it was, in both of its
    // states. Only writing the whole project, index -1, clears it.
    AddMember(2.0);
    Commit();
    for (const bool modified : {true, false}) {
        model.State.Modified = modified;
        ASSERT_TRUE(model.Files.SaveProject(0, model.Files.ClipboardFileName()).Written);
        EXPECT_EQ(model.State.Modified, modified);
        ASSERT_TRUE(model.Files.ExportMember(0, FileIn(QStringLiteral("one.kzt"))).Written);
        EXPECT_EQ(model.State.Modified, modified);
    }
    // The project itself written: saved.
    model.State.Modified = true;
    ASSERT_TRUE(model.Files.SaveProject(-1, FileIn(QStringLiteral("frame.kztr"))).Written);
    EXPECT_FALSE(model.State.Modified);
}

TEST_F(MemberOperations, AMemberWithoutSectionsIsRemovedFromBothCopies)
{
    AddMember(2.0);
    const int empty = model.Store.AppendMember();
    AddMember(3.0);
    AddJoint(0, 2.0, 2, 0.0);
    Commit();
    // This returns false for a member that has sections and for an index past the end. Removing
    // the empty member 1 moves member 2 down, so joint 0-2 becomes 0-1 in both copies.
    EXPECT_FALSE(model.Store.RemoveEmptyMember(0)) << "it has sections";
    EXPECT_FALSE(model.Store.RemoveEmptyMember(5));
    ASSERT_TRUE(model.Store.RemoveEmptyMember(empty));
    EXPECT_EQ(model.Store.MemberCount(), 2);
    EXPECT_EQ(model.Store.MasterMemberCount(), 2);
    EXPECT_EQ(OwnJoints(model.Store.MemberJoints(0)), QStringList{"0@2 -> 1@0"});
    EXPECT_EQ(OwnJoints(model.Store.MasterMemberJoints(0)), QStringList{"0@2 -> 1@0"});
    // The master copy lost the member too, so reverting to it does not restore the member.
    model.Store.RevertModel();
    EXPECT_EQ(model.Store.MemberCount(), 2) << "a revert does not bring it back";
    // No empty member block is written.
    const QStringList lines = model.Files.ProjectLines(-1, false);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^E"))).size(), 2);
}

TEST_F(MemberOperations, BackDropsTheProfileOfTheRemovedSection)
{
    sections::MakeSingleBeam(model, {});
    model.Store.FrameMode = false;
    ModelStore &store = model.Store;
    const QStringList profile{"~placement", "u;mm", "1;0;0;", "2;10;0;"};
    const QStringList records{"0;2;0;0;0;0;4;7800;2,1e11;1,6e11;0;0;",
                              "J;1e-3;0;2e-6;3e-6;0;0;0;0;1;"};
    // The first section has no profile and the second has one. The profile shows up in the project
    // lines as a line with a "~" in front.
    store.AppendSection(0, records, std::nullopt);
    store.AppendSection(0, records, profile);
    ASSERT_TRUE(model.Files.ProjectLines(-1, false).contains(QStringLiteral("~u;mm")));

    // After the profiled section is removed and a plain one is appended, no "~" line may remain.
    // The slot at index 1 holds an empty optional, not the old profile.
    ASSERT_TRUE(store.RemoveLastSection(0));
    store.AppendSection(0, records, std::nullopt);
    const QStringList lines = model.Files.ProjectLines(-1, false);
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^~"))).isEmpty())
        << lines.join(u'\n').toStdString();
    ASSERT_EQ(store.SectionProfiles(0).size(), 2u);
    EXPECT_FALSE(store.SectionProfiles(0)[1]);
}

TEST_F(MemberOperations, AFailedRoundTripLeavesTheModelAsItWas)
{
    AddMember(2.0);
    AddMember(3.0);
    AddJoint(0, 2.0, 1, 0.0);
    Commit();
    // A current file name and a cleared Modified flag are set so that any change to the model
    // state shows in the dump.
    model.State.CurrentFileName = FileIn(QStringLiteral("frame.kztr"));
    model.State.Modified = false;

    struct Case
    {
        const char *name;
        std::function<void()> spoil;
        QString namedFile; // the start of the file the error names
    };
    const QString service = model.State.ServiceDir;
    const std::vector<Case> cases{
        {"the service folder is a file",
         [&] {
             QDir(service).removeRecursively();
             WriteFileBytes(service, "not a folder");
         },
         service + QStringLiteral("/f_N.kztr")},
        {"a member view record does not read back",
         [&] {
             QDir().mkpath(service);
             model.Store.MemberViewRecords(1) = QStringLiteral("E1;x;0;0;300;300;100;90;0;0;0;0;0;"
                                                               "0;0;0;0;0;0;0;0;0;0;");
         },
         service + QStringLiteral("/f_N.")},
    };
    for (const Case &c : cases) {
        // This removes the file that the first case leaves at the service path. While the path is
        // a folder, QFile::remove removes nothing.
        QFile::remove(service);
        c.spoil();
        // The dump is taken after spoiling, so only the failed operation itself could change it.
        const QStringList before = DumpModel(model);
        host.Messages.clear();

        for (const bool deleting : {false, true}) {
            const ProjectLoadResult read =
                deleting ? model.Files.DeleteMemberViaTempFile(0)
                         : model.Files.RoundTripFrameFile(QStringLiteral("f_N.kztr"));
            EXPECT_FALSE(read.Read) << c.name << deleting;
            ASSERT_TRUE(read.Error) << c.name << deleting;
            // Only the round trip's error is checked against the expected file-name prefix.
            if (!deleting) {
                EXPECT_TRUE(read.Error->FileName.startsWith(c.namedFile)) << c.name;
            }
            EXPECT_EQ(DumpModel(model), before) << c.name << deleting;
            // In the first case the service path is a file, so there is no folder to list.
            if (QFileInfo(service).isDir()) {
                EXPECT_TRUE(FilesLeft().isEmpty()) << c.name;
            }
        }
    }
}

TEST_F(MemberOperations, AnExportGoesCompletelyIntoItsFileOrNamesIt)
{
    AddMember(2.0);
    Commit();
    ASSERT_TRUE(model.Files.SaveProject(0, model.Files.ClipboardFileName()).Written);
    const QByteArray clipboard = ReadFileBytes(model.Files.ClipboardFileName());

    // A folder where the file should be.
    const QString folder = FileIn(QStringLiteral("taken.kzt"));
    // A folder under the export name cannot be written as a file, so the export fails and its
    // error names that path.
    ASSERT_TRUE(QDir().mkpath(folder));
    const ProjectSaveResult refused = model.Files.ExportMember(0, folder);
    EXPECT_FALSE(refused.Written);
    ASSERT_TRUE(refused.Error);
    EXPECT_EQ(refused.Error->FileName, folder);
    EXPECT_EQ(ReadFileBytes(model.Files.ClipboardFileName()), clipboard)
        << "the clipboard stays until an export succeeded";

    // Onto an existing file: replaced by the member.
    const QString existing = FileIn(QStringLiteral("old.kzt"));
    WriteFileBytes(existing, "old content\n");
    ASSERT_TRUE(model.Files.ExportMember(0, existing).Written);
    // An existing file is overwritten with exactly the lines of member 0, and that successful
    // export empties the clipboard.
    EXPECT_EQ(ReadFileBytes(existing), Lines(model.Files.ProjectLines(0, true)));
    EXPECT_FALSE(model.Files.ClipboardHoldsMember());
}

} // namespace
