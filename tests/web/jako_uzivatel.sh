#!/bin/sh
# node numerika.js as an ordinary user in a folder of that user's own: a computation
# writes pomoc.txt, choice 7 writes graf.html from the user's own templates, and the
# next computation replaces pomoc.txt, with no message but the page's. Run as root,
# it takes the user nobody (65534) for it; run as anyone else, that user.
# Usage: jako_uzivatel.sh NODE NUMERIKA_JS
set -eu
node=$1
program=$2
slozka=$(mktemp -d)
trap 'rm -rf "$slozka"' EXIT
chmod 755 "$slozka"
cp "$program" "$slozka/numerika.js"
chmod 644 "$slozka/numerika.js"
mkdir "$slozka/prace"
jako=""
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$slozka/prace"
  jako="setpriv --reuid=65534 --regid=65534 --clear-groups --"
fi
cd "$slozka/prace"
$jako sh -c 'printf "<p>" > px1.html && printf "</p>" > px2.html'
$jako "$node" ../numerika.js > vystup1.txt 2> chyby1.txt <<VSTUP
1
0
2
7
0
VSTUP
$jako "$node" ../numerika.js > vystup2.txt 2> chyby2.txt <<VSTUP
2 0 2
0
VSTUP
selhani=0
ocekavane="graf ulozen do $slozka/prace/graf.html, otevrete ho v prohlizeci"
if [ "$(cat chyby1.txt)" != "$ocekavane" ] || [ -s chyby2.txt ]; then
  echo "FAIL messages as an ordinary user: $(cat chyby1.txt chyby2.txt)"
  selhani=1
fi
if [ ! -f graf.html ] || [ "$(head -c 3 graf.html)" != "<p>" ]; then
  echo "FAIL no page from the user's own templates"
  selhani=1
fi
# The second computation, choice 2 on 0 and 2, replaced the first one's steps.
if ! grep -q 'integral je: 8$' vystup2.txt || [ "$(head -c 21 pomoc.txt)" != ",[0.020000 ,-2.000000" ]; then
  echo "FAIL the next computation did not replace pomoc.txt"
  selhani=1
fi
[ "$selhani" -ne 0 ] || echo "node numerika.js as an ordinary user: pomoc.txt, graf.html from own templates, pomoc.txt replaced: ok"
exit "$selhani"
