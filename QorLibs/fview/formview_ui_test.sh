#!/usr/bin/env bash
# Drives formview_prog's form view as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh): a table's cells
# typed into and walked by Tab and Down; a click puts the
# caret into a field and typing changes it, Tab stores it and selects the
# next field's whole text, "abc" in the number field is refused with the
# alert and the entry stays, a good number is stored, Tab into a field
# below the window scrolls it 5 pixels inside the bottom, the wheel scrolls
# back a step, the menu off the objects answers Record > Next Record,
# Return stores, and a printed page lies on the paper with the
# form's offsets while the screen layout comes back; report lines print
# as one job each with the form back on its record, and a cancelled print
# dialog stops the range. Keeps a screenshot of
# the view with the caret in the scrolled-in field.
# Usage: formview_ui_test.sh FORMVIEW_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/formview_prog.log"
rm -f "$log"
mkdir -p "$out"

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Form View Test" 30) || fail "no window"
read -r ox oy il it ir ib _ < <(grep '^ready' "$log" | tr -c '0-9\n-' ' ')
read -r vl vt vr vb < <(grep '^ready' "$log" | sed 's/.*visible=//' | tr -c '0-9\n-' ' ')
[ -n "${vb:-}" ] || fail "no geometry in the log"
last_state() { grep '^state ' "$log" | tail -n 1; }
state_is() { varnel_wait_for "${2:-15}" bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$1'"; }

ui_focus "$win"
# A click left of the centred text: the caret at its start, typing goes in.
xdotool mousemove $((ox + il + 20)) $((oy + it + 10)) click 1
state_is 'mode=2 pos=1 ' || fail "the click opened no editor: $(last_state)"
xdotool type --delay 30 "X"
state_is 'text="XDoors"' || fail "the typing did not arrive: $(last_state)"

# Tab stores the field and selects the whole of the next one.
xdotool key Tab
ui_wait_log "$log" '^stored 1=XDoors$' 15 || fail "Tab did not store the field"
state_is 'mode=2 pos=2 .*text="120"' || fail "Tab did not move on: $(last_state)"
xdotool type --delay 30 "abc"
state_is 'mode=2 pos=2 .*text="abc"' || fail "the typing did not replace the selection: $(last_state)"

# A refused number: the alert, and the entry stays where it was.
xdotool key Tab
ui_wait_log "$log" '^alert Invalid Number' 15 || fail "no alert for the refused number"
ui_wait_log "$log" '^alert open' 15 || fail "the alert's box did not come up"
xdotool key Return
ui_wait_log "$log" '^alert answered 1' 15 || fail "the alert was not answered"
state_is 'mode=2 pos=2 .*text="abc"' 5 || fail "the refused entry did not stay: $(last_state)"
grep -q '^stored 2=' "$log" && fail "the refused value was stored"

# A good number goes in; Tab then reaches the field below the window, which
# is scrolled in to end 5 pixels inside the content's bottom.
xdotool key BackSpace BackSpace BackSpace
xdotool type --delay 30 "95"
state_is 'text="95"' || fail "the number was not typed: $(last_state)"
xdotool key Tab
ui_wait_log "$log" '^stored 2=95$' 15 || fail "the good number was not stored"
state_is 'mode=2 pos=3 ' || fail "Tab did not reach the third field: $(last_state)"
read -r _ _ _ _ _ y al at ar ab < <(last_state | sed 's/ sel=.*//' | tr -c '0-9\n-' ' ')
[ "$y" -lt 0 ] || fail "the view did not scroll: $(last_state)"
content_bottom=$((vb + 1))
[ "$ab" -eq $((content_bottom - 5)) ] || fail "the field ends at $ab, not 5 inside $content_bottom: $(last_state)"
xdotool type --delay 30 "Roof"
state_is 'mode=2 pos=3 .*text="Roof"' || fail "typing in the scrolled field failed: $(last_state)"
ui_shot "$win" "$out/formview_caret.png" || fail "no screenshot"

# One wheel notch toward the top scrolls back 20 pixels.
xdotool mousemove $((ox + 200)) $((oy + 150)) click 4
state_is "mode=2 pos=3 cell=0,0 x=0 y=$((y + 20)) " || fail "the wheel did not scroll one step: $(last_state)"

# A right click off the objects: the view's menu; Record > Next Record
# reaches the view as item 3 of sub-menu 1.
xdotool mousemove $((ox + 280)) $((oy + 100)) click 3
varnel_wait_for 15 bash -c "[ \$(grep -c '^menu popup' '$log') -ge 1 ]" || fail "no context menu"
xdotool key Down Right
varnel_wait_for 15 bash -c "[ \$(grep -c '^menu popup' '$log') -ge 2 ]" || fail "no Record sub-menu"
xdotool key Down Return
ui_wait_log "$log" '^context item=3 sub=1$' 15 || fail "Next Record did not reach the view"

# Return stores the field before the editor sees the key.
xdotool key Return
ui_wait_log "$log" '^stored 3=Roof$' 15 || fail "Return did not store the field"

# Tab from the last field enters the table's first cell with its text
# selected; Tab stores it and moves to the next cell, Down to the row
# below; a click in a cell places the caret there.
xdotool key Tab
state_is 'mode=3 pos=4 cell=1,1 .*sel=0,5 text="Frame"' || fail "Tab did not enter the table: $(last_state)"
read -r cl ct cr cb < <(last_state | sed 's/.* at=//; s/ sel=.*//' | tr -c '0-9\n-' ' ')
xdotool type --delay 30 "Frames"
state_is 'text="Frames"' || fail "the typing did not reach the cell: $(last_state)"
xdotool key Tab
ui_wait_log "$log" '^stored 4=Frames$' 15 || fail "Tab did not store the cell"
state_is 'mode=3 pos=4 cell=1,2 .*text="3"' || fail "Tab did not move to the next cell: $(last_state)"
xdotool key Down
state_is 'mode=3 pos=4 cell=2,2 .*text="5"' || fail "Down did not move to the row below: $(last_state)"
read -r dl dt dr db < <(last_state | sed 's/.* at=//; s/ sel=.*//' | tr -c '0-9\n-' ' ')
xdotool mousemove $((ox + cr - 3)) $((oy + (ct + cb) / 2)) click 1
state_is 'mode=3 pos=4 cell=1,1 ' || fail "the click did not enter the cell: $(last_state)"
last_state | has 'sel=\([0-9]*\),\1 ' || fail "the click selected text: $(last_state)"
# A click in another row and column enters that cell, not the first one.
xdotool mousemove $((ox + (dl + dr) / 2)) $((oy + (dt + db) / 2)) click 1
state_is 'mode=3 pos=4 cell=2,2 .*text="5"' || fail "the click did not enter the cell under it: $(last_state)"

# The printed page: one, with the form at the paper's corner moved by its
# offsets (30, 40), and the screen layout as before.
xdotool key F5
ui_wait_log "$log" '^printed ' 20 || fail "nothing printed"
read -r n fl ft _ _ pl pt _ _ restored < <(grep '^printed ' "$log" | tr -c '0-9\n-' ' ')
[ "$n" = 1 ] || fail "$n pages printed"
[ "$fl" -eq $((pl + 30)) ] && [ "$ft" -eq $((pt + 40)) ] || fail "the page lacks the offsets: $(grep '^printed' "$log")"
[ "$restored" = 1 ] || fail "the screen layout did not come back"

# Lines 1 to 3 without the print dialog: three one-page jobs, each with its
# record's values, and the form back on record 2; with the dialog cancelled
# for the first record the range stops at once.
xdotool key F6
ui_wait_log "$log" '^range printed=' 30 || fail "the range did not print"
[ "$(grep -c '^job rec=' "$log")" = 3 ] || fail "not three jobs"
grep -q '^job rec=1 item=Gates pages=1 dialog=0$' "$log" || fail "record 1 printed wrong"
grep -q '^job rec=2 item=XDoors pages=1 dialog=0$' "$log" || fail "record 2 printed wrong"
grep -q '^job rec=3 item=Beams pages=1 dialog=0$' "$log" || fail "record 3 printed wrong"
grep -q '^range printed=3 shown=2$' "$log" || fail "the form is not back on its record"
xdotool key F7
ui_wait_log "$log" '^range printed=0 shown=2$' 30 || fail "the cancelled range went on"
[ "$(grep -c '^job dialog cancelled' "$log")" = 1 ] || fail "the dialog was asked more than once"
[ "$(grep -c '^job rec=' "$log")" = 3 ] || fail "a record printed after the cancel"

# Print Form: the current record's line and the count in its texts; every
# record chosen and printed, one job each, the form back on its record;
# Cancel prints nothing.
xdotool key F8
ui_wait_log "$log" '^printform open' 20 || fail "Print Form did not open"
grep -q '^printform open .*radio1="Print Current Record # 2" radio2="Print All Records, Total: 3"$' "$log" ||
  fail "the radio texts: $(grep '^printform open' "$log")"
dlg=$(ui_window "Print Form" 20) || fail "no Print Form window"
ui_shot "$dlg" "$out/formview_printform.png" || fail "no screenshot of Print Form"
read -r al at ar ab pl pt pr pb _ < <(grep '^printform open' "$log" | sed 's/ radio1=.*//' | tr -c '0-9\n-' ' ')
jobs=$(grep -c '^job rec=' "$log")
xdotool mousemove $(((al + ar) / 2)) $(((at + ab) / 2)) click 1
ui_wait_log "$log" '^printform radio 2$' 15 || fail "the second radio button did not turn on"
xdotool mousemove $(((pl + pr) / 2)) $(((pt + pb) / 2)) click 1
ui_wait_log "$log" '^printform done shown=2$' 30 || fail "Print Form did not print and close"
[ "$(grep -c '^job rec=' "$log")" = $((jobs + 3)) ] || fail "not three more jobs: $(grep -c '^job rec=' "$log")"

# Cancel prints nothing.
xdotool key F8
varnel_wait_for 20 bash -c "[ \$(grep -c '^printform open' '$log') -ge 2 ]" || fail "Print Form did not open again"
read -r _ _ _ _ _ _ _ _ kl kt kr kb < <(grep '^printform open' "$log" | tail -n 1 | sed 's/ radio1=.*//' | tr -c '0-9\n-' ' ')
xdotool mousemove $(((kl + kr) / 2)) $(((kt + kb) / 2)) click 1
varnel_wait_for 20 bash -c "[ \$(grep -c '^printform done shown=2' '$log') -ge 2 ]" || fail "Cancel did not close Print Form"
[ "$(grep -c '^job rec=' "$log")" = $((jobs + 3)) ] || fail "Cancel printed"

xdotool key F9
ui_wait_log "$log" '^bye' 20 || fail "the window did not close"
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT
echo "formview_ui: passed"
