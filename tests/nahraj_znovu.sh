#!/usr/bin/env bash
# Records sessions of tests/e2e/ anew from a build, replays them, and shows the diff
# for review: standard output with the menu as @MENU@, the messages with the folder as
# @PRACOVNI@, and the step file where one is recorded. A new session needs only its
# NAME.vstup, and an empty NAME.pomoc if its steps are to be recorded too.
# Usage: tests/nahraj_znovu.sh [BUILD_FOLDER] NAME... | all
#        (the build folder defaults to build/; an accurate-functions build records
#        NAME.presne.* where those exist)
set -euo pipefail
cd "$(dirname "$0")/.."

sestaveni=build
if [ $# -gt 0 ] && [ -d "$1" ]; then sestaveni=$1; shift; fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [BUILD_FOLDER] NAME... | all" >&2
  exit 2
fi
program=$(realpath "$sestaveni/numerika")
[ -x "$program" ] || { echo "no $sestaveni/numerika: build it first" >&2; exit 1; }
presne=$(sed -n 's/^NUMERIKA_PRESNA_MATEMATIKA:BOOL=//p' "$sestaveni/CMakeCache.txt")

if [ "$1" = all ]; then
  set --
  for vstup in tests/e2e/*.vstup; do set -- "$@" "$(basename "$vstup" .vstup)"; done
fi

prace=$(mktemp -d)
trap 'rm -rf "$prace"' EXIT
for nazev in "$@"; do
  [ -f "tests/e2e/$nazev.vstup" ] || { echo "no session tests/e2e/$nazev.vstup" >&2; exit 1; }
  for nahraj in ON OFF; do
    cmake -DPROGRAM="$program" -DPRIPAD="$PWD/tests/e2e/$nazev" -DSABLONY="$(realpath "$sestaveni")/sablony" \
          -DPRACOVNI="$prace/$nazev" -DPRESNE="${presne:-OFF}" -DNAHRAJ=$nahraj -P cmake/relace.cmake \
      || { echo "session $nazev: $([ $nahraj = ON ] && echo recording || echo replay) failed" >&2; exit 1; }
  done
done

git add -N tests/e2e
git --no-pager diff --stat -- tests/e2e
git diff -- tests/e2e
