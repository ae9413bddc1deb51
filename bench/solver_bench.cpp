// Cost of one member solve as the element count grows; the sweep is linear.
#include "Balken_KZT.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

ElementRecords Member(int elements, bool ring, bool masses)
{
    ElementRecords records(static_cast<std::size_t>(elements) + 1);
    const double length = 10.0 / elements;
    for (int e = 0; e <= elements; ++e) {
        TLR &r = records[static_cast<std::size_t>(e)];
        r.Length = e == 0 ? 0.0 : length;
        r.Section = {1e-3, 0.0, 0.0};
        r.SectionInertia = {1e-7, 2e-6, 3e-6};
        r.YoungsModulus = 2.1e11;
        r.ShearModulus = 8.1e10;
        if (masses) r.LumpedMass = 7850 * 1e-3 * length;
        if (ring && e > 0) r.Rotation = {true, {2 * std::numbers::pi / elements, 0.0, 0.0}};
    }
    if (!ring) {
        TD_C clamp;
        clamp.Present = true;
        clamp.Axes.assign(3, {1e12, 0, 0, 0, 0});
        clamp.Turns.assign(3, {1e12, 0});
        records[0].Support = clamp;
    }
    Td_Q load;
    load.Present = true;
    load.Values.assign(6, MakeComplex(0, 0));
    load.Values[1] = MakeComplex(1000, 0);
    records[static_cast<std::size_t>(elements / 2)].NodeLoads = load;
    records.back().NodeLoads = load;
    return records;
}

void Solve(benchmark::State &state, bool ring, double omega)
{
    const int elements = static_cast<int>(state.range(0));
    ElementRecords records = Member(elements, ring, omega > 0);
    BeamSolver solver;
    for (auto _ : state) {
        solver.ComputeBeamResponse(records, elements, 0, ring, omega);
        benchmark::DoNotOptimize(records.back().NodeDisplacements[1].Re);
    }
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
void BM_Ring(benchmark::State &state)
{
    Solve(state, true, 0.0);
}

} // namespace

BENCHMARK(BM_BeamStatic)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_BeamHarmonic)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_Ring)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);
