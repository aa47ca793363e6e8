#!/usr/bin/env bash
# Loads the default chart page in headless Chromium, with no network, and checks
# that it drew one point per finite step row and logged no script error.
# Usage: graf_v_prohlizeci.sh NUMERIKA ARTIFACT_DIR
set -euo pipefail
program=$1
artefakty=$2
mkdir -p "$artefakty"
prohlizec=$(command -v chromium || command -v chromium-browser)
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
cd "$slozka"

# Without a network namespace (no root), a dead proxy keeps the page offline too.
bez_site=(unshare -n)
"${bez_site[@]}" true 2>/dev/null || bez_site=()
spust_prohlizec() {
  "${bez_site[@]}" "$prohlizec" --headless --no-sandbox --disable-gpu --disable-quic \
    --no-first-run --disable-background-networking --disable-component-update --disable-sync \
    --proxy-server=127.0.0.1:9 --user-data-dir="$slozka/profil" --hide-scrollbars \
    --window-size=900,650 --enable-logging=stderr --v=0 "$@" 2> >(cat >> log.txt)
}

selhani=0
pripad() {  # name, input for the program, expected number of points, expected text on the page
  local nazev=$1 vstup=$2 bodu=$3 text=$4
  : > log.txt
  printf '%s' "$vstup" | "$program" > /dev/null
  spust_prohlizec --dump-dom "file://$slozka/graf.html" > dom.html
  spust_prohlizec --screenshot="$artefakty/$nazev.png" "file://$slozka/graf.html" > /dev/null
  local nakresleno chyby
  nakresleno=$({ grep -o '<circle' dom.html || true; } | wc -l)
  chyby=$(grep -E 'CONSOLE|Uncaught' log.txt || true)
  if [ "$nakresleno" -ne "$bodu" ] || ! grep -qF "$text" dom.html || [ -n "$chyby" ]; then
    echo "FAIL $nazev: $nakresleno points (expected $bodu), text '$text' $(grep -qF "$text" dom.html && echo found || echo missing)"
    [ -z "$chyby" ] || echo "$chyby"
    selhani=$((selhani + 1))
  else
    echo "ok   $nazev: $bodu points"
  fi
}

pripad integrace "2 0 2 7 0" 100 "Kroku: 100."
pripad puleni "6 -3 0 7 0" 4 "Kroku: 4."
printf ',[inf ,nan\n],[1.000000 ,2.000000\n],[-inf ,1.000000\n],[2.000000 ,-nan\n],[3.000000 ,4.000000\n]' > pomoc.txt
pripad nekonecne_hodnoty "7 0" 2 "nekonecnych nebo neciselnych: 3"
: > pomoc.txt
pripad bez_kroku "7 0" 0 "neobsahuje zadna data"
exit "$selhani"
