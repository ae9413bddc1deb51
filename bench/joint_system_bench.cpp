// The frame's joint system for a chain of members joined by joints; the
// flexibility matrices come from real member and joint solves. The elimination
// leaves out the updates that cannot change a bit, so a chain's banded system
// costs about N^2 (the multipliers) instead of N^3.
#include "Balken_KZT.h"
#include "SolverFixtures.h"

#include <benchmark/benchmark.h>

namespace {

using fixtures::MakeElement;
using fixtures::MakeJointNode;

void SolveModel(BeamSolver &solver, ElementRecords &records, int number, int joints, double omega)
{
    solver.JointFlexibilityMatrices[static_cast<std::size_t>(number - 1)].assign(
        6 * static_cast<std::size_t>(joints), std::vector<TComplex>(6 * joints + 1));
    solver.CollectJointUnknowns(records, number, number);
    solver.ComputeBeamResponse(records, static_cast<int>(records.size()) - 1, number, false, omega);
}

// Members 1 .. J + 1 in a chain; joint j joins the end of member j + 1 to the
// start of member j + 2 through sub-model J + 1 + j + 1.
void PrepareChain(BeamSolver &solver, int joints, double omega)
{
    const int members = joints + 1;
    solver.JointUnknowns.clear();
    solver.JointFlexibilityMatrices.assign(static_cast<std::size_t>(members + joints), vPO{});
    for (int k = 1; k <= members; ++k) {
        ElementRecords records{MakeElement(0.0)};
        int own = 0;
        if (k == 1) {
            records[0].Support = fixtures::ClampedSupport(1e12);
        } else {
            records.push_back(MakeJointNode(own++, members + k - 1, 2));
        }
        for (int e = 0; e < 5; ++e)
            records.push_back(MakeElement(0.2));
        if (k < members) {
            records.push_back(MakeJointNode(own++, members + k, 1));
        } else {
            records.back().NodeLoads = fixtures::MakeLoads({0, 1000, 0, 0, 0, 0});
        }
        SolveModel(solver, records, k, own, omega);
    }
    for (int j = 0; j < joints; ++j) {
        ElementRecords records{MakeJointNode(0, j + 1, j == 0 ? 1 : 2), MakeElement(-1.0),
                               MakeElement(-1.0), MakeJointNode(1, j + 2, 1)};
        for (int i : {1, 2})
            records[i].NodeLoads.Values.assign(6, MakeComplex(1e-9, 0));
        SolveModel(solver, records, members + j + 1, 2, omega);
    }
}

void BM_JointSystem(benchmark::State &state)
{
    const int joints = static_cast<int>(state.range(0));
    BeamSolver solver;
    PrepareChain(solver, joints, 10.0);
    for (auto _ : state) {
        solver.SolveGlobalSystem(2 * joints);
        benchmark::DoNotOptimize(solver.JointSolution.back().Re);
    }
    state.SetComplexityN(joints);
}

} // namespace

BENCHMARK(BM_JointSystem)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);
