// Structures that their supports hold are calculated, however few elements
// they are cut into: with one element every node may stand on a support, so
// that nothing moves but the rounding of the solve, which the mechanism check
// must not take for a mechanism. Where statics gives the reactions, the run
// is checked against them.
#include "Model.h"
#include "QtPrinters.h"
#include "SectionText.h"
#include "StaticHold.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace sections;

namespace {

constexpr double P = 1000.0;   // N
constexpr double M0 = 1000.0;  // N*m
constexpr double q = 10000.0;  // N/m
constexpr double Spring = 1e6; // N/m and N*m/rad
const QString Rigid = "1e99";

enum class Structure { Cantilever, Propped, SimpleSpan, FixedFixed, TwoSprings, OneElasticSupport };

const char *NameOf(Structure s)
{
    switch (s) {
    case Structure::Cantilever:
        return "Cantilever";
    case Structure::Propped:
        return "Propped";
    case Structure::SimpleSpan:
        return "SimpleSpan";
    case Structure::FixedFixed:
        return "FixedFixed";
    case Structure::TwoSprings:
        return "TwoSprings";
    case Structure::OneElasticSupport:
        return "OneElasticSupport";
    }
    return "";
}

// Supports of a member of length L in section 0.
QStringList Supports(Structure s, double L)
{
    const QString k = Num(Spring);
    const auto clamp = [](double x) {
        return Record(0, {"6", Num(x), Rigid, Rigid, Rigid, Rigid, Rigid, Rigid});
    };
    switch (s) {
    case Structure::Cantilever:
        return {clamp(0)};
    case Structure::Propped:
        // A prop as the new-section dialog writes it: Cn and Cb only.
        return {clamp(0), Record(0, {"7", Num(L), "0", Rigid, Rigid, "0", "0", "0"})};
    case Structure::SimpleSpan:
        return {Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, "0", "0"}),
                Record(0, {"6", Num(L), "0", Rigid, Rigid, "0", "0", "0"})};
    case Structure::FixedFixed:
        return {clamp(0), clamp(L)};
    case Structure::TwoSprings:
        return {Record(0, {"8", "0", k, k, k, k, "0", "0"}),
                Record(0, {"8", Num(L), k, k, k, k, "0", "0"})};
    case Structure::OneElasticSupport:
        return {Record(0, {"8", "0", k, k, k, k, k, k})};
    }
    return {};
}

// Loads at a support (position 0, or L) and away from them.
enum class LoadCase {
    ForceAtStart,
    ForceAtEnd,
    ForceInside,
    MomentAtStart,
    MomentAtEnd,
    Distributed
};

struct HeldCase
{
    Structure structure;
    LoadCase load;
    int elements;
};

std::string NameOf(const HeldCase &c)
{
    static const char *loads[] = {"ForceAtStart",  "ForceAtEnd",  "ForceInside",
                                  "MomentAtStart", "MomentAtEnd", "Distributed"};
    return std::string(NameOf(c.structure)) + "_" + loads[static_cast<int>(c.load)] + "_" +
           std::to_string(c.elements);
}

void PrintTo(const HeldCase &c, std::ostream *os)
{
    *os << NameOf(c);
}

class HeldStructure : public ::testing::TestWithParam<HeldCase>
{
};

TEST_P(HeldStructure, IsCalculatedAndItsSupportsTakeTheLoads)
{
    const HeldCase &c = GetParam();
    const double L = 3.0;
    QStringList records = {Straight(0, L, c.elements), Values(0, 2.85e-3, 0, 1.424e-6, 1.943e-5)};
    records.append(Supports(c.structure, L));
    // Forces along n and where statics sees them act: a distributed load is
    // hung on each element's end with the lever of half the element, which
    // is its force at the element's middle.
    std::vector<std::pair<double, double>> forces;
    switch (c.load) {
    case LoadCase::ForceAtStart:
    case LoadCase::ForceAtEnd:
    case LoadCase::ForceInside: {
        const double x = c.load == LoadCase::ForceAtStart ? 0.0
                         : c.load == LoadCase::ForceAtEnd ? L
                                                          : L / 2;
        records.append(Record(0, {"q", Num(x), "0", Num(P), "0"}));
        // Half-way between two nodes (two elements) it goes to the later one.
        const double h = L / c.elements;
        forces.push_back({P, std::min(L, std::floor(x / h + 0.5) * h)});
        break;
    }
    case LoadCase::MomentAtStart:
    case LoadCase::MomentAtEnd:
        records.append(
            Record(0, {"m", c.load == LoadCase::MomentAtStart ? "0" : Num(L), "0", "0", Num(M0)}));
        break;
    case LoadCase::Distributed: {
        records.append(Record(
            0, {"o", "0", "0", Num(q), "0", "0", "0", "0", "0", Num(q), "0", "0", "0", "0"}));
        const double h = L / c.elements;
        for (int e = 0; e < c.elements; ++e)
            forces.push_back({q * h, (e + 0.5) * h});
        break;
    }
    }

    ScriptedHost host;
    Model model;
    model.SetHost(&host);
    MakeSingleBeam(model, {records});
    model.View.eW = "0";
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    ASSERT_TRUE(model.Beam.Recalculate()) << host.MessageTexts().join(" | ").toStdString();
    EXPECT_TRUE(host.Messages.empty()) << host.MessageTexts().join(" | ").toStdString();
    for (const TLR &r : model.Beam.Built().Records) {
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(std::isfinite(double(r.NodeDisplacements[i].Re)));
            EXPECT_TRUE(std::isfinite(double(r.NodeRotations[i].Re)));
        }
    }

    // Where statics alone gives the reaction at the start, the shear right
    // of the first node is that reaction less the force standing on it.
    double reaction = 0.0;
    double atStart = 0.0;
    switch (c.structure) {
    case Structure::Cantilever:
    case Structure::OneElasticSupport:
        for (const auto &[force, x] : forces)
            reaction += force;
        break;
    case Structure::SimpleSpan:
    case Structure::TwoSprings:
        for (const auto &[force, x] : forces)
            reaction += force * (L - x) / L;
        break;
    default:
        return; // held by more supports than statics can share out
    }
    if (forces.empty()) return;
    for (const auto &[force, x] : forces)
        if (x == 0.0) atStart += force;
    EXPECT_NEAR(double(model.Beam.Built().Records.at(0).NodeForces[1].Re), reaction - atStart,
                1e-6 * q * L);
}

