#!/usr/bin/env bash
# Cross-builds numerika.exe with MinGW-w64 and runs the recorded sessions under Wine,
# expecting the same bytes as on Linux in Windows text form.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tests/doinstaluj.sh cmake g++-mingw-w64-x86-64 wine wine64

bash tests/sestav_a_testuj.sh windows
