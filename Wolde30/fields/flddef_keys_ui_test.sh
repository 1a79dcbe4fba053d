#!/usr/bin/env bash
# Drives flddef_prog's Define Fields window by the keys, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh). "Reports...":
# in its field list a click on "Name", then Down, makes "Cost" the field
# whose reports are ticked, as a click on it would, and the tick given to
# "Second" adds Cost there; OK. Then in Define Fields' own table a click on
# "Name", then Down, makes "Cost" the field chosen, and Delete (answered
# Return) deletes Cost; Done saves. A fresh process reads the document
# back: Name alone, and "Second" showing Name (field 1) but not again.
# Usage: flddef_keys_ui_test.sh FLDDEF_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
. "$(dirname "$0")/fields_ui.sh"
prog=$1
out=$2/flddef_keys
log="$out/flddef_prog.log"
trace="$log.trace"
stdio="$out/flddef_prog.out"
doc="$out/keys doc.vrn"
mkdir -p "$out"
rm -f "$log" "$trace" "$stdio" "$doc"

ui_frames_by_wine
wine "$prog" "Z:$log" "Z:$doc" edit >"$stdio" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready$' 90 || fail "the window did not open"
win=$(ui_window "Define Fields" 30) || fail "no Define Fields window"
ui_focus "$win" || fail "Define Fields did not take the focus"
press "main 6 3"                                        # Reports...
ui_wait_log "$log" '^fldline 2 ' 20 || fail "Reports... did not open the reports window"
press "fldline 1"
varnel_wait_for 20 bash -c "grep -q '^reports field 1 ' '$trace'" || fail "a click on Name did not pick it"
xdotool key --clearmodifiers Down
press "rptline 2"                                       # Second's tick
varnel_wait_for 20 bash -c "grep -q '^report tick 2 \|^told ' '$trace'" || fail "Second was not ticked"
grep -q '^told ' "$trace" && fail "the tick went to another field than Cost: $(grep -a '^message ' "$log" | tail -n 1)"
press "item 7010 6 1"                                   # OK
varnel_wait_for 20 bash -c "grep -q '^reports entered 1\$' '$trace'" || fail "OK did not enter the ticks"
press "line 1"
varnel_wait_for 20 bash -c "grep -q '^select 1 1\$' '$trace'" || fail "a click on Name did not choose it"
xdotool key --clearmodifiers Down
ui_shot_around "$win" "$out/flddef_keys_down.png" || fail "no screenshot"
press "item 6 2"                                        # Delete
ui_wait_log "$log" '^message ' 20 || fail "Delete did not ask"
asked=$(grep -a '^message ' "$log" | tail -n 1)
xdotool key --clearmodifiers Return
grep -q 'the field "Cost"' <<<"$asked" || fail "Delete asked about another field than Cost: $asked"
varnel_wait_for 20 bash -c "grep -q '^deleted 1\$' '$trace'" || fail "nothing was deleted"
press "main 6 1"                                        # Done
ui_wait_log "$log" '^done$' 5 || press "main 6 1"       # the first press may only bring the window forward
ui_wait_log "$log" '^saved 1$' 30 || fail "the document was not saved"
ui_wait_log "$log" '^bye$' 30 || fail "the program did not finish"
ui_wait_gone $pid 30 || fail "the program did not end"
: >"$log"
fixture_run "$prog" "Z:$log" "Z:$doc" check >>"$stdio" 2>&1
fields=$(sed -n 's/^field [0-9]* [0-9]* \([^ ]*\) .*/\1/p' "$log" | tr '\n' ',')
[ "$fields" = "Name," ] || fail "the saved fields are ${fields:-none}, not Name alone ($(grep -a '^select \|^deleted ' "$trace" | tr '\n' ';'))"
second=$(sed -n 's/^report Second //p' "$log")
[ "$second" = 1 ] || fail "Second shows the fields ${second:-none} once Cost went, not Name alone ($(grep -a '^reports field \|^report tick ' "$trace" | tr '\n' ';'))"
trap - EXIT
ui_frames_restore
echo "flddef_keys_ui: passed"
