#!/usr/bin/env bash
# Drives pnl_prog's two-page dialog as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh). First run: a name
# is typed, Tab and Shift+Tab move between the fields, an out-of-range
# quantity is refused by the page buttons and by Return, the spin arrows
# step the corrected quantity, a check box and the second page's radio
# buttons track, the pop-up matrix returns the cell clicked, keeps it on
# Escape and returns the cell a drag from its box ends on, Return accepts.
# Second run: the balloon-help button turns the help bubbles on, Escape
# cancels and turns them back off. Third run: the bubbles on again, Alt+F4
# closes the window and turns them off too. Last: the resource library's
# one-time tip, its check box and Return. Values are read
# back from the panel objects through the program's log; screenshots of both
# pages and of the tip go to the output folder.
# Usage: pnl_ui_test.sh PNL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/pnl_prog.log"
trace="$log.trace"   # the framework's own traces
rm -f "$log" "$trace"
mkdir -p "$out"

# The centre of item T N of utility U, from the log.
centre() {
  local r
  r=$(sed -n "s/^item $1 $2 $3 //p" "$log" | tail -n 1)
  [ -n "$r" ] || fail "no item $1 $2 $3 in the log"
  IFS=, read -r l t rr b <<<"$r"
  echo "$(((l + rr) / 2)) $(((t + b) / 2))"
}
rect() { sed -n "s/^item $1 $2 $3 //p" "$log" | tail -n 1 | tr , ' '; }
lines() { grep -c -- "$1" "$log"; }
# Waits for the COUNT-th line matching PATTERN.
wait_nth() {
  local pattern=$1 n=$2
  varnel_wait_for 15 bash -c "[ \$(grep -c -- '$pattern' '$log') -ge $n ]" || fail "no line $n matching '$pattern'"
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
key() { xdotool key --clearmodifiers "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

ui_frames_by_wine

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready 1$' 60 || fail "the dialog did not open"
grep -q '^page 1$' "$log" || fail "the first page was not chosen"
grep -q '^focus 9701 1$' "$log" || fail "the first field did not take the focus"
win=$(ui_window "Panel Test" 20) || fail "no dialog window"
ui_focus "$win" || fail "the dialog did not take the focus"

# Typing goes into the focused name field; Tab and Shift+Tab move the focus.
type_text "Beam B12"
ui_wait_log "$log" '^changed 9701 1 Beam B12$' 15 || fail "typing did not reach the name"
key Tab
ui_wait_log "$log" '^focus 9701 2$' 15 || fail "Tab did not move to the quantity"
key shift+Tab
wait_nth '^focus 9701 1$' 2
key Tab
wait_nth '^focus 9701 2$' 2
type_text "250"
ui_wait_log "$log" '^changed 9701 2 250$' 15 || fail "typing did not reach the quantity"

# An invalid page: the page button and Return are refused, the page stays.
read -r cx cy < <(centre 9700 7 4)
click_at "$cx" "$cy"
ui_wait_log "$log" '^vdate 9701 2 250 ok=0$' 15 || fail "the page button did not validate the page"
key Return
wait_nth '^vdate 9701 2 250 ok=0$' 2
ui_wait_log "$log" '^apply ok=0 ' 15 || fail "Return did not try to apply"
[ "$(lines '^page ')" = 1 ] || fail "the page changed although it did not validate"
grep -q '^result' "$log" && fail "the dialog closed although its page did not validate"

# Corrected and stepped: three deletions, 42, the up arrow twice, the down arrow once.
key BackSpace BackSpace BackSpace
type_text "42"
ui_wait_log "$log" '^changed 9701 2 42$' 15 || fail "the quantity was not corrected"
read -r l t r b < <(rect 9701 5 2)
click_at $((r + 6)) $((t + 4))
ui_wait_log "$log" '^changed 9701 2 43$' 15 || fail "the up arrow did not step"
click_at $((r + 6)) $((t + 4))
ui_wait_log "$log" '^changed 9701 2 44$' 15 || fail "the up arrow did not step twice"
click_at $((r + 6)) $((t + 15))
wait_nth '^changed 9701 2 43$' 2

# A three-state check box: an off box goes to mixed at a click.
read -r cx cy < <(centre 9701 9 1)
click_at $((cx - 80)) "$cy"
ui_wait_log "$log" '^edit 9701 9 1$' 15 || fail "the check box did not notify"
ui_shot root "$out/pnl_dialog_general.tmp.png"
read -r wl wt wr wb < <(sed -n 's/^dlg window=//p' "$log" | tail -n 1 | tr , ' ')
import -window root -crop "$((wr - wl + 20))x$((wb - wt + 20))+$((wl - 10))+$((wt - 10))" +repage \
  "png:$out/pnl_dialog_general.png" || fail "no screenshot of the first page"
rm -f "$out/pnl_dialog_general.tmp.png"

# The second page: its button, then the radio buttons.
read -r cx cy < <(centre 9700 7 4)
click_at "$cx" "$cy"
ui_wait_log "$log" '^page 2$' 15 || fail "the second page did not show"
read -r cx cy < <(centre 9702 10 2)
click_at $((cx - 80)) "$cy"
ui_wait_log "$log" '^edit 9702 10 2$' 15 || fail "the second radio button did not notify"
# A radio button that is on takes no click; the third one does.
click_at $((cx - 80)) "$cy"
read -r cx cy < <(centre 9702 10 3)
click_at $((cx - 80)) "$cy"
ui_wait_log "$log" '^edit 9702 10 3$' 15 || fail "the third radio button did not notify"
[ "$(lines '^edit 9702 10 2$')" = 1 ] || fail "a radio button that was on took a click"

# The note takes several lines: Return is its own there; five lines in a
# field that shows three bring its scroll bar into play, and its up arrow
# moves the first line shown back by one.
read -r cx cy < <(centre 9702 5 1)
click_at "$cx" "$cy"
ui_wait_log "$log" '^focus 9702 1$' 15 || fail "the note did not take the focus"
type_text "one"; key Return; type_text "two"; key Return; type_text "three"; key Return; type_text "four"
key Return; type_text "five"
ui_wait_log "$log" '^changed 9702 1 one/two/three/four/five$' 15 || fail "Return did not stay in the note"
grep -q '^result' "$log" && fail "Return in the note ended the dialog"
# Lines 3 to 5 show; the up arrow is held until the text moves.
read -r nl nt nr nb < <(rect 9702 5 1)
note_sum() { import -window root -crop "$((nr - nl - 20))x$((nb - nt - 4))+$((nl + 2))+$((nt + 2))" +repage rgb:- 2>/dev/null | md5sum; }
before=$(note_sum)
xdotool mousemove --sync $((nr - 9)) $((nt + 9)) mousedown 1
varnel_wait_for 10 bash -c "[ \"\$(import -window root -crop '$((nr - nl - 20))x$((nb - nt - 4))+$((nl + 2))+$((nt + 2))' +repage rgb:- 2>/dev/null | md5sum)\" != '$before' ]"
moved=$?
xdotool mouseup 1
[ $moved = 0 ] || fail "the note's text did not move under its held up arrow"
ui_wait_log "$log" '^edit 9702 14 1 first=' 15 || fail "the note's scroll bar did not take the click"
first=$(sed -n 's/^edit 9702 14 1 first=//p' "$log" | tail -n 1)
case "$first" in 1 | 2) ;; *) fail "the first line shown after the up arrow: $first (it was 3)" ;; esac
# A selection dragged from the note's top line to below the note scrolls
# it while the button is held: a later line becomes the first shown.
xdotool mousemove --sync $((nl + 20)) $((nt + 9)) mousedown 1
xdotool mousemove --sync $((nl + 22)) $((nt + 12)) mousemove --sync $((nl + 24)) $((nb + 12))
ui_wait_log "$log" "^drag 9702 1 first=" 15
scrolled=$?
import -window root -crop "$((nr - nl + 40))x$((nb - nt + 50))+$((nl - 20))+$((nt - 20))" +repage \
  "png:$out/pnl_note_drag.png" 2>/dev/null
