// The member's own mass lumped at its nodes: every node carries half of each
// element beside it, so a member weighs density x area x length and its
// rotary inertia adds up to density x length x (Iu + Iv, Iu, Iv), whatever
// sections, joints and zero-length records lie between; a foundation spread
// the same way, and the member damping once per node; and a joint lands on
// the node nearest to its station.
#include "Model.h"
#include "NumberHelpers.h"
#include "QtPrinters.h"
#include "SectionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace sections;

namespace {

constexpr double Pi = std::numbers::pi;

TGL Joint(G_Punkt a, G_Punkt b)
{
    TGL joint;
    joint.Active = true;
    joint.Name = QStringLiteral("L%1 = %2 m").arg(a.Member).arg(a.Position);
    joint.PointA = a;
    joint.PointB = b;
    return joint;
}

struct SectionCase
{
    bool Arc;
    double LengthOrRadius;
    double ArcDegrees;
    int Elements;
    Material Steel;
    double Area, Iu, Iv;

    double Length() const { return Arc ? LengthOrRadius * ArcDegrees * Pi / 180 : LengthOrRadius; }
    QStringList Records(int section) const
    {
        const QString geometry =
            Arc ? sections::Arc(section, LengthOrRadius, ArcDegrees, Elements, 0, Steel)
                : Straight(section, LengthOrRadius, Elements, 0, Steel);
        return {geometry, Values(section, Area, 0, Iu, Iv)};
    }
};

class MemberMass : public ::testing::Test
{
protected:
    void SetUp() override { model.Store.FrameMode = true; }

    int AddMember(const std::vector<QStringList> &sectionList)
    {
        const int member = model.Store.AppendMember();
        model.Store.SectionRecords(member) = sectionList;
        model.Store.MemberViewRecords(member) = "E1;0;0;0;300;300;100;90;0;0;";
        return member;
    }

    // Member 0 of the sections, with joints at these stations to member 1.
    void Build(const std::vector<SectionCase> &sectionCases, const std::vector<double> &joints)
    {
        std::vector<QStringList> records;
        for (size_t s = 0; s < sectionCases.size(); ++s)
            records.push_back(sectionCases[s].Records(static_cast<int>(s)));
        AddMember(records);
        AddMember({SectionCase{false, 1.0, 0, 2, {}, 0.01, 1e-5, 1e-5}.Records(0)});
        for (const double station : joints) {
            const TGL joint = Joint({0, station, 0, 1}, {1, 0.5, 0, 0});
            model.Store.MemberJoints(0).push_back(joint);
            model.Store.MemberJoints(1).push_back(MakeMirrorJoint(joint));
        }
        model.Store.CurrentMember = 0;
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    }

