// The free-end springs: what they carry is measured at the member's two end
// nodes, loads given back there act like node loads where a spring is, an
// end's own connection gives its motions under unit loads there, and the
// give-back solves for the loads that leave the springs nothing, or keeps
// what nothing but the springs holds.
#include "FreeEndGiveBack.h"
#include "FreeEndPlaces.h"
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

using namespace fixtures;

namespace {

constexpr double P = 1000.0;
constexpr long double Springs = ComplianceSweep<TComplex>::DefaultFreeEndCompliance;

// Ten elements of 0.2 m clamped at record 0, free at record 10.
ElementRecords Cantilever(const std::array<double, 6> &tipLoad)
{
    ElementRecords records = MakeStraightMember(10, 0.2);
    records[0].Support = ClampedSupport(1e12);
    records[10].NodeLoads = MakeLoads(tipLoad);
    return records;
}

EndValues TipLoad(double n)
{
    EndValues loads{};
    loads[1][1] = TComplex{n, 0.0L};
    return loads;
}

} // namespace

// The free body of a cantilever: the load P, the tip's spring and the clamp
// with its own spring. The shear at the clamp is P less what the tip's spring
// carries, and that is the tip's deflection over the free-end compliance.
TEST(FreeEndSprings, TheTipSpringCarriesWhatTheClampMisses)
{
    ElementRecords records = Cantilever({0, P, 0, 0, 0, 0});
    BeamSolver solver;
    solver.ComputeBeamResponse(records, 10, 0, false, 0.0);

    const long double deflection = Displacement(records[10], 1);
    const long double carried = solver.FreeEndForces[1][1].Re;
    EXPECT_NEAR(carried, deflection / Springs, 1e-12 * std::fabs(carried));
    // 4.2e-3 m over 333 m/N: about 1.3e-5 N, far above the rounding of P.
    ASSERT_GT(carried, 1e-9 * P);
    EXPECT_NEAR(std::fabs(Force(records[0], 1)), P - carried, 1e-13 * P);
    for (const auto &end : solver.FreeEnds)
        for (const bool free : end)
            EXPECT_TRUE(free);
}

// Given back at the tip, the spring's force is a node load like any other:
// the same results to the last bit as the tip's own load.
TEST(FreeEndSprings, AGivenBackLoadActsLikeANodeLoad)
{
    ElementRecords loaded = Cantilever({0, P, 0, 0, 0, 0});
    BeamSolver nodeLoad;
    nodeLoad.ComputeBeamResponse(loaded, 10, 0, false, 0.0);

    ElementRecords bare = Cantilever({0, 0, 0, 0, 0, 0});
    bare[10].NodeLoads.Present = false;
    BeamSolver givenBack;
    givenBack.FreeEndLoads = TipLoad(P);
    givenBack.ComputeBeamResponse(bare, 10, 0, false, 0.0);

    for (size_t e = 0; e < loaded.size(); ++e)
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(Displacement(bare[e], r), Displacement(loaded[e], r)) << e << " " << r;
            EXPECT_EQ(Force(bare[e], r), Force(loaded[e], r)) << e << " " << r;
        }
}

// At a frequency the end's own mass holds its displacements: no spring there,
// so neither a measured force nor a load given back. Its turns, without
// rotary inertia, still start free, as its places say before the sweep.
TEST(FreeEndSprings, AnEndHeldByItsMassHasNoSpring)
{
    const auto solve = [](const EndValues &loads) {
        ElementRecords records = Cantilever({0, P, 0, 0, 0, 0});
        records[10].LumpedMass = 5.0;
        BeamSolver solver;
        solver.FreeEndLoads = loads;
        solver.ComputeBeamResponse(records, 10, 0, false, 10.0);
        return std::pair{records, solver};
    };
    const auto [plain, plainSolver] = solve({});
    const auto [given, givenSolver] = solve(TipLoad(1e6));
    const FreeEndPlaces places = PlaceFreeEnds(plain, 10, 10.0, 0);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(givenSolver.FreeEnds[1][r], r >= 3) << r;
        EXPECT_EQ(places.Free[1][r], givenSolver.FreeEnds[1][r]) << r;
        EXPECT_EQ(Displacement(given[10], r), Displacement(plain[10], r)) << r;
    }
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(givenSolver.FreeEndForces[1][r].Re, 0.0L) << r;
}

