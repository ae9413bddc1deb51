// Frames calculated through the model against structural mechanics: the
// worked joint solution, a cantilever cut by a joint, a joint with a rotational
// compliance, a joint at a section boundary and the sway of a portal frame.
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "support/FrameModels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace frames;

namespace {

constexpr double P = 1000.0;
constexpr double EIv = Young * InertiaV; // bending by loads along n

class FrameMechanicsTest : public ::testing::Test
{
protected:
    void SetUp() override { StartFrame(model, host); }

    // Member 0 clamped at its start, `a` long; member 1 continues it for
    // L - a with the load P along n at its tip; one joint between them.
    void TwoCollinearMembers(double a, double L, const mR &E, double principalAngle = 0.0)
    {
        const double h = 0.1;
        QStringList clamped = SteelSection(0, a, std::round(a / h), 0.0, principalAngle);
        clamped.append(Clamp(0, 0.0));
        QStringList loaded = SteelSection(0, L - a, std::round((L - a) / h), 0.0, principalAngle);
        loaded.append(PointLoad(0, L - a, 0.0, P, P / 2));
        AddMember(model, {clamped});
        AddMember(model, {loaded});
        model.Store.MemberJoints(0) = {Joint({0, a, 0, 1}, {1, 0.0, 0, 0}, E)};
        Commit(model);
    }

    FrameHost host;
    Model model;
};

// The joint system's worked case: the joint carries the load of member 2 to
// member 1, a force of 1000 along n and the moment of its 1 m lever.
TEST_F(FrameMechanicsTest, WorkedJointSolution)
{
    AddMember(model, {SteelSection(0, 1.0, 5) << Clamp(0, 0.0)});
    AddMember(model, {SteelSection(0, 1.0, 5) << PointLoad(0, 1.0, 0, P, 0)});
    const double c = 1e-9;
    model.Store.MemberJoints(0) = {Joint({0, 1.0, 0, 1}, {1, 0.0, 0, 0}, {c, c, c, c, c, c})};
    Commit(model);

    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_TRUE(host.Messages.empty());

    // Each member has its joint and the end that meets none (the clamped
    // start, the loaded end), which is a connection of its own.
    const std::vector<vPO> &matrices = model.Solver.JointFlexibilityMatrices;
    ASSERT_EQ(matrices.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const size_t rows = 12;
        ASSERT_EQ(matrices[k].size(), rows) << k;
        EXPECT_EQ(matrices[k][0].size(), rows + 1) << k;
    }
    EXPECT_EQ(model.Solver.JointUnknowns.size(), 4u);
    ASSERT_EQ(model.Solver.JointSolution.size(), 12u);

    // The free start of member 2 takes a few 1e-5 N through its compliance.
    const double expected[6] = {0, P, 0, 0, 0, -P};
    const TGL &joint = model.Store.MemberJoints(0).at(0);
    const TGL &mirror = model.Store.MemberJoints(1).at(0);
    EXPECT_EQ(mirror.Name, MirrorJointName);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(joint.JointActions[i].Re, expected[i], 1e-4) << i;
        EXPECT_NEAR(mirror.JointActions[i].Re, -expected[i], 1e-4) << i;
        EXPECT_NEAR(model.Solver.JointSolution[i].Re, expected[i], 1e-4) << i;
    }

    // The last pass loads member 2's joint node with its own actions.
    model.Store.CurrentMember = 1;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    int jointNodes = 0;
    for (const TLR &r : model.Beam.Built().Records) {
        if (!r.Node.IsJoint) continue;
        ++jointNodes;
        ASSERT_TRUE(r.NodeLoads.Present);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(r.NodeLoads.Values[i].Re, mirror.JointActions[i].Re) << i;
    }
    EXPECT_EQ(jointNodes, 1);
}

struct CompliantJointCase
{
    double a; // joint's distance from the clamp, m
    double c; // rotational compliance about b, rad/(N*m)
};

