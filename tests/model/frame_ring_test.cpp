// A ring member in a frame: it is solved through an auxiliary closing member,
// which the user's model never keeps.
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "support/FrameModels.h"
#include "support/ProjectTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace frames;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double P = 1000.0;
constexpr double R = 1.0;

class FrameRing : public ::testing::Test
{
protected:
    void SetUp() override { Build(0.0); }

    // A post of 1 m along x, clamped at its start; at its end a ring of
    // radius R hangs by its point at `jointDegrees` and carries P along n at
    // the opposite point, so the ring is pulled by two opposite forces along
    // a diameter.
    void Build(double jointDegrees)
    {
        StartFrame(model, host);
        AddMember(model, {SteelSection(0, 1.0, 10) << Clamp(0, 0.0)});
        AddMember(model, {{sections::Arc(0, R, 360, 72, 0, Steel),
                           sections::Values(0, Area, Torsion, InertiaU, InertiaV),
                           PointLoad(0, jointDegrees + 180, 0, P, 0)}});
        model.Store.RingFlags(1) = 1;
        model.Store.MemberJoints(0) = {Joint({0, 1.0, 0, 1}, {1, jointDegrees * Pi / 180, 0, 0})};
        Commit(model);
    }

    FrameHost host;
    Model model;
};

class RingJoint : public FrameRing, public ::testing::WithParamInterface<double>
{
};

// At its start the ring is joined to the post (tangent to it), or a quarter
// further on (where the post is radial), so the ring's own closure lies at
// the loaded point or half-way between the loads.
TEST_P(RingJoint, RingPulledAlongADiameter)
{
    const double degrees = GetParam();
    Build(degrees);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty()) << host.MessageTexts().join(" | ").toStdString();

    // Two members, one joint of the user's and the two joints of the ring's
    // closing member: three sub-models.
    EXPECT_EQ(model.Solver.JointFlexibilityMatrices.size(), 3u + 3u);

    // Thin ring under two opposite forces: M = PR/pi at the loaded points and
    // PR(1/2 - 1/pi) half-way between. The polygon of 72 chords and the
    // ring's axial and shear compliance (I / A R^2 = 3e-3) stay within 1 %.
    const double joint = degrees * Pi / 180 * R;
    const double atLoads = P * R / Pi;
    const double between = P * R * (0.5 - 1 / Pi);
    for (double turn : {0.0, 1.0}) {
        const double station = std::fmod(joint + turn * Pi * R, 2 * Pi * R);
        EXPECT_NEAR(std::fabs(SnapshotAt(model, 1, station).Moments[2]), atLoads, 1e-2 * atLoads)
            << station;
    }
    for (double quarter : {0.5, 1.5}) {
        const double station = std::fmod(joint + quarter * Pi * R, 2 * Pi * R);
        EXPECT_NEAR(std::fabs(SnapshotAt(model, 1, station).Moments[2]), between, 1e-2 * between)
            << station;
    }

    // The post carries P; the ring's joined point moves with the post's tip
    // (the same displacement, whatever the axes) and turns with it.
    const TXYF clamp = SnapshotAt(model, 0, 0.0);
    EXPECT_NEAR(std::hypot(clamp.Forces[0], clamp.Forces[1]), P, 1e-6 * P);
    const TXYF tip = SnapshotAt(model, 0, 1.0);
    const TXYF held = SnapshotAt(model, 1, joint);
    // Within 1e-6 of the ring's own scale of deflection PR^3/EI and turn PR^2/EI.
    const double EI = Young * InertiaV;
    const double moved = std::hypot(tip.Displacements[0], tip.Displacements[1]);
    ASSERT_GT(moved, 1e-7);
    EXPECT_NEAR(std::hypot(held.Displacements[0], held.Displacements[1]), moved,
                1e-6 * P * R * R * R / EI);
    EXPECT_NEAR(held.Rotations[2], tip.Rotations[2], 1e-6 * P * R * R / EI);
}

INSTANTIATE_TEST_SUITE_P(JoinedPoint, RingJoint, ::testing::Values(0.0, 90.0));

TEST_F(FrameRing, TheModelIsUnchangedAfterwards)
{
    const QStringList before = DumpModel(model);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));

    const ModelStore &store = model.Store;
    ASSERT_EQ(store.MemberCount(), 2);
    EXPECT_EQ(model.Frame.ListedMemberCount(), 2);
    EXPECT_EQ(store.RingFlags(1), 1);
    for (int m = 0; m < store.MemberCount(); ++m) {
        EXPECT_FALSE(store.MemberViewRecords(m).startsWith(u'=')) << m;
        for (const TGL &joint : store.MemberJoints(m))
            EXPECT_NE(joint.Name, RingJointName) << m;
    }
    EXPECT_EQ(model.Results.MemberResultSnapshots.size(), 2u);
    model.Store.CurrentMember = 0;
    EXPECT_EQ(DumpModel(model), before);

    // A new calculation starts from the same model and gives the same actions.
    const mRC actions = store.MemberJoints(0).at(0).JointActions;
    model.State.FrameResultsValid = false;
    ASSERT_TRUE(model.Frame.CalculateFrame());
    EXPECT_EQ(store.MemberCount(), 2);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(store.MemberJoints(0).at(0).JointActions[i].Re, actions[i].Re, 1e-9 * P);
}

// Read from a project file, calculated and written again: the file is the
// same, so neither the closing member nor its joints reach the user's project.
TEST(FrameRingFile, WritesTheSameProjectAfterTheCalculation)
{
    FrameHost host;
    Model model;
    model.SetHost(&host);
    ASSERT_TRUE(ShowRead(model, model.Files.OpenProject(
                                    QStringLiteral(STREVIK_TEST_DATA "/frames/PostAndRing.kztr")))
                    .Read);
    ASSERT_EQ(model.Store.RingFlags(1), 1);
    const QStringList before = model.Files.ProjectLines(-1, false);

    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty()) << host.MessageTexts().join(" | ").toStdString();
    // Within 1 % of PR/pi, as for the ring built in memory.
    EXPECT_NEAR(std::fabs(SnapshotAt(model, 1, Pi * R).Moments[2]), P * R / Pi, 1e-2 * P * R / Pi);
    EXPECT_EQ(model.Files.ProjectLines(-1, false), before);
}

} // namespace
