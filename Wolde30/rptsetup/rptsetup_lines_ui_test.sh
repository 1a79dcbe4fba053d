#!/usr/bin/env bash
# Report Setup's lists of keys and criteria changed line by line, in
# rptsetup_prog as a user would, on the display and Wine prefix the calling
# shell started (scripts/wine-env.sh). A report of Name; on Sort, Due then
# Name are chosen; a Ctrl-click on Name's line puts an empty ascending key
# before it; Name, dragged by its cell with Shift held onto the first line,
# becomes the most significant key (a screenshot); the handle of the empty
# line past the keys drags nothing. OK drops the empty key: the report is
# sorted by Name, then Due. Setup again on that report: a Ctrl-click on
# Search's first line puts a criterion without field there. Name is chosen
# for it; a click on its Comparer makes the chooser offer the comparers,
# and ">" is chosen there; Down in the chooser takes "<=", Up twice "<",
# as clicks on them do; a click on the Value cell makes it offer File
# Date, File Time and the fields as values; Tab goes on to the ")" cell,
# where the chooser offers the fields again, as a click on ")" makes it (a
# screenshot); Shift+Tab goes back to the values. A click in the chooser
# (a refused File Date), then one back into the open Value cell: what is
# typed goes into the cell (a screenshot).
# Usage: rptsetup_lines_ui_test.sh RPTSETUP_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/rptsetup_lines.log"
doc="$out/rptsetup_lines.vrn"
mkdir -p "$out"
rm -f "$log" "$log.trace" "$doc"

ui_frames_by_wine
ui_start "$log" "$prog" make "Z:$log" "Z:$doc"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"

last() { grep "^$1" "$log" | tail -n 1 | sed "s/^$1//"; }
state() { grep '^state ' "$log" | tail -n 1; }
want_state() {   # want_state PATTERN WHAT
  varnel_wait_for 10 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$1'" || fail "$2: have '$(state)'"
}
centre() { last "$1 " | tr ',' ' ' | awk '{print int(($1 + $3) / 2), int(($2 + $4) / 2)}'; }
click_item() { read -r x y < <(centre "item $1"); xdotool mousemove --sync "$x" "$y" click 1; }
cell_at() { last "cell $1 $2 $3 " | tr ',' ' '; }   # cell_at LIST SECTOR LINE: its centre
click_cell() { read -r x y < <(cell_at "$@"); xdotool mousemove --sync "$x" "$y" click 1; }
ctrl_click_cell() {
  read -r x y < <(cell_at "$@")
  xdotool mousemove --sync "$x" "$y" keydown ctrl click 1 keyup ctrl
}
page() { click_item "300 7 $(($1 + 2))"; }   # the page buttons are punch buttons 3 to 6
ui_focus "$dlg" || fail "the dialog did not take the focus"

# ---- Layout: Name, the report's one column.
click_cell 316 1 2
click_item "315 6 1"
want_state 'cols=1, ' "Name was not added as a column"

# ---- Sort: Due, then Name.
page 4
want_state 'page=4' "Sort did not show"
click_cell 311 3 1
click_cell 312 1 3
want_state ' keys=3^; ' "Due was not chosen"
click_cell 311 3 2
click_cell 312 1 1
want_state ' keys=3^;1^; ' "Name was not added"
# A Ctrl-click on Name's line: an empty ascending key takes its place.
ctrl_click_cell 311 3 2
want_state ' keys=3^;0^;1^; ' "a Ctrl-click did not insert a key before Name"
# Name's cell, pressed with Shift held, dragged onto the first line.
read -r x1 y1 < <(cell_at 311 3 3)
read -r _ y0 < <(cell_at 311 3 1)
xdotool keydown shift
ui_press_move "$x1" "$y1" "$x1" "$y0"
xdotool mouseup 1 keyup shift
want_state ' keys=1^;3^;0^; ' "Name dragged with Shift did not become the first key"
ui_shot "$dlg" "$out/rptsetup_lines_sort.png" || fail "no screenshot"
# The handle of the empty line past the keys drags nothing.
read -r hx hy < <(cell_at 311 1 4)
ui_drag "$hx" "$hy" "$hx" "$y0"
want_state ' keys=1^;3^;0^; ' "the line past the keys was dragged"

# ---- OK: the empty key is dropped.
click_item "300 6 1"
ui_wait_log "$log" '^saved 0 1' 20 || fail "the document was not saved"
last 'report ' | has ' sort=1^;3^; ' || fail "the report's sort is not Name, Due: $(last 'report ')"

# ---- Setup again: a criterion inserted on Search.
ui_wait_log "$log" '^ready 2' 30 || fail "Setup did not open on the report"
dlg=$(ui_window 'Report Setup' 20) || fail "no second Report Setup window"
ui_focus "$dlg" || fail "the second dialog did not take the focus"
page 3
want_state 'page=3' "Search did not show"
want_state ' crit= cur=' "the report made has criteria"
ctrl_click_cell 308 2 1
want_state ' crit=[^ ]*; cur=' "a Ctrl-click did not insert a criterion"
ui_shot "$dlg" "$out/rptsetup_lines_search.png" || fail "no screenshot"

# ---- The keys move the chooser beside the criteria as clicks do.
click_cell 308 2 1
click_cell 307 1 1
want_state ' crit=|[^|]*Name|=|||; cur=1,2 chooser=1,' "Name was not chosen for the inserted criterion"
click_cell 308 3 1
want_state ' cur=1,3 chooser=2,6 ' "a click on the Comparer did not offer the comparers"
click_cell 307 1 4
want_state ' crit=|[^|]*Name|>|||; cur=1,3 chooser=2,6 ' "\"> (Greater Than)\" was not taken from the chooser"
# The comparers by the keys: Down, then Up twice.
xdotool key --clearmodifiers Down
want_state ' crit=|[^|]*Name|<=|||; cur=1,3 chooser=2,6 ' "Down in the chooser did not take \"<=\""
xdotool key --clearmodifiers Up Up
want_state ' crit=|[^|]*Name|<|||; cur=1,3 chooser=2,6 ' "Up twice in the chooser did not take \"<\""
click_cell 308 4 1
want_state ' cur=1,4 chooser=3,6 ' "a click on the Value cell did not offer the values"
xdotool key --clearmodifiers Tab
want_state ' cur=1,5 chooser=1,4 ' "Tab to the \")\" cell left the chooser on values"
ui_shot "$dlg" "$out/rptsetup_lines_chooser.png" || fail "no screenshot"
xdotool key --clearmodifiers shift+Tab
want_state ' cur=1,4 chooser=3,6 ' "Shift+Tab back to the Value cell did not offer the values"

# ---- A click back into the open Value cell after one in the chooser
# (File Date, which a Text field refuses) gives the keys to the cell:
# what is typed goes into it, and Tab takes it on to the ")" cell.
click_cell 307 1 1
ui_wait_log "$log" '^told 194 9' 10 || fail "File Date for Name was not refused"
want_state ' crit=|[^|]*Name|<|||; cur=1,4 ' "the refused choice changed the criterion"
click_cell 308 4 1
xdotool type --delay 40 'qq'
xdotool key --clearmodifiers Tab
want_state ' crit=|[^|]*Name|<|qq||; cur=1,5 ' "the keys typed after a click back into the Value cell did not go into it"
ui_shot "$dlg" "$out/rptsetup_lines_back.png" || fail "no screenshot"
echo "rptsetup_lines: passed"
