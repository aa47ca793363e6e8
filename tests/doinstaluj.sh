#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing.
set -euo pipefail
chybi=()
for balik in "$@"; do
  dpkg-query -W -f='${Status}' "$balik" 2>/dev/null | grep -q "ok installed" || chybi+=("$balik")
done
[ ${#chybi[@]} -eq 0 ] && exit 0
echo "Installing: ${chybi[*]}"
sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${chybi[@]}"
