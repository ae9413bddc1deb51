#include "JointBlocks.h"
#include "SolverError.h"
#include "SolverFixtures.h"
#include "WorkerPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

using namespace fixtures;

namespace {

// The joint passes the whole load of member 2 to member 1: a force of 1000 along n
// and a moment of 1000 (the load's lever of 1 m) about b, with opposite signs on
// the two members. Member 2 hangs on nothing else but its free ends' start
// compliance 333, which takes a few 1e-5 N.
TEST(JointSystem, WorkedFrame)
{
    BeamSolver solver;
    SolveWorkedFrameModels(solver);
    ASSERT_EQ(solver.JointUnknowns.size(), 4u);
    solver.SolveGlobalSystem(2);
    const double expected[6] = {0, 1000, 0, 0, 0, -1000};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(solver.JointSolution[i].Re, expected[i], 1e-4) << i;
        EXPECT_NEAR(solver.JointSolution[6 + i].Re, -expected[i], 1e-4) << i;
        EXPECT_EQ(solver.JointSolution[i].Im, 0.0L) << i;
    }
    // Member sides carry the variables, the sub-model's sides are their mirrors.
    const std::vector<wU> &U = solver.JointUnknowns;
    EXPECT_FALSE(U[0].Duplicate);
    EXPECT_FALSE(U[1].Duplicate);
    EXPECT_TRUE(U[2].Duplicate);
    EXPECT_TRUE(U[3].Duplicate);
    EXPECT_EQ(U[0].Matrices.Second, 2);
    EXPECT_EQ(U[1].LastIndex, 11);
}

// Two members joined twice, through sub-models 3 and 4, with synthetic matrices of
// distinct entries: the assembly takes every block from the right matrix.
TEST(JointSystem, AssemblyTakesBlocksFromSharedModels)
{
    BeamSolver solver;
    const int partners[4][2][2] = {
        {{3, 1}, {4, 1}}, {{3, 2}, {4, 2}}, {{1, 1}, {2, 1}}, {{1, 2}, {2, 2}}};
    solver.JointFlexibilityMatrices.resize(4);
    for (int model = 1; model <= 4; ++model) {
        vPO &m = solver.JointFlexibilityMatrices[model - 1];
        m.assign(12, std::vector<TComplex>(13));
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 13; ++c)
                m[r][c] = MakeComplex(1000.0 * model + 13 * r + c, 0.0);
        ElementRecords records{
            MakeJointNode(0, partners[model - 1][0][0], partners[model - 1][0][1]),
            MakeJointNode(1, partners[model - 1][1][0], partners[model - 1][1][1])};
        solver.CollectJointUnknowns(records, model, model);
    }
    solver.JointSystemMatrix.assign(24, std::vector<TComplex>(25));
    solver.JointSolution.assign(24, TComplex{});
    solver.AssembleGlobalSystem();

    const vPO &S = solver.JointSystemMatrix;
    const vPO &M1 = solver.JointFlexibilityMatrices[0];
    const vPO &Sub3 = solver.JointFlexibilityMatrices[2];
    for (int r = 0; r < 6; ++r) {
        // Own block of member 1, joint 1: member 1 plus sub-model 3 at its joint 1,
        // right-hand side the difference of their own-load columns.
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(S[r][c].Re, M1[r][c].Re + Sub3[r][c].Re);
        EXPECT_EQ(S[r][24].Re, Sub3[r][12].Re - M1[r][12].Re);
        for (int c = 0; c < 6; ++c) {
            // Two joints on one member: coupled through its own matrix with +1.
            EXPECT_EQ(S[r][6 + c].Re, M1[r][6 + c].Re);
            EXPECT_EQ(S[6 + c][r].Re, M1[r][6 + c].Re);
            // Member 1 joint 1 and member 2 joint 1 share sub-model 3 (its joints 1, 2).
            EXPECT_EQ(S[r][12 + c].Re, Sub3[r][6 + c].Re);
            // Member 1 joint 1 and member 2 joint 2 share nothing.
            EXPECT_EQ(S[r][18 + c].Re, 0.0L);
        }
    }
}

