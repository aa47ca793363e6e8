#!/usr/bin/env bash
# Time per evaluation of the C library's elementary functions against the accurate ones
# (correctly rounded: a fast double-double path, the 128-bit one where it cannot decide):
# on Linux, and as a Windows program under Wine when MinGW-w64 and Wine are installed.
# Usage: bench/matematika.sh
# (bench/matematika FUNKCE typicke|velke knihovna|presna N evaluates one function N
# times, for timing whole processes.)
set -euo pipefail
cd "$(dirname "$0")/.."
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
zdroje=(-std=c++17 -O2 -ffp-contract=off -DNUMERIKA_PRESNA_MATEMATIKA=1 -Isrc bench/matematika.cpp src/matematika.cpp -lquadmath)

g++ "${zdroje[@]}" -o "$slozka/matematika"
echo "Linux:"
"$slozka/matematika"
if command -v x86_64-w64-mingw32-g++-posix > /dev/null && command -v wine > /dev/null; then
  x86_64-w64-mingw32-g++-posix -static "${zdroje[@]}" -o "$slozka/matematika.exe"
  echo "Windows (MinGW-w64, under Wine):"
  export WINEDEBUG=-all WINEPREFIX="$slozka/wine"
  wine cmd /c exit > /dev/null 2>&1  # makes the prefix before the timing
  wine "$slozka/matematika.exe"
  wineserver -w
fi
