#!/usr/bin/env bash
# Loads the built-in chart page of each data set below in headless Chromium, with no
# network, through graf_mereni.html, and checks: the view the page chose, one point per
# finite row, a table row per row, the exact values of the first point on keyboard focus,
# no text box overlapping another or leaving its drawing, and no script error.
# The screenshots stay in ARTIFACT_DIR.
# Usage: graf_v_prohlizeci.sh NUMERIKA ARTIFACT_DIR
set -euo pipefail
program=$1
artefakty=$2
mkdir -p "$artefakty"
mereni="$(cd "$(dirname "$0")" && pwd)/graf_mereni.html"
prohlizec=$(command -v chromium || command -v chromium-browser)
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
cd "$slozka"
cp "$mereni" mereni.html

# Without a network namespace (no root), a dead proxy keeps the page offline too.
bez_site=(unshare -n)
"${bez_site[@]}" true 2>/dev/null || bez_site=()
spust_prohlizec() {
  "${bez_site[@]}" "$prohlizec" --headless --no-sandbox --disable-gpu --disable-quic \
    --no-first-run --disable-background-networking --disable-component-update --disable-sync \
    --proxy-server=127.0.0.1:9 --user-data-dir="$slozka/profil" --hide-scrollbars \
    --allow-file-access-from-files --virtual-time-budget=10000 \
    --enable-logging=stderr --v=0 "$@" 2> >(cat >> log.txt)
}

# name | program input, or "@" and the step file written by hand (then only 7 runs)
#      | view the page must choose | text the page must show
pripady=(
  "integrace_sin|1 0 3.14159265358979|integrace|na intervalu od 0 do 3.14159: 100 panelu sirky 0.0314159"
  "integrace_polynom2|2 0 2|integrace|na intervalu od 0 do 2: 100 panelu"
  "integrace_polynom3|3 -2 2|integrace|na intervalu od -2 do 2: 100 panelu"
  "integrace_siroka|1 0 1e12|integrace|na intervalu od 0 do 1e+12"
  "integrace_posunuta|2 1e15 1.00000000001e15|integrace|sirky 100."
  "integrace_drobna|3 -1e-9 1e-9|integrace|lezi v jednom bode"
  "puleni_1_krok|5 0 2|puleni|Vysledek (posledni stred): x = 1.000000"
  "puleni_2_kroky|4 -1 1|puleni|x = -0.500000, |f(x)| = 0.500000"
  "puleni_12_kroku|6 -1000 999|puleni|Vysledek (posledni stred): x = -0.988037"
  "puleni_siroke|4 -1e12 1e12|puleni|Vysledek (posledni stred)"
  "puleni_bez_korene|5 10 20|puleni|koren nebyl nalezen"
  "puleni_drobne|4 -1e-9 1e-9|puleni|koren nebyl nalezen"
  "puleni_1e300|4 -1e300 1e300|puleni|Vysledek (posledni stred)"
  "nekonecne|1 -1e308 1e308|zadny|Zadny z 100 kroku nema konecne hodnoty"
  "rucne|@,[3.000000 ,-1.500000\n],[-2.000000 ,4.000000\n],[inf ,1.000000\n],[0.500000 ,-nan\n],[-7.250000 ,-0.000000\n],[3.000000 ,2.000000\n],[12.000000 ,-3.500000\n]|obecna|z toho nekonecnych nebo neciselnych: 2"
  "bez_kroku|@|zadny|neobsahuje zadna data"
)

selhani=0
for pripad in "${pripady[@]}"; do
  IFS='|' read -r nazev vstup druh text <<< "$pripad"
  : > log.txt
  rm -f pomoc.txt graf.html
  if [ "${vstup:0:1}" = "@" ]; then
    printf '%b' "${vstup:1}" > pomoc.txt
    vstup="7 0"
  else
    vstup="$vstup 7 0"
  fi
  printf '%s' "$vstup" | "$program" > /dev/null 2> chyby.txt
  if [ ! -f graf.html ]; then
    echo "FAIL $nazev: no graf.html written: $(cat chyby.txt)"
    selhani=$((selhani + 1))
    continue
  fi
  # The screenshot shows the page as measured, with the first point's tooltip open.
  spust_prohlizec --window-size=900,1150 --screenshot="$artefakty/$nazev.png" \
    --dump-dom "file://$slozka/mereni.html" > dom.html
  vysledek=$(sed -n '/<pre id="vysledek">/,/<\/pre>/p' dom.html | sed -e 's/<[^>]*>//g' -e 's/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g')
  hodnota() { sed -n "s/^$1=//p" <<< "$vysledek"; }

  # One point per row whose two values are both finite numbers.
  radku=$({ grep -o '\[' pomoc.txt || true; } | wc -l)
  konecne=$({ grep -oE '\[-?[0-9]+\.[0-9]+ ,-?[0-9]+\.[0-9]+$' pomoc.txt || true; } | sed 's/^\[//')
  bodu=$(grep -c . <<< "$konecne" || true)
  chyby=()
  [ "$(hodnota druh)" = "$druh" ] || chyby+=("view '$(hodnota druh)', expected '$druh'")
  [ "$(hodnota bodu)" = "$bodu" ] || chyby+=("$(hodnota bodu) points, expected $bodu")
  [ "$(hodnota radku_tabulky)" = "$radku" ] || chyby+=("$(hodnota radku_tabulky) table rows, expected $radku")
  grep -qF -- "$text" <<< "$(hodnota text)" || chyby+=("text '$text' missing")
  if [ "$bodu" -gt 0 ]; then
    prvni=$(head -n 1 <<< "$konecne")
    for cast in "${prvni% ,*}" "${prvni#* ,}"; do
      grep -qF -- "$cast" <<< "$(hodnota popis)" || chyby+=("first point's tooltip lacks $cast: '$(hodnota popis)'")
    done
  fi
  while IFS= read -r radek; do [ -z "$radek" ] || chyby+=("$radek"); done < <(grep '^CHYBA' <<< "$vysledek" || true)
  while IFS= read -r radek; do [ -z "$radek" ] || chyby+=("$radek"); done < <(grep -E 'CONSOLE|Uncaught' log.txt || true)
  if [ ${#chyby[@]} -eq 0 ]; then
    echo "ok   $nazev: $(hodnota druh), $bodu points"
  else
    echo "FAIL $nazev:"
    printf '       %s\n' "${chyby[@]}"
    selhani=$((selhani + 1))
  fi
done
exit "$selhani"
