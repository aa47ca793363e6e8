#!/usr/bin/env bash
# Runs a scripted session of a few thousand computations (all six methods in turn) and
# reports the time and the number of write system calls per computation.
# Usage: bench/relace.sh [BINARY] [COMPUTATIONS]
set -euo pipefail
program=$(realpath "${1:-build/numerika}")
pocet=${2:-6000}
command -v strace > /dev/null || { echo "needs strace (apt-get install strace)"; exit 1; }

slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
cd "$slozka"
vypocty=("1 0 3.14159265358979" "2 0 2" "3 -1 2" "4 -1 1" "5 2 5" "6 -3 0")
for ((i = 0; i < pocet; i++)); do echo "${vypocty[i % 6]}"; done > vstup
echo 0 >> vstup

/usr/bin/time -f '%e' -o cas "$program" < vstup > vystup 2> chyby
strace -f -c -e trace=write,writev -o volani "$program" < vstup > /dev/null 2>&1
zapisu=$(awk '$NF == "write" || $NF == "writev" { n += $4 } END { print n }' volani)

awk -v s="$(cat cas)" -v n="$pocet" -v w="$zapisu" -v b="$(wc -c < vystup)" -v c="$(wc -l < chyby)" 'BEGIN {
  printf "%d computations in %.2f s: %.1f us each\n", n, s, s / n * 1e6
  printf "write calls: %d, %.1f per computation (console lines, messages and step file)\n", w, w / n
  printf "console output: %d bytes, messages: %d lines\n", b, c
}'
