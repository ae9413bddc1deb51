#!/bin/sh
# Builds the Release program into build/ and starts it.
set -eu
cd "$(dirname "$0")"
./tools/ensure-packages.sh

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTREVIK_TESTS=OFF
fi
cmake --build build
exec ./tools/start.sh "$@"
