#!/usr/bin/env bash
# Builds the Debian package, the tarball and the Windows zip, and tries them as a user
# would: installs the .deb with dpkg (as root; otherwise unpacks it and says so), runs
# numerika from PATH in a fresh directory, reads the manual page, checks lintian,
# removes the package; unpacks the zip and runs numerika.exe under Wine. Stops with
# one line at the first fault. NUMERIKA_BALICKY sets the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
zdroj=$PWD

bash tests/doinstaluj.sh cmake g++ dpkg-dev lintian groff man-db unzip \
                         g++-mingw-w64-x86-64 wine wine64

sestaveni=$(realpath -m "${NUMERIKA_BALICKY:-build-balicky}")
# The built-in templates as the build joined them.
vestavene=$sestaveni/linux/sablony
docasne=$(mktemp -d)
nainstalovano=""
uklid() {
  if [ -n "$nainstalovano" ]; then dpkg -r numerika > /dev/null || true; fi
  # Wine's server of the private prefix writes into it until it ends.
  if [ -d "$docasne/wine" ]; then WINEPREFIX=$docasne/wine wineserver -w || true; fi
  rm -rf "$docasne"
}
trap uklid EXIT

chyba() { echo "instalace: FAIL: $*" >&2; exit 1; }
krok() { echo "== $* (${SECONDS}s)"; }

# A fresh empty directory to run the program in.
nova_slozka() { mktemp -d "$docasne/$1.XXXXXX"; }

krok "Linux build and packages"
cmake -S . -B "$sestaveni/linux" -DCMAKE_INSTALL_PREFIX=/usr -DNUMERIKA_TESTY=OFF \
      -DNUMERIKA_WERROR=ON > /dev/null
