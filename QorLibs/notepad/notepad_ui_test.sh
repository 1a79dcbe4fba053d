#!/usr/bin/env bash
# Drives notepad_prog's note pad as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh): a click puts the
# caret into the text, lines typed past the bottom scroll the pad with the
# caret's line in view and the scroll bar following, a selection dragged
# below the bottom scrolls the text, Ctrl+Home and the Down key keep the
# caret in view as typing does, and closing the window enters the changed
# text. Keeps a screenshot of the scrolled pad.
# Usage: notepad_ui_test.sh NOTEPAD_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/notepad_prog.log"
rm -f "$log"
mkdir -p "$out"

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Pad Test" 30) || fail "no window"
read -r ox oy pl pt pr pb vis < <(grep '^ready' "$log" | tr -c '0-9\n-' ' ')
[ -n "${vis:-}" ] || fail "no geometry in the log"

# A click on the text: the editor opens with its caret on line 1.
xdotool mousemove $((ox + pl + 40)) $((oy + pt + 12)) click 1
varnel_wait_for 10 grep -q '^pad .* caret=1 ' "$log" || xdotool mousemove $((ox + pl + 40)) $((oy + pt + 12)) click 1
ui_wait_log "$log" '^pad .* caret=1 ' 20 || fail "the click opened no editor"
xdotool key ctrl+End
lines=$((vis + 4))
for i in $(seq 1 $lines); do xdotool key Return; xdotool type --delay 20 "note $i"; done
ui_wait_log "$log" "^pad .* caret=$((lines + 1)) lines=$((lines + 1))\$" 30 || fail "the typing did not arrive"
read -r first max value caret _ < <(grep '^pad ' "$log" | tail -n 1 | tr -c '0-9\n' ' ')
[ "$first" -gt 1 ] || fail "the pad did not scroll: first=$first"
[ "$value" = "$first" ] || fail "the bar ($value) does not follow the pad ($first)"
[ "$max" -ge "$first" ] || fail "the range ($max) is below the first line ($first)"
[ "$caret" -ge "$first" ] && [ "$caret" -le $((first + vis - 1)) ] ||
  fail "the caret's line $caret is out of view (first $first, $vis lines)"
ui_shot "$win" "$out/notepad_scrolled.png" || fail "no screenshot"

# A selection dragged from the top line to above the text scrolls the pad
# back to the top; one dragged from line 1 to below the text scrolls it
# down, the selection reaching past the first page.
# The button is held outside the text a moment, as a user holds it to
# scroll (the pad logs only after the release).
ui_press_move $((ox + pl + 30)) $((oy + pt + 12)) $((ox + pl + 40)) $((oy + pt - 30)) 4
sleep 1.5   # the hold is part of the input
xdotool mouseup 1
varnel_wait_for 20 bash -c "grep '^pad ' '$log' | tail -n 1 | grep -q '^pad first=1 '" ||
  fail "the drag above the text did not scroll the pad up: $(grep '^pad ' "$log" | tail -n 1)"
ui_press_move $((ox + pl + 30)) $((oy + pt + 12)) $((ox + pl + 40)) $((oy + pb + 20)) 4
sleep 1.5   # the hold is part of the input
xdotool mouseup 1
varnel_wait_for 20 bash -c "grep '^pad ' '$log' | tail -n 1 | grep -q '^pad first=[2-9]'" ||
  fail "the drag did not scroll the pad: $(grep '^pad ' "$log" | tail -n 1)"
read -r first _ _ caret _ < <(grep '^pad ' "$log" | tail -n 1 | tr -c '0-9\n' ' ')
[ "$caret" -gt "$vis" ] || fail "the selection ends on line $caret, within the first page of $vis lines"

# Keys that only move the caret take the pad along too: Ctrl+Home back to
# the top, then Down past the last line shown.
xdotool key ctrl+Home
varnel_wait_for 20 bash -c "grep '^pad ' '$log' | tail -n 1 | grep -q '^pad first=1 .* caret=1 '" ||
  fail "Ctrl+Home left the caret out of view: $(grep '^pad ' "$log" | tail -n 1)"
for i in $(seq 1 "$vis"); do xdotool key Down; done
varnel_wait_for 20 bash -c "grep '^pad ' '$log' | tail -n 1 | grep -q ' caret=$((vis + 1)) '" ||
  fail "the Down keys did not arrive: $(grep '^pad ' "$log" | tail -n 1)"
read -r first _ value caret _ < <(grep '^pad ' "$log" | tail -n 1 | tr -c '0-9\n' ' ')
[ "$caret" -ge "$first" ] && [ "$caret" -le $((first + vis - 2)) ] ||
  fail "the Down keys left the caret's line $caret out of view (first $first, $vis lines)"
[ "$value" = "$first" ] || fail "the bar ($value) does not follow the pad ($first)"

xdotool key F9
ui_wait_log "$log" '^entered [0-9]' 20 || fail "the changed text was not entered"
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT
echo "notepad_ui: passed"