// The elimination as written for the joint system, every update carried out.
std::vector<TComplex> PlainSolve(vPO S)
{
    const int M = static_cast<int>(S.size()) - 1;
    std::vector<TComplex> x(S.size());
    for (int k = 0; k < M; ++k)
        for (int i = k + 1; i <= M; ++i) {
            const TComplex f = DivideComplex(S[i][k], S[k][k]);
            for (int j = k; j <= M + 1; ++j)
                S[i][j] = SubtractComplex(S[i][j], MultiplyComplex(f, S[k][j]));
        }
    for (int k = M; k >= 0; --k) {
        x[k] = DivideComplex(S[k][M + 1], S[k][k]);
        for (int i = k - 1; i >= 0; --i)
            S[i][M + 1] = SubtractComplex(S[i][M + 1], MultiplyComplex(S[i][k], x[k]));
    }
    return x;
}

bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

void ExpectPlainResult(const vPO &S, const char *name)
{
    const std::vector<TComplex> expected = PlainSolve(S);
    BeamSolver solver;
    solver.JointSystemMatrix = S;
    solver.JointSolution.assign(S.size(), TComplex{});
    solver.SolveComplexSystem(static_cast<int>(S.size()) - 1);
    for (std::size_t i = 0; i < S.size(); ++i) {
        EXPECT_TRUE(SameBits(solver.JointSolution[i].Re, expected[i].Re)) << name << " " << i;
        EXPECT_TRUE(SameBits(solver.JointSolution[i].Im, expected[i].Im)) << name << " " << i;
    }
}

vPO System(std::vector<std::vector<TComplex>> rows)
{
    return rows;
}

// The solver leaves out the updates that subtract a product of zeros; the result
// must be the plain elimination's to the last bit, signs of zeros and NaNs included.
TEST(JointSystem, EliminationMatchesPlainEliminationBitForBit)
{
    const TComplex one = MakeComplex(1, 0);
    const TComplex zero = MakeComplex(0, 0);
    const long double inf = std::numeric_limits<long double>::infinity();
    // In each system a zero multiplier's update still changes a bit.
    // -0 - (+0 * -1) = +0, and the pivot (1, -1) carries that sign into the zero
    // solution component x1.
    ExpectPlainResult(
        System({{one, zero, MakeComplex(-1, 0), zero},
                {zero, MakeComplex(1, -1), MakeComplex(-0.0, 0), MakeComplex(-0.0, 0)},
                {zero, zero, one, one}}),
        "negative zero");
    // The same after a full update of that row has rewritten its -0 entries.
    ExpectPlainResult(
        System({{one, zero, zero, zero, zero},
                {zero, one, zero, MakeComplex(-1, 0), zero},
                {one, zero, MakeComplex(1, -1), MakeComplex(-0.0, 0), MakeComplex(-0.0, 0)},
                {zero, zero, zero, one, one}}),
        "negative zero after an update");
    // 0 * inf = NaN in a column the pivot row holds no other value in.
    ExpectPlainResult(
        System(
            {{one, zero, TComplex{inf, 0}, zero}, {zero, one, zero, one}, {zero, zero, one, one}}),
        "infinite pivot row");

    // Banded systems with scattered values and zeros of both signs.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    std::uniform_int_distribution<int> kind(0, 9);
    const int n = 40;
    for (int variant = 0; variant < 3; ++variant) {
        vPO S(n, std::vector<TComplex>(n + 1));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j <= n; ++j) {
                const int k = kind(random);
                const bool band = std::abs(i - j) < 4 || (j == n && i % 3 != 0);
                if (band && k < 6)
                    S[i][j] = MakeComplex(value(random), variant == 0 ? 0.0 : value(random));
                else if (k == 7)
                    S[i][j] = MakeComplex(-0.0, 0.0);
                else if (k == 8 && variant > 0)
                    S[i][j] = MakeComplex(0.0, -0.0);
                else if (k == 9 && variant == 2)
                    S[i][j] = MakeComplex(value(random), 0.0);
            }
        for (int i = 0; i < n; ++i)
            S[i][i] = AddComplex(S[i][i], MakeComplex(8.0, 0.0));
        ExpectPlainResult(S, "banded");
    }
    // And a frame's own system, whose zero components are many.
    BeamSolver frame;
    SolveWorkedFrameModels(frame);
    frame.JointSystemMatrix.assign(12, std::vector<TComplex>(13));
    frame.JointSolution.assign(12, TComplex{});
    frame.AssembleGlobalSystem();
    ExpectPlainResult(frame.JointSystemMatrix, "frame");
}

} // namespace

