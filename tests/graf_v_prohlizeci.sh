#!/usr/bin/env bash
# Loads the built-in chart page of each data set below in headless Chromium, with no
# network, through graf_mereni.html, once at a desktop width and once at a phone's, and
# checks: the view the page chose, the catalogue function it recognised, one point per
# finite row, the table's rows and its first row, the CSV it offers, the exact values of
# the first point on keyboard focus, one Tab stop per chart, no text box overlapping
# another, leaving its drawing or covering a point, no text under 11 px, no page wider
# than its window, no script error, and, given axe.min.js, no violation axe-core finds.
# The screenshots stay in ARTIFACT_DIR, named by data set and width.
# Every data set's page is made first, each in a folder of its own; then one Chromium
# driven by puppeteer-core (from the npm folder axe-core came from) loads them all,
# waiting for each page's own result within a time limit, and takes the screenshots
# (tests/web/mereni_grafu.mjs). Without puppeteer-core, each load is a run of
# Chromium's command line with a virtual time budget, within the same limit, and
# without a screenshot, whose capture there can hang on a busy machine. A load that
# hangs is tried again once, and then fails naming its data set.
# Usage: graf_v_prohlizeci.sh NUMERIKA ARTIFACT_DIR [AXE_MIN_JS]
set -euo pipefail
program=$(realpath "$1")
mkdir -p "$2"
artefakty=$(realpath "$2")
axe=${3:+$(realpath "$3")}
testy="$(cd "$(dirname "$0")" && pwd)"
mereni="$testy/graf_mereni.html"
prohlizec=$(command -v chromium || command -v chromium-browser)
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
parametry=""
[ -z "$axe" ] || parametry="&axe=1"
npm=""
if [ -n "$axe" ] && [ -d "${axe%/node_modules/*}/node_modules/puppeteer-core" ]; then
  npm=${axe%/node_modules/*}
fi
# Seconds a load of Chromium's command line may take: a few alone, under a minute
# with two busy loops beside it.
limit=120

# Without a network namespace (no root), a dead proxy keeps the page offline too.
bez_site=(unshare -n)
"${bez_site[@]}" true 2>/dev/null || bez_site=()
spust_prohlizec() {
  timeout -k 10 "$limit" "${bez_site[@]}" "$prohlizec" --headless --no-sandbox --disable-gpu --disable-quic \
    --no-first-run --disable-background-networking --disable-component-update --disable-sync \
    --proxy-server=127.0.0.1:9 --user-data-dir="$slozka/profil" --hide-scrollbars \
    --allow-file-access-from-files --virtual-time-budget=10000 \
    --enable-logging=stderr --v=0 "$@"
}

# name # program input, "@" and the step file written by hand, or "=N" for an
#      integration of N panels of choice 1 on 0 to 100, written by the program with
#      --panelu N (then only 7 runs)
#      # view the page must choose # text the page must show # text it must not show
#      # what the CSV begins with, lines split by \n (a known integrand's table has a
#        row per node, 2N + 1, and a search's the signed values; else a row per step row)
#      # the menu choice whose function the page must name, or "neznama" (not known)
pripady=(
  "integrace_sin#1 0 3.14159265358979#integrace#na intervalu <0; 3.14159>: 100 dilku sirky 0.0314159#Pozor:#i;x_i;f(x_i);vaha w_i;w_i * f(x_i)\n0;0;0;1;0\n1;0,01570796327;0,03166136459;4;0,1266454583#1"
  "integrace_polynom2#2 0 2#integrace#Vysledek programu | 8 (jak ho vypsal program)#Pozor:#i;x_i;f(x_i);vaha w_i;w_i * f(x_i)\n0;0;-2;1;-2\n1;0,01;-1,9797;4;-7,9188#2"
  "integrace_2pi#1 0 628.3185307179586#integrace#Pozor: Simpsonova metoda dala 2.5726e-08, daleko od presne hodnoty -628.31853###1"
  "integrace_vlastni#@,[0.200000 ,0.000000\n],[0.400000 ,0.040000\n],[0.600000 ,0.160000\n],[0.800000 ,0.360000\n],[1.000000 ,0.640000\n]#integrace#vazeny soucet sestavit nelze#Simpsonova metoda#dilek;zacatek dilku;konec dilku;f(zacatek dilku)\n1;0,000000;0,200000;0,000000#neznama"
  "integrace_polynom3#3 -2 2#integrace#na intervalu <-2; 2>: 100 dilku#Pozor:#"
  "integrace_siroka#1 0 1e12#integrace#na intervalu <0; 1e+12>##"
  "integrace_posunuta#2 1e15 1.00000000001e15#integrace#sirky 100.##"
  "integrace_drobna#3 -1e-9 1e-9#integrace#na intervalu <-1e-09; 1e-09>: 100 dilku sirky 2e-11##"
  "integrace_pod_rozlisenim#2 0 0.00005#integrace#na intervalu <0; 5e-05>: 100 dilku sirky 5e-07#<-1e-06#"
  "integrace_nahodna#1 0 1000#integrace#Pozor: dilky jsou pro tuto funkci prilis siroke##"
  "integrace_1e5#=100000#integrace#100000 dilku#Pozor:#i;x_i;f(x_i);vaha w_i;w_i * f(x_i)\n0;0;0;1;0"
  "integrace_2_panely#@,[1.000000 ,-2.000000\n],[2.000000 ,-1.000000\n]#integrace#na intervalu <0; 2>: 2 dilky sirky 1.##"
  "puleni_1_krok#5 0 2#puleni#Program vypsal x = 1: koren nalezen#koren nebyl nalezen#krok;a_k;b_k;x_k;f(a_k);f(b_k);f(x_k);ponechana polovina\n1;0;2;1;+3;-1;0;zadna: f(x_k) = 0"
  "puleni_2_kroky#4 -1 1#puleni#Program vypsal x = -0.5: koren nalezen: |f(x)| <= 0.5 v poslednim stredu##krok;a_k;b_k;x_k;f(a_k);f(b_k);f(x_k);ponechana polovina\n1;-1;1;0;-4;+10;+3;leva\n2;-1;0;-0,5;-4;+3;-0,5;prava"
  "puleni_meze#5 2 5#puleni#Vzdalenost k nejblizsimu | |x - 3| = 0.25##krok;a_k;b_k;x_k;f(a_k);f(b_k);f(x_k);ponechana polovina\n1;2;5;3,5;-1;+8;+1,25;leva\n2;2;3,5;2,75;-1;+1,25;-0,4375;prava#5"
  "puleni_12_kroku#6 -1000 999#puleni#Program vypsal x = -0.988037: koren nalezen##krok;a_k;b_k;x_k;f(a_k);f(b_k);f(x_k);ponechana polovina\n1;-1000;999;-0,5;-1001999997;+995007000;+2,375;leva#6"
  "puleni_vlastni#@,[0.000000 ,0.900000\n],[0.500000 ,0.400000\n]#puleni#ponechanou polovinu doplnit nemuze#Skutecne koreny#krok;a_k;b_k;x_k;|f(x_k)|;polosirka\n1;-1,000000;1,000000;0,000000;0,900000;1,000000#neznama"
  "puleni_siroke#4 -1e12 1e12#puleni#Program vypsal x = -0.454747: koren nalezen##"
  "puleni_bez_korene#5 10 20#puleni#stejne znamenko: puleni nema kam se zuzit, koren nebyl nalezen#rozsah double#"
  "puleni_koren_v_kraji#5 1 4#puleni#krajni bod x = 1 je koren: krajni bod intervalu je presne koren#stejne znamenko#"
  "puleni_mimo_double#6 -1e200 1e200#puleni#cisla opustila rozsah double, koren nebyl nalezen#stejne znamenko#"
  "puleni_drobne#4 -1e-9 1e-9#puleni#stejne znamenko: puleni nema kam se zuzit, koren nebyl nalezen#rozsah double#"
  "puleni_1e300#4 -1e300 1e300#puleni#Program vypsal x = -0.373305: koren nalezen##"
  "nekonecne#@,[inf ,nan\n],[inf ,-inf\n],[-inf ,nan\n]#zadny#Zadny z 3 kroku nema konecne hodnoty##"
  "rucne#@,[3.000000 ,-1.500000\n],[-2.000000 ,4.000000\n],[inf ,1.000000\n],[0.500000 ,-nan\n],[-7.250000 ,-0.000000\n],[3.000000 ,2.000000\n],[12.000000 ,-3.500000\n]#obecna#z toho nekonecnych nebo neciselnych: 2##krok;osa x;hodnota\n1;3,000000;-1,500000\n2;-2,000000;4,000000\n3;inf;1,000000"
  "bez_kroku#@#zadny#neobsahuje zadna data##"
)
sirky=(900 420)

# The pages, each data set in a folder of its own, beside the measuring page.
for pripad in "${pripady[@]}"; do
  IFS='#' read -r nazev vstup _ <<< "$pripad"
  mkdir "$slozka/$nazev"
  cd "$slozka/$nazev"
  cp "$mereni" mereni.html
  [ -z "$axe" ] || ln -s "$axe" axe.min.js
  if [ "${vstup:0:1}" = "@" ]; then
    printf '%b' "${vstup:1}" > pomoc.txt
    vstup="7 0"
  elif [ "${vstup:0:1}" = "=" ]; then
    printf '1 0 100 0' | "$program" --panelu "${vstup:1}" > /dev/null 2>&1
    vstup="7 0"
  else
    vstup="$vstup 7 0"
  fi
  printf '%s' "$vstup" | "$program" > /dev/null 2> chyby.txt
done
cd "$slozka"

# Every page at every width.
if [ -n "$npm" ]; then
  for sirka in "${sirky[@]}"; do
    for pripad in "${pripady[@]}"; do
      nazev=${pripad%%#*}
      [ ! -f "$nazev/graf.html" ] || echo "$slozka/$nazev $sirka $nazev${axe:+ axe}"
    done
  done > nacteni.txt
  # All of them within 25 minutes; a page left without a result then fails below.
  timeout -k 10 1500 node "$testy/web/mereni_grafu.mjs" "$npm" "$prohlizec" nacteni.txt "$artefakty" ||
    echo "the measurement of the pages ended early (status $?)"
else
  for sirka in "${sirky[@]}"; do
    for pripad in "${pripady[@]}"; do
      nazev=${pripad%%#*}
      [ -f "$nazev/graf.html" ] || continue
      for pokus in 1 2; do
        if spust_prohlizec --window-size="$sirka,1150" \
             --dump-dom "file://$slozka/$nazev/mereni.html?sirka=$sirka$parametry" \
             > "$nazev/vysledek_$sirka.html" 2> "$nazev/log_$sirka.txt"; then
          { grep -E 'CONSOLE|Uncaught' "$nazev/log_$sirka.txt" | grep -v 'source: chrome://' || true; } \
            > "$nazev/konzole_$sirka.txt"
          break
        fi
        echo "$nazev ($sirka px) gave no page, try $pokus"
        [ "$pokus" -eq 1 ] || echo "$nazev" > "$nazev/zaseknuto_$sirka.txt"
      done
    done
  done
fi

selhani=0
for sirka in "${sirky[@]}"; do
for pripad in "${pripady[@]}"; do
  IFS='#' read -r nazev vstup druh text nesmi csv funkce <<< "$pripad"
  cd "$slozka/$nazev"
  if [ ! -f graf.html ]; then
    echo "FAIL $nazev ($sirka px): no graf.html written: $(cat chyby.txt)"
    selhani=$((selhani + 1))
    continue
  fi
  if [ -f "zaseknuto_$sirka.txt" ]; then
    echo "FAIL $nazev ($sirka px): Chromium gave no result within its limit, twice"
    selhani=$((selhani + 1))
    continue
  fi
  if [ ! -f "vysledek_$sirka.html" ]; then
    echo "FAIL $nazev ($sirka px): Chromium gave no result"
    selhani=$((selhani + 1))
    continue
  fi
  vysledek=$(sed -n '/<pre id="vysledek">/,/<\/pre>/p' "vysledek_$sirka.html" | sed -e 's/<[^>]*>//g' -e 's/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g')
  hodnota() { sed -n "s/^$1=//p" <<< "$vysledek"; }

  # One point per row whose two values are both finite numbers.
  radku=$({ grep -o '\[' pomoc.txt || true; } | wc -l)
  konecne=$({ grep -oE '\[-?[0-9]+\.[0-9]+ ,-?[0-9]+\.[0-9]+$' pomoc.txt || true; } | sed 's/^\[//')
  bodu=$(grep -c . <<< "$konecne" || true)
  chyby=()
  [ "$(hodnota druh)" = "$druh" ] || chyby+=("view '$(hodnota druh)', expected '$druh'")
  [ -z "$funkce" ] || [ "$(hodnota funkce)" = "$funkce" ] || chyby+=("function '$(hodnota funkce)', expected '$funkce'")
  [ -z "$axe" ] || [ -n "$(hodnota axe_poruseni)" ] || chyby+=("axe-core did not run")
  [ "$(hodnota bodu)" = "$bodu" ] || chyby+=("$(hodnota bodu) points, expected $bodu")
  # A reduced line keeps at most four points per pixel column.
  [ -z "$(hodnota bodu_cary)" ] || [ "$(hodnota bodu_cary)" -le $((4 * sirka)) ] ||
    chyby+=("line of $(hodnota bodu_cary) points is not reduced")
  radku_tabulky=$radku
  [ "$(hodnota druh)" != integrace ] || [ "$(hodnota funkce)" = neznama ] || radku_tabulky=$((2 * radku + 1))
  [ "$(hodnota radku_tabulky)" = "$radku_tabulky" ] || chyby+=("table of $(hodnota radku_tabulky) rows, expected $radku_tabulky")
  na_strance=$(hodnota na_strance)
  zobrazeno=$(( radku_tabulky < na_strance ? radku_tabulky : na_strance ))
  [ "$(hodnota radku_zobrazeno)" = "$zobrazeno" ] || chyby+=("$(hodnota radku_zobrazeno) table rows shown, expected $zobrazeno")
  grep -qF -- "$text" <<< "$(hodnota text)" || chyby+=("text '$text' missing")
  [ -z "$nesmi" ] || ! grep -qF -- "$nesmi" <<< "$(hodnota text)" || chyby+=("text '$nesmi' shown")
  if [ "$bodu" -gt 0 ]; then
    prvni=$(head -n 1 <<< "$konecne")
    # The tooltip writes each number in its shortest exact form, not the file's digits.
    for cast in "${prvni% ,*}" "${prvni#* ,}"; do
      cast=$(node -e 'console.log(String(Number(process.argv[1])))' -- "$cast")
      grep -qF -- "$cast" <<< "$(hodnota popis)" || chyby+=("first point's tooltip lacks $cast: '$(hodnota popis)'")
    done
  fi
  if [ "$radku" -gt 0 ]; then
    [ "$(hodnota csv_radku)" = "$radku_tabulky" ] || chyby+=("CSV of $(hodnota csv_radku) rows, expected $radku_tabulky")
    [ "$(hodnota csv_soubor)" = "numerika_kroky.csv" ] || chyby+=("CSV file name '$(hodnota csv_soubor)'")
    # The table's first row is the CSV's, with decimal points.
    [ "$(hodnota tabulka_1)" = "$(hodnota csv | sed -n 2p | tr ',' '.')" ] ||
      chyby+=("table's first row '$(hodnota tabulka_1)' is not the CSV's '$(hodnota csv | sed -n 2p)'")
  fi
  if [ -n "$csv" ]; then
    ocekavano=$(printf '%b' "$csv")
    [ "$(hodnota csv | head -n "$(wc -l <<< "$ocekavano")")" = "$ocekavano" ] ||
      chyby+=("CSV begins '$(hodnota csv | head -n 3 | paste -sd '/')', expected '$(paste -sd '/' <<< "$ocekavano")'")
  fi
  while IFS= read -r radek; do [ -z "$radek" ] || chyby+=("$radek"); done < <(grep '^CHYBA' <<< "$vysledek" || true)
  while IFS= read -r radek; do [ -z "$radek" ] || chyby+=("$radek"); done < "konzole_$sirka.txt"
  if [ ${#chyby[@]} -eq 0 ]; then
    echo "ok   $nazev ($sirka px): $(hodnota druh), $bodu points"
  else
    echo "FAIL $nazev ($sirka px):"
    printf '       %s\n' "${chyby[@]}"
    selhani=$((selhani + 1))
  fi
done
done
exit "$selhani"
