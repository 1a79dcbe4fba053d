#!/usr/bin/env bash
# Installs what is missing, builds both trees and runs every test: the native
# tree's tests under AddressSanitizer and UBSan and its fuzz targets for a few
# seconds each, then the win tree's tests under Wine on virtual displays of
# their own. CTest's summary of the win tree is the last output.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh" || exit 1
bash "$top/scripts/build.sh" native || exit 1
bash "$top/scripts/build.sh" win || exit 1

. "$top/scripts/wine-env.sh"
VARNEL_OWN_DISPLAY=1 varnel_wine_start || exit 1
# Window tests run side by side, each on a display and prefix of its own.
lanes=$(( $(nproc) / 2 ))
[ "$lanes" -lt 1 ] && lanes=1
[ "$lanes" -gt 4 ] && lanes=4
varnel_lanes_start "$lanes" || exit 1

jobs=$(nproc)
status=0
echo "== native tree: unit tests under the sanitizers, fuzz targets"
(cd "$top/build/native" && ctest -j "$jobs" --output-on-failure) || status=1
echo "== win tree: tests under Wine"
(cd "$top/build/win" &&
  ctest -j "$jobs" --resource-spec-file "$VARNEL_LANES/resources.json" --output-on-failure) || status=1
exit $status
