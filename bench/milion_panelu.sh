#!/usr/bin/env bash
# A 1,000,000-panel integration of choice 1 on [0, pi] by the given builds of the
# program, against a plain loop that writes the same step rows (bench/zapis_radku.cpp),
# and the chart page of those rows (choice 7 of a session of its own): CPU seconds
# of each (user + system) as min/median/max of RUNS rounds (default 7), each round
# running every command once, so that a busy machine slows them alike; then whether
# the step files are byte for byte the plain loop's and the chart pages each other's.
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

cas() {  # FOLDER INPUT COMMAND...: user+sys seconds, appended to FOLDER/casy
  local kde=$1; shift
  python3 "$koren/bench/cas_procesu.py" "$kde" "$@" >> "$kde/casy"
}
median() { sort -g "$1" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }
souhrn() {  # NAME FILE [BASE_FILE]: min/median/max of its times, and its median over BASE_FILE's
  local pomer=""
  [ -z "${3:-}" ] || pomer=$(awk -v a="$(median "$2")" -v b="$(median "$3")" 'BEGIN { printf "  %.2fx the plain loop", a / b }')
  sort -g "$2" | awk -v j="$1" -v p="$pomer" '{ t[NR] = $1 } END {
    printf "%-44s min %.3f  median %.3f  max %.3f s (%d runs)%s\n", j, t[1], t[int((NR + 1) / 2)], t[NR], NR, p }'
}

mkdir "$slozka/plain"
programy=()
for ((p = 1; p <= $#; p++)); do
  programy+=("$(realpath "${!p}")")
  mkdir "$slozka/$p" "$slozka/$p/graf"
done
for ((i = 0; i < behu; i++)); do
  cas "$slozka/plain" "$slozka/integral" "$slozka/zapis_radku" 0 3.14159265358979 1000000
  for ((p = 1; p <= $#; p++)); do
    cas "$slozka/$p" "$slozka/integral" "${programy[p - 1]}" --panelu 1000000
    cp "$slozka/$p/pomoc.txt" "$slozka/$p/graf/"
    cas "$slozka/$p/graf" "$slozka/graf" "${programy[p - 1]}"
  done
done
souhrn "plain loop" "$slozka/plain/casy"
for ((p = 1; p <= $#; p++)); do
  souhrn "${!p}" "$slozka/$p/casy" "$slozka/plain/casy"
  souhrn "${!p} chart page" "$slozka/$p/graf/casy"
  if cmp -s "$slozka/$p/pomoc.txt" "$slozka/plain/pomoc.txt"; then echo "  same step rows"; else echo "  step rows differ"; fi
  if cmp -s "$slozka/$p/graf/graf.html" "$slozka/1/graf/graf.html"; then echo "  same chart page as $1"
  else echo "  chart page differs from $1's"; fi
  if [ -n "${KEEP:-}" ]; then
    mkdir -p "$KEEP/$p"
    cp "$slozka/$p/pomoc.txt" "$slozka/$p/graf/graf.html" "$KEEP/$p/"
  fi
done
