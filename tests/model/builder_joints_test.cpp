// Joint nodes in the element records of frame members, and the numbering of
// the joints that the builder relies on.
#include "JointFixtures.h"
#include "Model.h"
#include "QtPrinters.h"
#include "SectionText.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace sections;

namespace {

QString SteelValues(int section)
{
    return Values(section, 0.01, 0, 2e-5, 3e-5);
}

class BuilderJointsTest : public ::testing::Test
{
protected:
    int AddMember(const std::vector<QStringList> &sections)
    {
        const int member = model.Store.AppendMember();
        model.Store.SectionRecords(member) = sections;
        model.Store.MemberViewRecords(member) = "E0;0;0;0;300;300;100;90;0;0;";
        return member;
    }

    const ElementRecords &Build(int member)
    {
        model.Store.CurrentMember = member;
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        return model.Beam.Built().Records;
    }

    void SetUp() override { model.Store.FrameMode = true; }

    Model model;
};

// Member 0 (2 m in elements of 0.5, turned by 30 degrees) has a joint inside
// its second element (0.75) and one at its node at 1.0; member 1 holds their
// mirrors at its start and its end.
TEST_F(BuilderJointsTest, JointInsideAnElementAndAtANode)
{
    AddMember({{Straight(0, 2.0, 4, 30), SteelValues(0)}});
    AddMember({{Straight(0, 1.0, 2), SteelValues(0)}});
    const TGL atNode = NamedJoint("L0 = 1.000 m     L1 = 0.000 m", {0, 1.0, 0, 1}, {1, 0.0, 0, 0});
    const TGL inside = NamedJoint("L0 = 0.750 m     L1 = 1.000 m", {0, 0.75, 0, 1}, {1, 1.0, 0, 0});
    model.Store.MemberJoints(0) = {atNode, inside};
    model.Store.MemberJoints(1) = {MakeMirrorJoint(atNode), MakeMirrorJoint(inside)};

    const ElementRecords &own = Build(0);
    // 0, 0.5, a piece to 0.75, the joint, a piece to 1.0, the joint, 1.5, 2.0.
    ASSERT_EQ(own.size(), 8u);
    const double lengths[] = {0, 0.5, 0.25, -3, 0.25, -3, 0.5, 0.5};
    const double stations[] = {0, 0.5, 0.75, 0.75, 1.0, 1.0, 1.5, 2.0};
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_DOUBLE_EQ(own[i].Length, lengths[i]) << i;
        EXPECT_NEAR(own[i].Station, stations[i], 1e-12) << i;
        EXPECT_EQ(own[i].Node.IsJoint, lengths[i] < 0) << i;
    }
    // Sorted by position: the joint at 0.75 is number 1, the one at 1.0 number 2.
    const TLR &first = own[3];
    EXPECT_EQ(first.Node.JointIndex, 0);
    EXPECT_EQ(first.Node.Point.Position, 0.75);
    // Equation: 2 members + index in the collected list + 1; its own side.
    EXPECT_EQ(first.Node.PartnerMember, 3);
    EXPECT_EQ(first.Node.PartnerJoint, 1);
    EXPECT_EQ(first.Coordinates, own[2].Coordinates);
    ASSERT_EQ(first.NodeLoads.Values.size(), 6u);
    EXPECT_FALSE(first.NodeLoads.Present);
    EXPECT_EQ(own[5].Node.JointIndex, 1);
    EXPECT_EQ(own[5].Node.PartnerMember, 4);
    EXPECT_NEAR(own[5].Coordinates[0], std::cos(std::numbers::pi / 6), 1e-12);
    ASSERT_EQ(model.Joints.CollectedJoints.size(), 2u);

    // The mirrors find the joints collected by member 0: the other side.
    const ElementRecords &mirrors = Build(1);
    ASSERT_EQ(mirrors.size(), 5u);
    EXPECT_FALSE(mirrors[0].Node.IsJoint); // a joint at the start follows a bare node
    EXPECT_DOUBLE_EQ(mirrors[1].Length, -1);
    EXPECT_EQ(mirrors[1].Node.PartnerMember, 4);
    EXPECT_EQ(mirrors[1].Node.PartnerJoint, 2);
    EXPECT_DOUBLE_EQ(mirrors[4].Length, -1);
    EXPECT_EQ(mirrors[4].Node.PartnerMember, 3);
    EXPECT_EQ(mirrors[4].Node.PartnerJoint, 2);

