// Cost of the section calculators: the closed formulas, the thin-walled
// outlines of the standard shapes, and free thin-walled profiles as their
// point tables grow, a star whose every arm returns to its centre, and
// combs of many teeth, each walked out and returned from, with their teeth
// along x and along y (every wall asks whether it ends on a node walked
// before).
#include "NumberLocale.h"
#include "StandardShapes.h"
#include "ThinWalledProfile.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

std::vector<double> Shape(int code, std::vector<double> d)
{
    std::vector<double> values(24, 0.0);
    values[1] = code;
    for (size_t i = 0; i < d.size(); ++i)
        values[2 + i] = d[i];
    return values;
}

void Formula(benchmark::State &state, int code, std::vector<double> d)
{
    const std::vector<double> values = Shape(code, std::move(d));
    for (auto _ : state) {
        const SectionCalculation c =
            ComputeSectionProperties(SectionDimensions::Start, values, 0, 0);
        benchmark::DoNotOptimize(c.Result.Ju);
    }
}
BENCHMARK_CAPTURE(Formula, Rectangle, 1, {200, 0, 100});
BENCHMARK_CAPTURE(Formula, FlattenedTube, 9, {100, 0, 60, 5});
BENCHMARK_CAPTURE(Formula, Channel, 13, {200, 6, 0, 0, 50, 10, 0, 0, 50, 10});
BENCHMARK_CAPTURE(Formula, TurnedI, 12, {300, 7.1, 75, 10.7, 75, 10.7, 60, 8, 60, 8});

// A zigzag of straight walls with an arc of 90 degrees every tenth row.
f_VS Zigzag(int rows)
{
    f_VS table;
    table.push_back({"0", "S", "0", "0", "-", "-"});
    for (int i = 1; i < rows; ++i) {
        const QString n = QString::number(i);
        if (i % 10 == 0)
            table.push_back({n, "D", QString::number(10 * i), "5", "90", "2"});
        else
            table.push_back({n, "G", QString::number(10 * i), i % 2 ? "10" : "0", "-", "2"});
    }
    return table;
}

void FreeProfile(benchmark::State &state)
{
    const f_VS table = Zigzag(static_cast<int>(state.range(0)));
    const NumberLocale locale;
    for (auto _ : state) {
        const ProfileCalculation c = ComputeProfileProperties(table, locale);
        benchmark::DoNotOptimize(c.Section.Result.xC);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FreeProfile)->RangeMultiplier(10)->Range(10, 1000)->Complexity();

// Arms of 100 units from the centre, each followed by a return ("O") to it:
// every return goes back over all arms walked before.
f_VS Star(int arms)
{
    f_VS table;
    table.push_back({"0", "S", "0", "0", "-", "-"});
    for (int k = 0; k < arms; ++k) {
        const double a = 2 * std::numbers::pi * k / arms;
        table.push_back({QString::number(table.size()), "G", QString::number(100 * std::cos(a)),
                         QString::number(100 * std::sin(a)), "-", "2"});
        table.push_back({QString::number(table.size()), "O", "0", "-", "-", "0"});
    }
    return table;
}

void StarProfile(benchmark::State &state)
{
    const f_VS table = Star(static_cast<int>(state.range(0)));
    const NumberLocale locale;
    for (auto _ : state) {
        const ProfileCalculation c = ComputeProfileProperties(table, locale);
        benchmark::DoNotOptimize(c.Section.Result.xC);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(StarProfile)->DenseRange(4, 24, 4)->Unit(benchmark::kMillisecond);

// A spine of walls 10 units apart with a tooth of 40 units at each of its
// points, walked out and returned from ("O"): `teeth` returns. The spine
// runs along y and the teeth along x, or the other way round.
f_VS Comb(int teeth, bool teethAlongX)
{
    const auto point = [&](double along, double across) {
        return teethAlongX ? std::pair{across, along} : std::pair{along, across};
    };
    f_VS table;
    table.push_back({"0", "S", "0", "0", "-", "-"});
    for (int k = 0; k < teeth; ++k) {
        const int base = static_cast<int>(table.size()) - 1;
        if (k > 0) {
            const auto [x, y] = point(10.0 * k, 0);
            table.push_back({QString::number(table.size()), "G", QString::number(x),
                             QString::number(y), "-", "3"});
        }
        const auto [x, y] = point(10.0 * k, 40);
        table.push_back(
            {QString::number(table.size()), "G", QString::number(x), QString::number(y), "-", "2"});
        table.push_back({QString::number(table.size()), "O", QString::number(k > 0 ? base + 1 : 0),
                         "-", "-", "0"});
    }
    return table;
}

void CombProfile(benchmark::State &state, bool teethAlongX)
{
    const f_VS table = Comb(static_cast<int>(state.range(0)), teethAlongX);
    const NumberLocale locale;
    for (auto _ : state) {
        const ProfileCalculation c = ComputeProfileProperties(table, locale);
        benchmark::DoNotOptimize(c.Section.Result.xC);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(CombProfile, TeethAlongX, true)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CombProfile, TeethAlongY, false)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);

} // namespace