namespace {

// The block solver leaves out updates whose product is an exact zero; only the
// sign of a zero may differ from the plain elimination, every other bit is
// the same.
bool SameValue(long double a, long double b)
{
    if (a == 0 && b == 0) return true;
    return SameBits(a, b);
}

template <typename T> void ExpectBlocksSolvePlainly(const vPO &S, const char *name)
{
    const std::vector<TComplex> expected = PlainSolve(S);
    const int n = static_cast<int>(S.size());
    JointBlocks<T> blocks;
    blocks.Reset(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c <= n; ++c)
            if (!IsZeroValue(S[r][c])) blocks.Set(r, c, S[r][c]);
    std::vector<TComplex> x(S.size());
    ASSERT_TRUE(blocks.Solve(x)) << name;
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(SameValue(x[i].Re, expected[i].Re))
            << name << " " << i << ": " << x[i].Re << " / " << expected[i].Re;
        EXPECT_TRUE(SameValue(x[i].Im, expected[i].Im))
            << name << " " << i << ": " << x[i].Im << " / " << expected[i].Im;
    }
}

// Systems of a frame's kind: blocks of 6 along a band and scattered, some
// coupled only in their in-plane or out-of-plane halves, zeros of both signs,
// sizes that end in a part of a block.
vPO BlockSystem(int n, bool complexValues, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    std::uniform_int_distribution<int> kind(0, 9);
    vPO S(static_cast<std::size_t>(n), std::vector<TComplex>(static_cast<std::size_t>(n) + 1));
    const int blocks = (n + 5) / 6;
    for (int I = 0; I < blocks; ++I) {
        for (int J = 0; J < blocks; ++J) {
            const bool present = std::abs(I - J) <= 1 || (I * 7 + J * 3) % 11 == 0;
            if (!present) continue;
            const int halves = kind(random) % 3; // 0 whole block, 1 and 2 planar halves
            for (int r = 6 * I; r < std::min(n, 6 * I + 6); ++r)
                for (int c = 6 * J; c < std::min(n, 6 * J + 6); ++c) {
                    const bool inPlane = (r % 6 == 0 || r % 6 == 1 || r % 6 == 5) ==
                                         (c % 6 == 0 || c % 6 == 1 || c % 6 == 5);
                    const int k = kind(random);
                    if (halves != 0 && !inPlane)
                        S[r][c] = MakeComplex(k < 5 ? 0.0 : -0.0, 0.0);
                    else if (k < 7)
                        S[r][c] = MakeComplex(value(random), complexValues ? value(random) : 0.0);
                    else if (k == 8)
                        S[r][c] = MakeComplex(-0.0, complexValues ? -0.0 : 0.0);
                }
        }
        for (int r = 6 * I; r < std::min(n, 6 * I + 6); ++r)
            S[r][n] = MakeComplex(value(random), complexValues ? value(random) : -0.0);
    }
    for (int i = 0; i < n; ++i)
        S[i][i] = AddComplex(S[i][i], MakeComplex(12.0, 0.0));
    return S;
}

TEST(JointBlocks, SolveAsThePlainEliminationDoes)
{
    for (const int n : {1, 5, 6, 13, 40, 61}) {
        SCOPED_TRACE(n);
        ExpectBlocksSolvePlainly<TComplex>(BlockSystem(n, true, 11u + n), "complex");
        ExpectBlocksSolvePlainly<TComplex>(BlockSystem(n, false, 17u + n), "real as complex");
        ExpectBlocksSolvePlainly<TReal>(BlockSystem(n, false, 17u + n), "real");
    }
    // A zero pivot divides through the floor, as in the dense solve.
    const TComplex one = MakeComplex(1, 0);
    const TComplex zero = MakeComplex(0, 0);
    ExpectBlocksSolvePlainly<TComplex>(System({{zero, one, one}, {one, zero, MakeComplex(2, 0)}}),
                                       "zero pivot");
    // The frame's own system.
    BeamSolver frame;
    SolveWorkedFrameModels(frame);
    frame.JointSystemMatrix.assign(12, std::vector<TComplex>(13));
    frame.JointSolution.assign(12, TComplex{});
    frame.AssembleGlobalSystem();
    ExpectBlocksSolvePlainly<TReal>(frame.JointSystemMatrix, "frame");
}

