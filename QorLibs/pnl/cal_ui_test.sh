#!/usr/bin/env bash
# Drives cal_prog's pop-up calendar as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh): it opens on the
# field's 2/29/2000 with 1999 to 2006 listed; a click on "Jun" shows June
# 29; a click on 2003 in the year list shows June 2003; a click on day 15 writes the date
# into the field and closes the calendar. Keeps a screenshot of it open.
# Usage: cal_ui_test.sh CAL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/cal_prog.log"
rm -f "$log"
mkdir -p "$out"

want() { ui_wait_log "$log" "^shown $1 " 20 || fail "want $1, last '$(grep '^shown' "$log" | tail -n 1)'"; }

wine "$prog" "Z:$log" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
read -r ox oy gl gt gr gb ml mt mr mb yl yt yr yb < <(grep '^ready' "$log" | tr -c '0-9\n-' ' ')
[ -n "${mb:-}" ] || fail "no geometry in the log"
ui_wait_log "$log" '^shown 2/29/2000 first=1999 ' 20 || fail "not opened on 2/29/2000 with 1999 listed first"

# Clicks on the strip between the grid and the date activate the window.
xdotool mousemove $((ox + 100)) $((oy + 140)) click 1
sleep 0.3
ui_shot root "$out/cal_screen.png" >/dev/null 2>&1
convert "$out/cal_screen.png" -crop 230x200+$((ox - 10))+$((oy - 10)) +repage "$out/cal_open.png" || fail "no screenshot"
rm -f "$out/cal_screen.png"

# "Jun" is the sixth of the twelve month rows.
mrow=$(( (mb - 1 - (mt + 4)) ))
xdotool mousemove $((ox + (ml + mr) / 2)) $((oy + mt + 4 + mrow * 11 / 24)) click 1
want 6/29/2000
# 2003 is the fifth of the eight year rows, between the 30-pixel arrow strips.
ylist=$((yb - 30 - 3 - (yt + 30)))
xdotool mousemove $((ox + (yl + yr) / 2)) $((oy + yt + 30 + ylist * 9 / 16)) click 1
want 6/29/2003
read -r cl ct cr cb < <(grep '^shown 6/29/2003' "$log" | tail -n 1 | sed 's/.*cell15=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)$/\1 \2 \3 \4/')
xdotool mousemove $((ox + (cl + cr) / 2)) $((oy + (ct + cb) / 2)) click 1
ui_wait_log "$log" '^accepted 6/15/\(2003\|03\)$' 20 || fail "the day was not written into the field"
ui_wait_gone $pid 30 || fail "the calendar did not close"
grep -qx 'bye' "$log" || fail "no clean end"
trap - EXIT
echo "cal_ui: passed"
