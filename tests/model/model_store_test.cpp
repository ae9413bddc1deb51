/*
 * Tests the store's two copies of the model, the working members and the master members.
 * CommitModel copies one chosen part of every working member into the master and gives the master
 * the working member count. RevertModel rebuilds the working copy from the master and drops
 * members and joints added since. ResetModel tells any attached derived data to reset and, when
 * asked, empties both copies. MakeFrame builds a two-member frame with a ring member, and
 * SplitRingMember applies the working-copy changes that the frame calculation makes to it.
 */
#include "ModelStore.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Keeps each flag passed to ResetDerivedData, in order, so a test can see how many resets the
// store asked for and whether each was a full one.
class RecordingDerivedData : public DerivedModelData
{
public:
    void ResetDerivedData(bool all) override { Calls.push_back(all); }

    std::vector<bool> Calls;
};

// Only the name and the end points differ between joints here, and the compliances are fixed, so
// the tests compare joint lists by name alone.
TGL Joint(const char *name, G_Punkt a, G_Punkt b)
{
    TGL joint;
    joint.Active = true;
    joint.Name = QLatin1String(name);
    joint.PointA = a;
    joint.PointB = b;
    joint.CompliancesE = {1e-8, 1e-8, 1e-8, 0, 0, 0};
    return joint;
}

// Turns a joint list into its names, so two lists can be compared with EXPECT_EQ and printed
// readably on failure.
QStringList JointNames(const std::vector<TGL> &joints)
{
    QStringList names;
    for (const TGL &joint : joints)
        names.append(joint.Name);
    return names;
}

// Name of member 0's joint to member 1; after a revert, member 0 must hold exactly this one joint
// again.
const char *const Label = "L0 = 2.000 m     L1 = 0.000 m";

