// The free-end springs: what they carry is measured at the member's two end
// nodes, loads given back there act like node loads where a spring is, and the
// passes that take their share out reach the structure's own answer or stop
// where a mechanism keeps it.
#include "FreeEndShare.h"
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using namespace fixtures;

namespace {

constexpr double P = 1000.0;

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
    EXPECT_NEAR(carried, deflection / ComplianceSweep<TComplex>::DefaultFreeEndCompliance,
                1e-12 * std::fabs(carried));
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
// rotary inertia, still start free.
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
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(givenSolver.FreeEnds[1][r], r >= 3) << r;
        EXPECT_EQ(Displacement(given[10], r), Displacement(plain[10], r)) << r;
    }
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(givenSolver.FreeEndForces[1][r].Re, 0.0L) << r;
}

// The share: forces against the applied forces, moments against the applied
// moments and the forces over the span; the loads of joint nodes are actions
// of the joints, not loads.
TEST(FreeEndShareMeasure, ForcesAndMomentsAgainstTheLoads)
{
    ElementRecords records = MakeStraightMember(4, 2.5);
    for (size_t e = 0; e < records.size(); ++e)
        records[e].Station = 2.5 * static_cast<double>(e);
    records[2].NodeLoads = MakeLoads({0, 30, 40, 0, 0, 0}); // 50 N
    records[3].NodeLoads = MakeLoads({0, 0, 0, 0, 0, 100}); // 100 N*m
    records[4] = MakeJointNode(0, 2, 1);
    records[4].NodeLoads = MakeLoads({0, 1e6, 0, 0, 0, 1e6});
    FreeEndShare share;
    share.AddApplied(records, 4);
    EXPECT_DOUBLE_EQ(share.AppliedForce, 50.0);
    EXPECT_DOUBLE_EQ(share.AppliedMoment, 100.0);
    EXPECT_DOUBLE_EQ(share.Span, 7.5);
    EXPECT_EQ(share.Share(), 0.0);

    EndValues carried{};
    carried[0][1] = TComplex{3e-5L, 4e-5L}; // 5e-5 N
    carried[1][5] = TComplex{0.0L, 4.75e-4L};
    share.AddCarried({carried});
    EXPECT_DOUBLE_EQ(share.SpringForce, 5e-5);
    // Forces against 50 + 100 / 7.5 N (the moments over the span count as
    // forces at the supports): 7.9e-7; moments against 100 + 7.5 * 50 N*m:
    // 4.75e-4 / 475 = 1e-6, the larger.
    EXPECT_DOUBLE_EQ(share.ForceScale(), 50.0 + 100.0 / 7.5);
    EXPECT_NEAR(share.Share(), 1e-6, 1e-15);
    share.SpringMoment *= 2;
    EXPECT_NEAR(share.Share(), 2e-6, 1e-15);

    // Moments alone load it: a spring's force still counts against them, and
    // with no load at all nothing the springs carry is the structure's.
    const FreeEndShare momentsOnly{5e-5, 0.0, 0.0, 100.0, 2.0};
    EXPECT_NEAR(momentsOnly.Share(), 1e-6, 1e-15);
    const FreeEndShare unloaded{1e-9, 0.0, 0.0, 0.0, 1.0};
    EXPECT_EQ(unloaded.Share(), 0.0);
}

namespace {

// A structure whose springs take back the part ratio[i] of every load given
// back at their component i, and carry own[i] of the loads in the first
// pass: the springs' forces at loads L are own + ratio * L, so the loads that
// leave them nothing are own / (1 - ratio). A ratio of 1 is a mechanism; a
// compliance C at a spring of compliance c gives C / (C + c), above 1 where C
// is negative (above a resonance), complex where a damper acts.
using Ratio = std::complex<double>;

struct SpringModel
{
    std::vector<double> own;
    std::vector<Ratio> ratio;
    int solves = 0;

    FreeEndPass Solve(const FreeEndSet &loads)
    {
        ++solves;
        FreeEndSet net(own.size() / 12, EndValues{});
        double carried = 0;
        for (size_t i = 0; i < own.size(); ++i) {
            const TComplex given =
                i / 12 < loads.size() ? loads[i / 12][i / 6 % 2][i % 6] : TComplex{};
            const Ratio value = own[i] + (ratio[i] - 1.0) * Ratio(static_cast<double>(given.Re),
                                                                  static_cast<double>(given.Im));
            net[i / 12][i / 6 % 2][i % 6] = TComplex{value.real(), value.imag()};
            carried += std::abs(value);
        }
        FreeEndPass pass;
        pass.Net = net;
        pass.Share = carried / 100.0;
        return pass;
    }

