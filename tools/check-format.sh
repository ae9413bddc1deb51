#!/bin/sh
# Every C++ source of the project is in the project's format; names the files
# that are not.
set -eu
cd "$(dirname "$0")/.."
out=$(find src tests bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror 2>&1 >/dev/null |
      grep -o '^[^: ]*\.\(cpp\|h\):' | sort -u | tr -d ':') || true
if [ -n "$out" ]; then
  echo "Out of format (run clang-format -i on them):"
  echo "$out"
  exit 1
fi
