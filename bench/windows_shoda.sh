#!/usr/bin/env bash
# Measures from which magnitude of x the Windows build's results and step rows stop
# being identical to the Linux build's: runs every computing choice on intervals
# [10^k, 2*10^k] with both binaries (Windows under Wine) and compares the bytes.
# Usage: bench/windows_shoda.sh [LINUX_BINARY] [WINDOWS_BINARY]
set -euo pipefail
linux=$(realpath "${1:-build/numerika}")
windows=$(realpath "${2:-build-windows/numerika.exe}")
export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$(dirname "$windows")/wine}

slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
cd "$slozka"
spust() {  # binary runner, input -> the console output and step rows, as Linux text
  rm -f pomoc.txt
  printf '%s 0\n' "$2" | $1 2> /dev/null | tr -d '\r' | sed 's/Press any key to continue\.\.\. $//'
  tr -d '\r' < pomoc.txt
}

printf '%-8s' "10^k"; for volba in 1 2 3 4 5 6; do printf ' choice %d' "$volba"; done; echo
for k in $(seq 0 15); do
  od=$(awk -v k="$k" 'BEGIN { printf "%.0f", 10 ^ k }')
  printf '%-8s' "$k"
  for volba in 1 2 3 4 5 6; do
    vstup="$volba $od $((2 * od))"
    if [ "$(spust "$linux" "$vstup")" == "$(spust "wine $windows" "$vstup")" ]; then
      printf ' %8s' same
    else
      printf ' %8s' DIFFERS
    fi
  done
  echo
done
