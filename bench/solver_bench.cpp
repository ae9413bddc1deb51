// Cost of one member solve as the element count grows; the sweep is linear.
// Static and undamped harmonic members are real, damped ones complex.
#include "Balken_KZT.h"
#include "SolverFixtures.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

ElementRecords Member(int elements, bool ring, bool masses, bool damped = false)
{
    const double length = 10.0 / elements;
    ElementRecords records = fixtures::MakeStraightMember(elements, length);
    for (int e = 1; e <= elements; ++e) {
        TLR &r = records[static_cast<std::size_t>(e)];
        // For a ring each element turns by 2π/elements about the first axis, so the turns add up
        // to one full turn.
        if (ring) r.Rotation = {true, {2 * std::numbers::pi / elements, 0.0, 0.0}};
    }
    // Masses are added only when the caller asks for them, which Solve does when omega > 0; each
    // record gets 7850 times the fixture's area times the element length.
    if (masses)
        for (TLR &r : records)
            r.LumpedMass = 7850 * fixtures::Area * length;
    // Loss factors make every value complex.
    if (damped)
        for (TLR &r : records)
            r.LossE = r.LossG = 1e-3;
    // A ring closes on itself and gets no support; an open member is clamped at record 0.
    if (!ring) records[0].Support = fixtures::ClampedSupport(1e12);
    const Td_Q load = fixtures::MakeLoads({0, 1000, 0, 0, 0, 0});
    // The same load, 1000 in its second component, acts at the middle record and at the last one.
    records[static_cast<std::size_t>(elements / 2)].NodeLoads = load;
    records.back().NodeLoads = load;
    return records;
}

void Solve(benchmark::State &state, bool ring, double omega, bool damped = false)
{
    const int elements = static_cast<int>(state.range(0));
    ElementRecords records = Member(elements, ring, omega > 0, damped);
    BeamSolver solver;
    for (auto _ : state) {
        solver.ComputeBeamResponse(records, elements, 0, ring, omega);
        benchmark::DoNotOptimize(records.back().NodeDisplacements[1].Re);
    }
    // Counting elements as items gives a per-element rate beside the linear fit set at
    // registration.
    state.SetComplexityN(elements);
    state.SetItemsProcessed(state.iterations() * elements);
}

void BM_BeamStatic(benchmark::State &state)
{
    Solve(state, false, 0.0);
}
void BM_BeamHarmonic(benchmark::State &state)
{
    Solve(state, false, 25.0);
}
void BM_BeamHarmonicDamped(benchmark::State &state)
{
    Solve(state, false, 25.0, true);
}
void BM_Ring(benchmark::State &state)
{
    Solve(state, true, 0.0);
}

} // namespace

BENCHMARK(BM_BeamStatic)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_BeamHarmonic)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_BeamHarmonicDamped)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_Ring)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
