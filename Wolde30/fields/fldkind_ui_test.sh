#!/usr/bin/env bash
# Drives fldkind_prog's Field Setup of the special kinds as a user would, on
# the display and Wine prefix the calling shell started (scripts/ui-drive.sh).
# A submittal log: its unit becomes Days through the Units pop-up and a
# subfield "Remarks" is added after the log's own in the Subfield
# Definition; OK. A project log: "Recalculate ..." opens Date/Time
# Calculation, the start row is set to Duration and OK pressed, then Field
# Setup is cancelled: the field keeps its modes. A contact's Full Address:
# Title is unticked in the include table; OK. A fresh process reads the
# document back: the log's unit and its row's duration in days, the new
# subfield, the unchanged modes, the Full Address without "Dr.". Then
# Define Fields opens on a calculation with its formula editor, as the
# report editor asks, and a new formula is typed. The main file's Text
# field: a new name and a static value, locked, typed on pages that are
# then left and shown again or whose other items are used; then the next
# value of a number counting up, the page left and shown again: each is
# kept. Keeps
# screenshots of each page and of the dialog.
# Usage: fldkind_ui_test.sh FLDKIND_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
. "$(dirname "$0")/fields_ui.sh"
prog=$1
out=$2
log="$out/fldkind_prog.log"
trace="$log.trace"
stdio="$out/fldkind_prog.out"
doc="$out/kinds doc.vrn"
rm -f "$log" "$trace" "$stdio" "$doc"
mkdir -p "$out"

# Crops the screen to the frame logged as "PREFIX=L,T,R,B".
frame_shot() {   # frame_shot PREFIX FILE
  local l t r b
  read -r l t r b < <(sed -n "s/^$1=//p" "$log" | tail -n 1 | tr , ' ')
  ui_shot root "$out/fldkind_screen.png" >/dev/null 2>&1
  convert "$out/fldkind_screen.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$2" || fail "no screenshot $2"
  rm -f "$out/fldkind_screen.png"
}
pick() {   # pick ITEM KEY...: opens a pop-up matrix and moves to a cell by the keys
  local n item=$1
  shift
  n=$(grep -c '^popup' "$log")
  press "$item"
  varnel_wait_for 10 bash -c "[ \$(grep -c '^popup' '$log') -gt $n ]" || fail "the pop-up $item did not open"
  key "$@" Return
}
run() {   # run KIND: starts the program on Field Setup of KIND
  : >"$log"
  : >"$trace"
  ui_start "$log" "$prog" "Z:$log" "Z:$doc" edit "$1" >>"$stdio" 2>&1
  pid=$ui_pid
  ui_wait_log "$log" "^ready $1\$" 60 || fail "Field Setup of $1 did not open"
  ui_wait_log "$log" '^setup window=' 30 || fail "Field Setup of $1 was not shown"
}
finish() {
  ui_wait_log "$log" '^done$' 20 || fail "Field Setup did not close"
  ui_wait_log "$log" '^saved 1$' 20 || fail "the document was not saved"
  ui_wait_log "$log" '^bye$' 30 || fail "the program did not finish"
  ui_wait_gone $pid 30 || fail "the program did not end"
}

ui_frames_by_wine
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
pid=0

# The submittal log: Units from Work Days (4) to Days (3); a new subfield.
run sublog
modes=$(sed -n 's/^modes //p' "$log" | head -n 1)
[ -n "$modes" ] || fail "the written document's modes were not logged"
win=$(ui_window "Field Setup" 30) || fail "no Field Setup window"
ui_focus "$win" || fail "Field Setup did not take the focus"
frame_shot "setup window" "$out/field_setup_sublog.png"
pick "item 354 12 1" Up
trace_count '^log page 12 1 3 0$' 1 20 || fail "Days was not chosen"
press "item 375 6 1"                                    # New
trace_count '^new field 1 8$' 1 20 || fail "New made no subfield after the log's own seven"
xdotool type --delay 40 "Remarks"
press "item 375 6 5"                                    # Enter Changes
trace_count '^entered 1 ' 1 20 || fail "the new subfield was not entered"
frame_shot "setup window" "$out/field_setup_sublog_new.png"
press "item 350 6 1"                                    # OK
trace_count '^field setup applied 1$' 1 20 || fail "OK did not apply the submittal log's setup"
finish

# The project log: the start row recomputes the duration, OK; then Field
# Setup is cancelled.
run projlog
frame_shot "setup window" "$out/field_setup_projlog.png"
press "item 353 6 1"                                    # Recalculate ...
ui_wait_log "$log" '^dlg window=' 20 || fail "Recalculate ... opened no dialog"
trace_count '^date/time calculation open$' 1 20 || fail "the Date/Time Calculation dialog is not ours"
frame_shot "dlg window" "$out/date_time_calculation.png"
pick "item 391 12 1" Down                               # Finish Date/Time (1) to Duration (2)
trace_count '^mode 1 3$' 1 20 || fail "Duration was not chosen for the start row"
press "item 390 6 1"                                    # OK
trace_count '^date/time calculation 1 3 ' 1 20 || fail "OK did not keep the modes on the page"
press "item 350 6 2"                                    # Cancel
trace_count '^field setup cancelled$' 1 20 || fail "Field Setup was not cancelled"
finish
grep -q '^field setup applied' "$trace" && fail "the cancelled Field Setup applied"