// An end that meets no joint node is a connection of its own: the sweep adds
// its rows, the end's motions under unit loads there and under the member's
// own loads, as a joint node's. At the tip of a cantilever clamped by a
// rotational spring k they are the structure's compliance with the springs
// in place, (G^-1 + 1 / c)^-1 with G the cantilever's in the plane: L^2 / k'
// + L^3 / 3EI across it, 1 / k' + L / EI for the turn and L / k' + L^2 / 2EI
// between them, k' the clamp's spring with the clamp node's own beside it.
// The sweep's midpoint rule over its 20 half elements takes 1 / (4 * 20^2)
// off the bending across, 6e-4: 1e-3 is the margin. The own-load rows are
// the tip's results, to the bit.
TEST(FreeEndSprings, AnEndsOwnConnectionGivesItsCompliance)
{
    constexpr double L = 2.0;
    for (const double k : {1e12, 5.0}) {
        SCOPED_TRACE(k);
        ElementRecords records = Cantilever({0, P, 0, 0, 0, 0});
        records[0].Support.Turns[2][0] = k;
        const FreeEndPlaces places = PlaceFreeEnds(records, 10, 0.0, 0);
        ASSERT_EQ(places.Connections, 2);
        EXPECT_EQ(places.Own, (std::array<int, 2>{0, 1}));
        BeamSolver solver;
        solver.JointFlexibilityMatrices.assign(1, vPO(12, std::vector<TComplex>(13)));
        solver.EndRows = places.Own;
        solver.ComputeBeamResponse(records, 10, 1, false, 0.0);
        const vPO &F = solver.JointFlexibilityMatrices[0];
        const double clamp = k + 1.0 / static_cast<double>(Springs);
        const double EI = Young * InertiaV;
        const CMatrix G{{L * L / clamp + L * L * L / (3 * EI) + L / (Shear * Area),
                         -(L / clamp + L * L / (2 * EI))},
                        {-(L / clamp + L * L / (2 * EI)), 1.0 / clamp + L / EI}};
        const CMatrix springs{{1.0L / Springs, 0.0L}, {0.0L, 1.0L / Springs}};
        const CMatrix H = Invert(Add(Invert(G), springs));
        const double across = static_cast<double>(H[0][0].real());
        const double turn = static_cast<double>(H[1][1].real());
        EXPECT_NEAR(static_cast<double>(F[6 + 1][6 + 1].Re), across, 1e-3 * across);
        EXPECT_NEAR(static_cast<double>(F[6 + 5][6 + 5].Re), turn, 1e-3 * turn);
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(F[6 + r][12].Re, Displacement(records[10], r)) << r;
    }
}

