#!/usr/bin/env bash
# Drives Organize Palettes in orgpal_prog as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh): the palette
# menu of the top dock opens it with the rows of the set; the "Visible" cell
# of palette B hides it and the tab "Style" dragged onto the drop row goes
# out into a palette of its own, and nothing reaches the screen until OK,
# which puts both in force. Opened again, B shown again and Cancel leave the
# palettes as they were.
# Usage: orgpal_ui_test.sh ORGPAL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/orgpal_prog.log"
mkdir -p "$out"
rm -f "$log" "$log.trace"

ui_frames_by_wine
ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"

state() { grep '^state ' "$log" | tail -n 1; }
want_state() {   # want_state PATTERN WHAT
  varnel_wait_for 10 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$1'" || fail "$2: have '$(state)'"
}
last() { grep "^$1" "$log" | tail -n 1 | sed "s/^$1//"; }
# row_pt LIST N: the screen point of row N in the logged "org LIST=" line
row_pt() { last "org $1=" | tr ';' '\n' | sed -n "${2}p" | tr ',' ' '; }

want_state 'recs=1:0:1:11,12;2:-1:1:13 shown=2 org=0' "not the default arrangement"

# The palette menu of the top dock beside its palette: Format, Style, Tools,
# a separator and "Organize...".
read -r dx dy < <(last 'topdock=' | tr ',' ' ')
open_dialog() {
  local try w0
  for try in 1 2 3 4 5; do
    w0=$(xdotool mousemove $((dx + 20)) $((dy + 70)) getmouselocation --shell | sed -n 's/^WINDOW=//p')
    xdotool mousemove "$dx" "$dy" click 3
    varnel_wait_for 10 bash -c "[ \"\$(xdotool mousemove $((dx + 20)) $((dy + 70)) getmouselocation --shell | sed -n 's/^WINDOW=//p')\" != '$w0' ]" &&
      { ui_settle root 5; xdotool click 1; } &&
      varnel_wait_for 10 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q 'org=1'" && return 0
    xdotool key Escape
    varnel_wait_for 10 bash -c "[ \"\$(xdotool mousemove $((dx + 20)) $((dy + 70)) getmouselocation --shell | sed -n 's/^WINDOW=//p')\" = '$w0' ]"
  done
  fail "Organize... did not open the dialog: $(state)"
}
open_dialog
dlg=$(ui_window 'Organize Palettes' 20) || fail "no Organize Palettes window"
ui_wait_log "$log" '^org rows=' 10 || fail "no rows logged"
[ "$(last 'org rows=')" = 'Control Palette|     Format Tab|     Style Tab|Control Palette|     Tools Tab|Drop Tab Here to Create New Palette shown=100100 changed=0' ] ||
  fail "not the rows of the set: $(last 'org rows=')"

# "Visible" of palette B (row 4) hides it, in the dialog only.
read -r x y < <(row_pt vis 4)
xdotool mousemove "$x" "$y" click 1
ui_wait_log "$log" '^org rows=.* shown=100000 changed=1' 10 || fail "the palette was not hidden: $(last 'org rows=')"
# "Style" (row 3) dragged onto the drop row (row 6).
read -r x1 y1 < <(row_pt cells 3)
read -r x2 y2 < <(row_pt cells 6)
ui_drag "$x1" "$y1" "$x1" $((y2 + 4))
ui_wait_log "$log" '^org rows=Control Palette|     Format Tab|Control Palette|     Tools Tab|Control Palette|     Style Tab shown=' 10 ||
  fail "the tab did not go out into a palette of its own: $(last 'org rows=')"
want_state 'recs=1:0:1:11,12;2:-1:1:13 shown=2 org=1' "the palettes changed before OK"
ui_shot "$dlg" "$out/orgpal_dialog.png" || fail "no screenshot"
# The help buttons show their icons whole, at the small size: help greyed
# (no yellow left of its bubble), and every blue pixel of the balloon's text.
pixels() { convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:; }
[ "$(pixels "$out/orgpal_dialog.png" '#FFFF00')" = 0 ] || fail "the help button is not greyed"
[ "$(pixels "$out/orgpal_dialog.png" '#000080')" = 27 ] || fail "the balloon help button's icon is not drawn whole"

# OK puts the copy in force: B hidden, Style a new palette docked at the top.
read -r x y < <(last 'org ok=' | sed 's/ cancel=.*//' | tr ',' ' ')
xdotool mousemove "$x" "$y" click 1
want_state 'recs=1:0:1:11;2:-1:0:13;3:0:1:12 shown=2 org=0' "OK did not apply"
frame=$(ui_window Varnel 30) || fail "no frame"
ui_shot "$frame" "$out/orgpal_frame_applied.png" || fail "no screenshot"

# Again: B shown in the dialog, then Cancel leaves the palettes alone.
read -r dx dy < <(last 'topdock=' | tr ',' ' ')
open_dialog
ui_wait_log "$log" '^org rows=Control Palette|     Format Tab|Control Palette|     Tools Tab|Control Palette|     Style Tab shown=100010 changed=0' 10 ||
  fail "the dialog does not show the set in force: $(last 'org rows=')"
read -r x y < <(row_pt vis 3)
xdotool mousemove "$x" "$y" click 1
ui_wait_log "$log" '^org rows=.* shown=101010 changed=1' 10 || fail "the palette was not shown: $(last 'org rows=')"
# The help button is greyed (there are no help topics): a click on it asks
# for none.
read -r x y < <(last 'org help=' | tr ',' ' ')
xdotool mousemove "$x" "$y" click 1
read -r x y < <(last 'org ok=' | sed 's/.* cancel=//' | tr ',' ' ')
xdotool mousemove "$x" "$y" click 1
want_state 'recs=1:0:1:11;2:-1:0:13;3:0:1:12 shown=2 org=0' "Cancel changed the palettes"
! grep -aq '^aHlpID' "$log.trace" || fail "the greyed help button asked for a topic"
ui_settle root 5   # the dialog gone and the palettes drawn again
want_state 'recs=1:0:1:11;2:-1:0:13;3:0:1:12 shown=2 org=0' "Cancel changed the palettes later"

eval "$(xdotool getwindowgeometry --shell "$frame")"   # the close box at the caption's right end
xdotool mousemove $((X + WIDTH - 15)) $((Y + 12)) click 1
ui_wait_gone $pid 30 || { kill $pid 2>/dev/null; fail "the program did not end"; }
trap - EXIT
ui_frames_restore
echo "orgpal_ui: passed"
