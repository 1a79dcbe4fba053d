#!/usr/bin/env bash
# Drives ctl_prog's controls as a user would, on the display and Wine prefix
# the calling shell started (scripts/wine-env.sh): the status bar shows its
# text and then a progress; a right click opens the page menu and a click on
# an entry answers its sub-menu and item; the scroll bar's down arrow held
# with the mouse steps at once, again after half a second and then faster
# until released; its thumb dragged past the end stops at the last line. Keeps screenshots of the window with its status bar and
# progress, and of the list scrolled by the held arrow.
# Usage: ctl_ui_test.sh CTL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/ctl_prog.log"
rm -f "$log"
mkdir -p "$out"

# No window manager runs on the test display: Wine draws the window frames
# itself, so the screenshots show the caption a user sees.
ui_frames_by_wine

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Ctl Test" 30) || fail "no window"
read -r ox oy al at ar ab < <(sed -n 's/^ready origin=\([0-9-]*\),\([0-9-]*\) arrow2=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)$/\1 \2 \3 \4 \5 \6/p' "$log")
[ -n "${ab:-}" ] || fail "no geometry in the log"
grep -qx 'status text=Ready' "$log" || fail "the status bar does not show its text"

# The status bar's progress: P starts 34 steps and goes to 20, 10 blocks,
# seen on the screen: dark blue where block 1 and block 10 stand, none
# where block 11 would.
frame=$(ui_window Varnel 30) || fail "no frame"
ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win"
xdotool key p
ui_wait_log "$log" '^progress blocks=10$' 20 || fail "no progress shown"
read -r pl pt pr pb < <(sed -n 's/^progress part=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)$/\1 \2 \3 \4/p' "$log")
[ -n "${pb:-}" ] || fail "no progress part in the log"
screen="$out/ctl_screen.png"
pixel() { convert "$screen" -format "%[hex:p{$1,$2}]" info: 2>/dev/null | cut -c1-6; }
row=$(( (pt + 1 + pb - 2) / 2 ))
block_ok() {
  ui_shot root "$screen" >/dev/null 2>&1 &&
    [ "$(pixel $((pl + 6)) $row)" = 000080 ] && [ "$(pixel $((pl + 96)) $row)" = 000080 ] &&
    [ "$(pixel $((pl + 106)) $row)" != 000080 ]
}
export -f pixel block_ok
export screen pl row
varnel_wait_for 20 block_ok || fail "the blocks are not on the screen: $(pixel $((pl + 6)) $row) $(pixel $((pl + 96)) $row) $(pixel $((pl + 106)) $row)"
rm -f "$screen"
ui_shot "$frame" "$out/ctl_statusbar_progress.png" || fail "no screenshot"
xdotool key e
varnel_wait_for 20 bash -c "[ \$(grep -c '^status text=Ready' '$log') -ge 2 ]" || fail "the progress did not end"

# A right click in the list opens the page menu; a click on "Paste" answers
# item 3 of the top level, one on "Close" item 11.
choose() {   # choose ENTRY(3|11) BUTTON WANT: a right click opens the menu, BUTTON picks the entry
  local entry=$1 button=$2 want=$3 n c try
  for try in 1 2 3; do
    n=$(grep -c '^menu ' "$log")
    c=$(grep -c '^ctx ' "$log")
    xdotool windowraise "$win" 2>/dev/null
    xdotool mousemove $((ox + 120)) $((oy + 60)) click 3
    if varnel_wait_for 10 bash -c "[ \$(grep -c '^menu ' '$log') -gt $n ]"; then
      local rect
      rect=$(grep '^menu ' "$log" | tail -n 1 | sed -n "s/.* item$entry=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\).*/\1 \2 \3 \4/p")
      read -r l t r b <<<"$rect"
      xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2))
      xdotool mousemove $(((l + r) / 2 + 1)) $(((t + b) / 2)) click "$button"
      ui_wait_log "$log" "^$want\$" 10 && return 0
      # A menu still up is closed; a menu that answered otherwise is tried again.
      [ "$(grep -c '^ctx ' "$log")" -gt "$c" ] || xdotool key Escape
    fi
  done
  fail "expected '$want'"
}
choose 3 1 'ctx sub=0 item=3'
# The menu of a right click takes the right button too.
choose 11 3 'ctx sub=0 item=11'

# The down arrow held: one step at once, the second after about 500 ms,
# then every 167 ms or so, until the button comes up.
xdotool windowraise "$win" 2>/dev/null
xdotool mousemove $((ox + (al + ar) / 2)) $((oy + (at + ab) / 2)) mousedown 1
ui_wait_log "$log" '^step value=8 ' 20 || { xdotool mouseup 1; fail "the held arrow did not repeat"; }
xdotool mouseup 1
ui_wait_log "$log" '^click value=' 20 || fail "the click did not end"
steps=$(grep -c '^step ' "$log")
[ "$steps" -ge 7 ] || fail "only $steps steps"
ms() { grep '^step ' "$log" | sed -n "${1}s/.* ms=\([0-9]*\)$/\1/p"; }
m1=$(ms 1); m2=$(ms 2); m3=$(ms 3); m7=$(ms 7)
[ "$m1" -lt 300 ] || fail "the first step came after $m1 ms"
[ $((m2 - m1)) -ge 450 ] && [ $((m2 - m1)) -lt 900 ] || fail "second step after $((m2 - m1)) ms, want about 500"
[ $(((m7 - m3) / 4)) -ge 140 ] && [ $(((m7 - m3) / 4)) -lt 400 ] || fail "repeat every $(((m7 - m3) / 4)) ms, want about 167"
last=$(grep '^click value=' "$log" | tail -n 1 | sed 's/click value=\([0-9]*\).*/\1/')
[ "$last" -eq $((1 + steps)) ] || fail "value $last after $steps steps"
# The thumb dragged far past the end of the track stops there: the last line.
read -r tl tt tr tb < <(grep '^click value=' "$log" | tail -n 1 | sed 's/.* thumb=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)$/\1 \2 \3 \4/')
tx=$((ox + (tl + tr) / 2)) ty=$((oy + (tt + tb) / 2))
presses=$(grep -c '^press$' "$log")
xdotool mousemove $tx $ty mousedown 1
varnel_wait_for 20 bash -c "[ \$(grep -c '^press\$' '$log') -gt $presses ]" || { xdotool mouseup 1; fail "the press did not arrive"; }
# The list follows the thumb while it moves; past the end it stays at the last line.
xdotool mousemove $tx $((ty + 60))
ui_wait_log "$log" '^step value=\(9\|[1-9][0-9]\) ' 20 || { xdotool mouseup 1; fail "the list did not follow the thumb"; }
xdotool mousemove $tx $((ty + 400))
ui_wait_log "$log" '^step value=86 ' 20 || { xdotool mouseup 1; fail "the dragged thumb did not reach the end"; }
xdotool mouseup 1
ui_wait_log "$log" '^click value=86 ' 20 || fail "the drag did not end at the last line"
ui_shot "$win" "$out/ctl_scrollbar.png" || fail "no screenshot"

ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win"
xdotool key Escape
ui_wait_gone $pid 30 || fail "the program did not end"
grep -qx 'bye' "$log" || fail "no clean end"
trap - EXIT
ui_frames_restore
echo "ctl_ui: passed"