// A frame of two members: a ring member 0 with two sections, one of them
// drawn in the profile editor, and member 1 joined to its end.
ModelStore MakeFrame()
{
    ModelStore store;
    store.FrameMode = true;
    store.FrameViewRecord = QStringLiteral("R;50;340;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
    store.ProjectComments = {QStringLiteral(" a frame")};

    const int m0 = store.AppendMember();
    store.SectionRecords(m0) = {
        {"0;0;2;0;0;0;0;4;7800;2,1e11;1,6e11;0;0;", "0;J;0,01;0;2e-5;3e-5;0;0;0;0;1;",
         "0;6;0;1e99;1e99;1e99;1e99;1e99;1e99;"},
        {"1;1;1;0;0;0;180;8;7800;2,1e11;1,6e11;0;0;", "1;z;1;0,1;0,1;0;0;0;0;0;0;0;0;0;"},
    };
    // One profile slot per section: the first section was drawn in the profile editor, the second
    // was not.
    store.SectionProfiles(m0) = {QStringList{"~0;0;0;0;0;", "a", "b", "c"}, std::nullopt};
    // The tenth field is 1, the position GetBeamRingFlag reads as the ring flag, which matches
    // RingFlags set just below.
    store.MemberViewRecords(m0) =
        QStringLiteral("E1;0;0;0;300;300;100;90;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;");
    store.MemberComments(m0) = {QStringLiteral(" ring")};
    store.RingFlags(m0) = 1;
    // PointA lies on member 0 at 2.0 with partner number 1, and PointB at the start of member 1;
    // SplitRingMember raises that partner number and the revert tests expect 1 back.
    store.MemberJoints(m0) = {Joint(Label, {0, 2.0, 0, 1}, {1, 0.0, 0, 0})};

    const int m1 = store.AppendMember();
    store.SectionRecords(m1) = {{"0;0;3;90;0;0;0;6;7800;2,1e11;1,6e11;0;0;", "0;q;3;0;100;0;"}};
    store.SectionProfiles(m1) = {std::nullopt};
    store.MemberViewRecords(m1) =
        QStringLiteral("E1;2;0;0;300;300;100;90;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
    // Member 1 holds the mirror of member 0's joint; after a revert its joint name must be
    // MirrorJointName.
    store.MemberJoints(m1) = {MakeMirrorJoint(store.MemberJoints(m0)[0])};
    return store;
}

void ExpectWorkingEqualsMaster(const ModelStore &store)
{
    // Asserting the counts first keeps the loop from asking the master for a member it lacks,
    // which would throw std::out_of_range.
    ASSERT_EQ(store.MemberCount(), store.MasterMemberCount());
    for (int m = 0; m < store.MemberCount(); ++m) {
        EXPECT_EQ(store.SectionRecords(m), store.MasterSectionRecords(m)) << m;
        EXPECT_EQ(store.MemberViewRecords(m), store.MasterMemberViewRecords(m)) << m;
        EXPECT_EQ(store.MemberComments(m), store.MasterMemberComments(m)) << m;
        EXPECT_EQ(store.RingFlags(m), store.MasterRingFlags(m)) << m;
        EXPECT_EQ(JointNames(store.MemberJoints(m)), JointNames(store.MasterMemberJoints(m))) << m;
    }
}

// What the frame calculation does to the working copy of a ring member:
// its joints renumbered, two "##" ring joints, an auxiliary closing member
// with two "#" entries, and the ring flag cleared while it runs.
int SplitRingMember(ModelStore &store, int ring)
{
    const int aux = store.AppendWorkingMember();
    std::vector<TGL> &joints = store.MemberJoints(ring);
    const int before = static_cast<int>(joints.size());
    // Two ring joints are inserted ahead of the existing ones, so every existing partner number
    // moves up by one.
    for (TGL &joint : joints)
        joint.PointA.Partner += 1;
    store.SectionRecords(aux) = {
        {"0;0;0.000987;0;0;0;0;3;1;1e99;1e99;0;0;", "0;s;21;99;0;0;0;0;0;0;99;0;0;0;0;0;"}};
    store.MemberViewRecords(aux) = QStringLiteral("=0;0;0;0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;");
    // The ring's new joints run to nodes 2 and 1 of the auxiliary member; before + 2 is the
    // partner number the second ring joint takes, which the auxiliary member's joints point back
    // to.
    joints.push_back(Joint("##", {ring, 0, 0, 1}, {aux, 0, 0, 2}));
    joints.push_back(Joint("##", {ring, 2.0, 0, before + 2}, {aux, 0, 0, 1}));
    store.MemberJoints(aux) = {Joint("#", {aux, 0, 0, 1}, {ring, 0, 0, before + 2}),
                               Joint("#", {aux, 0, 0, 2}, {ring, 2.0, 0, 1})};
    // A cleared flag is what RestoreRingFlagsFromMaster and RevertModel must undo; the master
    // still holds 1.
    store.RingFlags(ring) = 0;
    return aux;
}

} // namespace

TEST(ModelStore, CommitCopiesOnlyItsPart)
{
    struct Case
    {
        ModelPart part;
        bool sections;
        bool commentsAndViews;
        bool joints;
        bool ringFlags;
    };
    const Case cases[] = {
        {ModelPart::All, true, true, true, true},
        {ModelPart::SectionRecords, true, false, false, false},
        {ModelPart::CommentsAndViewRecords, false, true, false, false},
        {ModelPart::Joints, false, false, true, false},
        {ModelPart::RingFlags, false, false, false, true},
    };
    for (const Case &c : cases) {
        ModelStore store = MakeFrame();
        // With the master emptied, anything found in it afterwards came from this one commit, and
        // every part not committed must read as its empty default.
        store.MasterMembers.clear();
        store.CommitModel(c.part);
        SCOPED_TRACE(static_cast<int>(c.part));
        // Even a single-part commit gives the master both members.
        ASSERT_EQ(store.MasterMemberCount(), 2);
        for (int m = 0; m < 2; ++m) {
            const ModelMember &working = store.Members[static_cast<size_t>(m)];
            EXPECT_EQ(store.MasterSectionRecords(m),
                      c.sections ? working.SectionRecords : std::vector<QStringList>{});
            EXPECT_EQ(store.MasterMemberViewRecords(m),
                      c.commentsAndViews ? working.ViewRecord : QString());
            EXPECT_EQ(store.MasterMemberComments(m),
                      c.commentsAndViews ? working.Comments : QStringList());
            EXPECT_EQ(JointNames(store.MasterMemberJoints(m)),
                      c.joints ? JointNames(working.Joints) : QStringList());
            EXPECT_EQ(store.MasterRingFlags(m), c.ringFlags ? working.RingFlag : 0);
        }
    }
}

TEST(ModelStore, CommitGivesTheMasterTheWorkingShape)
{
    ModelStore store = MakeFrame();
    store.CommitModel(ModelPart::All);

    // Back removes the last section; a line of the first one goes as well.
    store.SectionRecords(0).pop_back();
    store.SectionRecords(0)[0].removeLast();
    store.MemberComments(0) = {QStringLiteral(" edited")};
    // Only section records are committed, so the master takes the working shape of one section of
    // two lines while its comment stays " ring".
    store.CommitModel(ModelPart::SectionRecords);

    EXPECT_EQ(store.MasterSectionRecords(0), store.SectionRecords(0));
    ASSERT_EQ(store.MasterSectionRecords(0).size(), 1u);
    EXPECT_EQ(store.MasterSectionRecords(0)[0].size(), 2);
    EXPECT_EQ(store.MasterMemberComments(0), QStringList{QStringLiteral(" ring")});

    // A member that exists only in the working copy enters the master with the part committed.
    const int added = store.AppendWorkingMember();
    store.MemberJoints(added) = {Joint("x", {2, 0, 0, 0}, {0, 0, 0, 0})};
    store.CommitModel(ModelPart::Joints);
    ASSERT_EQ(store.MasterMemberCount(), 3);
    EXPECT_EQ(JointNames(store.MasterMemberJoints(added)), QStringList{QStringLiteral("x")});
    EXPECT_TRUE(store.MasterSectionRecords(added).empty());
}

TEST(ModelStore, RevertRestoresEveryPart)
{
    struct Case
    {
        const char *what;
        std::function<void(ModelStore &)> edit;
    };
    const Case cases[] = {
        {"section records",
         [](ModelStore &s) {
             s.SectionRecords(1)[0][1] = QStringLiteral("0;q;1;0;5;0;");
             s.SectionRecords(1).push_back({QStringLiteral("1;0;1;0;0;0;0;1;1;1;1;0;0;")});
         }},
        {"view records", [](ModelStore &s) { s.MemberViewRecords(0)[0] = u'='; }},
        {"comments", [](ModelStore &s) { s.MemberComments(1).append(QStringLiteral(" new")); }},
        {"ring flags", [](ModelStore &s) { s.RingFlags(0) = 0; }},
        {"joints", [](ModelStore &s) { s.MemberJoints(0)[0].Active = false; }},
        {"joint lists", [](ModelStore &s) { s.MemberJoints(1).clear(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ModelStore store = MakeFrame();
        store.CommitModel(ModelPart::All);
        c.edit(store);
        store.RevertModel();
        // JointNames compares names only, so the Active check below is what shows a joint flag was
        // restored; the section count shows the pushed section was dropped.
        ExpectWorkingEqualsMaster(store);
        EXPECT_EQ(store.RingFlags(0), 1);
        EXPECT_TRUE(store.MemberJoints(0)[0].Active);
        EXPECT_EQ(store.SectionRecords(1).size(), 1u);
    }
}

TEST(ModelStore, RevertRemovesWhatTheFrameCalculationAdded)
{
    ModelStore store = MakeFrame();
    store.CommitModel(ModelPart::All);
    RecordingDerivedData derived;
    // Attached so that the revert can be seen to ask for exactly one partial reset.
    store.AttachDerivedData(derived);

    const int aux = SplitRingMember(store, 0);
    ASSERT_EQ(store.MemberCount(), 3);
    ASSERT_EQ(JointNames(store.MemberJoints(0)), (QStringList{Label, "##", "##"}));
    // New section records, project comments and profiles are not held in the master copy; the
    // checks below show which of them the revert clears and which it keeps.
    store.NewSectionRecords = {QStringLiteral("0;1;0;0;0;0;1;1;1;1;0;0;")};
    store.ProjectComments.append(QStringLiteral(" kept"));
    store.SectionProfiles(aux) = {QStringList{"~", "x", "y", "z"}};

    store.RevertModel();

    ASSERT_EQ(store.MemberCount(), 2);
    ExpectWorkingEqualsMaster(store);
    EXPECT_EQ(JointNames(store.MemberJoints(0)), QStringList{Label});
    EXPECT_EQ(store.MemberJoints(0)[0].PointA.Partner, 1);
    EXPECT_EQ(JointNames(store.MemberJoints(1)), QStringList{MirrorJointName});
    EXPECT_EQ(store.RingFlags(0), 1);
    EXPECT_TRUE(store.NewSectionRecords.isEmpty());
    EXPECT_EQ(derived.Calls, std::vector<bool>{false});
    // Held once and not part of the master copy: untouched.
    ASSERT_EQ(store.SectionProfiles(0).size(), 2u);
    EXPECT_EQ(store.SectionProfiles(0)[0]->size(), 4);
    EXPECT_EQ(store.ProjectComments, (QStringList{" a frame", " kept"}));
    EXPECT_FALSE(store.FrameViewRecord.isEmpty());

    // The auxiliary member is gone with its profile: a new member starts clean.
    const int next = store.AppendMember();
    EXPECT_TRUE(store.SectionProfiles(next).empty());
    EXPECT_TRUE(store.MemberJoints(next).empty());
}

TEST(ModelStore, RingFlagsComeBackFromTheMaster)
{
    ModelStore store = MakeFrame();
    store.CommitModel(ModelPart::All);
    const int aux = SplitRingMember(store, 0);
    // Only the flags come back; the auxiliary member stays, so the count remains 3, and its flag
    // is 0 because it was never set.
    store.RestoreRingFlagsFromMaster();
    EXPECT_EQ(store.MemberCount(), 3);
    EXPECT_EQ(store.RingFlags(0), 1);
    EXPECT_EQ(store.RingFlags(1), 0);
    EXPECT_EQ(store.RingFlags(aux), 0);
}

TEST(ModelStore, EmptyModelCommitsAndRevertsToEmpty)
{
    ModelStore store;
    store.CommitModel(ModelPart::All);
    EXPECT_EQ(store.MasterMemberCount(), 0);

    const int m = store.AppendWorkingMember();
    store.SectionRecords(m) = {{QStringLiteral("0;0;1;0;0;0;0;1;1;1;1;0;0;")}};
    store.RevertModel();
    EXPECT_EQ(store.MemberCount(), 0);
}

TEST(ModelStore, ResetKeepsOrDropsTheTextModel)
{
    ModelStore store = MakeFrame();
    store.CommitModel(ModelPart::All);
    // Filled so that its clearing by ResetModel(true) can be observed.
    store.SavedFrameViewRecord = store.FrameViewRecord;
    store.NewSectionRecords = {QStringLiteral("J;1;0;1;1;0;0;0;0;1;")};
    store.JointCandidates.resize(2);
    RecordingDerivedData derived;
    store.AttachDerivedData(derived);

    // A partial reset asks for a partial derived reset and clears new section records, but keeps
    // both copies of the members and the joint candidates.
    store.ResetModel(false);
    EXPECT_EQ(derived.Calls, std::vector<bool>{false});
    EXPECT_TRUE(store.NewSectionRecords.isEmpty());
    EXPECT_EQ(store.MemberCount(), 2);
    EXPECT_EQ(store.JointCandidates.size(), 2u);
    ExpectWorkingEqualsMaster(store);

    store.ResetModel(true);
    EXPECT_EQ(derived.Calls, (std::vector<bool>{false, true}));
    EXPECT_EQ(store.MemberCount(), 0);
    EXPECT_EQ(store.MasterMemberCount(), 0);
    EXPECT_TRUE(store.ProjectComments.isEmpty());
    EXPECT_TRUE(store.FrameViewRecord.isEmpty());
    EXPECT_TRUE(store.SavedFrameViewRecord.isEmpty());
    EXPECT_TRUE(store.JointCandidates.empty());

    // Once detached, the derived data receives no further calls, so the count stays at 2.
    store.DetachDerivedData(derived);
    store.ResetModel(true);
    EXPECT_EQ(derived.Calls.size(), 2u);
}

TEST(ModelStore, NewMemberExistsInBothCopiesAndStartsEmpty)
{
    // A new frame after a project with member comments.
    ModelStore store = MakeFrame();
    store.CommitModel(ModelPart::All);
    store.ResetModel(true);

    // After a full reset the index starts again at 0, and nothing from the earlier project's
    // member 0 shows through.
    const int m = store.AppendMember();
    EXPECT_EQ(m, 0);
    EXPECT_TRUE(store.MemberComments(m).isEmpty());
    EXPECT_TRUE(store.SectionRecords(m).empty());
    EXPECT_TRUE(store.SectionProfiles(m).empty());
    EXPECT_TRUE(store.MemberJoints(m).empty());
    EXPECT_EQ(store.RingFlags(m), 0);
    ASSERT_EQ(store.MasterMemberCount(), 1);
    EXPECT_EQ(store.MasterRingFlags(m), 0);

    store.MemberViewRecords(m) = QStringLiteral("E1;0;0;0;300;300;100;90;0;0;");
    // The member was added to the master as well, so reverting keeps it.
    store.RevertModel();
    EXPECT_EQ(store.MemberCount(), 1);
}

TEST(ModelStore, CopiesDoNotCarryAttachedData)
{
    ModelStore live = MakeFrame();
    RecordingDerivedData derived;
    live.AttachDerivedData(derived);

    ModelStore staging = live;
    // A copy does not carry the attachment, so resetting it notifies nobody.
    staging.ResetModel(true);
    EXPECT_TRUE(derived.Calls.empty());

    staging.AppendMember();
    // Assigning the staging copy to live keeps live's own attachment: live's later reset still
    // reaches the derived data once.
    live = staging;
    EXPECT_EQ(live.MemberCount(), 1);
    live.ResetModel(false);
    EXPECT_EQ(derived.Calls, std::vector<bool>{false});
}

TEST(ModelStore, MemberOutOfRangeIsAnError)
{
    ModelStore store = MakeFrame();
    // Index 2 is one past the frame's two members; negative indices also throw.
    EXPECT_THROW(store.SectionRecords(2), std::out_of_range);
    EXPECT_THROW(store.RingFlags(-1), std::out_of_range);
    EXPECT_THROW(store.MasterMemberJoints(2), std::out_of_range);
}