// The rows below a pivot block are eliminated on several threads when the
// system is large: every value must be the one thread's to the last bit, and
// a value that is not finite met on a worker still gives the solve up.
TEST(JointBlocks, SameBitsOnOneThreadAsOnSeveral)
{
    struct ForcedThreads
    {
        ~ForcedThreads() { SetWorkerThreads(0); }
    } reset;
    const auto solve = [](const vPO &S, int threads, std::vector<TComplex> &x) {
        SetWorkerThreads(threads);
        const int n = static_cast<int>(S.size());
        JointBlocks<TReal> blocks;
        blocks.Reset(n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c <= n; ++c)
                if (!IsZeroValue(S[r][c])) blocks.Set(r, c, S[r][c]);
        x.assign(S.size(), TComplex{});
        return blocks.Solve(x);
    };
    // 100 blocks, which the fill-in makes nearly dense.
    vPO S = BlockSystem(597, false, 29u);
    std::vector<TComplex> one;
    std::vector<TComplex> several;
    ASSERT_TRUE(solve(S, 1, one));
    ASSERT_TRUE(solve(S, 6, several));
    for (std::size_t i = 0; i < S.size(); ++i)
        EXPECT_TRUE(SameBits(one[i].Re, several[i].Re)) << i;

    S[400][250] = MakeComplex(std::numeric_limits<double>::infinity(), 0.0);
    EXPECT_FALSE(solve(S, 1, one));
    EXPECT_FALSE(solve(S, 6, several));
}

// The elimination is kept: other right-hand sides, eliminated with the same
// multipliers in the same order and all at once, give each the bits a whole
// new solve of the same system with it gives.
TEST(JointBlocks, SolveAgainRepeatsTheElimination)
{
    for (const int n : {1, 6, 13, 61}) {
        for (const bool complexValues : {false, true}) {
            SCOPED_TRACE(testing::Message() << n << (complexValues ? " complex" : " real"));
            vPO S = BlockSystem(n, complexValues, 41u + n);
            const auto fill = [&S, n](JointBlocks<TComplex> &blocks) {
                blocks.Reset(n);
                for (int r = 0; r < n; ++r)
                    for (int c = 0; c <= n; ++c)
                        if (!IsZeroValue(S[r][c])) blocks.Set(r, c, S[r][c]);
            };
            JointBlocks<TComplex> kept;
            fill(kept);
            std::vector<TComplex> first(S.size());
            ASSERT_TRUE(kept.Solve(first));
            // Three others, with zeros of both signs.
            std::vector<std::vector<TComplex>> rhs;
            for (unsigned seed : {43u, 47u, 53u}) {
                const vPO other = BlockSystem(n, complexValues, seed + static_cast<unsigned>(n));
                rhs.emplace_back(S.size());
                for (int r = 0; r < n; ++r)
                    rhs.back()[r] = other[r][n];
            }
            std::vector<std::vector<TComplex>> again;
            ASSERT_TRUE(kept.SolveAgain(rhs, again));
            ASSERT_EQ(again.size(), rhs.size());
            for (std::size_t j = 0; j < rhs.size(); ++j) {
                for (int r = 0; r < n; ++r)
                    S[r][n] = rhs[j][r];
                JointBlocks<TComplex> fresh;
                fill(fresh);
                std::vector<TComplex> expected(S.size());
                ASSERT_TRUE(fresh.Solve(expected));
                for (int i = 0; i < n; ++i) {
                    EXPECT_TRUE(SameValue(again[j][i].Re, expected[i].Re)) << j << " " << i;
                    EXPECT_TRUE(SameValue(again[j][i].Im, expected[i].Im)) << j << " " << i;
                }
            }
        }
    }
}

