#!/usr/bin/env bash
# The user's own function against the built-in one with the same formula: per
# evaluation and per computation in-process (bench/vyraz.cpp), and, where the program
# takes --funkce, whole sessions of the same computations on choices 1-6 and on 8/9.
# Usage: bench/vyraz.sh [BUILD_DIR] [COMPUTATIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
sestaveni=$(realpath "${1:-build}")
pocet=${2:-3000}
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT

knihovny=("$sestaveni/libnumerika_jadro.a")
[[ -f "$sestaveni/libnumerika_presne.a" ]] && knihovny+=("$sestaveni/libnumerika_presne.a" -lquadmath)
presna=$(grep -q 'NUMERIKA_PRESNA_MATEMATIKA:BOOL=ON' "$sestaveni/CMakeCache.txt" && echo 1 || echo 0)
g++ -std=c++17 -O2 -ffp-contract=off -DNUMERIKA_PRESNA_MATEMATIKA="$presna" -Isrc -Isrc/metody -I"$sestaveni/sdilene" bench/vyraz.cpp \
    "${knihovny[@]}" -o "$slozka/vyraz"
echo "In-process (accurate functions: $presna):"
"$slozka/vyraz"
# The computations of a session without its console: processor seconds of each process.
uzivatel() { /usr/bin/time -f '%U' -o "$slozka/cas" "$slozka/vyraz" sezeni "$1" "$pocet" > /dev/null; cat "$slozka/cas"; }
a=$(uzivatel vestavena) b=$(uzivatel vlastni)
awk -v a="$a" -v b="$b" -v n="$pocet" 'BEGIN { printf "%d computations in-process: built-in %.2f s, own %.2f s, ratio %.2f\n", n, a, b, b / a }'

program="$sestaveni/numerika"
if ! "$program" --funkce x --help > /dev/null 2>&1; then
  echo "Sessions: $program takes no --funkce yet"
  exit 0
fi
# The same computations twice: by the built-in choices, and by 8 and 9 on the same formula.
cas() { /usr/bin/time -f '%e' -o "$slozka/cas" "$@" > /dev/null 2>&1 < "$slozka/vstup"; cat "$slozka/cas"; }
echo "Sessions of $pocet computations each (seconds: built-in, own, ratio):"
vypocty=("1 0 3.14159265358979" "2 0 2" "3 -1 2" "4 -1 1" "5 2 5" "6 -3 0")
cd "$slozka"
for volba in 1 2 3 4 5 6; do
  radek=${vypocty[volba - 1]}
  for ((i = 0; i < pocet; i++)); do echo "$radek"; done > vstup
  echo 0 >> vstup
  vestavena=$(cas "$program")
  vlastni_volba=$((volba <= 3 ? 8 : 9))
  for ((i = 0; i < pocet; i++)); do echo "$vlastni_volba ${radek#* }"; done > vstup
  echo 0 >> vstup
  vzorec=$(awk -v v="$volba" 'NR == v' <<'VZORCE'
sin (x)*(2+x)
3*x^2+2*x-2
2*x^3-2*x
x*7+3
x^2-(4*x)+3
x^3-(2*x^2)+3
VZORCE
)
  vlastni=$(cas "$program" --funkce "$vzorec")
  awk -v f="$vzorec" -v a="$vestavena" -v b="$vlastni" 'BEGIN { printf "%-16s %6.2f %6.2f %5.2f\n", f, a, b, b / a }'
done
