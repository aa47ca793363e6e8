#!/usr/bin/env bash
# How far the words on a result can be trusted: bench/duvera.cpp on random intervals of
# every family, for each built-in integrand; bench/duvera_vlastni.cpp on families of own
# functions (singularities, poles, jumps, kinks, domains, oscillation, odd functions),
# for the integral and for the roots of interval halving.
# Usage: [DUVERA_PANELU=velke] bench/duvera.sh [cases per family and integrand] [seed] [own cases per family]
# DUVERA_PANELU=velke draws panel counts from 16,388 to 1,000,000 instead of 1 to 10,000.
# Uses the program's library of build/ (cmake --preset vychozi && cmake --build --preset vychozi).
set -euo pipefail
cd "$(dirname "$0")/.."
sestaveni=$(realpath "${SESTAVENI:-build}")
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
knihovny=("$sestaveni/libnumerika_jadro.a")
[[ -f "$sestaveni/libnumerika_presne.a" ]] && knihovny+=("$sestaveni/libnumerika_presne.a")
prekladace=()
for program in duvera duvera_vlastni; do
  g++ -std=gnu++17 -O2 -ffp-contract=off -Isrc -Isrc/metody -I"$sestaveni/sdilene" "bench/$program.cpp" src/matematika.cpp \
    "${knihovny[@]}" -lquadmath -o "$slozka/$program" &
  prekladace+=($!)
done
for p in "${prekladace[@]}"; do wait "$p"; done
"$slozka/duvera" "${1:-2000}" "${2:-20261215}"
"$slozka/duvera_vlastni" "${3:-500}" "${2:-20261215}"
