#!/bin/sh
# Builds the Release program into build/ and starts it.
set -eu
cd "$(dirname "$0")"
./tools/ensure-packages.sh

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTREVIK_TESTS=OFF
fi
cmake --build build

if [ -x build/bin/strevik ]; then
  exec ./tools/start.sh "$@"
fi
# Until the main window exists: one run of the solver benchmark.
./build/bench/solver_bench --benchmark_min_time=0.05
