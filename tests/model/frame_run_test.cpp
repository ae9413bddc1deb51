// The course of a frame calculation: what it shows on the way, when it only
// redraws, a frame without joints, and the example frame.
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace frames;

namespace {

constexpr double P = 1000.0;

class FrameRunTest : public ::testing::Test
{
protected:
    void SetUp() override { StartFrame(model, host); }

    // Three members in a row, joined twice; the middle one is deleted and
    // listed no more, but its joints still hold the other two together.
    void ChainWithADeletedMember()
    {
        AddMember(model, {SteelSection(0, 1.0, 5) << Clamp(0, 0.0)});
        AddMember(model, {SteelSection(0, 1.0, 5)});
        AddMember(model, {SteelSection(0, 1.0, 5) << PointLoad(0, 1.0, 0, P, 0)});
        model.Store.MemberJoints(0) = {Joint({0, 1.0, 0, 1}, {1, 0.0, 0, 0})};
        model.Store.MemberJoints(1) = {Joint({1, 1.0, 0, 1}, {2, 0.0, 0, 0})};
        model.Store.MemberViewRecords(1) = QStringLiteral("=1;0;0;0;300;300;100;90;0;0;");
        Commit(model);
    }

    FrameHost host;
    Model model;
};

// Gauge of 3 x the listed members, one step per member with joints, per joint
// and per listed member; each listed member highlighted as it is calculated.
TEST_F(FrameRunTest, ShowsProgressAndEndsWithTheWindowEnabled)
{
    ChainWithADeletedMember();
    ASSERT_TRUE(Done(model.Beam.Recalculate()));
    EXPECT_TRUE(model.State.Calculated);
    EXPECT_TRUE(model.State.FrameResultsValid);
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_EQ(model.Frame.ListedMemberCount(), 2);

    EXPECT_EQ(host.ProgressMaximum, 3 * 2);
    EXPECT_EQ(host.ProgressSteps, 3 + 2 + 2);
    EXPECT_EQ(host.ProgressEnds, 1);
    EXPECT_EQ(host.EventPasses, 1);
    EXPECT_EQ(host.MemberColours, (std::vector<bool>{true, true}));
    EXPECT_EQ(host.FrameControlEnables, 1);
    EXPECT_EQ(host.MemberRedraws, 0);
    EXPECT_TRUE(host.MainWindowIsEnabled());
    EXPECT_FALSE(model.State.RedrawingAllMembers);

    // The deleted member is solved for the joint system but not listed: its
    // result row stays empty, while the clamp takes the load over 3 m.
    EXPECT_TRUE(model.Results.MemberResultSnapshots.at(1).empty());
    EXPECT_NEAR(std::fabs(SnapshotAt(model, 0, 0.0).Moments[2]), 3 * P, 1e-6 * P);
}

// Nothing changed since the last calculation: the next call only redraws.
TEST_F(FrameRunTest, ASecondCallOnlyRedraws)
{
    ChainWithADeletedMember();
    ASSERT_TRUE(model.Frame.CalculateFrame());
    const int steps = host.ProgressSteps;
    const size_t solved = model.Solver.JointSolution.size();

    ASSERT_TRUE(model.Frame.CalculateFrame());
    EXPECT_EQ(host.MemberRedraws, 1);
    EXPECT_EQ(host.ProgressSteps, steps);
    EXPECT_EQ(model.Solver.JointSolution.size(), solved);
    EXPECT_EQ(host.FrameControlEnables, 2);
    EXPECT_TRUE(host.MainWindowIsEnabled());
}

// The overview flag is set for the redraw only, also when the redraw fails.
TEST_F(FrameRunTest, AFailedRedrawLeavesTheOverviewFlagClear)
{
    ChainWithADeletedMember();
    ASSERT_TRUE(model.Frame.CalculateFrame());
    host.FailRedraw = true;
    EXPECT_THROW(model.Frame.CalculateFrame(), std::runtime_error);
    EXPECT_EQ(host.MemberRedraws, 1);
    EXPECT_FALSE(model.State.RedrawingAllMembers);
}

// A frame without joints has an empty joint system; its members are
// calculated as beams.
TEST_F(FrameRunTest, FrameWithoutJoints)
{
    const double L = 2.0;
    AddMember(model, {SteelSection(0, L, 20) << Clamp(0, 0.0) << PointLoad(0, L, 0, P, 0)});
    AddMember(model, {SteelSection(0, L, 20) << Clamp(0, 0.0) << PointLoad(0, L, 0, 0, -P)});
    Commit(model);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(model.Solver.JointSolution.empty());
    EXPECT_TRUE(host.Messages.empty());
    // Cantilever tip: PL^3/3EI + PL/GA along n (Iv) and along b (Iu); the
    // sweep's elements of 0.1 m come within 0.05 %.
    const double alongN = P * L * L * L / (3 * Young * InertiaV) + P * L / (Shear * Area);
    const double alongB = P * L * L * L / (3 * Young * InertiaU) + P * L / (Shear * Area);
    EXPECT_NEAR(std::fabs(SnapshotAt(model, 0, L).Displacements[1]), alongN, 1e-3 * alongN);
    EXPECT_NEAR(std::fabs(SnapshotAt(model, 1, L).Displacements[2]), alongB, 1e-3 * alongB);
}

// Nothing happens outside a frame's overview or while it is not allowed.
TEST_F(FrameRunTest, OnlyAFrameOverviewIsCalculated)
{
    ChainWithADeletedMember();
    for (int variant = 0; variant < 3; ++variant) {
        model.Store.FrameMode = variant != 0;
        model.State.MemberEditMode = variant == 1;
        model.State.FrameCalculationAllowed = variant != 2;
        EXPECT_FALSE(model.Frame.CalculateFrame()) << variant;
    }
    EXPECT_TRUE(model.Solver.JointUnknowns.empty());
    EXPECT_EQ(host.ProgressSteps, 0);
}

// The mirror of a joint in the list of its member B: the points exchanged,
// named "#", as active as the joint.
TEST_F(FrameRunTest, MirrorJointFillsASlotOfMemberB)
{
    AddMember(model, {SteelSection(0, 1.0, 5)});
    AddMember(model, {SteelSection(0, 2.0, 5)});
    TGL joint = Joint({0, 0.5, 0, 1}, {1, 1.5, 0, 0}, {1e-8, 0, 0, 0, 0, 2e-9});
    joint.Active = false;
    model.Store.MemberJoints(0) = {joint};
    model.Store.MemberJoints(1) = {TGL{}, TGL{}};
    model.Joints.MirrorJoint(0, 0, 1, 1);

    const TGL &mirror = model.Store.MemberJoints(1).at(1);
    EXPECT_EQ(mirror.Name, MirrorJointName);
    EXPECT_FALSE(mirror.Active);
    EXPECT_EQ(mirror.PointA.Member, 1);
    EXPECT_EQ(mirror.PointA.Position, 1.5);
    EXPECT_EQ(mirror.PointB.Member, 0);
    EXPECT_EQ(mirror.PointB.Position, 0.5);
    EXPECT_EQ(mirror.CompliancesE, joint.CompliancesE);
    EXPECT_TRUE(model.Store.MemberJoints(1).at(0).Name.isEmpty());
}

// The example frame reads and calculates without a message; its two clamped
// bases take the 5 kN at the roof and the 2 x 50 kN on the floor beams.
TEST(FrameExample, TwoStoreyFrameCalculates)
{
    FrameHost host;
    Model model;
    model.SetHost(&host);
    ASSERT_TRUE(ShowRead(model, model.Files.OpenProject(
                                    QDir(ExamplesFolder()).filePath("TwoStoreyFrame.kztr")))
                    .Read);
    host.Messages.clear();
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty()) << host.MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(model.Solver.JointSolution.size(), 6u * 2 * 4);
    for (int m = 0; m < 4; ++m)
        EXPECT_GT(model.Results.MemberResultSnapshots.at(static_cast<size_t>(m)).size(), 1u) << m;

    // Equilibrium: the unsupported beams take only a few 1e-5 N through the
    // free-end compliance of their starts.
    const TXYF left = SnapshotAt(model, 0, 0.0);
    const TXYF right = SnapshotAt(model, 1, 0.0);
    EXPECT_NEAR(std::fabs(left.Forces[1] + right.Forces[1]), 5000.0, 1e-2);
    EXPECT_NEAR(std::fabs(left.Forces[0] + right.Forces[0]), 100000.0, 1e-2);
}

} // namespace
