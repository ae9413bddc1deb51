// The blocks the joint system's elimination stores, counted before a number
// is: the same as a plain elimination of the block pattern fills in, the same
// as the numeric solve stores, and refused beyond the budget before a block
// is stored.
#include "BeamSolver.h"
#include "JointBlocks.h"
#include "JointFill.h"
#include "SolverError.h"
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace fixtures;

namespace {

// Eliminating side k joins every later neighbour of k with every other, on
// the whole square of sides.
std::uint64_t PlainFillCount(const JointGraph &graph)
{
    const std::size_t n = graph.size();
    std::vector<std::vector<bool>> joined(n, std::vector<bool>(n, false));
    for (std::size_t i = 0; i < n; ++i) {
        joined[i][i] = true;
        for (const int k : graph[i])
            joined[i][static_cast<std::size_t>(k)] = joined[static_cast<std::size_t>(k)][i] = true;
    }
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = k + 1; i < n; ++i)
            if (joined[i][k])
                for (std::size_t j = k + 1; j < n; ++j)
                    if (joined[k][j]) joined[i][j] = true;
    std::uint64_t count = 0;
    for (const std::vector<bool> &row : joined)
        for (const bool block : row)
            count += block ? 1 : 0;
    return count;
}

// The joint graph of a grid frame numbered as the calculation numbers it: the
// columns first, each with its joints along it, then the floor beams, each
// joined to two columns.
JointGraph GridGraph(int bays, int storeys)
{
    const int columns = bays + 1;
    // Sides per column: one per beam that meets it at each storey.
    std::vector<std::vector<int>> columnSides(static_cast<std::size_t>(columns));
    int side = 0;
    std::vector<int> left(static_cast<std::size_t>(bays * storeys));
    std::vector<int> right(left.size());
    for (int c = 0; c < columns; ++c)
        for (int level = 0; level < storeys; ++level) {
            if (c > 0) right[static_cast<std::size_t>(level * bays + c - 1)] = side++;
            if (c < bays) left[static_cast<std::size_t>(level * bays + c)] = side++;
        }
    JointGraph graph(static_cast<std::size_t>(side + 2 * bays * storeys));
    int first = 0;
    for (int c = 0; c < columns; ++c) {
        const int count = (c > 0 ? storeys : 0) + (c < bays ? storeys : 0);
        for (int s = first; s < first + count; ++s)
            for (int t = first; t < s; ++t)
                graph[static_cast<std::size_t>(s)].push_back(t);
        first += count;
    }
    for (std::size_t beam = 0; beam < left.size(); ++beam) {
        const int a = side++;
        const int b = side++;
        graph[static_cast<std::size_t>(a)].push_back(left[beam]);
        graph[static_cast<std::size_t>(b)].push_back(right[beam]);
        graph[static_cast<std::size_t>(b)].push_back(a);
    }
    return graph;
}

JointGraph RandomGraph(int sides, int edges, unsigned seed)
{
    std::mt19937 random(seed);
    JointGraph graph(static_cast<std::size_t>(sides));
    for (int e = 0; e < edges; ++e) {
        std::uniform_int_distribution<int> pick(1, sides - 1);
        const int i = pick(random);
        std::uniform_int_distribution<int> lower(0, i - 1);
        graph[static_cast<std::size_t>(i)].push_back(lower(random));
    }
    return graph;
}

// A system whose blocks are those of the graph, every value set, diagonally
// dominant.
void SetGraphSystem(JointBlocks<TReal> &blocks, const JointGraph &graph)
{
    const int n = 6 * static_cast<int>(graph.size());
    for (std::size_t i = 0; i < graph.size(); ++i) {
        const int I = 6 * static_cast<int>(i);
        for (int r = 0; r < 6; ++r) {
            blocks.Set(I + r, I + r, MakeComplex(100.0, 0.0));
            blocks.Set(I + r, n, MakeComplex(1.0 + r, 0.0));
        }
        for (const int k : graph[i])
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c) {
                    blocks.Set(I + r, 6 * k + c, MakeComplex(0.5 + 0.1 * r - 0.05 * c, 0.0));
                    blocks.Set(6 * k + c, I + r, MakeComplex(0.5 + 0.1 * r - 0.05 * c, 0.0));
                }
    }
}