    Model model;
};

TEST_F(MemberMass, MembersOfSeveralSectionsWithJointsWeighTheirLength)
{
    const Material steel{7850, 2.1e11, 8.1e10};
    const Material light{2700, 7e10, 2.6e10};
    const std::vector<SectionCase> sectionCases{
        {false, 2.0, 0, 4, steel, 0.01, 2e-5, 3e-5},
        {true, 1.5, 90, 6, light, 0.02, 4e-5, 1e-5},
        {false, 1.25, 0, 5, steel, 0.005, 1e-5, 2e-5},
    };
    struct JointCase
    {
        const char *name;
        std::vector<double> stations;
    };
    const double arcEnd = 2.0 + 1.5 * Pi / 2;
    const double end = arcEnd + 1.25;
    const JointCase cases[] = {
        {"no joint", {}},
        // At the start and at the end: a zero-length record and joint nodes
        // at both ends.
        {"start and end", {0.0, end}},
        // At a section boundary, inside a straight and inside an arc element.
        {"inside", {0.0, 1.1, 2.0, 2.9, arcEnd + 0.3, end}},
    };
    for (const JointCase &c : cases) {
        SCOPED_TRACE(c.name);
        model.Store.ResetModel(true);
        model.Store.FrameMode = true;
        Build(sectionCases, c.stations);

        double expectedMass = 0;
        std::array<double, 3> expectedInertia{};
        for (const SectionCase &s : sectionCases) {
            const double perLength = s.Steel.Density * s.Length();
            expectedMass += perLength * s.Area;
            expectedInertia[0] += perLength * (s.Iu + s.Iv);
            expectedInertia[1] += perLength * s.Iu;
            expectedInertia[2] += perLength * s.Iv;
        }
        double mass = 0;
        std::array<double, 3> inertia{};
        int jointNodes = 0;
        for (const TLR &r : model.Beam.Built().Records) {
            jointNodes += r.Node.IsJoint ? 1 : 0;
            mass += r.LumpedMass;
            for (size_t a = 0; a < 3; ++a)
                inertia[a] += r.RotaryInertia[a];
            // Joint nodes and section starts mark places of other nodes.
            if (r.Node.IsJoint || r.Node.JointIndex < 0) {
                EXPECT_EQ(r.LumpedMass, 0.0);
            }
        }
        EXPECT_EQ(jointNodes, static_cast<int>(c.stations.size()));
        EXPECT_NEAR(mass, expectedMass, 1e-12 * expectedMass);
        for (size_t a = 0; a < 3; ++a)
            EXPECT_NEAR(inertia[a], expectedInertia[a], 1e-12 * expectedInertia[a]) << a;
        // The member's two end nodes each carry half an element.
        const TLR &first = model.Beam.Built().Records.front();
        EXPECT_NEAR(first.LumpedMass, 7850 * 0.01 * 0.5 / 2, 1e-12);
    }
}

// A foundation whose moduli change linearly along each section, spread over
// half of each element beside every node, adds up to the integral of its
// moduli over the member: trapezoids over the elements, exact for linear
// moduli, whatever joints cut the member (a zero-length record before a joint
// at its start, pieces cut at a joint inside a straight and an arc element).
// The member damping, of the node, is on every place of the member once: a
// section's first record stands on the node where the section before ended,
// and of two members' nodes that a joint joins, the lower member's keeps it.
TEST_F(MemberMass, FoundationAndDampingAddUpOverTheMember)
{
    const Material steel{7850, 2.1e11, 8.1e10};
    const std::vector<SectionCase> sectionCases{
        {false, 2.0, 0, 4, steel, 0.01, 2e-5, 3e-5},
        {true, 1.5, 90, 6, steel, 0.02, 4e-5, 1e-5},
        {false, 1.25, 0, 5, steel, 0.005, 1e-5, 2e-5},
    };
    // Start and end moduli k, n, b, about k, n, b per section, and the
    // damping factors of the translations and of the turn about k.
    const std::array<std::array<double, 12>, 3> moduli{{
        {1e5, 2e6, 3e6, 1e3, 2e3, 3e3, 3e5, 1e6, 2e6, 3e3, 1e3, 2e3},
        {2e5, 4e6, 1e6, 4e3, 1e3, 2e3, 2e5, 4e6, 1e6, 4e3, 1e3, 2e3},
        {0.0, 1e6, 5e6, 0.0, 5e3, 1e3, 4e5, 3e6, 0.0, 2e3, 0.0, 1e3},
    }};
    const QString factors = "0.02;0.03;0.04;0.05;";
    const QString damping = "0.5;0.6;0.7;0.01;0.02;0.03;";
    const double arcEnd = 2.0 + 1.5 * Pi / 2;
    const double end = arcEnd + 1.25;
    const std::vector<std::vector<double>> jointCases{
        {}, {0.0, end}, {0.0, 1.1, 2.0, 2.9, arcEnd + 0.3, end}, {0.3, arcEnd, end - 0.1}};
    for (const std::vector<double> &stations : jointCases) {
        SCOPED_TRACE(stations.size());
        model.Store.ResetModel(true);
        model.Store.FrameMode = true;
        std::vector<QStringList> records;
        std::array<double, 6> expected{};
        for (size_t s = 0; s < sectionCases.size(); ++s) {
            QStringList section = sectionCases[s].Records(static_cast<int>(s));
            section[0] += damping;
            QStringList fields{"9", "0"};
            for (const double value : moduli[s])
                fields << Num(value);
            section << Record(static_cast<int>(s), fields) + factors;
            records.push_back(section);
            for (size_t a = 0; a < 6; ++a)
                expected[a] += sectionCases[s].Length() * (moduli[s][a] + moduli[s][6 + a]) / 2;
        }
        AddMember(records);
        // Each joint meets member 1 at a node of its own.
        AddMember({SectionCase{false, 1.0, 0, 10, {}, 0.01, 1e-5, 1e-5}.Records(0)});
        model.Store.SectionRecords(1)[0][0] += damping;
        std::vector<double> joined;
        for (const double station : stations) {
            joined.push_back(0.1 * static_cast<double>(joined.size() + 1));
            const TGL joint = Joint({0, station, 0, 1}, {1, joined.back(), 0, 0});
            model.Store.MemberJoints(0).push_back(joint);
            model.Store.MemberJoints(1).push_back(MakeMirrorJoint(joint));
        }
        model.Store.CurrentMember = 0;
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);

        std::array<double, 6> total{};
        std::vector<std::pair<double, int>> dampedPlaces; // station, damped records there
        for (const TLR &r : model.Beam.Built().Records) {
            const bool damped = r.MemberDamping[0][1] != 0.0;
            if (r.Node.IsJoint || r.Node.JointIndex < 0) {
                EXPECT_FALSE(r.Foundation.Present);
                EXPECT_FALSE(damped);
                continue;
            }
            ASSERT_TRUE(r.Foundation.Present) << r.Station;
            for (size_t a = 0; a < 3; ++a) {
                total[a] += r.Foundation.Axes[a][0];
                total[3 + a] += r.RotFoundation.Axes[a][0];
            }
            EXPECT_EQ(r.Foundation.Axes[1][1], 0.03);
            EXPECT_EQ(r.RotFoundation.Axes[0][1], 0.05);
            if (dampedPlaces.empty() || !IsSameMagnitude(dampedPlaces.back().first, r.Station))
                dampedPlaces.push_back({r.Station, 0});
            dampedPlaces.back().second += damped ? 1 : 0;
            EXPECT_EQ(r.MemberDamping[1][2], damped ? 0.03 : 0.0);
        }
        for (size_t a = 0; a < 6; ++a)
            EXPECT_NEAR(total[a], expected[a], 1e-12 * expected[a]) << a;
        for (const auto &[station, damped] : dampedPlaces)
            EXPECT_EQ(damped, 1) << station;

        // Where member 1 meets member 0, member 0's node is damped.
        model.Store.CurrentMember = 1;
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        for (const TLR &r : model.Beam.Built().Records) {
            if (r.Node.IsJoint) continue;
            const bool meets = std::any_of(joined.begin(), joined.end(), [&](double station) {
                return std::fabs(station - r.Station) < 1e-9;
            });
            EXPECT_EQ(r.MemberDamping[0][0], meets ? 0.0 : 0.5) << r.Station;
        }
    }
}

