// Frames whose free-end springs carry part of the load. A straight chain of
// 1 m members joined end to end, clamped at the first and loaded across the
// far end, is statically determinate: the shear is the load everywhere and
// the moment the load times the lever to the tip. Its members' free ends
// start with the weak springs of the sweep; the longer the chain, the more
// they carry (1 % of the load at 100 joints, 56 % at 300) until the frame
// gives their forces back.
#include "CalculationSession.h"
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "RefusalTexts.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace frames;

namespace {

constexpr double P = 100.0;
// The members: A = 0.02 m2, Iu = Iv = 6.6667e-5 m4, of the example steel.
constexpr double ChainArea = 0.02;
constexpr double ChainInertia = 6.6667e-5;
constexpr double ChainYoung = 2.1e11;
constexpr double ChainShear = 8.1e10;
// Every joint: along n and about b, in its first column; rigid in its second.
constexpr double JointShift = 1e-10;
constexpr double JointTurn = 1e-9;

// `joints` + 1 members of 1 m along x in four elements each.
void BuildChain(Model &model, int joints)
{
    const sections::Material steel{7850.0, ChainYoung, ChainShear};
    for (int i = 0; i <= joints; ++i) {
        QStringList section{
            sections::Straight(0, 1.0, 4, 0.0, steel),
            sections::Values(0, ChainArea, 2 * ChainInertia, ChainInertia, ChainInertia)};
        if (i == 0) section << Clamp(0, 0.0, 1e99);
        if (i == joints) section << PointLoad(0, 1.0, 0, P, 0);
        AddMember(model, {section}, i, 0);
    }
    const mR shift{JointShift, JointShift, JointShift, JointTurn, JointTurn, JointTurn};
    for (int i = 0; i < joints; ++i)
        model.Store.MemberJoints(i) = {Joint({i, 1.0, 0, 1}, {i + 1, 0.0, 0, 0}, shift, mR{})};
    Commit(model, false);
}

class ChainOfMembers : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { StartFrame(model, host); }

    FrameHost host;
    Model model;
};

// Statics along the chain and the tip's deflection: the cantilever's bending
// and shear, P L^3 / 3EI + P L / GA, and every joint's turn P (L - x)
// times its lever L - x and shift P. The sweep's midpoint rule is exact for
// a moment linear along the element; 0.5 % is the margin the task sets, and
// a share left to the springs shows far above it (1 % at 100 joints).
TEST_P(ChainOfMembers, AgreesWithStatics)
{
    const int joints = GetParam();
    BuildChain(model, joints);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty());

    // The first solve left a measurable share to the springs, the answer none.
    const FreeEndAnswer &springs = model.Frame.LastFreeEnds();
    EXPECT_TRUE(springs.GaveBack);
    EXPECT_GT(springs.FirstShare, 1e-2);
    EXPECT_LT(SpringShare(springs.Net, springs.Scales.Force, springs.Scales.Moment),
              FreeEndGiveBackLimit);

    const double L = joints + 1.0;
    for (int member = 0; member <= joints; ++member) {
        for (const double at : {0.25, 0.75}) {
            const TXYF result = SnapshotAt(model, member, at);
            const double lever = L - member - at;
            EXPECT_NEAR(std::fabs(result.Forces[1]), P, 5e-3 * P) << member << " at " << at;
            EXPECT_NEAR(std::fabs(result.Moments[2]), P * lever, 5e-3 * P * lever)
                << member << " at " << at;
        }
    }
    double expected = P * L * L * L / (3 * ChainYoung * ChainInertia) +
                      P * L / (ChainShear * ChainArea) + joints * P * JointShift;
    for (int joint = 1; joint <= joints; ++joint)
        expected += P * (L - joint) * (L - joint) * JointTurn;
    const double tip = std::fabs(SnapshotAt(model, joints, 1.0).Displacements[1]);
    EXPECT_NEAR(tip, expected, 5e-3 * expected);
}

INSTANTIATE_TEST_SUITE_P(Joints, ChainOfMembers, ::testing::Values(100, 150, 200, 300));

// A short chain is held firmly by its clamp: its springs carry nothing
// measurable, a probe and one to tell its compliance say so, each a
// right-hand side of the one elimination of its joint system, and its
// members are calculated once, as before.
TEST(ShortChain, IsSolvedOnce)
{
    FrameHost host;
    Model model;
    StartFrame(model, host);
    BuildChain(model, 5);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    const FreeEndAnswer &springs = model.Frame.LastFreeEnds();
    EXPECT_FALSE(springs.GaveBack);
    EXPECT_LT(springs.FirstShare, FreeEndGiveBackLimit);
    EXPECT_LE(springs.Back.Probes, 3);
    EXPECT_EQ(host.MemberColours.size(), 6u);
    EXPECT_EQ(model.Solver.JointSolves.Eliminations, 1);
    EXPECT_LE(model.Solver.JointSolves.RightHandSides, 3);
}

// The chain fixture in batch mode: the springs of the first pass carry 5.6 %
// of its load; the result file shows the clamp's shear and moment of statics.
// Giving that back takes further right-hand sides of the joint system's one
// elimination.
TEST(ChainFixture, BatchResultsAreStatics)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("SlenderChain.kztr"));
    WriteFileBytes(project,
                   ReadFileBytes(QStringLiteral(STREVIK_TEST_DATA "/chains/SlenderChain.kztr")));
    Model model;
    ASSERT_TRUE(Done(CalculationSession(model).CalculateToResultFile(project)));
    EXPECT_GT(model.Frame.LastFreeEnds().FirstShare, 0.05);
    EXPECT_TRUE(model.Frame.LastFreeEnds().GaveBack);
    EXPECT_EQ(model.Solver.JointSolves.Eliminations, 1);

    const TXYF clamp = SnapshotAt(model, 0, 0.0);
    EXPECT_NEAR(std::fabs(clamp.Forces[1]), 1.0, 1e-6);
    EXPECT_NEAR(std::fabs(clamp.Moments[2]), 20.0, 20e-6);
}

// A band held by its clamp and a bar held by nothing: the springs keep the
// bar's small load, which nothing but they hold, however small its motion
// beside the band's. The frame is refused as a mechanism naming the bar, and
// nothing is kept of it.
TEST(LooseBar, IsRefusedAsAMechanism)
{
    FrameHost host;
    Model model;
    StartFrame(model, host);
    const sections::Material steel{7850.0, 2.1e11, 8.1e10};
    AddMember(model, {{sections::Straight(0, 10.0, 10, 0.0, steel),
                       sections::Values(0, 1e-3, 2e-9, 1e-9, 1e-9), Clamp(0, 0.0),
                       PointLoad(0, 10.0, 0, 1.0, 0)}});
    AddMember(model,
              {{sections::Straight(0, 1.0, 4, 0.0, steel),
                sections::Values(0, 1e-3, 2e-9, 1e-9, 1e-9), PointLoad(0, 1.0, 0, 3e-6, 0)}},
              12, 0);
    Commit(model, false);

    const RunOutcome run = model.Frame.CalculateFrame();
    EXPECT_FALSE(run.Done);
    EXPECT_EQ(run.Message, MechanismText(2, 1, 1));
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_FALSE(model.State.FrameResultsValid);
    EXPECT_EQ(model.Store.MemberCount(), 2);
}

} // namespace
