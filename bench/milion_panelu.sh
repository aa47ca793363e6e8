#!/usr/bin/env bash
# A 1,000,000-panel integration of choice 1 on [0, pi] by the given builds of the
# program, against a plain loop that writes the same step rows (bench/zapis_radku.cpp),
# and the chart page of those rows (choice 7 of a session of its own): CPU seconds
# of each (user + system) as min/median/max of RUNS runs (default 7), whether the step
# files are byte for byte the plain loop's and the chart pages each other's.
# KEEP=FOLDER keeps each build's pomoc.txt and graf.html there, to compare with cmp.
# Usage: [RUNS=7] [KEEP=FOLDER] bench/milion_panelu.sh BINARY...
set -euo pipefail
koren=$(cd "$(dirname "$0")/.." && pwd)
behu=${RUNS:-7}
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
g++ -std=c++17 -O2 -ffp-contract=off "$koren/bench/zapis_radku.cpp" -o "$slozka/zapis_radku"
printf '1 0 3.14159265358979\n0\n' > "$slozka/integral"
printf '7\n0\n' > "$slozka/graf"

cas() {  # INPUT COMMAND... in the folder beh; prints user+sys seconds
  python3 "$koren/bench/cas_procesu.py" "$slozka/beh" "$@"
}
souhrn() {  # NAME TIMES...: min/median/max
  local jmeno=$1; shift
  printf '%s\n' "$@" | sort -g | awk -v j="$jmeno" '{ t[NR] = $1 } END {
    printf "%-40s min %.3f  median %.3f  max %.3f s (%d runs)\n", j, t[1], t[int((NR + 1) / 2)], t[NR], NR }'
}

mkdir "$slozka/beh"
casy=()
for ((i = 0; i < behu; i++)); do casy+=("$(cas "$slozka/integral" "$slozka/zapis_radku" 0 3.14159265358979 1000000)"); done
souhrn "plain loop" "${casy[@]}"
cp "$slozka/beh/pomoc.txt" "$slozka/ocekavane.txt"
prvni_graf=""
for program in "$@"; do
  cesta=$(realpath "$program")
  rm -rf "$slozka/beh" && mkdir "$slozka/beh"
  casy=() grafy=()
  for ((i = 0; i < behu; i++)); do
    casy+=("$(cas "$slozka/integral" "$cesta" --panelu 1000000)")
    grafy+=("$(cas "$slozka/graf" "$cesta")")
  done
  souhrn "$program" "${casy[@]}"
  souhrn "$program chart page" "${grafy[@]}"
  if cmp -s "$slozka/beh/pomoc.txt" "$slozka/ocekavane.txt"; then echo "  same step rows"; else echo "  step rows differ"; fi
  if [ -z "$prvni_graf" ]; then
    prvni_graf="$slozka/prvni_graf.html" && cp "$slozka/beh/graf.html" "$prvni_graf"
  elif cmp -s "$slozka/beh/graf.html" "$prvni_graf"; then echo "  same chart page as $1"
  else echo "  chart page differs from $1's"; fi
  if [ -n "${KEEP:-}" ]; then
    mkdir -p "$KEEP/$(basename "$(dirname "$cesta")")"
    cp "$slozka/beh/pomoc.txt" "$slozka/beh/graf.html" "$KEEP/$(basename "$(dirname "$cesta")")/"
  fi
done
