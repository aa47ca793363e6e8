#!/usr/bin/env bash
# The session benchmark for Windows builds under Wine: the scripted session of
# bench/relace.sh (all six methods in turn), and sessions of choice 1 alone and of
# choice 3 alone, whose sines and cubes cost the most. Reports per computation the
# elapsed time and the processor time of the program's own process (user), each the
# median of three runs less a session that only ends (Wine's start). Under Wine the
# console and file writes dominate the elapsed time, and it varies with the machine's
# load; the user time shows the arithmetic.
# Usage: bench/relace_windows.sh [COMPUTATIONS] [EXE...]   (default build-windows/numerika.exe)
set -euo pipefail
pocet=${1:-300}
shift || true
[ $# -gt 0 ] || set -- build-windows/numerika.exe
programy=()
for exe in "$@"; do programy+=("$(realpath "$exe")"); done

slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
vypocty=("1 0 3.14159265358979" "2 0 2" "3 -1 2" "4 -1 1" "5 2 5" "6 -3 0")
for ((i = 0; i < pocet; i++)); do echo "${vypocty[i % 6]}"; done > "$slozka/smes"
for ((i = 0; i < pocet; i++)); do echo "1 1e15 2e15"; done > "$slozka/sinus"
for ((i = 0; i < pocet; i++)); do echo "3 1e15 2e15"; done > "$slozka/kubicka"
echo 0 | tee -a "$slozka/smes" "$slozka/sinus" "$slozka/kubicka" > "$slozka/konec"

median() {  # exe input -> "elapsed user", each the median of three runs, in seconds
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %U' -o "$slozka/cas" wine "$1" < "$2" > /dev/null 2>&1 || true
    cat "$slozka/cas"
  done > "$slozka/casy"
  echo "$(sort -n -k1 "$slozka/casy" | sed -n '2{s/ .*//;p}') $(sort -n -k2 "$slozka/casy" | sed -n '2{s/.* //;p}')"
}

cd "$slozka"
for exe in "${programy[@]}"; do
  export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$(dirname "$exe")/wine}
  wine "$exe" < konec > /dev/null 2>&1 || true  # makes the prefix
  echo "$exe"
  read -r start_e start_u <<< "$(median "$exe" konec)"
  for vstup in smes sinus kubicka; do
    read -r e u <<< "$(median "$exe" "$vstup")"
    awk -v v="$vstup" -v n="$pocet" -v e="$e" -v u="$u" -v ze="$start_e" -v zu="$start_u" 'BEGIN {
      nazev["smes"] = "all six in turn"; nazev["sinus"] = "choice 1 on [1e15, 2e15]"
      nazev["kubicka"] = "choice 3 on [1e15, 2e15]"
      printf "  %-26s %7.0f us elapsed, %6.0f us user per computation\n", nazev[v], (e - ze) / n * 1e6, (u - zu) / n * 1e6
    }'
  done
  unset WINEPREFIX
done
