#!/usr/bin/env bash
# Installs what is missing, builds the program and starts Varnel under Wine.
# Without a display it runs on a virtual one and says how to look at it.
# Ctrl+C or closing Varnel ends the run; the display and the Wine prefix the
# run made are removed either way.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh" win
. "$top/scripts/wine-env.sh"
virtual=0
[ -z "${DISPLAY:-}" ] && virtual=1
varnel_wine_start
if [ "$virtual" = 1 ]; then
  cat <<MSG
Varnel runs on the virtual display $DISPLAY. To look at it:
  DISPLAY=$DISPLAY import -window root varnel.png     # a screenshot
  x11vnc -display $DISPLAY -localhost                  # or a VNC server (apt-get install x11vnc)
Ctrl+C stops it.
MSG
fi
wine "$top/build/win/bin/Varnel.exe" "$@" &
varnel_pid=$!
trap 'kill "$varnel_pid" 2>/dev/null; exit 130' INT TERM
wait "$varnel_pid"
