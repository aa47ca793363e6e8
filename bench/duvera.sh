#!/usr/bin/env bash
# How far the integral's error estimate can be trusted: bench/duvera.cpp on random
# intervals of every family, for each built-in integrand.
# Usage: bench/duvera.sh [cases per family and integrand] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
g++ -std=gnu++17 -O2 -ffp-contract=off -Isrc bench/duvera.cpp src/metody.cpp src/katalog.cpp src/matematika.cpp \
  -lquadmath -o "$slozka/duvera"
"$slozka/duvera" "$@"