// The frame's solver keeps its joint system's elimination: the right-hand
// side of the flexibility matrices' own-load columns, solved again, is the
// solution of the first solve; and where a value that is not finite made the
// solve dense, the system is eliminated again as a whole, as it was.
TEST(JointSystem, SolvedAgainFromTheOwnLoadColumns)
{
    for (const bool dense : {false, true}) {
        SCOPED_TRACE(dense ? "dense" : "blocks");
        BeamSolver frame;
        SolveWorkedFrameModels(frame);
        if (dense)
            frame.JointFlexibilityMatrices[0][2][4] =
                TComplex{std::numeric_limits<long double>::infinity(), 0};
        frame.SolveGlobalSystem(2);
        std::vector<std::vector<TComplex>> own;
        for (const vPO &matrix : frame.JointFlexibilityMatrices) {
            own.emplace_back();
            for (const std::vector<TComplex> &row : matrix)
                own.back().push_back(row.back());
        }
        // Twice side by side: each is the first solve's.
        const std::vector<TComplex> rhs = frame.JointRightHandSide(own);
        const std::vector<std::vector<TComplex>> again = frame.SolveJointSystemAgain({rhs, rhs});
        ASSERT_EQ(again.size(), 2u);
        for (const std::vector<TComplex> &solution : again) {
            ASSERT_EQ(solution.size(), frame.JointSolution.size());
            for (std::size_t i = 0; i < solution.size(); ++i) {
                EXPECT_TRUE(SameBits(solution[i].Re, frame.JointSolution[i].Re) ||
                            (std::isnan(solution[i].Re) && std::isnan(frame.JointSolution[i].Re)))
                    << i;
                EXPECT_TRUE(SameBits(solution[i].Im, frame.JointSolution[i].Im) ||
                            (std::isnan(solution[i].Im) && std::isnan(frame.JointSolution[i].Im)))
                    << i;
            }
        }
        frame.DropJointElimination();
        EXPECT_THROW(frame.SolveJointSystemAgain({rhs}), SolverError);
    }
}

// A value that is not finite must meet every update: the blocks give up, and
// the frame's system is solved densely, where 0 * inf gives its NaN.
TEST(JointBlocks, NotFiniteValuesAreSolvedDensely)
{
    const TComplex one = MakeComplex(1, 0);
    const TComplex zero = MakeComplex(0, 0);
    const long double inf = std::numeric_limits<long double>::infinity();
    const vPO S = System(
        {{one, zero, TComplex{inf, 0}, zero}, {zero, one, zero, one}, {zero, zero, one, one}});
    JointBlocks<TComplex> blocks;
    blocks.Reset(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c <= 3; ++c)
            blocks.Set(r, c, S[r][c]);
    std::vector<TComplex> x(3, MakeComplex(7, 7));
    EXPECT_FALSE(blocks.Solve(x));
    EXPECT_EQ(x[0].Re, 7.0L) << "a solve that gave up leaves the solution alone";

    BeamSolver frame;
    SolveWorkedFrameModels(frame);
    frame.JointFlexibilityMatrices[0][2][4] = TComplex{inf, 0};
    frame.JointSolution.assign(12, TComplex{});
    BeamSolver dense = frame;
    dense.JointSystemMatrix.assign(12, std::vector<TComplex>(13));
    dense.AssembleGlobalSystem();
    const std::vector<TComplex> expected = PlainSolve(dense.JointSystemMatrix);
    frame.SolveGlobalSystem(2);
    bool anyNaN = false;
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_TRUE(SameBits(frame.JointSolution[i].Re, expected[i].Re)) << i;
        EXPECT_TRUE(SameBits(frame.JointSolution[i].Im, expected[i].Im)) << i;
        anyNaN = anyNaN || std::isnan(frame.JointSolution[i].Re);
    }
    EXPECT_TRUE(anyNaN);
    EXPECT_TRUE(frame.JointSystemMatrix.empty()) << "the dense system is freed";
}

} // namespace
