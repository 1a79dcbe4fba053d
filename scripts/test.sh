#!/usr/bin/env bash
# Installs what is missing, builds both trees and the release zip
# (scripts/package.sh, dist/) and runs every test: the native tree's tests
# under AddressSanitizer and UBSan and its fuzz targets for a few seconds
# each, then the win tree's tests under Wine on virtual displays of their
# own, the release's among them (a window test that fails is run once
# more, after the others). CTest's summary of the win tree is the
# last output.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# phase NAME COMMAND...: runs a step and says how long it took (the Wine
# tests' time is CTest's own last line).
phase() {
  local name=$1 start=$SECONDS rc
  shift
  "$@"
  rc=$?
  echo "== $name: $((SECONDS - start)) s"
  return $rc
}
# seed_costs TREE: CTest starts the tests it has times for longest first,
# from what the tree's last run left in Testing/Temporary; a fresh tree has
# none and runs them in the order they are defined, so a long test defined
# late holds the run up alone at its end. A fresh tree gets the times of a
# two-core run (.ci/test-costs-TREE.txt, that file copied from a run's
# build/TREE/Testing/Temporary/CTestCostData.txt; tests added since carry
# a later run's times scaled to it by the tests both ran); a test missing
# from it runs after the others.
seed_costs() {
  local f="$top/build/$1/Testing/Temporary/CTestCostData.txt"
  [ -s "$f" ] || { mkdir -p "${f%/*}" && cp "$top/.ci/test-costs-$1.txt" "$f"; }
}
phase install bash "$top/scripts/setup.sh" || exit 1
phase "native build" bash "$top/scripts/build.sh" native || exit 1
phase "win build" bash "$top/scripts/build.sh" win || exit 1
phase package bash "$top/scripts/package.sh" || exit 1

. "$top/scripts/wine-env.sh"
# Each Wine server is started to stay up once the lanes are copied from
# the fresh prefix (VARNEL_WINE_KEEP=0: started and ended by every program).
keep=${VARNEL_WINE_KEEP:-1}
VARNEL_OWN_DISPLAY=1 VARNEL_WINE_KEEP=0 varnel_wine_start || exit 1
# Window tests run side by side, each on a display and prefix of its own.
# A window test mostly waits on the program it drives, so two lanes share
# a two-core machine; more than four only add load.
lanes=${VARNEL_LANES_COUNT:-$(nproc)}
[ "$lanes" -lt 1 ] && lanes=1
[ "$lanes" -gt 4 ] && lanes=4
VARNEL_WINE_KEEP=$keep varnel_lanes_start "$lanes" || exit 1
[ "$keep" = 1 ] && varnel_wine_keep "$WINEPREFIX"

jobs=$(nproc)
status=0
seed_costs native
seed_costs win
echo "== native tree: unit tests under the sanitizers, fuzz targets"
phase "native tests" bash -c "cd '$top/build/native' && ctest -j $jobs --output-on-failure" || status=1
echo "== win tree: tests under Wine"
win_tests() {
  (cd "$top/build/win" && ctest -j "$jobs" --resource-spec-file "$VARNEL_LANES/resources.json" --output-on-failure "$@")
}
if ! win_tests; then
  # A window test that failed is run once more, after the others, and the
  # run fails if it fails again. Under a machine's full load a window test
  # has now and then missed its moment (a dialog or menu gone before the
  # test's input came) while it passes alone; its first failure stays
  # above, named again here.
  echo "== win tree: run once more, the tests that failed:"
  cut -d: -f2 "$top/build/win/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | sed 's/^/   /'
  win_tests --rerun-failed || status=1
fi
exit $status