    // The loads that leave the springs nothing.
    Ratio Held(size_t i) const { return own[i] / (1.0 - ratio[i]); }
};

SpringModel Springs(const std::vector<Ratio> &ratio)
{
    SpringModel model{std::vector<double>(ratio.size(), 1.0), ratio};
    for (size_t i = 0; i < ratio.size(); ++i)
        model.own[i] = 0.5 + 0.1 * static_cast<double>(i % 12);
    return model;
}

FreeEndOutcome TakeOutOf(SpringModel &model, int mostPasses = 40,
                         const FreeEndSet *fallback = nullptr)
{
    const FreeEndPass first = model.Solve({});
    return TakeOutFreeEndShare(
        {}, first, FreeEndScales{100.0, 100.0}, mostPasses,
        [&model](const FreeEndSet &loads) { return model.Solve(loads); }, FreeEndShareChange,
        fallback);
}

void ExpectHeldLoads(const SpringModel &model, const FreeEndOutcome &outcome)
{
    EXPECT_LT(outcome.Share, FreeEndShareGoal);
    ASSERT_EQ(outcome.Loads.size(), model.own.size() / 12);
    for (size_t i = 0; i < model.own.size(); ++i) {
        const TComplex &got = outcome.Loads[i / 12][i / 6 % 2][i % 6];
        const Ratio expected = model.Held(i);
        EXPECT_NEAR(
            std::abs(Ratio(static_cast<double>(got.Re), static_cast<double>(got.Im)) - expected),
            0.0, 1e-8 * std::abs(expected))
            << i;
    }
}

} // namespace

struct TakeOutCase
{
    const char *name;
    std::vector<Ratio> ratio; // per component; 12 of them
    bool held;
    int mostSolves;
};

void PrintTo(const TakeOutCase &c, std::ostream *os)
{
    *os << c.name;
}

class TakeOut : public ::testing::TestWithParam<TakeOutCase>
{
};

TEST_P(TakeOut, ReachesTheHeldAnswerOrStopsAtAMechanism)
{
    const TakeOutCase &c = GetParam();
    SpringModel model = Springs(c.ratio);
    const FreeEndOutcome outcome = TakeOutOf(model);
    EXPECT_LE(model.solves, c.mostSolves);
    if (!c.held) {
        // The mechanism's component keeps its share: it does not fall below
        // the limit, and the passes stop soon.
        EXPECT_GT(outcome.Share, FreeEndShareLimit);
        return;
    }
    ExpectHeldLoads(model, outcome);
}

std::vector<Ratio> Spread(std::initializer_list<Ratio> ratios)
{
    return ratios;
}

