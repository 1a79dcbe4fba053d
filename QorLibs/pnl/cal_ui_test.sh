#!/usr/bin/env bash
# Drives cal_prog's pop-up calendar as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh): it opens on the
# field's 2/29/2000 with 1999 to 2006 listed; held on the top year arrow,
# the list scrolls back a year at once and one more every half second (a
# screenshot), and clicks on the bottom arrow bring 1999 back; a click on
# "Jun" shows June 29; a click on 2003 in the year list shows June 2003; a
# click on day 15 writes the date
# into the field and closes the calendar. Keeps a screenshot of it open.
# Then the calendar as a date field's list: Shift+Down opens it under the
# field and Escape closes it unchanged; a long press opens it and a click on
# a day puts that date in place of the field's whole text; with it open, a
# click in another window closes it; pressed in the field and dragged onto
# a day, it writes the day it is let go on. The field's drop-down arrow
# opens the calendar and closes it again; while it shows Return accepts the
# date it shows, and while it is closed Escape and Return press the dialog's
# Cancel and OK. Keeps screenshots of it under its field, opened by Shift+
# Down and by the arrow.
# Usage: cal_ui_test.sh CAL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/cal_prog.log"
rm -f "$log"
mkdir -p "$out"

want() { ui_wait_log "$log" "^shown $1 " 20 || fail "want $1, last '$(grep '^shown' "$log" | tail -n 1)'"; }

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
read -r ox oy gl gt gr gb ml mt mr mb yl yt yr yb < <(grep '^ready' "$log" | tr -c '0-9\n-' ' ')
[ -n "${mb:-}" ] || fail "no geometry in the log"
ui_wait_log "$log" '^shown 2/29/2000 first=1999 ' 20 || fail "not opened on 2/29/2000 with 1999 listed first"

# Clicks on the strip between the grid and the date activate the window.
xdotool mousemove $((ox + 100)) $((oy + 140)) click 1
ui_shot root "$out/cal_screen.png" >/dev/null 2>&1
convert "$out/cal_screen.png" -crop 230x200+$((ox - 10))+$((oy - 10)) +repage "$out/cal_open.png" || fail "no screenshot"
rm -f "$out/cal_screen.png"

# Held on the top arrow strip, the year list scrolls back at once and then
# one year every half second; clicks on the bottom strip bring 1999 back.
first() { grep '^shown ' "$log" | tail -n 1 | sed 's/.* first=\([0-9-]*\) .*/\1/'; }
xdotool mousemove $((ox + (yl + yr) / 2)) $((oy + yt + 15)) mousedown 1
sleep 1.8   # the user's hold, not a wait for the program
xdotool mouseup 1
varnel_wait_for 20 bash -c "[ \"\$(grep '^shown ' '$log' | tail -n 1 | sed 's/.* first=\([0-9-]*\) .*/\1/')\" -lt 1999 ]" ||
  fail "the top year arrow did not scroll"
[ "$(first)" -le 1996 ] || fail "held for 1.8 s, the years scrolled back only to $(first)"
ui_shot root "$out/cal_screen.png" >/dev/null 2>&1
convert "$out/cal_screen.png" -crop 230x200+$((ox - 10))+$((oy - 10)) +repage "$out/cal_years_held.png" ||
  fail "no screenshot of the scrolled years"
rm -f "$out/cal_screen.png"
while [ "$(first)" -lt 1999 ]; do
  n=$(first)
  xdotool mousemove $((ox + (yl + yr) / 2)) $((oy + yb - 15)) click 1
  varnel_wait_for 20 bash -c "[ \"\$(grep '^shown ' '$log' | tail -n 1 | sed 's/.* first=\([0-9-]*\) .*/\1/')\" -gt $n ]" ||
    fail "the bottom year arrow did not scroll from $n"
done
[ "$(first)" = 1999 ] || fail "the years did not come back to 1999: $(first)"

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

# ---- the calendar as a field's choice list ----
log="$out/cal_field.log"
rm -f "$log"
state() { grep '^text=' "$log" | tail -n 1; }
now() {   # now REGEX: waits until the newest state line matches
  varnel_wait_for 20 bash -c "grep '^text=' '$log' | tail -n 1 | grep -q -- '$1'" || fail "want '$1', last '$(state)'"
}
ui_start "$log" "$prog" "Z:$log" field
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the field program did not start"
read -r fl ft fr fb xl xt xr xb al at ar ab < <(grep '^ready' "$log" | tr -c '0-9\n-' ' ')
[ -n "${ab:-}" ] || fail "no field geometry in the log"
win=$(ui_window "Date" 30) || fail "no dialog"
now '^text=2/29/2000 showing=0$'
keys() { ui_focus "$win" >/dev/null 2>&1 || xdotool windowfocus "$win"; xdotool key --delay 80 "$@"; }