class CompliantJoint : public FrameMechanicsTest,
                       public ::testing::WithParamInterface<CompliantJointCase>
{
};

// A cantilever of 2 m cut by a joint at a: the tip deflects by the
// cantilever's PL^3/3EI (with its shear part PL/GA, which the sweep models)
// plus the joint's turn P(L - a)c over the lever L - a.
TEST_P(CompliantJoint, TipDeflectionOfACantileverWithAJoint)
{
    const auto [a, c] = GetParam();
    const double L = 2.0;
    const double tiny = 1e-13;
    TwoCollinearMembers(a, L, {tiny, tiny, tiny, tiny, tiny, c + tiny});
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));

    const TXYF clamp = SnapshotAt(model, 0, 0.0);
    const TXYF tip = SnapshotAt(model, 1, L - a);
    // Statics: the clamp takes the tip load and its moment exactly.
    EXPECT_NEAR(std::fabs(clamp.Forces[1]), P, 1e-6 * P);
    EXPECT_NEAR(std::fabs(clamp.Moments[2]), P * L, 1e-6 * P * L);

    const double bending = P * L * L * L / (3 * EIv) + P * L / (Shear * Area);
    const double expected = bending + P * (L - a) * (L - a) * c;
    // Elements of 0.1 m: the lumped sweep is within 0.05 % of beam theory.
    EXPECT_NEAR(std::fabs(tip.Displacements[1]), expected, 1e-3 * expected);
}

INSTANTIATE_TEST_SUITE_P(Joints, CompliantJoint,
                         ::testing::Values(CompliantJointCase{1.0, 0.0},
                                           CompliantJointCase{0.5, 1e-6},
                                           CompliantJointCase{1.5, 1e-6},
                                           CompliantJointCase{1.0, 4e-6}));

// The same frame in members whose principal axes are turned by 30 degrees
// must give what the beam run gives for the whole cantilever: the loads and
// supports of the members are turned onto the principal axes in both passes,
// and the joint actions, which are given in those axes, are not turned again.
TEST_F(FrameMechanicsTest, TurnedPrincipalAxesGiveTheSingleBeam)
{
    const double L = 2.0;
    const double tiny = 1e-13;
    TwoCollinearMembers(1.0, L, {tiny, tiny, tiny, tiny, tiny, tiny}, 30.0);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    const TXYF tip = SnapshotAt(model, 1, 1.0);
    const TXYF clamp = SnapshotAt(model, 0, 0.0);

    Model beam;
    QStringList section = SteelSection(0, L, 20, 0.0, 30.0);
    section << Clamp(0, 0.0) << PointLoad(0, L, 0.0, P, P / 2);
    sections::MakeSingleBeam(beam, {section});
    beam.Beam.BuildMember(beam.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_TRUE(beam.Beam.CalculateBeam(false, false));
    const TXYF &beamTip = beam.Results.MemberResultSnapshots.at(0).at(20);
    const TXYF &beamClamp = beam.Results.MemberResultSnapshots.at(0).at(0);

    // Both bend out of the load's plane; the joint adds 1e-13 per N.
    ASSERT_GT(std::fabs(beamTip.Displacements[2]), 1e-4);
    for (size_t j : {1, 2}) {
        EXPECT_NEAR(tip.Displacements[j], beamTip.Displacements[j],
                    1e-6 * std::fabs(beamTip.Displacements[j]))
            << j;
        EXPECT_NEAR(clamp.Moments[j], beamClamp.Moments[j], 1e-6 * P * L) << j;
    }
}

// A joint at the end of one section of member 0 is the start of the next: it
// gets one joint node. Member 1 hangs from it and pulls along its axis, which
// is member 0's n: member 0 is a cantilever of 2 m loaded at a = 1 m.
TEST_F(FrameMechanicsTest, JointAtASectionBoundary)
{
    QStringList first = SteelSection(0, 1.0, 10);
    first.append(Clamp(0, 0.0));
    AddMember(model, {first, SteelSection(1, 1.0, 10)});
    AddMember(model, {SteelSection(0, 1.0, 10, 90.0) << PointLoad(0, 1.0, P, 0, 0)});
    model.Store.MemberJoints(0) = {Joint({0, 1.0, 0, 1}, {1, 0.0, 0, 0})};
    Commit(model);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));
    EXPECT_EQ(model.Solver.JointUnknowns.size(), 4u);

    model.Store.CurrentMember = 0;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    int jointNodes = 0;
    for (const TLR &r : model.Beam.Built().Records)
        jointNodes += r.Node.IsJoint ? 1 : 0;
    EXPECT_EQ(jointNodes, 1);

    const double a = 1.0;
    const double L = 2.0;
    const TXYF clamp = SnapshotAt(model, 0, 0.0);
    const TXYF tip = SnapshotAt(model, 0, L);
    EXPECT_NEAR(std::fabs(clamp.Moments[2]), P * a, 1e-6 * P);
    // P a^2 (3L - a) / 6EI and the shear part P a / GA; within the sweep's 0.05 %.
    const double expected = P * a * a * (3 * L - a) / (6 * EIv) + P * a / (Shear * Area);
    EXPECT_NEAR(std::fabs(tip.Displacements[1]), expected, 1e-3 * expected);
}