    // Node angles: member 0 runs at 30 degrees from its start on.
    const TGL &linked = model.Store.MemberJoints(0)[1];
    EXPECT_NEAR(linked.NodeAnglesA[0], std::numbers::pi / 6, 1e-12);
    EXPECT_EQ(model.Store.MemberJoints(1)[0].NodeAnglesB, linked.NodeAnglesA);
    ASSERT_EQ(model.Builder.NodeRecords.size(), 2u);
    EXPECT_TRUE(model.Builder.NodeRecords[0].size() == 8u);
}

// A joint inside the first quarter of an arc element: a straight piece up to
// the joint, a shorter arc, and a straight piece of the same length, so that
// the element's arc length and turn stay those of the arc.
TEST_F(BuilderJointsTest, JointInsideAnArcElement)
{
    AddMember({{Arc(0, 1.0, 90, 2), SteelValues(0)}});
    AddMember({{Straight(0, 1.0, 2), SteelValues(0)}});
    const TGL joint = NamedJoint("arc", {0, 0.2, 0, 1}, {1, 0.0, 0, 0});
    model.Store.MemberJoints(0) = {joint};
    model.Store.MemberJoints(1) = {MakeMirrorJoint(joint)};

    const ElementRecords &records = Build(0);
    const double h = std::numbers::pi / 4; // arc length of one element
    // First record, straight 0.2, the joint, arc h - 0.4, straight 0.2, the
    // second element.
    ASSERT_EQ(records.size(), 6u);
    const double lengths[] = {0, 0.2, -3, h - 0.4, 0.2, h};
    const double stations[] = {0, 0.2, 0.2, h - 0.2, h, 2 * h};
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_NEAR(records[i].Length, lengths[i], 1e-12) << i;
        EXPECT_NEAR(records[i].Station, stations[i], 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(records[1].Radius, 0);
    EXPECT_DOUBLE_EQ(records[3].Radius, 1);
    EXPECT_NEAR(records[3].Rotation.Values[0], h, 1e-12);
    EXPECT_NEAR(records[5].Rotation.Values[0], h, 1e-12);
    EXPECT_FALSE(records[4].Rotation.Present);
}

// A joint at the end of one section is also at the start of the next: it
// gets one joint node, not one per section.
TEST_F(BuilderJointsTest, JointAtASectionBoundaryGetsOneNode)
{
    AddMember({{Straight(0, 1.0, 2), SteelValues(0)}, {Straight(1, 1.0, 2, 90), SteelValues(1)}});
    AddMember({{Straight(0, 1.0, 2), SteelValues(0)}});
    const TGL corner = NamedJoint("corner", {0, 1.0, 0, 1}, {1, 0.0, 0, 0});
    model.Store.MemberJoints(0) = {corner};
    model.Store.MemberJoints(1) = {MakeMirrorJoint(corner)};

    const ElementRecords &records = Build(0);
    int jointNodes = 0;
    for (const TLR &r : records)
        jointNodes += r.Node.IsJoint ? 1 : 0;
    EXPECT_EQ(jointNodes, 1);
    // 0, 0.5, 1.0, the joint, the section start, the turned first record, 1.5, 2.0.
    ASSERT_EQ(records.size(), 8u);
    EXPECT_TRUE(records[3].Node.IsJoint);
    EXPECT_EQ(records[4].Node.JointIndex, -1);
    EXPECT_EQ(model.Joints.CollectedJoints.size(), 1u);
}

// The auxiliary member that closes a ring is two joint nodes at its position
// 0; the ring member has its ring joints at its start and its end.
TEST_F(BuilderJointsTest, RingClosingMemberIsTwoJointNodes)
{
    AddMember({{Straight(0, 2.0, 4), SteelValues(0)}});
    const int aux = AddMember(
        {{"0;0;0.000987;0;0;0;0;3;1;1e99;1e99;0;0;", "0;s;21;99;0;0;0;0;0;0;99;0;0;0;0;0;"}});
    model.Store.MemberViewRecords(aux) = "=0;0;0;0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;";
    model.Store.MemberJoints(0) = {NamedJoint("##", {0, 0.0, 0, 1}, {aux, 0, 0, 2}),
                                   NamedJoint("##", {0, 2.0, 0, 2}, {aux, 0, 0, 1})};
    model.Store.MemberJoints(aux) = {NamedJoint("#", {aux, 0, 0, 1}, {0, 2.0, 0, 2}),
                                     NamedJoint("#", {aux, 0, 0, 2}, {0, 0.0, 0, 1})};

    const ElementRecords &ring = Build(0);
    ASSERT_EQ(ring.size(), 7u);
    EXPECT_FALSE(ring[0].Node.IsJoint);
    EXPECT_DOUBLE_EQ(ring[0].Length, 0);
    EXPECT_TRUE(ring[1].Node.IsJoint);
    EXPECT_DOUBLE_EQ(ring[1].Length, -1); // ring joints are no own joints
    EXPECT_TRUE(ring[6].Node.IsJoint);
    EXPECT_NEAR(ring[5].Station, 2.0, 1e-12);

    const ElementRecords &link = Build(aux);
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(model.Beam.Built().LastElement, 1);
    for (const TLR &r : link) {
        EXPECT_TRUE(r.Node.IsJoint);
        EXPECT_DOUBLE_EQ(r.Length, -1);
        EXPECT_EQ(r.Node.PartnerJoint, 2);
    }
    // Sorted at one position in list order: the mirror of the end joint first.
    EXPECT_EQ(link[0].Node.PartnerMember, 2 + 1 + 1);
    EXPECT_EQ(link[1].Node.PartnerMember, 2 + 0 + 1);
}

TEST_F(BuilderJointsTest, JointsAreSortedNumberedAndLinked)
{
    AddMember({});
    AddMember({});
    const TGL late = NamedJoint("late", {0, 1.5, 0, 0}, {1, 0.2, 0, 0});
    const TGL sameA = NamedJoint("same A", {0, 0.5, 0, 0}, {1, 0.4, 0, 0});
    const TGL inactive = NamedJoint("off", {0, 0.7, 0, 0}, {1, 0.0, 0, 0}, false);
    const TGL sameB = NamedJoint("same B", {0, 0.5, 0, 0}, {1, 0.6, 0, 0});
    model.Store.MemberJoints(0) = {late, sameA, inactive, sameB};
    model.Store.MemberJoints(1) = {MakeMirrorJoint(sameB), MakeMirrorJoint(late),
                                   MakeMirrorJoint(sameA)};

    model.Joints.SortAndNumberJoints();
    const std::vector<TGL> &own = model.Store.MemberJoints(0);
    QStringList names;
    for (const TGL &joint : own)
        names.append(joint.Name);
    EXPECT_EQ(names, QStringList({"same A", "same B", "off", "late"}));
    const int numbers[] = {1, 2, 0, 3};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(own[k].PointA.Partner, numbers[k]) << k;
    // Mirrors sorted by their own positions: 0.2 (late), 0.4 (A), 0.6 (B).
    const std::vector<TGL> &mirrors = model.Store.MemberJoints(1);
    const int mirrorOf[] = {3, 1, 2};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(mirrors[k].PointA.Partner, static_cast<int>(k) + 1);
        EXPECT_EQ(mirrors[k].PointB.Partner, mirrorOf[k]) << k;
    }
    EXPECT_EQ(own[0].PointB.Partner, 2);
    EXPECT_EQ(own[1].PointB.Partner, 3);
    EXPECT_EQ(own[3].PointB.Partner, 1);
}

