#!/usr/bin/env bash
# Configures, builds and tests each named CMake preset in turn; stops at the first
# failure. Used by run_all.sh and windows.sh.
# Usage: tests/sestav_a_testuj.sh PRESET...
set -euo pipefail
cd "$(dirname "$0")/.."
jader=$(nproc 2> /dev/null || echo 2)
for preset in "$@"; do
  echo "== $preset"
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset" --parallel "$jader"
  ctest --preset "$preset" --parallel "$jader"
done
