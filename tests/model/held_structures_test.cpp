// Structures that their supports hold are calculated, however few elements
// they are cut into: with one element every node may stand on a support, so
// that nothing moves but the rounding of the solve, which the mechanism check
// must not take for a mechanism. Where statics gives the reactions, the run
// is checked against them.
#include "MechanismMotions.h"
#include "Model.h"
#include "QtPrinters.h"
#include "SectionText.h"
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

// What the free-end springs keep of a beam of one element after the
// give-back, against the rounding of its nets.
FreeEndAnswer SolveGivingBack(const QStringList &records)
{
    ScriptedHost host;
    Model model;
    model.SetHost(&host);
    MakeSingleBeam(model, {records});
    model.View.eW = "0";
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    const RunOutcome run = model.Beam.Recalculate();
    (void)run;
    return model.Beam.LastFreeEnds();
}

// A propped cantilever of one element, every node on a support, whose
// motions are all the rounding of its forces through the springs, keeps
// nothing the give-back could not bring to zero; a beam without supports
// keeps its whole load.
TEST(KeptNets, LieFarBetweenTheRoundingOfAHeldBeamAndAMechanism)
{
    const QStringList beam = {Straight(0, 3.0, 1), Values(0, 2.85e-3, 0, 1.424e-6, 1.943e-5)};
    const FreeEndAnswer held = SolveGivingBack(
        QStringList(beam) << Record(0, {"6", "0", Rigid, Rigid, Rigid, Rigid, Rigid, Rigid})
                          << Record(0, {"7", "3", "0", Rigid, Rigid, "0", "0", "0"})
                          << Record(0, {"m", "3", "0", "0", Num(M0)}));
    EXPECT_TRUE(held.Accepted());
    EXPECT_FALSE(IrreducibleNets(held.KeptNorm, held.Back.LoadsNorm));

    const FreeEndAnswer free =
        SolveGivingBack(QStringList(beam) << Record(0, {"q", "1.5", "0", Num(P), "0"}));
    EXPECT_GT(free.KeptNorm, 0.1);
    EXPECT_TRUE(free.KeepsNets());
}

} // namespace
