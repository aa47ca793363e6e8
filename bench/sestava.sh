#!/usr/bin/env bash
# Times the chart page assembly (choice 7) on two large templates against a plain cat
# of the same four pieces into one file, and reports the ratio and peak memory.
# Usage: bench/sestava.sh [BINARY] [MEGABYTES_PER_TEMPLATE] [ROUNDS]
set -euo pipefail
program=$(realpath "${1:-build/numerika}")
velikost=${2:-300}
kol=${3:-5}
# The row the program writes between the templates, as recorded for the tests.
radek_hlavicky=$(realpath "$(dirname "$0")/../tests/e2e/radek_hlavicky.txt")
command -v /usr/bin/time > /dev/null || { echo "needs GNU time (apt-get install time)"; exit 1; }

slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
cd "$slozka"
# Lines of 100 characters, like a large page of markup.
{ yes "$(printf "%099d" 0)" || true; } | head -c "${velikost}M" > px1.html
{ yes "$(printf "%099d" 1)" || true; } | head -c "${velikost}M" > px2.html
printf '2 0 2 0' | "$program" > /dev/null
cp "$radek_hlavicky" hlavicka_grafu

# One timed run: wall seconds and peak memory in kB.
zmer() {
  /usr/bin/time -f '%e %M' -o mereni "$@" > /dev/null
  cat mereni
}

# Rounds alternate between the two, so that disk write-back hits both alike; the best
# round of each counts.
sync
cas_programu=999999; cas_cat=999999
for _ in $(seq "$kol"); do
  read -r cas pamet_programu < <(zmer sh -c "printf '7 0' | '$program'")
  cas_programu=$(awk -v a="$cas" -v b="$cas_programu" 'BEGIN { print (a < b) ? a : b }')
  read -r cas pamet_cat < <(zmer sh -c 'cat px1.html hlavicka_grafu pomoc.txt px2.html > graf_cat.html')
  cas_cat=$(awk -v a="$cas" -v b="$cas_cat" 'BEGIN { print (a < b) ? a : b }')
  sync
done
cmp -s graf.html graf_cat.html || { echo "the page differs from the cat of its pieces"; exit 1; }

echo "templates: 2 x ${velikost} MiB, best of $kol rounds"
echo "numerika choice 7: ${cas_programu} s, peak ${pamet_programu} kB"
echo "cat:               ${cas_cat} s, peak ${pamet_cat} kB"
awk -v a="$cas_programu" -v b="$cas_cat" 'BEGIN { printf "ratio: %.2f (goal: at most 1.20)\n", (b > 0 ? a / b : 0) }'
