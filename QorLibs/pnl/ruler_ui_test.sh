#!/usr/bin/env bash
# Drives ruler_prog's page view as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh): a horizontal guide
# dragged out of the top ruler and a vertical one out of the left ruler land
# where they are released; a guide dragged on the page moves; one dragged
# off the page is gone. Keeps a screenshot of the rulers with their guides.
# Usage: ruler_ui_test.sh RULER_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/ruler_prog.log"
rm -f "$log"
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }
want() { ui_wait_log "$log" "^guides $1\$" 20 || fail "want guides '$1', last '$(grep '^guides' "$log" | tail -n 1)'"; }

wine "$prog" "Z:$log" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Ruler Test" 30) || fail "no window"
read -r ox oy < <(sed -n 's/^ready origin=\([0-9-]*\),\([0-9-]*\) .*/\1 \2/p' "$log")
[ -n "${oy:-}" ] || fail "no geometry in the log"

drag() {   # drag X1 Y1 X2 Y2: press, move in steps, release (window coordinates)
  local x1=$((ox + $1)) y1=$((oy + $2)) x2=$((ox + $3)) y2=$((oy + $4)) i
  xdotool mousemove $x1 $y1 mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
    sleep 0.05
  done
  xdotool mouseup 1
}

# A click on the page activates the window and changes nothing.
n=$(grep -c '^guides' "$log")
xdotool mousemove $((ox + 300)) $((oy + 300)) click 1
varnel_wait_for 10 bash -c "[ \$(grep -c '^guides' '$log') -gt $n ]" ||
  xdotool mousemove $((ox + 300)) $((oy + 300)) click 1
want '0'

drag 200 10 200 150 && want '1 1:110'            # out of the top ruler: y 150 is 110 below the page top
drag 10 200 250 200 && want '2 1:110 0:210'      # out of the left ruler
ui_shot "$win" "$out/ruler_guides.png" || fail "no screenshot"
drag 300 150 300 250 && want '2 0:210 1:210'     # moved on the page: taken out and put back at the end
drag 250 300 10 300 && want '1 1:210'            # dragged off the page: gone

ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win"
xdotool key Escape
ui_wait_gone $pid 30 || fail "the program did not end"
grep -qx 'bye' "$log" || fail "no clean end"
trap - EXIT
echo "ruler_ui: passed"
