#!/usr/bin/env bash
# Measures where the Windows build's results and step rows are byte for byte the Linux
# build's: every computing choice on [10^k, 2*10^k] for k = 0 to 22, then random sessions
# (one computation each: a random choice, end points of random sign and magnitude from
# 10^-3 to 10^22). Runs both binaries (Windows under Wine) and compares the console
# output and the step file, line ends aside; prints the sessions that differ.
# Usage: bench/windows_shoda.sh [LINUX_BINARY] [WINDOWS_BINARY] [RANDOM_SESSIONS] [SEED]
set -euo pipefail
linux=$(realpath "${1:-build/numerika}")
windows=$(realpath "${2:-build-windows/numerika.exe}")
nahodnych=${3:-300}
semeno=${4:-1}
export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$(dirname "$windows")/wine}

slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
cd "$slozka"
spust() {  # binary runner, input -> the console output and step rows, as Linux text
  rm -f pomoc.txt
  printf '%s 0\n' "$2" | $1 2> /dev/null | tr -d '\r' | sed 's/Press any key to continue\.\.\. $//'
  [ ! -f pomoc.txt ] || tr -d '\r' < pomoc.txt
}
stejne() { [ "$(spust "$linux" "$1")" == "$(spust "wine $windows" "$1")" ]; }

printf '%-8s' "10^k"; for volba in 1 2 3 4 5 6; do printf ' choice %d' "$volba"; done; echo
for k in $(seq 0 22); do
  printf '%-8s' "$k"
  for volba in 1 2 3 4 5 6; do
    if stejne "$volba 1e$k 2e$k"; then printf ' %8s' same; else printf ' %8s' DIFFERS; fi
  done
  echo
done

jinak=0
while read -r vstup; do
  if ! stejne "$vstup"; then
    echo "differs: $vstup"
    jinak=$((jinak + 1))
  fi
done < <(awk -v n="$nahodnych" -v s="$semeno" 'BEGIN {
  srand(s)
  for (i = 0; i < n; i++) {
    a = (rand() < 0.5 ? -1 : 1) * 10 ^ (-3 + 25 * rand())
    b = (rand() < 0.5 ? -1 : 1) * 10 ^ (-3 + 25 * rand())
    printf "%d %.17g %.17g\n", 1 + int(6 * rand()), a, b
  }
}')
echo "random sessions: $jinak of $nahodnych differ"
