#!/usr/bin/env bash
# Drives the Calculation Setup dialog as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh). The dialog
# edits A = [Cost] * 2 of a small database where B = [A] + 1. The first
# function is pasted with its argument selected, a field replaces the
# argument, "+" is pressed; a bad field name is typed and Check Calculation
# names the error and selects the name, which is then corrected; a
# double-click on B (which uses A) only explains the circular reference;
# OK stores the formula. Results are read back from the program's log; a screenshot of
# the dialog goes to the output folder.
# Usage: calced_ui_test.sh CALCED_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/calced_prog.log"
mkdir -p "$out"

centre_of() {   # centre_of PREFIX: the centre of the rectangle on the log line "PREFIX L,T,R,B ..."
  local r
  r=$(grep -m 1 -- "^$1 " "$log" | cut -d' ' -f$(( $(wc -w <<<"$1") + 1 )))
  [ -n "$r" ] || fail "no '$1' in the log"
  IFS=, read -r l t rr b <<<"$r"
  echo "$(((l + rr) / 2)) $(((t + b) / 2))"
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
dclick_at() { xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 80 1; }
key() { xdotool key --clearmodifiers "$@"; }
count() { grep -c -- "$1" "$log"; }

ui_frames_by_wine

rm -f "$log"
ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT

ui_wait_log "$log" '^ready$' 60 || fail "the dialog did not open"
win=$(ui_window "Calculation Setup" 20) || fail "no Calculation Setup window"
ui_focus "$win" || fail "the dialog did not take the focus"
# The field being edited (A) and the one that uses it (B) are in italics.
for want in '1 style=0 Cost' '2 style=0 Qty' '3 style=2 A' '4 style=2 B'; do
  grep -q "^fld ${want%% *} [0-9,]* ${want#* }\$" "$log" || fail "the fields list has no line '$want'"
done
grep -q '^fn 1 .* style=0 Abs(Number)$' "$log" || fail "the functions list does not start with Abs(Number)"

# The formula opens selected: a double-click on the first function replaces
# it, with the function's argument selected; a double-click on a field
# replaces the argument; "+" goes at the caret.
click_at $(centre_of "fn 1")
ui_wait_log "$log" '^desc Returns the absolute value of a number\.$' 20 || fail "a click did not explain Abs"
dclick_at $(centre_of "fn 1")
ui_wait_log "$log" '^paste Abs(Number) sel=4,6 formula=Abs(Number) at=4,10$' 20 ||
  fail "Abs(Number) was not pasted with its argument selected"
click_at $(centre_of "fld 1")
ui_wait_log "$log" '^desc \[Cost\] is of type:  Number$' 20 || fail "a click did not explain Cost"
dclick_at $(centre_of "fld 1")
ui_wait_log "$log" '^paste \[Cost\] sel=-1,0 formula=Abs(\[Cost\]) at=10,10$' 20 || fail "Cost did not replace the argument"
click_at $(centre_of "item 7 1")
ui_wait_log "$log" '^paste  + .* formula=Abs(\[Cost\] + ) at=13,13$' 20 || fail "the + button did not insert ' + '"

# An unknown name: Check Calculation names the error and selects the name
# inside its brackets; typing replaces it.
xdotool type --delay 40 '[Nope]'
click_at $(centre_of "item 6 3")
ui_wait_log "$log" '^box This field name can not be found\. formula=Abs(\[Cost\] + \[Nope\]) at=14,18$' 20 ||
  fail "Check Calculation did not name the unknown field and select it"
xdotool type --delay 40 'Qty'

# B uses A: a double-click explains the circular reference and pastes
# nothing (the formula OK stores below is unchanged by it).
click_at $(centre_of "fld 4")
ui_wait_log "$log" '^desc This field is not available because it uses the field' 20 ||
  fail "B did not show the circular-reference explanation"
dclick_at $(centre_of "fld 4")
varnel_wait_for 5 bash -c "[ \$(grep -c '^desc This field is not available' '$log') -ge 2 ]" ||
  fail "the double-click on B was not seen"
ui_wait_log "$log" '^desc This field is not available because it uses the field' 20 ||
  fail "B did not show the circular-reference explanation"
[ "$(count '^paste \[B')" -eq 0 ] || fail "a field that uses A was pasted"

# The dialog as the user sees it.
IFS=, read -r wl wt wr wb <<<"$(sed -n 's/^dlg //p' "$log" | tail -n 1)"
ui_shot root "$out/calced_dialog.tmp.png"
import -window root -crop "$((wr - wl + 20))x$((wb - wt + 20))+$((wl - 10))+$((wt - 10))" +repage \
  "png:$out/calced_dialog.png" || fail "no screenshot of the dialog"
rm -f "$out/calced_dialog.tmp.png"

click_at $(centre_of "item 6 1")
ui_wait_log "$log" '^closed ' 20 || fail "OK did not close the dialog"
grep -q '^closed result=1 formula=Abs(\[Cost\] + \[Qty\]) type=2$' "$log" || fail "OK did not store the formula"
ui_wait_gone $pid 20 || fail "the program did not end"
echo "calced_ui: ok"
