#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

using namespace fixtures;

namespace {

constexpr long double StartCompliance = 1e-3L;

BeamSolver DiagonalSolver(int lastStateColumn = 6)
{
    BeamSolver solver;
    solver.PrepareWorkCompliance(lastStateColumn);
    for (int r = 0; r < 6; ++r)
        solver.WorkCompliance[r][r] = TComplex{StartCompliance, 0.0L};
    return solver;
}

// Attaching K to C = cI gives C' = (I + cK)^-1 c, hence K = C'^-1 - I/c.
CMatrix AttachedStiffness(const ComplianceRows &C)
{
    CMatrix K = Invert(ForceBlock(C));
    for (int r = 0; r < 6; ++r)
        K[r][r] -= 1.0L / StartCompliance;
    return K;
}

TD_M MakeAddedMass(const std::array<double, 3> &mass, const std::array<double, 3> &inertia)
{
    TD_M m;
    m.Present = true;
    for (int a = 0; a < 3; ++a) {
        m.Axes.push_back({mass[a], 0.0, 0.0, 0.0, 0.0});
        m.Turns.push_back({inertia[a], 0.0});
    }
    return m;
}

using Entries = std::map<std::pair<int, int>, std::complex<long double>>;

struct StiffnessCase
{
    const char *name;
    int kind;
    double omega;
    std::function<void(TLR &)> setup;
    Entries expected; // every other entry is 0
};

// Each item's stiffness, seen at the node through its offsets.
TEST(NodeAttachment, StiffnessOfEachItem)
{
    const double w = 3.0;
    const double k = 2e4;
    const double e = 0.05;
    using C = std::complex<long double>;
    const std::vector<StiffnessCase> cases = {
        {"spring along n",
         0,
         0.0,
         [&](TLR &r) {
             r.Support = MakeSupport({0, k, 0, 0, 0, 0});
         },
         {{{1, 1}, k}}},
        {"damped springs",
         0,
         w,
         [&](TLR &r) {
             r.Support = MakeSupport({k, 0, 0, 0, 0, 2 * k});
             r.Support.Axes[0][4] = 0.01;
             r.Support.Turns[2][1] = 0.02;
         },
         {{{0, 0}, C(k, k * w * 0.01)}, {{5, 5}, C(2 * k, 2 * k * w * 0.02)}}},
        // An axial spring at (oa, ob) from the centroid also resists bending.
        {"offset axial spring",
         0,
         0.0,
         [&](TLR &r) {
             r.Support = MakeSupport({k, 0, 0, 0, 0, 0});
             r.Support.Axes[0][2] = 0.1;
             r.Support.Axes[0][3] = 0.2;
         },
         {{{0, 0}, k},
          {{0, 4}, -0.2 * k},
          {{4, 0}, -0.2 * k},
          {{0, 5}, 0.1 * k},
          {{5, 0}, 0.1 * k},
          {{4, 4}, 0.04 * k},
          {{5, 5}, 0.01 * k},
          {{4, 5}, -0.02 * k},
          {{5, 4}, -0.02 * k}}},
        // A b-spring acting at the centroid twists about a shear centre at n = e.
        {"b spring with shear centre",
         0,
         0.0,
         [&](TLR &r) {
             r.Support = MakeSupport({0, 0, k, 0, 0, 0});
             r.ShearCentre = MakeValues({e, 0.0});
         },
         {{{2, 2}, k}, {{2, 3}, e * k}, {{3, 2}, e * k}, {{3, 3}, e * e * k}}},
        {"added mass",
         1,
         w,
         [&](TLR &r) {
             r.AddedMass = MakeAddedMass({2, 3, 4}, {0.5, 0, 0});
             r.AddedMass.Axes[1][4] = 7.0;
         },
         {{{0, 0}, -w * w * 2},
          {{1, 1}, C(-w * w * 3, w * 7)},
          {{2, 2}, -w * w * 4},
          {{3, 3}, -w * w * 0.5}}},
        // Mass m on spring s: m s / (m + s) with m = -w^2 M.
        {"sprung mass",
         2,
         w,
         [&](TLR &r) {
             r.SprungMass.Present = true;
             r.SprungMass.Axes = {{5, k, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
         },
         {{{0, 0}, (-w * w * 5 * k) / (k - w * w * 5)}}},
        {"foundation",
         3,
         w,
         [&](TLR &r) {
             r.Foundation.Present = true;
             r.Foundation.Axes = {{0, 0}, {k, 0.01}, {0, 0}};
             r.RotFoundation.Axes = {{0, 0}, {0, 0}, {3 * k, 0}};
         },
         {{{1, 1}, C(k, k * w * 0.01)}, {{5, 5}, 3 * k}}},
        // The member's own mass sits at the centroid, -e from a shear centre at n = e.
        {"own mass",
         4,
         w,
         [&](TLR &r) {
             r.LumpedMass = 2.0;
             r.RotaryInertia = {0.1, 0.2, 0.3};
             r.MemberDamping[0] = {0.0, 0.0, 4.0};
             r.ShearCentre = MakeValues({e, 0.0});
         },
         {{{0, 0}, -w * w * 2},
          {{1, 1}, -w * w * 2},
          {{2, 2}, C(-w * w * 2, w * 4)},
          {{2, 3}, C(e * -w * w * 2, e * w * 4)},
          {{3, 2}, C(e * -w * w * 2, e * w * 4)},
          {{3, 3}, C(-w * w * 0.1 + e * e * -w * w * 2, e * e * w * 4)},
          {{4, 4}, -w * w * 0.2},
          {{5, 5}, -w * w * 0.3}}},
    };
    for (const StiffnessCase &c : cases) {
        ElementRecords records{MakeElement(0.0)};
        c.setup(records[0]);
        BeamSolver solver = DiagonalSolver();
        solver.AttachNodeStiffness(c.kind, records, 0, c.omega);
        const CMatrix K = AttachedStiffness(solver.WorkCompliance);
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 6; ++col) {
                const auto it = c.expected.find({r, col});
                const std::complex<long double> want = it == c.expected.end() ? 0.0L : it->second;
                // Recovering K from c = 1e-3 loses about 1e-16 of 1/c.
                EXPECT_NEAR(std::abs(K[r][col] - want), 0.0L, 1e-9L)
                    << c.name << " K[" << r << "][" << col << "] = " << K[r][col].real() << " "
                    << K[r][col].imag();
            }
    }
}

// A spring k on a diagonal compliance C gives C / (1 + k C) in its direction.
TEST(NodeAttachment, SpringInSeriesWithDiagonalCompliance)
{
    ElementRecords records{MakeElement(0.0)};
    records[0].Support = MakeSupport({0, 500.0, 0, 0, 0, 0});
    BeamSolver solver = DiagonalSolver();
    solver.WorkCompliance[1][1] = MakeComplex(0.02, 0.0);
    solver.AttachNodeStiffness(0, records, 0, 0.0);
    EXPECT_NEAR(solver.WorkCompliance[1][1].Re, 0.02L / (1 + 500 * 0.02L), 1e-18L);
    EXPECT_EQ(solver.WorkCompliance[0][0].Re, StartCompliance);
}

// Items that must not act leave the compliance exactly as it was.
TEST(NodeAttachment, ItemsThatDoNotAct)
{
    struct Case
    {
        const char *name;
        int kind;
        double omega;
        std::function<void(TLR &)> setup;
    };
    const std::vector<Case> cases = {
        {"added mass at rest", 1, 0.0,
         [](TLR &r) {
             r.AddedMass = MakeAddedMass({5, 5, 5}, {1, 1, 1});
         }},
        {"sprung mass at rest", 2, 0.0,
         [](TLR &r) {
             r.SprungMass.Present = true;
             r.SprungMass.Axes = {{5, 1e3, 0, 0, 0, 0}, {5, 1e3, 0, 0, 0, 0}, {5, 1e3, 0, 0, 0, 0}};
         }},
        {"own mass at rest", 4, 0.0, [](TLR &r) { r.LumpedMass = 9.0; }},
        {"support without stiffness", 0, 2.0,
         [](TLR &r) {
             r.Support = MakeSupport({0, 0, 0, 0, 0, 0});
             r.Support.Axes[1][4] = 0.3;
             r.Support.Axes[0][2] = 0.1;
         }},
        {"rotational foundation alone", 3, 2.0,
         [](TLR &r) {
             r.RotFoundation.Present = true;
             r.RotFoundation.Axes = {{1e4, 0}, {1e4, 0}, {1e4, 0}};
         }},
    };
    for (const Case &c : cases) {
        ElementRecords records{MakeElement(0.0)};
        c.setup(records[0]);
        BeamSolver solver = DiagonalSolver();
        solver.AttachNodeStiffness(c.kind, records, 0, c.omega);
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col <= 6; ++col) {
                EXPECT_EQ(solver.WorkCompliance[r][col].Re, r == col ? StartCompliance : 0.0L)
                    << c.name;
                EXPECT_EQ(solver.WorkCompliance[r][col].Im, 0.0L) << c.name;
            }
    }
}

// Spring and mass in resonance hold the node: their sum is replaced by
// (1e-64, 0), giving the large but finite stiffness Km Ks / 1e-64 = -1.6e65.
TEST(NodeAttachment, SprungMassAtCancellationStaysFinite)
{
    ElementRecords records{MakeElement(0.0)};
    records[0].SprungMass.Present = true;
    records[0].SprungMass.Axes = {{1, 4, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
    BeamSolver solver = DiagonalSolver();
    solver.AttachNodeStiffness(2, records, 0, 2.0);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c <= 6; ++c) {
            EXPECT_TRUE(std::isfinite(static_cast<double>(solver.WorkCompliance[r][c].Re)));
            EXPECT_TRUE(std::isfinite(static_cast<double>(solver.WorkCompliance[r][c].Im)));
        }
    // c / (1 + c K) with K = -1.6e65: the direction is practically fixed.
    EXPECT_NEAR(solver.WorkCompliance[0][0].Re, StartCompliance / (1 - StartCompliance * 1.6e65L),
                1e-80L);
    EXPECT_EQ(solver.WorkCompliance[1][1].Re, StartCompliance);
}

// Node and span loads with a shear-centre offset: on C = I the load column is the
// load vector itself.
TEST(NodeLoads, LoadVectorWithShearCentreAndSpanLever)
{
    ElementRecords records{MakeElement(2.0)};
    TLR &r = records[0];
    r.NodeLoads = MakeLoads({1, 2, 3, 4, 5, 6});
    r.SpanLoads = MakeValues({10, 20, 30, 40, 50, 60});
    r.ShearCentre = MakeValues({0.1, 0.2});
    BeamSolver solver;
    solver.PrepareWorkCompliance(6);
    for (int i = 0; i < 6; ++i)
        solver.WorkCompliance[i][i] = MakeComplex(1, 0);
    solver.AddNodeLoads(records, 0, 0);
    // Torsion gains n_CK F_b - b_CK F_n; the span resultant acts 1 m (half the
    // element) back, so M_n -= 1 * 30 and M_b += 1 * 20.
    const double expected[6] = {11, 22, 33, 4 + 0.3 - 0.4 + 40 + 3 - 4, 5 + 50 - 30, 6 + 60 + 20};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(solver.WorkCompliance[i][6].Re, expected[i], 1e-15) << i;
}

// A moved support pulls its node with its stiffness times the motion less
// the node's displacement: on C = I the node moves by k / (1 + k) of the
// motion in the directions the support holds, and not at all in the others,
// whatever their motion.
TEST(MovedSupport, PullsItsNodeThroughItsStiffness)
{
    ElementRecords records{MakeElement(0.0)};
    records[0].Support = MakeSupport({0, 1e6, 0, 0, 0, 2e5});
    records[0].SupportMotions = MakeValues({0.5, 0.01, 0.5, 0.0, 0.0, 0.002});
    BeamSolver solver;
    solver.PrepareWorkCompliance(6);
    for (int i = 0; i < 6; ++i)
        solver.WorkCompliance[i][i] = MakeComplex(1, 0);
    solver.AttachMovedSupport(records, 0, 0.0, 0);
    const double expected[6] = {0, 0.01 * 1e6 / (1 + 1e6), 0, 0, 0, 0.002 * 2e5 / (1 + 2e5)};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(static_cast<double>(solver.WorkCompliance[i][6].Re), expected[i], 1e-17) << i;
}

// A support of 1e99 held along n only, inside a beam whose compliance there
// couples n with the turn about b: the node follows the motion w, and the
// turn follows as the compliance couples it, C51 w / C11. Formed as the
// compliance left by the support times 1e99 w, the turn was the rounding of
// the difference C51 - (C51 / C11) C11 times 1e97: 5e83 here.
TEST(MovedSupport, OfOneDirectionInsideABeamIsFollowedExactly)
{
    ElementRecords records{MakeElement(0.0)};
    records[0].Support = MakeSupport({0, 1e99, 0, 0, 0, 0});
    records[0].SupportMotions = MakeValues({0, -0.01, 0, 0, 0, 0});
    for (const bool real : {false, true}) {
        SCOPED_TRACE(real);
        const auto run = [&](auto &sweep) {
            sweep.PrepareWorkCompliance(6);
            using T = std::decay_t<decltype(sweep.WorkCompliance[0][0])>;
            for (int i = 0; i < 6; ++i)
                sweep.WorkCompliance[i][i] = MakeValue<T>(i == 1 ? 3000 : 333, 0);
            sweep.WorkCompliance[1][5] = sweep.WorkCompliance[5][1] = MakeValue<T>(1000, 0);
            sweep.AttachMovedSupport(records, 0, 0.0, 0);
            std::array<long double, 6> column{};
            for (int i = 0; i < 6; ++i)
                column[static_cast<size_t>(i)] = sweep.WorkCompliance[i][6].Re;
            return column;
        };
        ComplianceSweep<TReal> realSweep;
        BeamSolver complexSweep;
        const std::array<long double, 6> column = real ? run(realSweep) : run(complexSweep);
        EXPECT_NEAR(static_cast<double>(column[1]), -0.01, 1e-17);
        EXPECT_NEAR(static_cast<double>(column[5]), -0.01 / 3, 1e-17);
        for (const int i : {0, 2, 3, 4})
            EXPECT_EQ(column[static_cast<size_t>(i)], 0.0L) << i;
    }
}

// At a ring's first node loads and support motions are left to the closing
// element; the closure columns take the force columns with +1 there and with -1
// at the last node.
TEST(NodeLoads, RingFirstNodeKeepsLoadColumnEmpty)
{
    ElementRecords records{MakeElement(0.0)};
    records[0].NodeLoads = MakeLoads({1, 2, 3, 4, 5, 6});
    records[0].Support = MakeSupport({1e3, 1e3, 1e3, 1e3, 1e3, 1e3});
    records[0].SupportMotions = MakeValues({1, 1, 1, 1, 1, 1});
    for (int mode : {+1, -1}) {
        BeamSolver solver;
        solver.RingMode = true;
        solver.PrepareWorkCompliance(12);
        for (int i = 0; i < 6; ++i)
            solver.WorkCompliance[i][i] = MakeComplex(2, 0);
        solver.AddNodeLoads(records, 0, mode);
        for (int i = 0; i < 6; ++i) {
            const long double load = mode > 0 ? 0.0L : 2.0L * (i + 1);
            EXPECT_EQ(solver.WorkCompliance[i][6].Re, load) << mode << " " << i;
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(solver.WorkCompliance[i][7 + j].Re, i == j ? 2.0L * mode : 0.0L);
        }
        // The support moves the node from where the loads put it by
        // 2k / (1 + 2k) of the way to its motion, 1.
        solver.AttachMovedSupport(records, 0, 0.0, mode);
        for (int i = 0; i < 6; ++i) {
            const long double load = mode > 0 ? 0.0L : (2.0L * (i + 1) + 2e3L) / (1 + 2e3L);
            EXPECT_NEAR(solver.WorkCompliance[i][6].Re, load, 1e-15L) << mode << " " << i;
        }
    }
}

// In the frame pass a joint node copies the force columns into its own six joint
// columns.
TEST(NodeLoads, JointNodeFillsItsJointColumns)
{
    ElementRecords records{MakeJointNode(1, 3, 1)};
    BeamSolver solver;
    solver.JointInfluenceMode = true;
    solver.FirstJointColumn = 7;
    solver.PrepareWorkCompliance(18);
    for (int i = 0; i < 6; ++i)
        solver.WorkCompliance[i][i] = MakeComplex(i + 1, 0);
    solver.AddNodeLoads(records, 0, 0);
    for (int i = 0; i < 6; ++i)
        for (int c = 7; c <= 18; ++c)
            EXPECT_EQ(solver.WorkCompliance[i][c].Re, c == 13 + i ? i + 1.0L : 0.0L)
                << i << "," << c;
}

} // namespace