INSTANTIATE_TEST_SUITE_P(
    Springs, TakeOut,
    ::testing::Values(
        // Every direction takes back the same part: the springs' forces given
        // back once, then one extrapolation.
        TakeOutCase{"stiff", std::vector<Ratio>(12, 1e-4), true, 3},
        // One slow direction among quick ones, where giving the springs'
        // forces back again and again would take about 200 passes.
        TakeOutCase{"one slow direction",
                    Spread({0.9, 0.01, 0.01, 0.01, 0.01, 0.01, 0, 0, 0, 0, 0, 0.01}), true, 10},
        // A structure a hundred thousand times as compliant as the springs:
        // the forces given back change the share by a hundred thousandth.
        TakeOutCase{"far more compliant than the springs", std::vector<Ratio>(12, 1.0 - 1e-5), true,
                    3},
        // Above a resonance the springs keep more than is given back.
        TakeOutCase{"above a resonance", std::vector<Ratio>(12, 1.86), true, 3},
        // A damper: the part taken back is turned in phase.
        TakeOutCase{"damped", std::vector<Ratio>(12, Ratio(0.9, 0.3)), true, 3},
        // Many slow directions at once, as a chain of many members has them:
        // along the last step alone the share falls slowly, along every
        // step kept the passes end after about as many as there are.
        TakeOutCase{
            "many slow directions",
            Spread({0.9, 0.95, 0.99, 0.995, 0.999, 0.9995, 0.9999, 0.5, 0.8, 0.97, 0.998, 0.9998}),
            true, 20},
        // Many directions each thousands to a million times as compliant as
        // the springs: the extrapolation stalls, and GMRES takes over.
        TakeOutCase{"many directions far more compliant than the springs",
                    Spread({1 - 1e-3, 1 - 5.6e-4, 1 - 3.2e-4, 1 - 1.8e-4, 1 - 1e-4, 1 - 5.6e-5,
                            1 - 3.2e-5, 1 - 1.8e-5, 1 - 1e-5, 1 - 5.6e-6, 1 - 3.2e-6, 1 - 1.8e-6}),
                    true, 40},
        // The springs carry the mechanism's load whatever is given back; the
        // rest is given back, a pass or two along every step looks for more,
        // and GMRES a few more before it stops falling too.
        TakeOutCase{"mechanism", Spread({1.0, 0.01, 0.01, 0.01, 0.01, 0.01, 0, 0, 0, 0, 0, 0.01}),
                    false, 12},
        // Nothing is held: the share does not change, and one pass tells.
        TakeOutCase{"free body", std::vector<Ratio>(12, 1.0), false, 2}),
    [](const ::testing::TestParamInfo<TakeOutCase> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// Passes that end above the limit begin again from the fallback, loads found
// another way (for a frame, those of the solve with loose free ends).
TEST(TakeOutFallback, PassesThatStopBeginAgainFromTheFallback)
{
    SpringModel model = Springs(
        Spread({0.9, 0.95, 0.99, 0.995, 0.999, 0.9995, 0.9999, 0.5, 0.8, 0.97, 0.998, 0.9998}));
    const FreeEndOutcome stopped = TakeOutOf(model, 2);
    EXPECT_GT(stopped.Share, FreeEndShareLimit);

    FreeEndSet fallback(1, EndValues{});
    for (size_t i = 0; i < 12; ++i) {
        const Ratio held = model.Held(i);
        fallback[0][i / 6][i % 6] = TComplex{held.real(), held.imag()};
    }
    model.solves = 0;
    const FreeEndOutcome outcome = TakeOutOf(model, 2, &fallback);
    ExpectHeldLoads(model, outcome);
    EXPECT_LE(model.solves, 4);
}

// The compliance the sweep measures at the free tip, past the tip's own
// spring: a cantilever's, P L^3 / 3EI + P L / GA across it and L / EI for the
// turn, with the clamp's turn L^2 / k where the clamp turns on a spring k.
// The sweep's midpoint rule over its 20 half elements takes 1 / (4 * 20^2)
// off the bending across, 6e-4: 1e-3 is the margin. What the tip's springs
// carried, given back, moves the tip by what that compliance says, less the
// part the springs take again (the compliance over theirs, 1e-8 and 2e-3,
// within the margin of 1e-2).
TEST(FreeEndSprings, TheCompliancePastTheTipSpringIsTheCantilevers)
{
    constexpr double L = 2.0;
    for (const double k : {1e12, 5.0}) {
        SCOPED_TRACE(k);
        const auto solve = [k](const EndValues &given) {
            ElementRecords records = Cantilever({0, P, 0, 0, 0, 0});
            records[0].Support.Turns[2][0] = k;
            BeamSolver solver;
            solver.FreeEndLoads = given;
            solver.ComputeBeamResponse(records, 10, 0, false, 0.0);
            return std::pair{records, solver};
        };
        const auto [records, solver] = solve({});
        const std::array<EndCompliance, 2> compliances = solver.EndCompliances();
        const EndCompliance &tip = compliances[1];
        ASSERT_TRUE(tip.Known);
        const double across = L * L / k + L * L * L / (3 * Young * InertiaV) + L / (Shear * Area);
        const double turn = 1.0 / k + L / (Young * InertiaV);
        EXPECT_NEAR(static_cast<double>(tip.Values[1][1].Re), across, 1e-3 * across);
        EXPECT_NEAR(static_cast<double>(tip.Values[5][5].Re), turn, 1e-3 * turn);

        const double deflection = static_cast<double>(Displacement(records[10], 1));
        const double rotation = static_cast<double>(Displacement(records[10], 5));
        const EndValues tipNet{{{}, solver.FreeEndForces[1]}};
        const double effect =
            LocalFreeEndEffect(tipNet, compliances, {deflection, std::fabs(rotation)});
        const auto [givenBack, again] = solve(tipNet);
        const double moved = std::max(
            std::fabs(static_cast<double>(Displacement(givenBack[10], 1)) / deflection - 1),
            std::fabs(static_cast<double>(Displacement(givenBack[10], 5)) / rotation - 1));
        EXPECT_NEAR(effect, moved, 1e-2 * effect);
    }
}
