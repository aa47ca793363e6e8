#!/usr/bin/env bash
# How long headless Chromium takes to show the built-in chart page of a large step file,
# which the program makes: an integration of ROWS panels (400000 rows make about 10 MB).
# Prints, for each run, the page's own time from navigation to loaded and laid out
# (recognising the function and its convergence table, in ms, among it), and the
# wall-clock time of the whole browser process, with the same for an empty page as a
# baseline. INTERVAL (default "0 100") sets the ends: "1e12 2e12" gives rows of 19-digit
# numbers, which are read on a longer way than numbers of 15 digits or fewer.
# Usage: graf_velky.sh NUMERIKA [ROWS] [RUNS] [INTERVAL]
set -euo pipefail
program=$(realpath "$1")
radku=${2:-400000}
behu=${3:-3}
interval=${4:-0 100}
prohlizec=$(command -v chromium || command -v chromium-browser)
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
cd "$slozka"

# The rows as the program writes them: the integral of function 1 on INTERVAL in ROWS
# panels (at most 1000000), then the page.
printf '1 %s 7 0' "$interval" | "$program" --panelu "$radku" > /dev/null 2>&1
cat > mereni.html <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>cas</title></head>
<body style="margin: 0">
<iframe id="stranka" src="STRANKA" style="width: 900px; height: 1200px; border: 0"></iframe>
<pre id="cas">nezmereno</pre>
<script>
window.addEventListener("load", function () {
  var d = document.getElementById("stranka").contentDocument;
  var vyska = d.body ? d.body.offsetHeight : 0;   // forces layout of the page
  var g = d.getElementById("grafy"), cast = function (j) { return g ? g.getAttribute("data-ms-" + j) : ""; };
  document.getElementById("cas").textContent = "ms=" + Math.round(performance.now()) + " vyska=" + vyska +
    " poznani=" + cast("poznani") + " konvergence=" + cast("konvergence");
});
</script>
</body></html>
HTML
sed 's/STRANKA/prazdna.html/' mereni.html > prazdna_mereni.html
echo '<!DOCTYPE html><html><body>prazdna</body></html>' > prazdna.html
sed -i 's/STRANKA/graf.html/' mereni.html

spust() {
  "$prohlizec" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --proxy-server=127.0.0.1:9 --user-data-dir="$slozka/profil" --allow-file-access-from-files \
    --window-size=900,1200 --dump-dom "file://$slozka/$1" 2> /dev/null | grep -o 'ms=[0-9]* vyska=[0-9]*[^<]*'
}

echo "step file: $(wc -c < pomoc.txt) bytes, $radku rows; graf.html: $(wc -c < graf.html) bytes"
for i in $(seq "$behu"); do
  for stranka in prazdna_mereni.html mereni.html; do
    zacatek=$(date +%s%N)
    cas=$(spust "$stranka")
    konec=$(date +%s%N)
    echo "run $i ${stranka%.html}: page $cas, browser process $(( (konec - zacatek) / 1000000 )) ms"
  done
done
