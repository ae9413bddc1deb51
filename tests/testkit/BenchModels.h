// The models of the calculation benchmarks as project files: single beams of
// many elements, static and harmonic, and frame grids of columns and floor
// beams joined at every floor. The golden result test calculates them too,
// so a benchmark never measures a model whose results nobody checks.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace benchmodels {

struct BenchModel
{
    QString Name;       // file name, with the project's extension
    QByteArray Project; // the project file's content
};

// A simply supported IPE 240 of 10 m in `elements` elements with a point
// load; harmonic: damped, at 100 rad/s, else at rest.
QByteArray BeamProject(int elements, bool harmonic);

// A frame of `bays` bays of 5 m and `storeys` storeys of 3 m: clamped columns
// of full height, a floor beam in every bay of every storey, joined to the
// columns at both ends (2 * bays * storeys joints), 10 kN/m on every beam and
// 5 kN sideways at the top; at `omega` (rad/s, undamped; 0: at rest). With
// `softCantilever` a 3 m cantilever of the beams' section stands out from the
// top of the first column on a joint of 0.2 rad/(N*m) about b, with 1000 N
// across its free end.
QByteArray FrameGridProject(int bays, int storeys, double omega = 0.0, bool softCantilever = false);

// Every model the calculation benchmark measures: beams of 2 ("bare", the
// program's start-up), 100, 1k, 10k and 100k elements, static and harmonic,
// and frame grids of 10, 50, 200 and 800 joints at rest, of 200 and 450 joints
// at 10 rad/s, and of 200 joints with a soft cantilever at rest and at 1 rad/s.
// With `largest` false the 100k beams are left out.
std::vector<BenchModel> AllBenchModels(bool largest = true);

} // namespace benchmodels