std::vector<HeldCase> AllCases()
{
    std::vector<HeldCase> cases;
    for (const Structure s :
         {Structure::Cantilever, Structure::Propped, Structure::SimpleSpan, Structure::FixedFixed,
          Structure::TwoSprings, Structure::OneElasticSupport}) {
        for (const LoadCase load :
             {LoadCase::ForceAtStart, LoadCase::ForceAtEnd, LoadCase::ForceInside,
              LoadCase::MomentAtStart, LoadCase::MomentAtEnd, LoadCase::Distributed}) {
            for (const int elements : {1, 2, 3})
                cases.push_back({s, load, elements});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FewElements, HeldStructure, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<HeldCase> &info) {
                             return NameOf(info.param);
                         });

// What the two solves of the check give, and the floor of their forces.
struct TwoSolves
{
    double change = 0.0; // the largest change of a displacement
    MotionFloor floor;
    MotionFloor snapshotFloor;
};

TwoSolves SolveTwice(const QStringList &records)
{
    Model model;
    MakeSingleBeam(model, {records});
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    EXPECT_TRUE(model.Beam.CheckBeamBeforeCalculation(0.0));
    NodeMotions loose;
    TwoSolves solves;
    {
        const LooseFreeEnds looseEnds(model.Solver);
        model.Beam.RunBeamSolver(0.0);
        loose = RecordMotions(model.Beam.Built().Records, model.Beam.Built().LastElement, false);
        solves.floor =
            RecordMotionFloor(model.Beam.Built().Records, model.Beam.Built().LastElement);
    }
    model.Beam.RunBeamSolver(0.0);
    const NodeMotions normal =
        RecordMotions(model.Beam.Built().Records, model.Beam.Built().LastElement, false);
    solves.floor = LargerFloor(solves.floor, RecordMotionFloor(model.Beam.Built().Records,
                                                               model.Beam.Built().LastElement));
    model.Results.CopyResultSnapshot(model.Beam.Working(), SnapshotCopy::RecordsToMemberRow);
    solves.snapshotFloor = SnapshotMotionFloor(model.Results.MemberResultSnapshots.at(0));
    for (size_t e = 0; e < normal.size(); ++e)
        for (size_t c = 0; c < 3; ++c)
            solves.change = std::max(solves.change, std::fabs(loose[e][c] - normal[e][c]));
    return solves;
}

// The floor sits far from both sides of the decision: a propped cantilever
// of one element, every node on a support, changes by 2e-5 of it (its
// rounding: the forces' last digits times the free-end compliance), a beam
// without supports by 1e12 of it.
TEST(MotionFloor, LiesFarBetweenTheRoundingOfAHeldBeamAndAMechanism)
{
    const QStringList beam = {Straight(0, 3.0, 1), Values(0, 2.85e-3, 0, 1.424e-6, 1.943e-5)};
    const TwoSolves held = SolveTwice(
        QStringList(beam) << Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid})
                          << Record(0, {"7", "3", "0", Rigid, Rigid, "0", "0", "0"})
                          << Record(0, {"m", "3", "0", "0", Num(M0)}));
    EXPECT_LT(held.change, 1e-3 * held.floor.Displacement);
    // The member's snapshots give it from the same forces.
    EXPECT_NEAR(held.snapshotFloor.Displacement, held.floor.Displacement,
                1e-6 * held.floor.Displacement);

    const TwoSolves free =
        SolveTwice(QStringList(beam) << Record(0, {"q", "1.5", "0", Num(P), "0"}));
    EXPECT_GT(free.change, 1e6 * free.floor.Displacement);
}

} // namespace