// The loads applied, against which the springs' nets weigh: node and span
// forces, the moments, the largest station as the span; the loads of joint
// nodes are actions of the joints, not loads. A structure moved by its
// supports alone weighs them against the forces it carries.
TEST(FreeEndSprings, TheLoadsTheNetsWeighAgainst)
{
    ElementRecords records = MakeStraightMember(4, 2.5);
    for (size_t e = 0; e < records.size(); ++e)
        records[e].Station = 2.5 * static_cast<double>(e);
    records[2].NodeLoads = MakeLoads({0, 30, 40, 0, 0, 0}); // 50 N
    records[3].NodeLoads = MakeLoads({0, 0, 0, 0, 0, 100}); // 100 N*m
    records[4] = MakeJointNode(0, 2, 1);
    records[4].NodeLoads = MakeLoads({0, 1e6, 0, 0, 0, 1e6});
    AppliedLoads loads;
    loads.Add(records, 4);
    EXPECT_DOUBLE_EQ(loads.Force, 50.0);
    EXPECT_DOUBLE_EQ(loads.Moment, 100.0);
    EXPECT_DOUBLE_EQ(loads.Span, 7.5);
    EXPECT_DOUBLE_EQ(loads.ForceScale(), 50.0 + 100.0 / 7.5);
    EXPECT_DOUBLE_EQ(loads.MomentScale(), 100.0 + 7.5 * 50.0);

    EndValues carried{};
    carried[0][1] = TComplex{3e-5L, 4e-5L}; // 5e-5 N
    carried[1][5] = TComplex{0.0L, 4.75e-4L};
    EXPECT_NEAR(SpringShare({carried}, loads.ForceScale(), loads.MomentScale()), 1e-6, 1e-15);
    EXPECT_EQ(SpringShare({carried}, 0.0, 0.0), 0.0);

    AppliedLoads moved;
    moved.CarriedForce = 2e3;
    moved.CarriedMoment = 1e3;
    moved.Span = 3.0;
    EXPECT_DOUBLE_EQ(moved.ForceScale(), 2e3);
    EXPECT_DOUBLE_EQ(moved.MomentScale(), 6e3);
}

namespace {

// A structure whose compliance where the springs act is G = diag(r_i) times
// theirs in each of its twelve directions (a complex r where a damper acts,
// a negative one above a resonance, infinite where nothing holds it): the
// nets at loads g are N(0) - g / (1 + r): the answer g = (1 + r) N(0).
using Ratio = std::complex<double>;

struct Diagonal
{
    std::vector<double> own;
    std::vector<Ratio> ratio;
    std::vector<FreeEndSet> probes;

    SpringProbe Solve(const FreeEndSet &loads)
    {
        probes.push_back(loads);
        SpringProbe probe;
        probe.Net.assign(1, EndValues{});
        probe.Motions.assign(1, {});
        for (size_t i = 0; i < 12; ++i) {
            const TComplex given = loads.empty() ? TComplex{} : loads[0][i / 6][i % 6];
            const Ratio g(static_cast<double>(given.Re), static_cast<double>(given.Im));
            const Ratio held = std::isinf(ratio[i].real()) ? Ratio(0.0) : 1.0 / (1.0 + ratio[i]);
            const Ratio net = own[i] - g * held;
            probe.Net[0][i / 6][i % 6] = TComplex{net.real(), net.imag()};
            // The motion at the spring: c (net + g).
            if (i < 6) probe.Motions[0][i] = static_cast<double>(Springs) * (net + g).real();
        }
        return probe;
    }
    Ratio Held(size_t i) const { return own[i] * (1.0 + ratio[i]); }
};

GiveBack GiveBackOf(Diagonal &model)
{
    const SpringProbe first = model.Solve({});
    model.probes.clear();
    FreeEndFlags free(1);
    for (auto &end : free[0])
        end.fill(true);
    return GiveBackFreeEnds(
        first, free, SpringScales{1.0, 1.0},
        OneAtATime([&model](const FreeEndSet &loads) { return model.Solve(loads); }), 40);
}

struct GiveBackCase
{
    const char *name;
    std::vector<Ratio> ratio;
    std::vector<double> own;
};

void PrintTo(const GiveBackCase &c, std::ostream *os)
{
    *os << c.name;
}

std::vector<double> Spread()
{
    std::vector<double> own(12);
    for (size_t i = 0; i < 12; ++i)
        own[i] = 0.5 + 0.1 * static_cast<double>(i);
    return own;
}

class Diagonals : public ::testing::TestWithParam<GiveBackCase>
{
};

} // namespace

