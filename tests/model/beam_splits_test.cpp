// A beam gives the same answer however it is split into sections and into
// members joined by stiff joints: a foundation, which every node takes over
// half of each element beside it, and the member damping, which every node
// takes once, are spread alike wherever sections and members meet. Each
// split is checked node by node against the beam in one piece, and the
// ground beam against a beam on an elastic foundation.
#include "OutcomeChecks.h"
#include "QtPrinters.h"
#include "support/FrameModels.h"
#include "support/NodeResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

using sections::Num;
using sections::Record;

namespace {

using Complex = std::complex<double>;
constexpr double Pi = std::numbers::pi;

// A single beam of these sections at omega.
Nodes BeamNodes(const std::vector<QStringList> &sectionList, double omega, bool ring = false)
{
    ScriptedHost host;
    Model model;
    model.SetHost(&host);
    sections::MakeSingleBeam(model, sectionList);
    model.Store.RingFlags(0) = ring ? 1 : 0;
    model.View.eW = Num(omega);
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    EXPECT_TRUE(Done(model.Beam.Recalculate())) << host.MessageTexts().join(" | ").toStdString();
    return MemberNodes(model, 0);
}

// A joint of compliance 1e-12 in every direction (m/N, rad/N*m) from
// station `at` of member a to the start of member b.
TGL StiffJoint(int a, double at, int b)
{
    const mR stiff{1e-12, 1e-12, 1e-12, 1e-12, 1e-12, 1e-12};
    return frames::Joint({a, at, 0, 1}, {b, 0.0, 0, 0}, stiff, stiff);
}

// A frame of members, each (but the last) joined at its end `lengths[m]` to
// the start of the next by a stiff joint, at omega; the members' nodes with
// their stations along the whole chain.
Nodes ChainNodes(const std::vector<std::vector<QStringList>> &members,
                 const std::vector<double> &lengths, double omega)
{
    FrameHost host;
    Model frame;
    frames::StartFrame(frame, host);
    frame.View.eW = Num(omega);
    for (const std::vector<QStringList> &member : members)
        frames::AddMember(frame, member);
    for (size_t m = 0; m + 1 < members.size(); ++m)
        frame.Store.MemberJoints(static_cast<int>(m)) = {
            StiffJoint(static_cast<int>(m), lengths[m], static_cast<int>(m) + 1)};
    frames::Commit(frame);
    EXPECT_TRUE(Done(frame.Frame.CalculateFrame()))
        << host.MessageTexts().join(" | ").toStdString();
    Nodes nodes;
    double offset = 0.0;
    for (size_t m = 0; m < members.size(); ++m) {
        const Nodes more = MemberNodes(frame, static_cast<int>(m), offset);
        nodes.insert(nodes.end(), more.begin(), more.end());
        offset += lengths[m];
    }
    return nodes;
}

double Largest(const Nodes &nodes, Complex NodeValue::*value)
{
    double largest = 0.0;
    for (const NodeValue &node : nodes)
        largest = std::max(largest, std::abs(node.*value));
    return largest;
}

// Where moments are compared: right of every record at a place, which the
// last of them cuts (LastAtPlace), or only where one record stands.
enum class Moments { RightOfEachPlace, AtSingleNodes };

// Every node of the beam in one piece against the split beam's records at
// its station (both members' where they meet), within `tolerance` of the
// largest value along the beam: a relative error means nothing where a
// moment passes through zero. The records of each list in station order.
void ExpectSameNodes(const Nodes &whole, const Nodes &split, double tolerance,
                     Moments moments = Moments::RightOfEachPlace)
{
    const double W = Largest(whole, &NodeValue::W);
    const double M = Largest(whole, &NodeValue::M);
    const auto same = [](const NodeValue &a, const NodeValue &b) {
        return std::fabs(a.Station - b.Station) < 1e-9;
    };
    const auto compared = [&](const Nodes &nodes, size_t k) {
        const bool first = k == 0 || !same(nodes[k - 1], nodes[k]);
        return LastAtPlace(nodes, k) && (first || moments == Moments::RightOfEachPlace);
    };
    for (size_t k = 0; k < whole.size(); ++k) {
        const NodeValue &node = whole[k];
        int found = 0;
        for (size_t j = 0; j < split.size(); ++j) {
            const NodeValue &other = split[j];
            if (!same(node, other)) continue;
            ++found;
            EXPECT_LE(std::abs(other.W - node.W), tolerance * W)
                << "W at " << node.Station << ": " << other.W << " against " << node.W;
            if (!compared(whole, k) || !compared(split, j)) continue;
            EXPECT_LE(std::abs(other.M - node.M), tolerance * M)
                << "M at " << node.Station << ": " << other.M << " against " << node.M;
        }
        EXPECT_GT(found, 0) << "no node at " << node.Station;
    }
}

// The HEB 200 ground beam: 6 m, Iv = 5.696e-5 m4, on 5e6 N/m2 along n and b,
// 50 kN at its middle.
constexpr double GroundLength = 6.0;
constexpr double GroundModulus = 5e6;
constexpr double GroundLoad = 50000.0;
constexpr double GroundEI = 2.1e11 * 5.696e-5;

// A free beam on an elastic foundation under a point load at its middle
// (Hetenyi): w = P lambda / 2k (cosh lL + cos lL + 2) / (sinh lL + sin lL),
// lambda = (k / 4EI)^(1/4).
double FoundationMidspanDisplacement()
{
    const double lambda = std::pow(GroundModulus / (4 * GroundEI), 0.25);
    const double x = lambda * GroundLength;
    return GroundLoad * lambda / (2 * GroundModulus) * (std::cosh(x) + std::cos(x) + 2) /
           (std::sinh(x) + std::sin(x));
}

// The ground beam split at its middle into two members, the load at the
// second member's start, whose first node had lost the foundation under
// half an element (+8.4 % at midspan).
TEST(GroundBeam, OfTwoMembersIsTheBeamOfOne)
{
    const Nodes one = FixtureNodes(QStringLiteral("GroundBeamOneMember.kzt"));
    const Nodes two = FixtureNodes(QStringLiteral("GroundBeamTwoMembers.kztr"));
    const NodeValue &a = At(one, 3.0);
    const NodeValue &b = At(two, 3.0);
    EXPECT_NEAR(b.W.real(), a.W.real(), 5e-3 * std::fabs(a.W.real()));
    EXPECT_NEAR(b.M.real(), a.M.real(), 5e-3 * std::fabs(a.M.real()));
    // The continuous beam leaves out the shear deformation, which adds 0.4 %.
    const double continuous = FoundationMidspanDisplacement();
    EXPECT_NEAR(continuous, 3.098e-3, 1e-6);
    for (const NodeValue *node : {&a, &b})
        EXPECT_NEAR(-node->W.real(), continuous, 1e-2 * continuous);
    // Joints of 1e-12 m/N and rad/N*m move the answer by about 1e-6 of it.
    ExpectSameNodes(one, two, 1e-5);
}

// The ground beam of 6 m as one member of n elements and split into members
// at nodes of that member, each with the elements of its length: point
// loads inside a member and at a joint, translational and rotational moduli
// changing along the beam, at rest and oscillating on a damped foundation.
struct GroundSplit
{
    const char *name;
    int elements; // of the beam in one piece
    std::vector<double> lengths;
    double omega;
};

// The ground beam's records between its stations a and b, in n elements.
QStringList GroundPiece(double a, double b, int n, double damping)
{
    // Moduli k, n, b, about k, n, b at the beam's two ends.
    const double start[6] = {2e6, 5e6, 6e6, 2e4, 1e5, 2e5};
    const double end[6] = {4e6, 3e6, 5e6, 1e4, 3e5, 1e5};
    QStringList foundation{"9", "0"};
    for (const double x : {a, b})
        for (size_t j = 0; j < 6; ++j)
            foundation << Num(start[j] + (end[j] - start[j]) * x / GroundLength);
    for (int j = 0; j < 4; ++j)
        foundation << Num(damping);
    QStringList records{sections::Straight(0, b - a, n),
                        sections::Values(0, 7.81e-3, 5.93e-7, 2.003e-5, 5.696e-5),
                        Record(0, foundation)};
    if (a == 0.0) records << Record(0, {"6", "0", "1e99", "0", "0", "1e99", "0", "0"});
    // Forces along n and b and a moment at two places; a load where two
    // members meet is the next member's.
    struct PointLoad
    {
        double x, n, b, m;
    };
    for (const PointLoad &p : {PointLoad{3.0, -50000, 20000, 8000}, {4.5, 30000, -10000, -5000}}) {
        if (p.x < a || p.x > b || (p.x == b && b < GroundLength)) continue;
        records << Record(0, {"q", Num(p.x - a), "0", Num(p.n), Num(p.b)})
                << Record(0, {"m", Num(p.x - a), "0", "0", Num(p.m)});
    }
    return records;
}

class GroundBeamSplit : public ::testing::TestWithParam<GroundSplit>
{
};

TEST_P(GroundBeamSplit, EveryNodeIsThatOfTheBeamInOnePiece)
{
    const GroundSplit &c = GetParam();
    const double damping = c.omega > 0 ? 0.01 : 0.0;
    const Nodes whole = BeamNodes({GroundPiece(0.0, GroundLength, c.elements, damping)}, c.omega);
    std::vector<std::vector<QStringList>> members;
    double a = 0.0;
    for (const double length : c.lengths) {
        const int n = static_cast<int>(std::lround(length / GroundLength * c.elements));
        members.push_back({GroundPiece(a, a + length, n, damping)});
        a += length;
    }
    // The same nodes and foundation: only the joints' 1e-12 stand between, whose
    // slip under the 50 kN is 2e-5 of the largest displacement.
    ExpectSameNodes(whole, ChainNodes(members, c.lengths, c.omega), 1e-4);
}

const GroundSplit GroundSplits[] = {
    {"TwoMembersAtTheLoad", 12, {3.0, 3.0}, 0.0},
    {"TwoMembersOfTwoElements", 4, {3.0, 3.0}, 0.0},
    {"ThreeMembersOfFourElements", 12, {2.0, 2.0, 2.0}, 0.0},
    {"ThreeMembersOfFourElementsAt40", 12, {2.0, 2.0, 2.0}, 40.0},
    {"UnequalMembers", 12, {0.5, 2.5, 1.5, 1.5}, 0.0},
    {"UnequalMembersAt40", 12, {0.5, 2.5, 1.5, 1.5}, 40.0},
    {"FineMembersAt120", 24, {1.25, 1.75, 3.0}, 120.0},
};

INSTANTIATE_TEST_SUITE_P(Members, GroundBeamSplit, ::testing::ValuesIn(GroundSplits),
                         [](const ::testing::TestParamInfo<GroundSplit> &info) {
                             return std::string(info.param.name);
                         });

// A curved ground beam, an arc of 90 degrees on a foundation, clamped at its
// start and loaded at its end, against the same arc as two members of 45
// degrees, the second starting at a joint.
TEST(CurvedGroundBeam, ArcOfTwoMembersIsTheArcOfOne)
{
    constexpr double R = 4.0;
    const auto arc = [](double degrees, int elements, double turn, bool clamped, bool loaded) {
        QStringList records{
            sections::Arc(0, R, degrees, elements, turn),
            sections::Values(0, 7.81e-3, 5.93e-7, 2.003e-5, 5.696e-5),
            Record(0, {"9", "0", "1e6", "5e6", "5e6", "1e4", "1e4", "1e4", "1e6", "5e6", "5e6",
                       "1e4", "1e4", "1e4", "0.01", "0.01", "0.01", "0.01"})};
        if (clamped) records << frames::Clamp(0, 0.0, 1e99);
        if (loaded)
            records << Record(0, {"q", Num(degrees), "1000", "-50000", "20000"})
                    << Record(0, {"m", Num(degrees), "3000", "2000", "-8000"});
        return records;
    };
    for (const double omega : {0.0, 40.0}) {
        SCOPED_TRACE(omega);
        ExpectSameNodes(BeamNodes({arc(90, 12, 0, true, true)}, omega),
                        ChainNodes({{arc(45, 6, 0, true, false)}, {arc(45, 6, 45, false, true)}},
                                   {R * Pi / 4, R * Pi / 4}, omega),
                        1e-5);
    }
}

// A stub column of 1 m joined to the ground beam at 2.75 m, inside an
// element, which shifted the foundation between the nodes beside the piece
// cut there (the moment at midspan +2.1 %, the displacement at the start
// +0.7 % of the largest). The unloaded stub changes nothing at rest, and
// the finer cut of one element moves the answer by 0.1 % of its largest
// value.
TEST(GroundBeam, StubColumnJoinedInsideAnElementLeavesItAsItIs)
{
    const QStringList ground{
        sections::Straight(0, GroundLength, 12),
        sections::Values(0, 7.81e-3, 5.93e-7, 2.003e-5, 5.696e-5),
        Record(0, {"9", "0", "0", "5e6", "5e6", "0", "0", "0", "0", "5e6", "5e6", "0", "0", "0"}),
        Record(0, {"6", "0", "1e99", "0", "0", "1e99", "0", "0"}),
        Record(0, {"q", "3", "0", "-50000", "0"})};
    const Nodes whole = BeamNodes({ground}, 0.0);

    FrameHost host;
    Model frame;
    frames::StartFrame(frame, host);
    frames::AddMember(frame, {ground});
    frames::AddMember(frame, {frames::SteelSection(0, 1.0, 4, 90)}, 2.75);
    frame.Store.MemberJoints(0) = {frames::Joint({0, 2.75, 0, 1}, {1, 0.0, 0, 0})};
    // Placed by hand: the placement of the frame models knows only nodes.
    frames::Commit(frame, false);
    ASSERT_TRUE(Done(frame.Frame.CalculateFrame()))
        << host.MessageTexts().join(" | ").toStdString();
    ExpectSameNodes(whole, MemberNodes(frame, 0), 5e-3);
}

// A ring of radius 1 m (72 elements) with member damping, on a damped
// foundation, loaded at `loadDegrees` from its start.
QStringList DampedRing(double turnDegrees, double loadDegrees)
{
    return {sections::Arc(0, 1.0, 360, 72, turnDegrees, frames::Steel) + "50;50;50;1;1;1;",
            sections::Values(0, frames::Area, frames::Torsion, frames::InertiaU, frames::InertiaV),
            Record(0, {"9", "0", "1e5", "2e5", "2e5", "1e3", "1e3", "1e3", "1e5", "2e5", "2e5",
                       "1e3", "1e3", "1e3", "0.01", "0.01", "0.01", "0.01"}),
            frames::PointLoad(0, std::fmod(loadDegrees + 360, 360), 0, 1000, 500)};
}

// The ring's nodes by their angle from `zeroDegrees` of the ring, its two
// ends one place.
Nodes RingNodes(Nodes nodes, double zeroDegrees)
{
    for (NodeValue &node : nodes) {
        node.Station = std::fmod(node.Station - zeroDegrees * Pi / 180 + 4 * Pi, 2 * Pi);
        if (node.Station > 2 * Pi - 1e-9) node.Station = 0.0;
    }
    std::stable_sort(nodes.begin(), nodes.end(), [](const NodeValue &a, const NodeValue &b) {
        return a.Station < b.Station - 1e-9;
    });
    return nodes;
}

// The same ring gives the same answer wherever the point lies where the
// calculation closes it, at rest and at 40 rad/s, when its closing node
// takes the foundation as every other node does and the member damping
// once. Its moments are compared away from the closure and a joint, where
// the records that stand at one place cut between their shares of the
// place's items in an order that depends on where the ring closes.
//
// As a single beam: the ring alone on its foundation, loaded at 45 degrees
// from a point that lies 0, 90 or 135 degrees from where it closes.
TEST(RingOnFoundation, SingleBeamAnswerDoesNotDependOnWhereTheRingCloses)
{
    for (const double omega : {0.0, 40.0}) {
        SCOPED_TRACE(omega);
        const Nodes closedThere = RingNodes(BeamNodes({DampedRing(0, 45)}, omega, true), 0);
        for (const double start : {90.0, 135.0})
            ExpectSameNodes(closedThere,
                            RingNodes(BeamNodes({DampedRing(0, 45 - start)}, omega, true), -start),
                            1e-5, Moments::AtSingleNodes);
    }
}

// In a frame: hung from a clamped post at one of its points, where the post
// is tangent to it, and pulled at the opposite point.
TEST(RingOnFoundation, FrameAnswerDoesNotDependOnWhereTheRingCloses)
{
    const auto calculate = [](double jointDegrees, double omega) {
        FrameHost host;
        Model frame;
        frames::StartFrame(frame, host);
        frame.View.eW = Num(omega);
        frames::AddMember(frame, {frames::SteelSection(0, 1.0, 10) << frames::Clamp(0, 0.0)});
        frames::AddMember(frame, {DampedRing(-jointDegrees, jointDegrees + 180)});
        frame.Store.RingFlags(1) = 1;
        frame.Store.MemberJoints(0) = {
            frames::Joint({0, 1.0, 0, 1}, {1, jointDegrees * Pi / 180, 0, 0})};
        frames::Commit(frame);
        EXPECT_TRUE(Done(frame.Frame.CalculateFrame()))
            << host.MessageTexts().join(" | ").toStdString();
        return RingNodes(MemberNodes(frame, 1), jointDegrees);
    };
    for (const double omega : {0.0, 40.0}) {
        SCOPED_TRACE(omega);
        const Nodes closedAtTheJoint = calculate(0, omega);
        for (const double joint : {90.0, 135.0})
            ExpectSameNodes(closedAtTheJoint, calculate(joint, omega), 1e-5,
                            Moments::AtSingleNodes);
    }
}

// The damped cantilever of 3 m near its first natural frequency as one
// section, two sections and two members: the node where they met had two
// dampers (the tip 1.77 - 0.480i m against 1.78 - 0.467i, 0.9 % of it).
// There the answer is 400 times the static one, and the joint's 1e-12
// moves it by 4e-4 of it.
TEST(DampedCantilever, OfSectionsAndMembersIsTheCantileverOfOne)
{
    const Nodes one = FixtureNodes(QStringLiteral("DampedCantileverOneSection.kzt"));
    EXPECT_NEAR(At(one, 3.0).W.real(), 1.78, 0.005);
    EXPECT_NEAR(At(one, 3.0).W.imag(), -0.467, 0.0005);
    ExpectSameNodes(one, FixtureNodes(QStringLiteral("DampedCantileverTwoSections.kzt")), 1e-5);
    ExpectSameNodes(one, FixtureNodes(QStringLiteral("DampedCantileverTwoMembers.kztr")), 1e-3);
}

// The damped cantilever cut at its nodes into more sections, members and
// members of sections, at frequencies below, near and above its first
// natural one (63.9 rad/s). Near it the joints' 1e-12, 400 times amplified,
// move the answer by up to 3e-3 of it with three joints; an extra damper
// where two members meet moved it by 9e-3.
TEST(DampedCantilever, EveryCutGivesTheAnswerOfOneSection)
{
    // Section lengths of each member; the elements are 0.25 m long.
    using Cut = std::vector<std::vector<double>>;
    const Cut cuts[] = {
        {{0.75, 1.5, 0.75}},
        {{1.0}, {1.0}, {1.0}},
        {{0.75}, {0.75}, {0.75}, {0.75}},
        {{0.5, 1.0}, {0.25, 0.75, 0.5}},
    };
    // The sections of one member, clamped where the beam starts and loaded
    // at its end (3 m).
    const auto member = [](const std::vector<double> &lengths, double start) {
        std::vector<QStringList> list;
        for (size_t s = 0; s < lengths.size(); ++s) {
            const int i = static_cast<int>(s);
            const double l = lengths[s];
            QStringList records{sections::Straight(i, l, std::lround(l / 0.25)) +
                                    "0.5;0.5;0.5;0.01;0.01;0.01;",
                                sections::Values(i, 0.01, 0, 1e-5, 1e-5)};
            if (start == 0.0) records << frames::Clamp(i, 0.0, 1e99);
            start += l;
            if (std::fabs(start - 3.0) < 1e-9)
                records << Record(i, {"q", Num(l), "300", "1000", "-700"})
                        << Record(i, {"m", Num(l), "150", "-250", "400"});
            list.push_back(records);
        }
        return list;
    };
    for (const double omega : {20.0, 63.6, 150.0}) {
        const Nodes whole = BeamNodes(member({3.0}, 0.0), omega);
        for (const Cut &cut : cuts) {
            SCOPED_TRACE(std::to_string(cut.size()) + " members at " + std::to_string(omega));
            std::vector<std::vector<QStringList>> members;
            std::vector<double> lengths;
            double start = 0.0;
            for (const std::vector<double> &sectionLengths : cut) {
                members.push_back(member(sectionLengths, start));
                lengths.push_back(0.0);
                for (const double l : sectionLengths)
                    lengths.back() += l;
                start += lengths.back();
            }
            const bool joined = members.size() > 1;
            const Nodes split =
                joined ? ChainNodes(members, lengths, omega) : BeamNodes(members.front(), omega);
            ExpectSameNodes(whole, split, joined && omega == 63.6 ? 5e-3 : 1e-5);
        }
    }
}

} // namespace
