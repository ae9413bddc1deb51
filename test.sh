#!/bin/sh
# Builds the test build (AddressSanitizer, UBSan, libstdc++ assertions) into
# build-test/ and runs every test through CTest.
set -eu
cd "$(dirname "$0")"
./tools/ensure-packages.sh

if [ ! -f build-test/build.ninja ]; then
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTREVIK_SANITIZE=ON
fi
cmake --build build-test
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
format=0
./tools/check-format.sh || format=1
(cd build-test && ctest --output-on-failure -j "$(nproc)" "$@")
# The project and profile readers under the fuzzer for a fixed number of inputs.
./tools/fuzz.sh
exit $format
