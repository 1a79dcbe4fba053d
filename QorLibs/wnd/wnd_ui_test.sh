#!/usr/bin/env bash
# Drives wnd_prog's windows as a user would, on the display and Wine prefix
# the calling shell started (scripts/wine-env.sh): the tip dialog built from
# the resource library's definitions opens modally and disables the window
# with the drawn title bar; a right click and the wheel reach its panel, and
# a click in the panel closes it and gives that window back its state; then
# that window's zoom box is clicked twice, its grow box and title bar
# dragged and its close box clicked. Screenshots of both windows go to the
# output folder.
# Usage: wnd_ui_test.sh WND_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/wnd_prog.log"
rm -f "$log"
mkdir -p "$out"

field() { sed -n "s/^$1 .*$2=\([-0-9,]*\).*/\1/p" "$log" | tail -n 1; }

# No window manager runs on the test display: Wine draws the window frames
# itself, so the screenshots show the frames a user sees.
ui_frames_by_wine

# A click at a screen point until the log shows PATTERN; a click another
# window took is given again.
click_until() {
  local x=$1 y=$2 pattern=$3 try
  for try in 1 2 3; do
    xdotool mousemove "$x" "$y" click 1
    varnel_wait_for 8 grep -q -- "$pattern" "$log" && return 0
  done
  fail "no '$pattern' after a click at $x,$y"
}

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^dlg util-screen=' 60 || fail "the program did not start"

# The dialog from its definitions: a dialog frame (kind 3) with the system
# menu flag, modal, one panel 4080 of 380 x 160, shown and active.
grep -q '^dlg kind=3 style=1 modal=1 utils=1 util=4080,0,0,380,160 shown=1 active=1$' "$log" ||
  fail "the dialog does not match its definition"
# The modal dialog disabled the other window and took its active state.
[ "$(grep '^k enabled=' "$log" | tail -n 1)" = "k enabled=0 active=0" ] || fail "the drawn-title window was not disabled"
read -r ul ut ur ub < <(field dlg util-screen | tr , ' ')
read -r kl kt kr kb < <(field ready k | tr , ' ')

varnel_wait_for 10 grep -q '^k enabled=0' "$log"
read -r wl wt wr wb < <(field dlg window | tr , ' ')
import -window root -crop "$((wr - wl + 20))x$((wb - wt + 20))+$((wl - 10))+$((wt - 10))" "png:$out/wnd_definition_dialog.png" ||
  fail "no screenshot of the dialog"

# A right click and the wheel over the panel reach it.
cx=$(((ul + ur) / 2)); cy=$(((ut + ub) / 2))
for try in 1 2 3; do
  xdotool mousemove "$cx" "$cy" click 3
  varnel_wait_for 8 grep -q "^util context=$((cx - ul)),$((cy - ut))$" "$log" && break
done
grep -q "^util context=$((cx - ul)),$((cy - ut))$" "$log" || fail "the right click did not reach the panel"
xdotool mousemove "$cx" "$cy" click 5
ui_wait_log "$log" '^util wheel dir=3$' 20 || fail "the wheel did not reach the panel"
xdotool click 4
ui_wait_log "$log" '^util wheel dir=1$' 20 || fail "the wheel up did not reach the panel"

# A click on the disabled window does nothing; a click in the panel closes the dialog.
xdotool mousemove $((kl + 100)) $((kt + 60)) click 1
click_until $(((ul + ur) / 2)) $(((ut + ub) / 2)) '^closed dlg$'
grep -q '^util click=' "$log" || fail "the panel did not take the click"
varnel_wait_for 10 bash -c "grep '^k enabled=' '$log' | tail -n 1 | grep -xq 'k enabled=1 active=1'" ||
  fail "closing the dialog did not give the window back its state: $(grep '^k enabled=' "$log" | tail -n 1)"

# The zoom box (3 to 12 pixels below the top, 3 to 12 from the right edge)
# toggles the size; the test window zooms to 400 x 300 and back.
click_until $((kr - 7)) $((kt + 7)) '^zoom n=1 '
grep -q "^zoom n=1 rect=$kl,$kt,$((kl + 400)),$((kt + 300))$" "$log" || fail "the first zoom: $(grep '^zoom' "$log" | tail -n 1)"
import -window root -crop "440x340+$((kl - 20))+$((kt - 30))" "png:$out/wnd_drawn_title_zoomed.png" || fail "no screenshot"
click_until $((kl + 400 - 7)) $((kt + 7)) '^zoom n=2 '
grep -q "^zoom n=2 rect=$kl,$kt,$kr,$kb$" "$log" || fail "the second zoom: $(grep '^zoom' "$log" | tail -n 1)"

# The grow box (the 9 x 9 pixels at the bottom-right corner) dragged by 60 x 40.
# On a loaded machine the press can reach the window before it has settled
# after the zoom and be taken as a click elsewhere; while the size is still
# the one before the drag, the drag is made again.
grown="^size rect=$kl,$kt,$((kr + 60)),$((kb + 40))$"
for try in 1 2 3; do
  xdotool mousemove $((kr - 3)) $((kb - 3)) mousedown 1
  xdotool mousemove --sync $((kr + 20)) $((kb + 15)) mousemove --sync $((kr + 57)) $((kb + 37))
  xdotool mouseup 1
  ui_wait_log "$log" "$grown" 8 && break
  [ "$(grep '^size' "$log" | tail -n 1)" = "size rect=$kl,$kt,$kr,$kb" ] || break
done
grep -q "$grown" "$log" || fail "the grow box: $(grep '^size' "$log" | tail -n 1)"

# The drawn title bar drags the window.
kr=$((kr + 60)); kb=$((kb + 40))
xdotool mousemove $((kl + 100)) $((kt + 8)) mousedown 1
xdotool mousemove --sync $((kl + 120)) $((kt + 18)) mousemove --sync $((kl + 150)) $((kt + 38))
xdotool mouseup 1
ui_wait_log "$log" "^moved rect=$((kl + 50)),$((kt + 30)),$((kr + 50)),$((kb + 30))$" 20 ||
  fail "the title bar drag: $(grep '^moved' "$log" | tail -n 1)"
kl=$((kl + 50)); kt=$((kt + 30))

# The close box closes the window, and with both windows closed the program ends.
click_until $((kl + 7)) $((kt + 7)) '^closed k$'
ui_wait_gone $pid 30 || fail "the program did not end"
grep -qx 'bye' "$log" || fail "no clean end"
trap - EXIT
ui_frames_restore
echo "wnd_ui: passed"