# The Full Address: Title left out.
run addr
frame_shot "setup window" "$out/field_setup_fulladdr.png"
press "addrline 1"
trace_count '^include 1 2 0$' 1 20 || fail "Title was not left out"
press "item 350 6 1"                                    # OK
trace_count '^field setup applied 1$' 1 20 || fail "OK did not apply the include table"
finish

# The report editor's command for a calculated column: Define Fields opens
# with the formula editor on "Twice"; the formula typed over, OK.
: >"$log"
: >"$trace"
ui_start "$log" "$prog" "Z:$log" "Z:$doc" edit calc >>"$stdio" 2>&1
pid=$ui_pid
ui_wait_log "$log" '^ready calc$' 60 || fail "the calc run did not start"
ui_wait_log "$log" '^dlg window=' 30 || fail "no formula editor for Twice"
win=$(ui_window "Calculation Setup" 20) || fail "no Calculation Setup window"
ui_focus "$win" || fail "the formula editor did not take the focus"
xdotool type --delay 40 '2 * 3'
press "item 2000 6 1"                                   # OK
ui_wait_log "$log" '^calc shown 1 1$' 20 || fail "OK did not end the formula editor"
finish

# saved_has PATTERN MESSAGE: a fresh process reads the document back and logs
# a line matching PATTERN.
saved_has() {
  : >"$log"
  fixture_run "$prog" "Z:$log" "Z:$doc" check >>"$stdio" 2>&1
  grep -qx -- "$1" "$log" || fail "$2: $(grep '^name \|^dflt ' "$log" | tr '\n' ';')"
}
# page N: the page button N (1 Options, 2 Presets, 3 Default Values)
# pressed until the page shows.
page() {
  local c
  c=$(grep -c "^field setup page $1\$" "$trace")
  press "item 350 7 $(($1 + 2))"
  trace_count "^field setup page $1\$" $((c + 1)) 20 || fail "page $1 was not shown"
}

# The Text field "Name": its new name typed on the Options page, which is
# left for Presets and shown again; on Default Values a static value typed,
# then "Value Cannot be Modified" ticked; OK. The name, the value and the
# lock are kept.
run name
win=$(ui_window "Field Setup" 30) || fail "no Field Setup window"
ui_focus "$win" || fail "Field Setup did not take the focus"
xdotool type --delay 40 "Title"                         # the name, selected at opening
page 2
page 1
page 3
press "item 373 10 2"                                   # A static value
trace_count '^default 10 2 2$' 1 20 || fail "the static value was not chosen"
xdotool type --delay 40 "Pending"
press "item 373 9 1"                                    # Value Cannot be Modified
trace_count '^default 9 1 2$' 1 20 || fail "the lock was not ticked"
frame_shot "setup window" "$out/field_setup_default_locked.png"
press "item 350 6 1"                                    # OK
trace_count '^field setup applied 1$' 1 20 || fail "OK did not apply the Text field's setup"
finish
saved_has 'name Title' "the name typed before another page was shown is lost"
saved_has 'dflt 2 0 0 0 Pending' "the static value typed before the lock was ticked is lost"

# Its default made a number counting up: 100 typed as the next value, then
# the Options page shown and Default Values again; OK keeps 100.
run name
page 3
press "item 373 10 4"                                   # Auto-increment
trace_count '^default 10 4 4$' 1 20 || fail "auto-increment was not chosen"
xdotool type --delay 40 "100"                           # the next value, selected
page 1
page 3
frame_shot "setup window" "$out/field_setup_default_next.png"
press "item 350 6 1"                                    # OK
trace_count '^field setup applied 1$' 1 20 || fail "OK did not apply the next value"
finish
saved_has 'dflt 4 [01] 100 1 *' "the next value typed before another page was shown is lost"

# A fresh process reads the document back.
: >"$log"
fixture_run "$prog" "Z:$log" "Z:$doc" check >>"$stdio" 2>&1
grep -qx 'sublog 3 0 8' "$log" || fail "the submittal log's row is not 8 days long in Days: $(grep '^sublog' "$log")"
grep -qx 'subfield 8 2 Remarks' "$log" || fail "Remarks is not the eighth subfield"
grep -qx "modes $modes" "$log" || fail "the cancelled modes reached the project log"
grep -q '^fulladdr .*Ann' "$log" || fail "the Full Address lost the name"
grep -q '^fulladdr .*Dr\.' "$log" && fail "the Full Address still has the title"
grep -qx 'calc 2 \* 3' "$log" || fail "the calculation did not keep its new formula"
trap - EXIT
ui_frames_restore
echo "fldkind_ui: passed"