// A column of 30 m in ten storeys of 3 m, 80 elements each, with a joint at
// every floor as a file keeps it (four significant digits). Each joint must
// land on the node at its floor, not on one an element (3.75 cm) below,
// which a match relative to the station (0.2 % of 27 m is 5.4 cm) would take.
TEST_F(MemberMass, JointsLandOnTheNodeNearestToTheirStation)
{
    std::vector<QStringList> storeys;
    for (int s = 0; s < 10; ++s)
        storeys.push_back({Straight(s, 3.0, 80), Values(s, 0.01, 0, 1e-5, 1e-5)});
    AddMember(storeys);
    AddMember({{Straight(0, 6.0, 8), Values(0, 0.01, 0, 1e-5, 1e-5)}});
    for (int floor = 1; floor < 10; ++floor) {
        const double station = QString::number(3.0 * floor, 'e', 3).toDouble();
        const TGL joint = Joint({0, station, 0, 1}, {1, 0.0, 0, 0});
        model.Store.MemberJoints(0).push_back(joint);
        model.Store.MemberJoints(1).push_back(MakeMirrorJoint(joint));
    }
    // A joint written as 2.696e+01 lies 2.5 mm below the floor at 26.9625 m
    // of its element: rounding, not a place of its own.
    const TGL rounded = Joint({0, 26.96, 0, 1}, {1, 0.0, 0, 0});
    model.Store.MemberJoints(0).push_back(rounded);
    model.Store.MemberJoints(1).push_back(MakeMirrorJoint(rounded));
    model.Store.CurrentMember = 0;
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);

    std::vector<double> jointStations;
    for (size_t e = 1; e < model.Beam.Built().Records.size(); ++e) {
        const TLR &r = model.Beam.Built().Records[e];
        if (!r.Node.IsJoint) continue;
        jointStations.push_back(r.Station);
        // No piece was split off for it: the node before it ends a whole element.
        EXPECT_TRUE(model.Beam.Built().Records[e - 1].Length == 0.0 ||
                    model.Beam.Built().Records[e - 1].Node.IsJoint ||
                    std::fabs(model.Beam.Built().Records[e - 1].Length - 3.0 / 80) < 1e-12)
            << r.Station;
    }
    const std::vector<double> floors{3, 6, 9, 12, 15, 18, 21, 24, 26.9625, 27};
    ASSERT_EQ(jointStations.size(), floors.size());
    for (size_t j = 0; j < floors.size(); ++j)
        EXPECT_NEAR(jointStations[j], floors[j], 1e-9) << j;
}

} // namespace
