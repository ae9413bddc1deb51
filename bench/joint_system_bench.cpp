// The frame's joint system for a chain of members joined by joints; the
// flexibility matrices come from real member and joint solves. The elimination
// leaves out the updates that cannot change a bit, so a chain's banded system
// costs about N^2 (the multipliers) instead of N^3.
#include "Balken_KZT.h"

#include <benchmark/benchmark.h>

namespace {

TLR Element(double length)
{
    TLR r;
    r.Length = length;
    r.Section = {1e-3, 0.0, 0.0};
    r.SectionInertia = {1e-7, 2e-6, 3e-6};
    r.YoungsModulus = 2.1e11;
    r.ShearModulus = 8.1e10;
    return r;
}

TLR JointNode(int index, int partnerMember, int partnerJoint)
{
    TLR r;
    r.Length = -1.0;
    r.Node.IsJoint = true;
    r.Node.JointIndex = static_cast<int16_t>(index);
    r.Node.PartnerMember = static_cast<uint16_t>(partnerMember);
    r.Node.PartnerJoint = static_cast<uint16_t>(partnerJoint);
    r.NodeLoads.Values.assign(6, MakeComplex(0, 0));
    return r;
}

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
        ElementRecords records{Element(0.0)};
        int own = 0;
        if (k == 1) {
            records[0].Support.Present = true;
            records[0].Support.Axes.assign(3, {1e12, 0, 0, 0, 0});
            records[0].Support.Turns.assign(3, {1e12, 0});
        } else {
            records.push_back(JointNode(own++, members + k - 1, 2));
        }
        for (int e = 0; e < 5; ++e)
            records.push_back(Element(0.2));
        if (k < members) {
            records.push_back(JointNode(own++, members + k, 1));
        } else {
            records.back().NodeLoads.Present = true;
            records.back().NodeLoads.Values.assign(6, MakeComplex(0, 0));
            records.back().NodeLoads.Values[1] = MakeComplex(1000, 0);
        }
        SolveModel(solver, records, k, own, omega);
    }
    for (int j = 0; j < joints; ++j) {
        ElementRecords records{JointNode(0, j + 1, j == 0 ? 1 : 2), Element(-1.0), Element(-1.0),
                               JointNode(1, j + 2, 1)};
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
