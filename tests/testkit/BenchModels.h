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
// 5 kN sideways at the top; at rest.
QByteArray FrameGridProject(int bays, int storeys);

// Every model the calculation benchmark measures: beams of 2 ("bare", the
// program's start-up), 100, 1k, 10k and 100k elements, static and harmonic,
// and frame grids of 10, 50 and 200 joints. With `largest` false the 100k
// beams are left out.
std::vector<BenchModel> AllBenchModels(bool largest = true);

} // namespace benchmodels
