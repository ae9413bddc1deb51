/*
 * Checks the helpers on single joint records: MakeMirrorJoint swaps the two points and keeps the
 * compliances, node angles, actions and the Active flag, and gives the mirror the generated mirror
 * name. IsMirrorOf pairs a mirror with its joint by members and positions within a small
 * tolerance, IsGeneratedJoint recognises the mirror and ring names, and JointCandidateLabel
 * formats two member positions with the locale's decimal sign. One fixture joint feeds the first
 * three tests.
 */
#include "QtPrinters.h"
#include "TGL.h"
#include "TQij.h"

#include <gtest/gtest.h>

namespace {

// The fields differ from one another (only B has an angle offset, the compliances are all
// distinct, the action has a nonzero imaginary part), so a swapped or dropped field shows in the
// mirror.
TGL JointBetween0And2()
{
    TGL joint;
    joint.Active = true;
    joint.Name = QStringLiteral("L0 = 1.500 m     L2 = 0.750 m");
    joint.PointA = {0, 1.5, 0.0, 2};
    joint.PointB = {2, 0.75, 0.1, 0};
    joint.NodeAnglesA = {0.1, 0.2, 0.3};
    joint.CompliancesE = {1e-8, 2e-8, 3e-8, 4e-8, 5e-8, 6e-8};
    joint.CompliancesU = {1e-9, 0, 0, 0, 0, 1e99};
    joint.JointActions[0] = {1.0L, -2.0L};
    return joint;
}

} // namespace

TEST(JointRecords, MirrorHasThePointsExchangedAndTheNameHash)
{
    const TGL joint = JointBetween0And2();
    const TGL mirror = MakeMirrorJoint(joint);
    EXPECT_EQ(mirror.Name, MirrorJointName);
    EXPECT_TRUE(mirror.Active);
    EXPECT_EQ(mirror.PointA.Member, 2);
    EXPECT_EQ(mirror.PointA.Position, 0.75);
    EXPECT_EQ(mirror.PointA.AngleOffset, 0.1);
    EXPECT_EQ(mirror.PointB.Member, 0);
    EXPECT_EQ(mirror.PointB.Position, 1.5);
    EXPECT_EQ(mirror.CompliancesE, joint.CompliancesE);
    EXPECT_EQ(mirror.CompliancesU, joint.CompliancesU);
    EXPECT_EQ(mirror.NodeAnglesA, joint.NodeAnglesA);
    EXPECT_EQ(mirror.JointActions[0].Im, -2.0L);

    TGL inactive = joint;
    inactive.Active = false;
    EXPECT_FALSE(MakeMirrorJoint(inactive).Active);
}

TEST(JointRecords, MirrorMatchesItsJointByMembersAndPositions)
{
    const TGL joint = JointBetween0And2();
    TGL mirror = MakeMirrorJoint(joint);
    EXPECT_TRUE(IsMirrorOf(mirror, joint));
    EXPECT_FALSE(IsMirrorOf(joint, joint));

    // Positions within 0.001 of their sum still match; further off they do not.
    mirror.PointB.Position = 1.5 * 1.001;
    EXPECT_TRUE(IsMirrorOf(mirror, joint));
    // 1.51 lies 0.01 from 1.5, which is outside the tolerance that 1.5015 still falls inside.
    mirror.PointB.Position = 1.51;
    EXPECT_FALSE(IsMirrorOf(mirror, joint));

    mirror = MakeMirrorJoint(joint);
    mirror.PointA.Member = 1;
    EXPECT_FALSE(IsMirrorOf(mirror, joint));
}

TEST(JointRecords, GeneratedJointsAreNamedWithHash)
{
    TGL joint = JointBetween0And2();
    EXPECT_FALSE(IsGeneratedJoint(joint));
    joint.Name = MirrorJointName;
    EXPECT_TRUE(IsGeneratedJoint(joint));
    joint.Name = RingJointName;
    EXPECT_TRUE(IsGeneratedJoint(joint));
}

TEST(JointRecords, CandidateLabel)
{
    EXPECT_EQ(JointCandidateLabel(0, 1.5, 1, 0.75, NumberLocale{u'.'}),
              QStringLiteral("L0 = 1.500 m     L1 = 0.750 m"));
    EXPECT_EQ(JointCandidateLabel(3, 0.0, 12, 2.0004, NumberLocale{u','}),
              QStringLiteral("L3 = 0,000 m     L12 = 2,000 m"));
}
