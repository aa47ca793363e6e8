#!/usr/bin/env bash
# Installs what the tests still lack, then builds and runs the whole suite twice:
# in a normal build and under AddressSanitizer and UndefinedBehaviorSanitizer; then
# replays the fuzzing corpus and fuzzes the whole dialog for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tests/doinstaluj.sh cmake g++ libgtest-dev chromium clang libclang-rt-14-dev

bash tests/sestav_a_testuj.sh vychozi sanitizery fuzz
