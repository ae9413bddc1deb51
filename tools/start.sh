#!/bin/sh
# Starts the built program. With arguments they go to the program (a project
# path, and "&" for the batch mode). Without a display and without arguments
# it calculates the example frame in batch mode and shows the result file.
set -eu
cd "$(dirname "$0")/.."
program=./build/bin/strevik

if [ $# -gt 0 ] || [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

# The build refreshes the examples beside the program; the result file is
# written there, next to the project.
example="$(pwd)/build/bin/Examples/TwoStoreyFrame.kztr"
echo "No display: calculating $example in batch mode"
if ! "$program" "$example" "&"; then
  echo "The batch run wrote no result file." >&2
  exit 1
fi
result="${example%.*}.txt"
echo "Result file: $result"
head -n 25 "$result"
