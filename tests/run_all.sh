#!/usr/bin/env bash
# Installs what the tests still lack, then builds and runs the whole suite twice:
# in a normal build and under AddressSanitizer and UndefinedBehaviorSanitizer; then
# replays the fuzzing corpus and fuzzes the whole dialog for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

chybi=()
for balik in cmake g++ libgtest-dev chromium clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$balik" 2>/dev/null | grep -q "ok installed" || chybi+=("$balik")
done
if [ ${#chybi[@]} -gt 0 ]; then
  echo "Installing: ${chybi[*]}"
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${chybi[@]}"
fi

for preset in vychozi sanitizery fuzz; do
  echo "== $preset"
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
