#!/usr/bin/env bash
# A 1,000,000-panel integration of choice 1 on [0, pi] by the given builds of the
# program, against a plain loop that writes the same step rows (bench/zapis_radku.cpp):
# CPU seconds of each (user + system, /usr/bin/time), three runs, and whether the
# step files are byte for byte the same.
# Usage: bench/milion_panelu.sh BINARY...
set -euo pipefail
koren=$(cd "$(dirname "$0")/.." && pwd)
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
g++ -std=c++17 -O2 -ffp-contract=off "$koren/bench/zapis_radku.cpp" -o "$slozka/zapis_radku"
printf '1 0 3.14159265358979\n0\n' > "$slozka/vstup"

cas() {  # command... in a fresh folder; prints user+sys seconds
  rm -rf "$slozka/beh" && mkdir "$slozka/beh"
  (cd "$slozka/beh" && /usr/bin/time -f '%U %S' -o ../cas "$@" < ../vstup > /dev/null 2>&1)
  awk '{ printf "%.3f", $1 + $2 }' "$slozka/cas"
}

for i in 1 2 3; do printf 'plain loop: %s s\n' "$(cas "$slozka/zapis_radku" 0 3.14159265358979 1000000)"; done
cp "$slozka/beh/pomoc.txt" "$slozka/ocekavane.txt"
for program in "$@"; do
  for i in 1 2 3; do printf '%s: %s s\n' "$program" "$(cas "$(realpath "$program")" --panelu 1000000)"; done
  if cmp -s "$slozka/beh/pomoc.txt" "$slozka/ocekavane.txt"; then echo "  same step rows"; else echo "  step rows differ"; fi
done