keys shift+Down
now '^text=2/29/2000 showing=1 '
read -r cl ct cr cb < <(state | sed 's/.* cal=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\) .*/\1 \2 \3 \4/')
# Under the field, at its left edge (give or take the window's border).
[ $((ct - fb)) -ge -1 ] && [ $((ct - fb)) -le 3 ] && [ $((cl - fl)) -ge -2 ] && [ $((cl - fl)) -le 2 ] ||
  fail "the calendar at $cl,$ct is not under the field $fl,$ft,$fr,$fb"
ui_shot root "$out/cal_screen.png" >/dev/null 2>&1
convert "$out/cal_screen.png" -crop $((cr - fl + 40))x$((cb - ft + 30))+$((fl - 20))+$((ft - 15)) +repage \
  "$out/cal_field.png" || fail "no screenshot"
rm -f "$out/cal_screen.png"
keys Escape
now '^text=2/29/2000 showing=0$'

# A long press opens it; the first show selects the whole text, which the
# date then replaces.
xdotool mousemove $(((fl + fr) / 2)) $(((ft + fb) / 2)) mousedown 1
ui_wait_log "$log" '^tracking' 20 || fail "a long press did not open the calendar"
xdotool mouseup 1
now '^text=2/29/2000 showing=1 '
read -r dl dt dr db < <(state | sed 's/.*cell15=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)$/\1 \2 \3 \4/')
xdotool mousemove $(((dl + dr) / 2)) $(((dt + db) / 2)) click 1
now '^text=2/15/\(2000\|00\) showing=0$'

# Press in the field, hold until it opens, drag onto day 22 (a row under
# day 15) and let go: that date replaces the text. A press within the
# double-click time of the last click is a double click, which never opens:
# it waits until that time (500 ms by default) has passed.
t0=$(date +%s%3N)
varnel_wait_for 10 bash -c "[ \$(date +%s%3N) -gt $((t0 + 600)) ]" || fail "no clock"
xdotool mousemove $(((fl + fr) / 2)) $(((ft + fb) / 2)) mousedown 1
varnel_wait_for 20 bash -c "[ \$(grep -c '^tracking' '$log') -ge 2 ]" || fail "a long press did not open the calendar again"
xdotool mousemove $(((dl + dr) / 2)) $(((dt + db) / 2 + db - dt)) mousemove $(((dl + dr) / 2 + 1)) $(((dt + db) / 2 + db - dt))
xdotool mouseup 1
now '^text=2/22/\(2000\|00\) showing=0$'

# Open again: a click in another window closes it, the field unchanged.
keys shift+Down
now '^text=2/22/\(2000\|00\) showing=1 '
xdotool mousemove $((xl + 18)) $((xt + 80)) click 1
now '^text=2/22/\(2000\|00\) showing=0$'

keys shift+Down
now '^text=2/22/\(2000\|00\) showing=1 '
keys Escape
now 'showing=0$'

# The field's drop-down arrow opens the calendar, and closes it again.
presses() { grep -c '^edit 6 ' "$log"; }   # the dialog's buttons
xdotool mousemove $(((al + ar) / 2)) $(((at + ab) / 2)) click 1
now '^text=2/22/\(2000\|00\) showing=1 '
ui_shot root "$out/cal_screen.png" >/dev/null 2>&1
read -r cl ct cr cb < <(state | sed 's/.* cal=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\) .*/\1 \2 \3 \4/')
convert "$out/cal_screen.png" -crop $((cr - fl + 60))x$((cb - ft + 30))+$((fl - 20))+$((ft - 15)) +repage \
  "$out/cal_field_arrow.png" || fail "no screenshot"
rm -f "$out/cal_screen.png"
xdotool mousemove $(((al + ar) / 2 + 1)) $(((at + ab) / 2)) click 1
now '^text=2/22/\(2000\|00\) showing=0$'
# Opened, Right and Return: the next day is written, the dialog stays.
keys shift+Down
now '^text=2/22/\(2000\|00\) showing=1 '
keys Right Return
now '^text=2/23/\(2000\|00\) showing=0$'
[ "$(presses)" = 0 ] || fail "a key the calendar took pressed a button: $(grep '^edit 6 ' "$log" | tr '\n' '|')"
# Closed, Escape is the dialog's Cancel and Return its OK, which ends it.
keys Escape
ui_wait_log "$log" '^edit 6 2$' 20 || fail "Escape in a date field did not press Cancel"
keys Return
ui_wait_log "$log" '^edit 6 1$' 20 || fail "Return in a date field did not press OK"
ui_wait_log "$log" '^bye$' 20 || fail "OK did not close the dialog"
ui_wait_gone $pid 20 || fail "the program did not exit"
trap - EXIT
echo "cal_ui: passed"
