// The raster count of a massive profile of 100 x 200 mm with a round hole of
// 60 mm: a scratch image of about 1116 x 2216 pixels is drawn at 11 pixels
// per unit and every pixel read once. Reported: the whole count, and the
// drawing of the profile alone on an image of that size. Then the outline of
// a disc of radius 50, 100 and 200 mm as 1,000 to 21,399 straight rows: the
// count grows with the rows and with the pixels, a quarter of them at half
// the radius. (The editor's Calculate of such a profile, with its table
// shown, is timed by profile_edit.)
#include "Canvas.h"
#include "ProfileContent.h"
#include "RasterCount.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

ProfileContent PlateWithHole()
{
    ProfileContent profile;
    const auto add = [&profile](const char *code, f_VS points) {
        profile.FragmentTable.push_back(
            {QString::number(profile.FragmentCount() + 1), code, "0;0;0;5;5;1"});
        profile.PointTables.push_back(std::move(points));
    };
    add("M0", {{"0", "S", "0", "0", "-", "-"},
               {"1", "G", "100", "0", "-", "-"},
               {"2", "G", "100", "200", "-", "-"},
               {"3", "G", "0", "200", "-", "-"},
               {"4", "G", "0", "0", "-", "-"}});
    add("u0", {{"0", "S", "80", "100", "-", "-"}, {"1", "D", "50", "100", "360", "-"}});
    return profile;
}

// The profile counted once per iteration; the last count.
RasterOutcome CountEachIteration(benchmark::State &state, const ProfileContent &profile)
{
    QImage raster;
    RasterPlacement placement;
    RasterOutcome outcome;
    for (auto _ : state) {
        outcome = ComputeByPixels(raster, placement, profile, true, 0, NumberLocale{}, {});
        benchmark::DoNotOptimize(outcome.Section.S);
    }
    return outcome;
}

void RasterCount(benchmark::State &state)
{
    const RasterOutcome outcome = CountEachIteration(state, PlateWithHole());
    state.counters["width"] = outcome.Width;
    state.counters["height"] = outcome.Height;
    state.counters["pixels"] = static_cast<double>(outcome.Pixels);
}
BENCHMARK(RasterCount)->Unit(benchmark::kMillisecond);

void RasterDrawingAlone(benchmark::State &state)
{
    const ProfileContent profile = PlateWithHole();
    QImage image(1116, 2216, QImage::Format_RGB32);
    Canvas canvas(image);
    DrawExtents extents;
    const ProfilePlacing placing{11.0, OriginAtPixel(8, 2208, 11.0), QPointF()};
    for (auto _ : state) {
        DrawMassive(canvas, profile, true, 0, placing, false, NumberLocale{}, extents);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RasterDrawingAlone)->Unit(benchmark::kMillisecond);

// A massive fragment of `points` straight rows around a circle.
ProfileContent Disc(int points, double radius)
{
    ProfileContent profile;
    profile.FragmentTable.push_back({"1", "M0", "0;0;0;5;5;1"});
    f_VS rows{{"0", "S", QString::number(radius), "0", "-", "-"}};
    for (int j = 1; j < points; ++j) {
        const double angle = 6.283185307179586 * j / points;
        rows.push_back({QString::number(j), "G", QString::number(radius * std::cos(angle), 'f', 3),
                        QString::number(radius * std::sin(angle), 'f', 3), "-", "-"});
    }
    profile.PointTables.push_back(std::move(rows));
    return profile;
}

void RasterCountDisc(benchmark::State &state)
{
    const RasterOutcome outcome = CountEachIteration(
        state, Disc(static_cast<int>(state.range(0)), static_cast<double>(state.range(1))));
    state.counters["pixels"] = static_cast<double>(outcome.Width) * outcome.Height;
}
BENCHMARK(RasterCountDisc)
    ->Args({1000, 100})
    ->Args({5000, 100})
    ->Args({21399, 100})
    ->Args({21399, 50})
    ->Args({21399, 200})
    ->Unit(benchmark::kMillisecond);

} // namespace
