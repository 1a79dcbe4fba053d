#!/usr/bin/env bash
# The formula editor that Define Fields opens on a calculation, as the
# program builds it: "Function Reference" opens the help on the function
# reference (the help topic is traced) or, with no help file installed,
# says so in a message. Uses fldkind_prog: a first run
# writes its document and leaves Field Setup with OK, a second opens the
# formula editor on the calculation "Twice", presses Function Reference,
# answers the message, then Cancel.
# Usage: calcfunctref_ui_test.sh FLDKIND_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
. "$(dirname "$0")/fields_ui.sh"
prog=$1
out=$2
log="$out/calcfunctref_prog.log"
trace="$log.trace"
stdio="$out/calcfunctref_prog.out"
doc="$out/functref doc.vrn"
rm -f "$log" "$trace" "$stdio" "$doc"
mkdir -p "$out"

finish() {
  ui_wait_log "$log" '^done$' 20 || fail "the window did not close"
  ui_wait_log "$log" '^bye$' 30 || fail "the program did not finish"
  ui_wait_gone $pid 30 || fail "the program did not end"
}

ui_frames_by_wine
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
pid=0

# The document: written by the submittal log's run, Field Setup left with OK.
ui_start "$log" "$prog" "Z:$log" "Z:$doc" edit sublog >>"$stdio" 2>&1
pid=$ui_pid
ui_wait_log "$log" '^ready sublog$' 60 || fail "the document's run did not start"
ui_wait_log "$log" '^setup window=' 30 || fail "Field Setup was not shown"
press "item 350 6 1"                                    # OK
finish

: >"$log"
: >"$trace"
ui_start "$log" "$prog" "Z:$log" "Z:$doc" edit calc >>"$stdio" 2>&1
pid=$ui_pid
ui_wait_log "$log" '^ready calc$' 60 || fail "the calc run did not start"
ui_wait_log "$log" '^dlg window=' 30 || fail "no formula editor for Twice"
win=$(ui_window "Calculation Setup" 20) || fail "no Calculation Setup window"
ui_focus "$win" || fail "the formula editor did not take the focus"
press "item 2000 6 4"                                   # Function Reference
trace_count '^help topic 65$' 1 20 || fail "Function Reference opened no help topic: $(grep -i 'function reference' "$trace")"
# No help file beside the test program: a message names the file looked
# for, as Help's Contents does; Return ends it and the editor stays.
trace_count '^help not installed: .*\\Help\\VrnlHelp\.hlp$' 1 20 || fail "no word of the missing help file"
msg=$(ui_window "Varnel" 20) || fail "no message of the missing help file"
ui_shot "$msg" "$out/calcfunctref_help_missing.png" || fail "no screenshot of the message"
ui_focus "$msg" || fail "the message did not take the focus"
xdotool key --clearmodifiers Return
varnel_wait_for 20 bash -c "! xdotool getwindowname $msg >/dev/null 2>&1" || fail "the message stayed"
ui_focus "$win" || fail "the formula editor did not come back"
press "item 2000 6 2"                                   # Cancel
finish
trap - EXIT
ui_frames_restore
echo "calcfunctref_ui: passed"
