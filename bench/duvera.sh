#!/usr/bin/env bash
# How far the integral's error estimate can be trusted: bench/duvera.cpp on random
# intervals of every family, for each built-in integrand.
# Usage: bench/duvera.sh [cases per family and integrand] [seed]
# Uses the program's library of build/ (cmake --preset vychozi && cmake --build --preset vychozi).
set -euo pipefail
cd "$(dirname "$0")/.."
sestaveni=$(realpath "${SESTAVENI:-build}")
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
knihovny=("$sestaveni/libnumerika_jadro.a")
[[ -f "$sestaveni/libnumerika_presne.a" ]] && knihovny+=("$sestaveni/libnumerika_presne.a")
g++ -std=gnu++17 -O2 -ffp-contract=off -Isrc -Isrc/metody -I"$sestaveni/sdilene" bench/duvera.cpp src/matematika.cpp \
  "${knihovny[@]}" -lquadmath -o "$slozka/duvera"
"$slozka/duvera" "$@"
