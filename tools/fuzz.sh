#!/bin/sh
# Builds the fuzz target of the project reader into build-fuzz/ (clang,
# libFuzzer, AddressSanitizer, UBSan) and runs it on the project files of
# tests/data and Examples/ as seeds. Failures go to build-fuzz/findings/
# (copy one that mattered to tests/data/fuzz).
#
# Without arguments it runs a fixed number of inputs from the seeds alone, as
# ./test.sh does in CI. Arguments go to libFuzzer instead, and the inputs it
# finds collect in build-fuzz/corpus for the next run; e.g. eight hours on
# four cores:
#   tools/fuzz.sh -max_total_time=28800 -jobs=4 -workers=4
set -eu
cd "$(dirname "$0")/.."
./tools/ensure-packages.sh

if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTREVIK_FUZZ=ON -DSTREVIK_TESTS=OFF -DSTREVIK_BENCH=OFF >/dev/null
fi
cmake --build build-fuzz --target project_reader_fuzz

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
corpus=build-fuzz/corpus
if [ $# -eq 0 ]; then
  # The same run every time: the seeds alone, a fixed seed, a fixed count.
  corpus=build-fuzz/ci-corpus
  rm -rf "$corpus"
  set -- -runs=15000 -seed=1
fi
mkdir -p "$corpus" build-fuzz/findings
exec build-fuzz/fuzz/project_reader_fuzz -timeout=20 -rss_limit_mb=4096 \
  -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 "$@" \
  "$corpus" tests/data Examples