class PortalFrame : public FrameMechanicsTest, public ::testing::WithParamInterface<double>
{
};

// Fixed bases, rigid joints, H at the top of the left column: slope-deflection
// gives the sway H h^3 (2 + 3k) / (12 E Ic (1 + 6k)), k = (Ib / L) / (Ic / h).
// Areas of 1 m2 keep the axial and shear parts, which the formula leaves out,
// below 1e-4 of the sway.
TEST_P(PortalFrame, SwayUnderAHorizontalLoad)
{
    const double k = GetParam();
    const double h = 3.0;
    const double L = 5.0;
    const double Ic = 2e-5;
    const double Ib = k * Ic * L / h;
    const double H = 1000.0;
    const auto member = [](double length, double turn, double I) {
        return QStringList{sections::Straight(0, length, 15, turn, Steel),
                           sections::Values(0, 1.0, 1e-5, 1e-5, I)};
    };
    AddMember(model, {member(h, 90, Ic) << Clamp(0, 0.0) << PointLoad(0, h, 0, H, 0)});
    AddMember(model, {member(L, 0, Ib)});
    AddMember(model, {member(h, 90, Ic) << Clamp(0, 0.0)});
    model.Store.MemberJoints(0) = {Joint({0, h, 0, 1}, {1, 0.0, 0, 0})};
    model.Store.MemberJoints(1) = {Joint({1, L, 0, 1}, {2, h, 0, 0})};
    Commit(model);
    ASSERT_TRUE(Done(model.Frame.CalculateFrame()));

    const double sway = H * h * h * h * (2 + 3 * k) / (12 * Young * Ic * (1 + 6 * k));
    const double left = std::fabs(SnapshotAt(model, 0, h).Displacements[1]);
    const double right = std::fabs(SnapshotAt(model, 2, h).Displacements[1]);
    // The lumped sweep with elements of h / 15 comes within 0.05 % of it.
    EXPECT_NEAR(left, sway, 2e-3 * sway);
    EXPECT_NEAR(right, sway, 2e-3 * sway);
    // The two bases share the horizontal load.
    const double shear0 = SnapshotAt(model, 0, 0.0).Forces[1];
    const double shear2 = SnapshotAt(model, 2, 0.0).Forces[1];
    EXPECT_NEAR(std::fabs(shear0 + shear2), H, 1e-6 * H);
}

INSTANTIATE_TEST_SUITE_P(BeamToColumnStiffness, PortalFrame, ::testing::Values(0.5, 2.0));

} // namespace
