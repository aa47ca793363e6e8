#!/usr/bin/env bash
# Installs what the tests still lack, then builds and runs the whole suite twice:
# in a normal build and under AddressSanitizer and UndefinedBehaviorSanitizer; then
# replays the fuzzing corpus and fuzzes the whole dialog for a minute; then builds the
# web version and runs its tests under node and in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tests/doinstaluj.sh cmake g++ libgtest-dev chromium clang libclang-rt-14-dev emscripten nodejs
# A node from elsewhere brings its own npm, which Debian's package would conflict with.
command -v npm > /dev/null || bash tests/doinstaluj.sh npm

bash tests/sestav_a_testuj.sh vychozi sanitizery fuzz web
