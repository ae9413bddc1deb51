#!/bin/sh
# Builds the fuzz targets into build-fuzz/ (clang, libFuzzer, AddressSanitizer,
# UBSan) and runs them: the project reader on the project files of tests/data
# and Examples/ as seeds, the profile reader (with the calculators and
# drawings a profile feeds) on the profiles of T_Profile/ and
# tests/data/profiles. Failures go to build-fuzz/findings/ (copy one that
# mattered to tests/data/fuzz or tests/data/fuzz-profiles).
#
# Without arguments it runs both for a fixed number of inputs from the seeds
# alone, as ./test.sh does in CI. With "project" or "profile" first, the
# other arguments go to libFuzzer for that target (arguments that start with
# "-" go to the project reader's), and the inputs it finds collect in
# build-fuzz/corpus (build-fuzz/profile-corpus) for the next run; e.g. eight
# hours on four cores:
#   tools/fuzz.sh profile -max_total_time=28800 -jobs=4 -workers=4
set -eu
cd "$(dirname "$0")/.."
./tools/ensure-packages.sh

if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTREVIK_FUZZ=ON -DSTREVIK_TESTS=OFF -DSTREVIK_BENCH=OFF >/dev/null
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/findings

# run <target> <corpus> <prefix> <runs> <seed folders...> -- [libFuzzer options]
run() {
  target=$1 corpus=$2 prefix=$3 runs=$4
  shift 4
  seeds=""
  while [ "$1" != "--" ]; do seeds="$seeds $1"; shift; done
  shift
  cmake --build build-fuzz --target "$target"
  if [ $# -eq 0 ]; then
    # The same run every time: the seeds alone, a fixed seed, a fixed count.
    corpus=build-fuzz/ci-$corpus
    rm -rf "$corpus"
    set -- -runs="$runs" -seed=1
  else
    corpus=build-fuzz/$corpus
  fi
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  build-fuzz/fuzz/"$target" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix=build-fuzz/findings/"$prefix" -print_final_stats=1 "$@" "$corpus" $seeds
}

project() { run project_reader_fuzz corpus "" 15000 tests/data Examples -- "$@"; }
profile() { run profile_reader_fuzz profile-corpus profile- 6000 T_Profile tests/data/profiles -- "$@"; }

case "${1:-}" in
  "")
    project
    profile
    ;;
  project) shift; project "$@" ;;
  profile) shift; profile "$@" ;;
  *) project "$@" ;;
esac