xdotool mouseup 1
[ $scrolled = 0 ] || fail "a selection dragged below the note did not scroll it"
# Away and back, the note's focus left: Return is the dialog's again.
read -r cx cy < <(centre 9700 7 3)
click_at "$cx" "$cy"
wait_nth '^page 1$' 2
read -r cx cy < <(centre 9700 7 4)
click_at "$cx" "$cy"
wait_nth '^page 2$' 2

# The pop-up matrix (2 columns of 4 cells of 60 x 18, cell 1 chosen): it
# opens with the chosen cell over its box; a click on cell 6 (column 2,
# row 2) chooses it.
read -r l t r b < <(rect 9702 12 1)
open_matrix() {   # clicks the box and waits until the 8 cells were drawn
  local n
  n=$(lines '^celltext 9702 1 ')
  click_at $((l + 20)) $((t + 8))
  wait_nth '^celltext 9702 1 ' $((n + 8))
}
open_matrix
click_at $((l + 1 + 60 + 30)) $((t + 1 + 18 + 9))
ui_wait_log "$log" '^edit 9702 12 1$' 15 || fail "the matrix did not notify"
# Opened again, cell 6 lies over the box; Escape closes it without a choice.
open_matrix
import -window root -crop "$((wr - wl + 40))x$((wb - wt + 60))+$((wl - 10))+$((wt - 10))" +repage \
  "png:$out/pnl_dialog_choices_matrix.png" || fail "no screenshot of the second page"