// Entries that mirror one joint several times: each is linked to it, and the
// joint to the last of them in member and entry order, wherever it is kept.
TEST_F(BuilderJointsTest, AJointLinksToItsLastMirrorInMemberOrder)
{
    AddMember({});
    AddMember({});
    AddMember({});
    const TGL joint = NamedJoint("J", {0, 0.5, 0, 0}, {1, 0.4, 0, 0});
    const TGL other = NamedJoint("K", {0, 0.8, 0, 0}, {1, 0.9, 0, 0});
    model.Store.MemberJoints(0) = {joint, other};
    model.Store.MemberJoints(1) = {MakeMirrorJoint(joint), MakeMirrorJoint(joint),
                                   MakeMirrorJoint(other)};
    // Kept on member 2 after two joints of its own, but naming member 1 as
    // its member: the last in member order.
    model.Store.MemberJoints(2) = {NamedJoint("a", {2, 0.0, 0, 0}, {0, 9.0, 0, 0}),
                                   NamedJoint("b", {2, 0.1, 0, 0}, {0, 9.5, 0, 0}),
                                   MakeMirrorJoint(joint)};

    model.Joints.SortAndNumberJoints();
    const std::vector<TGL> &own = model.Store.MemberJoints(0);
    EXPECT_EQ(own[0].PointB.Partner, 3) << "the number of member 2's mirror";
    EXPECT_EQ(own[1].PointB.Partner, 3);
    for (const TGL &mirror : model.Store.MemberJoints(1))
        EXPECT_EQ(mirror.PointB.Partner, mirror.PointA.Position > 0.8 ? 2 : 1);
    EXPECT_EQ(model.Store.MemberJoints(2)[2].PointB.Partner, 1);
}

} // namespace
