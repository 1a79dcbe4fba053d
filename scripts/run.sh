#!/usr/bin/env bash
# Installs what is missing, builds the program and its release zip
# (scripts/package.sh) and starts Varnel under Wine as a user would: the zip
# unzipped into the run's Wine prefix under "C:\Program Files\Varnel" and
# the program started from there. Without a display it runs on a virtual
# one and says how to look at it. Ctrl+C or closing Varnel ends the run; the
# display and the Wine prefix the run made, with the settings the program
# wrote into it, are removed either way.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh" win
bash "$top/scripts/package.sh" >/dev/null
version=$(head -n 1 "$top/build/win/version/version.txt")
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
python3 -m zipfile -e "$top/dist/Varnel-$version-win64.zip" "$WINEPREFIX/drive_c/Program Files/Varnel"
echo "Varnel $version runs from C:\Program Files\Varnel in the Wine prefix $WINEPREFIX."
wine 'C:\Program Files\Varnel\Varnel.exe' "$@" &
varnel_pid=$!
trap 'kill "$varnel_pid" 2>/dev/null; exit 130' INT TERM
wait "$varnel_pid"
