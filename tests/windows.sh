#!/usr/bin/env bash
# Cross-builds numerika.exe with MinGW-w64 and runs the recorded sessions under Wine,
# expecting the same bytes as on Linux in Windows text form; then runs it under Wine
# with the user's own templates in the user's own folder: every recorded session that
# makes a page makes the same page from own copies of the built-in pair, a pair of
# its own goes into the page, and templates others may change are refused.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tests/doinstaluj.sh cmake g++-mingw-w64-x86-64 wine wine64

bash tests/sestav_a_testuj.sh windows

program=$PWD/build-windows/numerika.exe
sablony=$PWD/build-windows/sablony
wine=$(command -v wine || command -v wine64)
export WINEDEBUG=-all WINEPREFIX=$PWD/build-windows/wine
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
chmod 700 "$slozka"
# The prefix is made before the first session, so that making it writes nothing there.
timeout -k 10 300 "$wine" cmd /c exit > /dev/null 2>&1 || true
selhani=0
chyba() {
  echo "FAIL $*"
  selhani=$((selhani + 1))
}

# Runs the program under Wine in a fresh folder of the user's (0700) with the given
# templates, if any, and the session's input; what it wrote stays in $slozka/NAME.
pod_wine() {
  local nazev=$1 vstup=$2 px1=${3:-} px2=${4:-}
  local kde=$slozka/$nazev
  mkdir -m 700 "$kde"
  [ -z "$px1" ] || cp "$px1" "$kde/px1.html"
  [ -z "$px2" ] || cp "$px2" "$kde/px2.html"
  (cd "$kde" && timeout -k 10 120 "$wine" "$program" < "$vstup" > ../"$nazev".vystup 2> ../"$nazev".chyby) || true
}

# Every recorded session that makes a page, with the built-in pair as the user's own
# templates: the same bytes as without them but for the run's record, which only the
# built-in pair is given.
stran=0
for vstup in "$PWD"/tests/e2e/*.vstup; do
  nazev=$(basename "$vstup" .vstup)
  [ ! -e "${vstup%.vstup}.argumenty" ] || continue
  pod_wine "$nazev" "$vstup"
  [ -f "$slozka/$nazev/graf.html" ] || continue
  pod_wine "$nazev.vlastni" "$vstup" "$sablony/px1.html" "$sablony/px2.html"
  for soubor in vystup chyby; do
    # The folder's name differs between the two runs.
    sed "s/$nazev\.vlastni/$nazev/" "$slozka/$nazev.vlastni.$soubor" | cmp -s - "$slozka/$nazev.$soubor" ||
      chyba "$nazev with own templates under Wine: standard ${soubor/vystup/output} differs"
  done
  cmp -s "$slozka/$nazev.vlastni/pomoc.txt" "$slozka/$nazev/pomoc.txt" ||
    chyba "$nazev with own templates under Wine: pomoc.txt differs"
  # The built-in pair puts the run's record where the user's copy keeps its null; the
  # rest of the page is the same bytes.
  sed 's|<script type="application/json" id="zaznam">{"metoda":[^<]*</script>|<script type="application/json" id="zaznam">null</script>|' \
    "$slozka/$nazev/graf.html" | cmp -s - "$slozka/$nazev.vlastni/graf.html" ||
    chyba "$nazev with own templates under Wine: graf.html differs"
  grep -q 'id="zaznam">{"metoda":' "$slozka/$nazev/graf.html" ||
    chyba "$nazev under Wine: the built-in page has no record of the run"
  stran=$((stran + 1))
done
[ "$stran" -gt 0 ] || chyba "no recorded session made a page under Wine"
echo "own templates under Wine: recorded sessions that make a page: $stran, each the same with own copies of the built-in pair"

# A pair of the user's own: the page is the pair around the header row and the steps.
printf '<p>vlastni' > "$slozka/px1.html"
printf '</p>' > "$slozka/px2.html"
printf '2 0 2\n7\n0\n' > "$slozka/vstup"
pod_wine vlastni "$slozka/vstup" "$slozka/px1.html" "$slozka/px2.html"
{ cat "$slozka/px1.html"; sed 's/$/\r/' tests/e2e/radek_hlavicky.txt; cat "$slozka/vlastni/pomoc.txt" 2>/dev/null
  cat "$slozka/px2.html"; } > "$slozka/ocekavana_stranka"
if [ ! -f "$slozka/vlastni/graf.html" ]; then
  chyba "no page from the user's own templates under Wine: $(cat "$slozka/vlastni.chyby")"
elif ! cmp -s "$slozka/vlastni/graf.html" "$slozka/ocekavana_stranka"; then
  chyba "the page under Wine is not the user's own templates around the steps"
fi
grep -q '^graf ulozen do ' "$slozka/vlastni.chyby" && [ "$(wc -l < "$slozka/vlastni.chyby")" -eq 1 ] ||
  chyba "messages with own templates under Wine: $(cat "$slozka/vlastni.chyby")"

# What Wine shows of the Unix permissions: a template everyone may write, and a
# folder everyone may change names in, are refused.
pod_wine zapisovatelna "$slozka/vstup" "$slozka/px1.html" "$slozka/px2.html"
chmod 666 "$slozka/zapisovatelna/px2.html"
rm "$slozka/zapisovatelna/graf.html"
printf '7\n0\n' > "$slozka/vstup7"
(cd "$slozka/zapisovatelna" && "$wine" "$program" < ../vstup7 > /dev/null 2> ../zapisovatelna.chyby) || true
grep -q '^soubor "px2.html" nelze pouzit: muze ho zmenit jiny uzivatel, program ho nepouzije' \
  "$slozka/zapisovatelna.chyby" && [ ! -e "$slozka/zapisovatelna/graf.html" ] ||
  chyba "a template everyone may write, under Wine: $(cat "$slozka/zapisovatelna.chyby")"
chmod 644 "$slozka/zapisovatelna/px2.html"
chmod 777 "$slozka/zapisovatelna"
(cd "$slozka/zapisovatelna" && "$wine" "$program" < ../vstup7 > /dev/null 2> ../zapisovatelna.chyby) || true
grep -q '^soubor "px1.html" nelze pouzit: lezi ve slozce, kde ho muze zmenit jiny uzivatel' \
  "$slozka/zapisovatelna.chyby" && [ ! -e "$slozka/zapisovatelna/graf.html" ] ||
  chyba "templates in a folder open to all, under Wine: $(cat "$slozka/zapisovatelna.chyby")"

[ "$selhani" -eq 0 ] && echo "own templates under Wine: ok"
exit "$selhani"