cmake --build "$sestaveni/linux" -j2 > /dev/null
verze=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$sestaveni/linux/CMakeCache.txt")
(cd "$sestaveni/linux" && rm -f ./*.deb ./*.tar.gz && cpack > cpack.log 2>&1) \
  || chyba "cpack failed, see $sestaveni/linux/cpack.log"
deb=$(echo "$sestaveni"/linux/numerika_"$verze"_*.deb)
tgz=$sestaveni/linux/numerika-$verze-Linux.tar.gz
[ -f "$deb" ] || chyba "cpack made no numerika_${verze}_*.deb"
[ -f "$tgz" ] || chyba "cpack made no $(basename "$tgz")"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, $(basename "$tgz"): $(stat -c %s "$tgz") bytes"

krok "lintian"
navrat=0
lintian --fail-on error,warning "$deb" > "$docasne/lintian" 2>&1 || navrat=$?
grep -v "^running with root privileges" "$docasne/lintian" || true
[ "$navrat" -eq 0 ] || chyba "lintian reports errors or warnings on $(basename "$deb")"

# Runs the installed program the way a user would, from PATH in a fresh directory.
# $1: the folder of the templates the package installed.
zkus_program() {
  local sablony=$1 slozka navrat
  [ "$(command -v numerika)" ] || chyba "numerika is not on PATH"
  slozka=$(nova_slozka relace)/prace
  cmake -DPROGRAM="$(command -v numerika)" -DPRIPAD="$zdroj/tests/e2e/puleni_4_sestava" \
        -DSABLONY="$vestavene" -DPRACOVNI="$slozka" -P "$zdroj/cmake/relace.cmake" \
    || chyba "a session of numerika from PATH differs from the recording (above)"
  [ "$(ls -A "$slozka" | tr '\n' ' ')" = "graf.html pomoc.txt " ] \
    || chyba "a session from PATH left other files: $(ls -A "$slozka" | tr '\n' ' ')"
  cmp -s "$sablony/px1.html" "$vestavene/px1.html" && cmp -s "$sablony/px2.html" "$vestavene/px2.html" \
    || chyba "the installed templates in $sablony are not the built-in pair"

  numerika --help > "$docasne/napoveda" || chyba "numerika --help ended with status $?"
  grep -q "^Pouziti: numerika" "$docasne/napoveda" || chyba "numerika --help prints no usage line"
  grep -qF "$sablony/px1.html" "$docasne/napoveda" || chyba "numerika --help does not name $sablony/px1.html"
  [ "$(numerika --version)" = "numerika $verze" ] || chyba "numerika --version does not print 'numerika $verze'"
  navrat=0
  numerika --nesmysl > "$docasne/vystup" 2> "$docasne/chyby" < /dev/null || navrat=$?
  [ "$navrat" -eq 2 ] || chyba "an unknown option ended with status $navrat, not 2"
  [ ! -s "$docasne/vystup" ] || chyba "an unknown option printed to standard output (the menu?)"
  [ "$(wc -l < "$docasne/chyby")" -eq 1 ] && grep -q -- '--nesmysl.*--help' "$docasne/chyby" \
    || chyba "an unknown option did not get one line naming it and --help: $(cat "$docasne/chyby")"
}

# The manual page: rendered with every groff warning on, and found by man.
zkus_manual() {
  local stranka=$1
  [ -f "$stranka" ] || chyba "the manual page $stranka is missing"
  zcat "$stranka" | groff -man -ww -z 2> "$docasne/groff" || chyba "groff failed on the manual page"
  [ ! -s "$docasne/groff" ] || chyba "groff warns on the manual page: $(head -1 "$docasne/groff")"
  man --warnings -l "$stranka" > /dev/null 2> "$docasne/groff" || chyba "man -l failed on the manual page"
  [ ! -s "$docasne/groff" ] || chyba "man warns on the manual page: $(head -1 "$docasne/groff")"
}

krok "the .deb"
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: skipped installing with dpkg; trying the unpacked package instead"
  dpkg-deb -x "$deb" "$docasne/deb"
  PATH="$docasne/deb/usr/bin:$PATH" zkus_program "$docasne/deb/usr/share/numerika"
  zkus_manual "$docasne/deb/usr/share/man/man1/numerika.1.gz"
elif dpkg-query -W -f='${Status}' numerika 2> /dev/null | grep -q "ok installed"; then
  echo "numerika is installed on this machine already: skipped installing the .deb over it"
else
  dpkg -i "$deb" > /dev/null || chyba "dpkg -i $(basename "$deb") failed"
  nainstalovano=1
  [ "$(command -v numerika)" = /usr/bin/numerika ] || chyba "numerika from PATH is not /usr/bin/numerika"
  zkus_program /usr/share/numerika
  if [ -f /usr/share/man/man1/numerika.1.gz ]; then
    zkus_manual /usr/share/man/man1/numerika.1.gz
    MANWIDTH=80 man numerika 2> /dev/null | grep -q "^NUMERIKA(1)" || chyba "man numerika does not show the page"
  else
    # Slim images tell dpkg to leave manual pages out.
    grep -rqs "path-exclude.*/usr/share/man" /etc/dpkg/dpkg.cfg.d/ || chyba "dpkg -i did not install the manual page"
    echo "dpkg here leaves manual pages out: checking the page from the package"
    dpkg-deb -x "$deb" "$docasne/deb"
    zkus_manual "$docasne/deb/usr/share/man/man1/numerika.1.gz"
  fi
  dpkg -L numerika > "$docasne/soubory"
  dpkg -r numerika > /dev/null || chyba "dpkg -r numerika failed"
  nainstalovano=""
  while read -r soubor; do
    [ -d "$soubor" ] || [ ! -e "$soubor" ] || chyba "dpkg -r left $soubor"
  done < "$docasne/soubory"
  for slozka in /usr/share/numerika /usr/share/doc/numerika; do
    [ ! -e "$slozka" ] || chyba "dpkg -r left $slozka"
  done
fi

krok "the tarball"
mkdir "$docasne/tgz"
tar -xzf "$tgz" -C "$docasne/tgz"
rozbaleno=$docasne/tgz/numerika-$verze-Linux
# Unpacked anywhere, the program names its own copies of the templates.
PATH="$rozbaleno/bin:$PATH" numerika --help | grep -qF "$rozbaleno/share/numerika/px1.html" \
  || chyba "numerika from the unpacked tarball does not name its templates in --help"

krok "Windows build and zip"
# The same build as the Windows tests, so that the zip holds the program they tried.
cmake --preset windows > /dev/null
cmake --build --preset windows --parallel "$(nproc)" > /dev/null
(cd build-windows && rm -f ./*.zip && cpack > cpack.log 2>&1) \
  || chyba "cpack failed, see build-windows/cpack.log"
zip=$zdroj/build-windows/numerika-$verze-win64.zip
[ -f "$zip" ] || chyba "cpack made no $(basename "$zip")"
mkdir "$docasne/zip"
unzip -q "$zip" -d "$docasne/zip"
windows=$docasne/zip/numerika-$verze-win64
exe=$windows/numerika.exe
echo "$(basename "$zip"): $(stat -c %s "$zip") bytes, numerika.exe: $(stat -c %s "$exe") bytes"
for soubor in numerika.exe CTI_ME.txt LICENSE.txt sablony/px1.html sablony/px2.html; do
  [ -f "$windows/$soubor" ] || chyba "the zip has no $soubor"
done
for text in CTI_ME.txt LICENSE.txt; do
  [ "$(grep -c $'\r$' "$windows/$text")" -eq "$(wc -l < "$windows/$text")" ] \
    || chyba "$text in the zip has lines without CRLF"
done
x86_64-w64-mingw32-objdump -p "$exe" | grep -i "DLL Name" > "$docasne/dll"
! grep -Eiq "libstdc|libgcc|winpthread" "$docasne/dll" \
  || chyba "numerika.exe needs MinGW DLLs: $(tr -d '\t' < "$docasne/dll" | tr '\n' ' ')"
! x86_64-w64-mingw32-objdump -h "$exe" | grep -q "\.debug_" || chyba "numerika.exe is not stripped"
strings -el -n 3 "$exe" | grep -A1 -x ProductVersion | grep -qx "$verze" \
  || chyba "numerika.exe has no version resource with ProductVersion $verze"

krok "numerika.exe under Wine"
export WINEDEBUG=-all WINEPREFIX=$docasne/wine
wine cmd /c exit > /dev/null 2>&1 || chyba "Wine does not start"
[ "$(wine "$exe" --version | tr -d '\r')" = "numerika $verze" ] \
  || chyba "numerika.exe --version does not print 'numerika $verze'"
cmake -DEMULATOR=wine -DPROGRAM="$exe" -DPRIPAD="$zdroj/tests/e2e/puleni_4_sestava" \
      -DSABLONY="$windows/sablony" -DPRACOVNI="$(nova_slozka windows)/relace" \
      -DWINDOWS=ON -P cmake/relace.cmake \
  || chyba "a session of the unpacked numerika.exe under Wine differs from the recording (above)"

echo "instalace: all packages install and run (${SECONDS}s)"