key Escape
# Pressed on the box and dragged: the release over cell 8 (column 2, row 4,
# with cell 6 over the box) chooses it.
# The highlight shows where the mouse is: the middle of an inverted cell
# (54 x 12 pixels from X,Y) is mostly dark.
dark() {
  local m
  m=$(import -window root -crop "54x12+$1+$2" +repage -colorspace gray -format '%[fx:mean]' info: 2>/dev/null)
  awk -v m="${m:-1}" 'BEGIN { exit !(m < 0.5) }'
}
n=$(lines '^celltext 9702 1 ')
xdotool mousemove --sync $((l + 20)) $((t + 8)) mousedown 1
wait_nth '^celltext 9702 1 ' $((n + 8))
varnel_wait_for 10 dark $((l + 2)) $((t + 2)) || fail "the chosen cell is not highlighted in the open matrix"
xdotool mousemove --sync $((l + 25)) $((t + 20))
xdotool mousemove --sync $((l + 31)) $((t + 46))
varnel_wait_for 10 dark $((l + 2)) $((t + 38)) || { xdotool mouseup 1; fail "the cell under the mouse is not highlighted"; }
xdotool mouseup 1
wait_nth '^edit 9702 12 1$' 2
# Return accepts: the values read back from the panels.
key Return
ui_wait_log "$log" '^result 1$' 15 || fail "Return did not accept the dialog"
grep -q '^apply ok=1 name=Beam B12 qty=43 bold=3 under=1 size=3 colour=8 note=one/two/three/four/five$' "$log" ||
  fail "the values read back: $(grep '^apply ok=1' "$log")"
[ "$(lines '^edit 9702 12 1$')" = 2 ] || fail "Escape in the matrix made a choice"
# The matrix's own answers: the clicked cell, -1 for Escape, the dragged-to cell.
[ "$(grep -E '^(Key Result|aRslt)' "$trace" | tr '\n' '|')" = "Key Result: 6|Key Result: -1|aRslt, CellNum = 1 8|" ] ||
  fail "the matrix answered: $(grep -E '^(Key Result|aRslt)' "$trace" | tr '\n' '|')"

# Second run: Escape cancels without applying.
ui_wait_log "$log" '^ready 2$' 30 || fail "the second dialog did not open"
win=$(ui_window "Panel Test" 20) || fail "no second dialog window"
ui_focus "$win" || fail "the second dialog did not take the focus"
type_text "x"
ui_wait_log "$log" '^changed 9701 1 x$' 15 || fail "typing did not reach the second dialog"
# The balloon-help button turns the help bubbles on; Cancel puts them back off.
read -r cx cy < <(centre 9700 7 2)
click_at "$cx" "$cy"
ui_wait_log "$log" '^balloon 1$' 15 || fail "the balloon-help button did not turn the bubbles on"
key Escape
ui_wait_log "$log" '^result 2$' 15 || fail "Escape did not cancel"
[ "$(lines '^apply ')" = 2 ] || fail "cancelling applied"
[ "$(sed -n '/^result 2$/{n;p;}' "$log")" = "bubbles 0" ] || fail "Cancel left the help bubbles on"
# Third run: the bubbles turned on again, the dialog closed by its window
# (Alt+F4) rather than a button: they go back off all the same.
ui_wait_log "$log" '^ready 3$' 30 || fail "the third dialog did not open"
win=$(ui_window "Panel Test" 20) || fail "no third dialog window"
ui_focus "$win" || fail "the third dialog did not take the focus"
read -r cx cy < <(centre 9700 7 2)
click_at "$cx" "$cy"
wait_nth '^balloon 1$' 2
# On a loaded display the chord can be lost whole: it is pressed again,
# only while the dialog is still there (a late one must not reach the next).
for _ in 1 2 3; do
  ui_focus "$win"
  key alt+F4
  ui_wait_log "$log" '^result 0$' 10 && break
  xdotool getwindowname "$win" >/dev/null 2>&1 || break
done
ui_wait_log "$log" '^result 0$' 5 || fail "Alt+F4 did not close the dialog"
[ "$(lines '^apply ')" = 2 ] || fail "closing the window applied"
[ "$(sed -n '/^result 0$/{n;p;}' "$log")" = "bubbles 0" ] || fail "closing the window left the help bubbles on"
# Last: the resource library's one-time tip (4080) from its
# definitions; its check box, then Return presses OK.
ui_wait_log "$log" '^ready tip$' 30 || fail "the tip did not open"
read -r cx cy < <(centre 4080 9 1)
click_at $((cx - 100)) "$cy"
ui_wait_log "$log" '^edit 4080 9 1 check=2$' 15 || fail "the tip's check box did not track"
read -r wl wt wr wb < <(sed -n 's/^dlg window=//p' "$log" | tail -n 1 | tr , ' ')
import -window root -crop "$((wr - wl + 20))x$((wb - wt + 20))+$((wl - 10))+$((wt - 10))" +repage \
  "png:$out/pnl_tip_dialog.png" || fail "no screenshot of the tip"
key Return
ui_wait_log "$log" '^edit 4080 6 1 check=2$' 15 || fail "Return did not press OK"
ui_wait_log "$log" '^result 1$' 15 || fail "OK did not end the tip"
ui_wait_log "$log" '^bye$' 15 || fail "the program did not end"
ui_wait_gone "$pid" 20 || fail "the program did not exit"
echo "pnl_ui: passed"