// The loads that leave the springs nothing, to 1e-8 of them (the rounding of
// long doubles through compliances up to a million times the springs'),
// along every direction something besides the springs holds; what only the
// springs hold keeps its net. The first probe gives the springs' forces back
// themselves, and a structure far stiffer than the springs needs no other.
TEST_P(Diagonals, GivesBackWhatSomethingHolds)
{
    const GiveBackCase &c = GetParam();
    Diagonal model{c.own, c.ratio, {}};
    const GiveBack back = GiveBackOf(model);
    ASSERT_FALSE(model.probes.empty());
    const FreeEndSet &probe = model.probes.front();
    const SpringProbe first = Diagonal{c.own, c.ratio, {}}.Solve({});
    // The first probe is the nets themselves, at the size of the loads.
    const double scale = static_cast<double>(probe[0][0][1].Re) / first.Net[0][0][1].Re;
    for (size_t i = 0; i < 12; ++i)
        EXPECT_NEAR(static_cast<double>(probe[0][i / 6][i % 6].Re),
                    scale * static_cast<double>(first.Net[0][i / 6][i % 6].Re), 1e-12)
            << i;
    double largest = 0.0;
    for (size_t i = 0; i < 12; ++i) {
        const TComplex &got = back.Loads[0][i / 6][i % 6];
        const Ratio value(static_cast<double>(got.Re), static_cast<double>(got.Im));
        const TComplex &kept = back.Kept[0][i / 6][i % 6];
        if (std::isinf(c.ratio[i].real())) {
            EXPECT_NEAR(std::abs(value), 0.0, 1e-9) << i;
            EXPECT_NEAR(static_cast<double>(kept.Re), c.own[i], 1e-9 * c.own[i]) << i;
            continue;
        }
        largest = std::max(largest, std::abs(c.ratio[i]));
        EXPECT_NEAR(std::abs(value - model.Held(i)), 0.0, 1e-8 * std::abs(model.Held(i))) << i;
    }
    // How compliant it is, as the probes tell it: the least singular value of
    // A is 1 / (1 + r); the lower bound holds.
    if (std::none_of(c.ratio.begin(), c.ratio.end(),
                     [](Ratio r) { return std::isinf(r.real()); })) {
        EXPECT_LE(back.ComplianceRatio, largest * (1 + 1e-9));
    }
    if (std::all_of(c.ratio.begin(), c.ratio.end(), [](Ratio r) { return std::abs(r) < 1e-3; })) {
        EXPECT_LE(back.Probes, 3) << "a structure far stiffer than the springs";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Structures, Diagonals,
    ::testing::Values(
        GiveBackCase{"stiff", std::vector<Ratio>(12, 1e-9), Spread()},
        GiveBackCase{"one compliant direction",
                     {1e4, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9},
                     Spread()},
        GiveBackCase{"compliances from the springs' to a million times theirs",
                     {1e-6, 1e-4, 1e-2, 1, 10, 100, 1e3, 1e4, 1e5, 1e6, 3, 30},
                     Spread()},
        GiveBackCase{"above a resonance", std::vector<Ratio>(12, -2.2), Spread()},
        GiveBackCase{"damped", std::vector<Ratio>(12, Ratio(0.9, 0.3)), Spread()},
        GiveBackCase{"a direction nothing but the springs holds",
                     {INFINITY, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9},
                     Spread()}),
    [](const ::testing::TestParamInfo<GiveBackCase> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Where the loads do not reach a compliant direction (its net is 0), the
// probes still tell it: the rounding of the nets there would move the answer
// by its compliance, and the figure grows with it.
TEST(GiveBackCompliance, ADirectionTheLoadsDoNotReachIsToldToo)
{
    std::vector<double> own = Spread();
    own[3] = 0.0;
    double previous = 0.0;
    for (const double r : {1e2, 1e4, 1e6, 1e8, 1e10}) {
        SCOPED_TRACE(r);
        std::vector<Ratio> ratio(12, 1e-9);
        ratio[3] = r;
        Diagonal model{own, ratio, {}};
        const GiveBack back = GiveBackOf(model);
        EXPECT_GT(back.LargestRatio(), 0.5 * r);
        EXPECT_LE(back.ComplianceRatio, r * (1 + 1e-9));
        const double effect = RoundingEffect(back, SpringScales{1.0, 1.0}, {1.0, 1.0}, 1.0);
        EXPECT_GT(effect, previous);
        previous = effect;
    }
    EXPECT_GT(previous, FreeEndAnswerTolerance);
}
