#!/usr/bin/env bash
# Builds bench/shoda_funkci.cpp for Linux, for Windows (run under Wine) and for the
# browser (run under node), where the compilers are installed, and says whether the
# accurate functions gave the same bits in all of them.
# Usage: bench/shoda_funkci.sh
set -euo pipefail
cd "$(dirname "$0")/.."
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
volby=(-std=c++17 -O2 -ffp-contract=off -DNUMERIKA_PRESNA_MATEMATIKA=1 -Isrc bench/shoda_funkci.cpp)
g++ "${volby[@]}" src/matematika.cpp -lquadmath -o "$slozka/linux"
"$slozka/linux" > "$slozka/linux.txt"
cat "$slozka/linux.txt"
if command -v x86_64-w64-mingw32-g++-posix > /dev/null && command -v wine > /dev/null; then
  x86_64-w64-mingw32-g++-posix -static "${volby[@]}" src/matematika.cpp -lquadmath -o "$slozka/windows.exe"
  WINEDEBUG=-all WINEPREFIX="$slozka/wine" timeout 300 wine "$slozka/windows.exe" | tr -d '\r' > "$slozka/windows.txt"
  if cmp -s "$slozka/linux.txt" "$slozka/windows.txt"; then echo "Windows: the same"; else echo "Windows: DIFFERS"; diff "$slozka/linux.txt" "$slozka/windows.txt" || true; fi
fi
if command -v em++ > /dev/null && command -v node > /dev/null; then
  NODE_PATH=/usr/share/nodejs em++ "${volby[@]}" src/matematika_long_double.cpp -sSINGLE_FILE -sENVIRONMENT=node -o "$slozka/web.js"
  timeout 300 node "$slozka/web.js" > "$slozka/web.txt"
  if cmp -s "$slozka/linux.txt" "$slozka/web.txt"; then echo "browser: the same"; else echo "browser: DIFFERS"; diff "$slozka/linux.txt" "$slozka/web.txt" || true; fi
fi