TEST(JointFill, CountsWhatTheEliminationFillsAndStores)
{
    struct Case
    {
        const char *name;
        JointGraph graph;
    };
    JointGraph chain(30);
    for (int i = 1; i < 30; ++i)
        chain[static_cast<std::size_t>(i)] = {i - 1};
    // Each side joined to the first: eliminating it joins all the others.
    JointGraph star(20);
    for (int i = 1; i < 20; ++i)
        star[static_cast<std::size_t>(i)] = {0};
    // Joined to the last only: nothing fills in.
    JointGraph reversed(20);
    for (int k = 0; k < 19; ++k)
        reversed[19].push_back(k);
    JointGraph twice(4);
    twice[3] = {1, 1, 0};
    const std::vector<Case> cases{
        {"no sides", {}},
        {"one side", JointGraph(1)},
        {"chain", chain},
        {"star", star},
        {"star numbered last", reversed},
        {"a side named twice", twice},
        {"grid of 3 bays and 2 storeys", GridGraph(3, 2)},
        {"grid of 6 bays and 5 storeys", GridGraph(6, 5)},
        {"random, sparse", RandomGraph(60, 70, 3u)},
        {"random, dense", RandomGraph(40, 300, 5u)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t plain = PlainFillCount(c.graph);
        EXPECT_EQ(CountJointBlocks(c.graph), plain);
        const JointFillPattern pattern = FillJointPattern(c.graph);
        EXPECT_EQ(pattern.BlockCount(), plain);
        for (std::size_t i = 0; i < pattern.Sides(); ++i) {
            EXPECT_TRUE(std::is_sorted(pattern.Lower[i].begin(), pattern.Lower[i].end()));
            EXPECT_TRUE(std::is_sorted(pattern.Upper[i].begin(), pattern.Upper[i].end()));
        }
        if (c.graph.empty()) continue;

        // Laid out before a number is stored, and set block by block.
        const int n = 6 * static_cast<int>(c.graph.size());
        JointBlocks<TReal> laidOut;
        laidOut.Reset(n, pattern);
        SetGraphSystem(laidOut, c.graph);
        JointBlocks<TReal> setOnly;
        setOnly.Reset(n);
        SetGraphSystem(setOnly, c.graph);
        std::vector<TComplex> x(static_cast<std::size_t>(n));
        std::vector<TComplex> y(static_cast<std::size_t>(n));
        ASSERT_TRUE(laidOut.Solve(x));
        ASSERT_TRUE(setOnly.Solve(y));
        EXPECT_EQ(laidOut.BlockCount(), plain);
        EXPECT_EQ(setOnly.BlockCount(), plain);
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(x[static_cast<std::size_t>(k)].Re, y[static_cast<std::size_t>(k)].Re) << k;
    }
    // A limit stops the count just past it.
    EXPECT_EQ(CountJointBlocks(star, 50), 51u);
    EXPECT_EQ(CountJointBlocks(star, PlainFillCount(star)), PlainFillCount(star));
}

TEST(JointFill, NoBlockOutsideThePatternAndNoLaterSideAsNeighbour)
{
    JointGraph chain(3);
    chain[1] = {0};
    chain[2] = {1};
    JointBlocks<TReal> blocks;
    blocks.Reset(18, FillJointPattern(chain));
    EXPECT_THROW(blocks.Set(0, 12, MakeComplex(1, 0)), SolverError);
    blocks.Set(0, 6, MakeComplex(1, 0));

    JointGraph later(2);
    later[0] = {1};
    EXPECT_THROW(CountJointBlocks(later), SolverError);
}

// The frame's own system: the solver counts its sides' graph before it
// stores a block, stores exactly that many, and refuses a budget they do
// not fit in without storing any.
TEST(JointFill, TheSolverStoresWhatItCountedAndRefusesBeyondItsBudget)
{
    BeamSolver solver;
    SolveWorkedFrameModels(solver);
    solver.SolveGlobalSystem(2);
    const JointGraph graph = solver.JointSideGraph();
    ASSERT_EQ(graph.size(), 2u);
    EXPECT_EQ(graph[1], std::vector<int>{0}) << "the two sides share the joint's sub-model";
    EXPECT_EQ(solver.LastJointBlockCount, CountJointBlocks(graph));
    EXPECT_EQ(solver.LastJointBlockCount, 4u);

    BeamSolver small;
    SolveWorkedFrameModels(small);
    small.JointSystemBudget = small.FlexibilityBytes() + 1000;
    try {
        small.SolveGlobalSystem(2);
        ADD_FAILURE() << "no refusal";
    } catch (const MemoryBudgetExceeded &error) {
        EXPECT_NE(std::string(error.what()).find("too large for the memory a calculation may take"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(small.LastJointBlockCount, 0u) << "no block was stored";
}

// A value that is not finite is solved as a whole square only where that
// fits the budget; otherwise the system is refused and says why.
TEST(JointFill, TheDenseSolveOfValuesThatAreNotFiniteKeepsToTheBudget)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    BeamSolver solver;
    SolveWorkedFrameModels(solver);
    solver.JointFlexibilityMatrices[0][2][4] = TComplex{inf, 0};
    // Room for the blocks, not for the square of 12 equations.
    solver.JointSystemBudget = solver.FlexibilityBytes() + DenseJointSystemBytes(2) - 1;
    try {
        solver.SolveGlobalSystem(2);
        ADD_FAILURE() << "no refusal";
    } catch (const MemoryBudgetExceeded &error) {
        EXPECT_NE(std::string(error.what()).find("not a finite number"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(solver.JointSystemMatrix.empty());

    solver.JointSystemBudget = solver.FlexibilityBytes() + DenseJointSystemBytes(2);
    solver.SolveGlobalSystem(2);
    bool anyNaN = false;
    for (const TComplex &value : solver.JointSolution)
        anyNaN = anyNaN || std::isnan(value.Re);
    EXPECT_TRUE(anyNaN) << "0 * inf met every update";
}

} // namespace
