// A static run of a single beam and, on their own, its checked solve (one
// sweep that also gives the ends' compliances, and the give-back of the
// free-end springs' forces, solved on them) and a plain sweep: what the
// springs cost a run.
#include "Model.h"

#include <benchmark/benchmark.h>

namespace {

// A simply supported steel beam of 10 m with a point load, at rest.
void MakeBeam(Model &model, int elements)
{
    model.Store.ResetModel(true);
    const int member = model.Store.AppendMember();
    model.Store.SectionRecords(member) = {
        {QStringLiteral("0;0;10;0;0;0;0;%1;7850;2.1e11;8.1e10;0;0;").arg(elements),
         QStringLiteral("0;J;2.85e-3;6.98e-8;1.424e-6;1.943e-5;0;0;0;0;1;"),
         QStringLiteral("0;6;0;1e99;1e99;1e99;1e99;0;0;"),
         QStringLiteral("0;6;10;0;1e99;1e99;1e99;0;0;"), QStringLiteral("0;q;4;0;5000;0;")}};
    model.Store.CurrentMember = member;
    model.View.eW = QStringLiteral("0");
}

void BM_StaticBeamRun(benchmark::State &state)
{
    Model model;
    MakeBeam(model, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        model.State.Calculated = false;
        model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
        benchmark::DoNotOptimize(model.Beam.CalculateBeam(false, false));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The beam of state.range(0) elements built and calculated once, so that
// its parts can be timed alone.
void CalculateOnce(Model &model, benchmark::State &state)
{
    MakeBeam(model, static_cast<int>(state.range(0)));
    model.Beam.BuildMember(model.View, LoadPass::Harmonic, AfterBuild::KeepScheme);
    if (!model.Beam.CalculateBeam(false, false)) state.SkipWithError("the beam was not calculated");
}

void BM_CheckedSolve(benchmark::State &state)
{
    Model model;
    CalculateOnce(model, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.Beam.SolveChecked(0.0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainSweep(benchmark::State &state)
{
    Model model;
    CalculateOnce(model, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.Beam.RunBeamSolver(0.0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_StaticBeamRun)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckedSolve)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSweep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
