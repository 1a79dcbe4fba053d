#!/usr/bin/env bash
# Installs what is missing, builds the program and starts Varnel under Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh" win
. "$top/scripts/wine-env.sh"
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: starting Varnel on a virtual one."
fi
varnel_wine_start
wine "$top/build/win/bin/Varnel.exe" "$@"
