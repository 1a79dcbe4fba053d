#!/usr/bin/env bash
# Drives flddef_prog's Define Fields window as a user would, on the display
# and Wine prefix the calling shell started (scripts/wine-env.sh). "Title"
# typed on opening replaces the first field's name "Name". A new field is
# made with "New", named "Due" by keys sent in the same call as the click,
# and given the type Date through the Field Type pop-up. Field Setup of
# "Cost", still a Number, refuses the decimals "x" with a message and
# applies 2. "Cost" is turned from Number into Text: the tip is
# declined first (nothing changes, the edit stays pending), then accepted;
# Done enters and closes, and the document is saved. A fresh process reads
# the document back: Title, Due and Cost (its numbers now text), in that
# order, and the report sorted by Cost comparing it as text. Before Done,
# "Setup ..." opens Field Setup for Cost: alignment Right, a pop-up choice
# list "Low", "High" typed into the table (Down going from the one to the
# next), a Ctrl-click on High's line putting a new "Choice" before it,
# "Mid" pasted from what another program copied while the dialog stood
# open, the static default "n/a"; OK applies them, and the saved document
# has them.
# "Reports..." then adds Cost to the report "Second" as its last column,
# and Field Setup of Due sets its Display page to "Month and Day"; its static
# default "soon" is refused with a message when OK leaves it, and OK applies
# once it is taken away (screenshots of both refusals).
# A second run opens Field Setup on Due and deletes Due in Define Fields:
# Field Setup closes with it. Then the windows are opened again and their
# document closed under them: they go with it. Keeps screenshots of the windows, the tip and each page.
# Usage: flddef_ui_test.sh FLDDEF_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
. "$(dirname "$0")/fields_ui.sh"
prog=$1
out=$2
log="$out/flddef_prog.log"
trace="$log.trace"
# press_until ITEM FILE PATTERN: ITEM pressed until FILE has a line matching
# PATTERN. A first press into a window that is not in front may only bring
# it forward (the trace says so, and the press goes no further): it is then
# made again at once, not after a wait for what it never started.
press_until() {
  local i taken
  for i in 1 2 3; do
    taken=$(grep -c '^press taken ' "$trace" 2>/dev/null)
    press "$1"
    varnel_wait_for 10 bash -c "grep -q -- '$3' '$2' 2>/dev/null || [ \$(grep -c '^press taken ' '$trace' 2>/dev/null) -gt $taken ]"
    grep -q -- "$3" "$2" 2>/dev/null && return 0
  done
  return 1
}
stdio="$out/flddef_prog.out"
doc="$out/fields doc.vrn"
rm -f "$log" "$trace" "$stdio" "$doc"
mkdir -p "$out"

shot() { ui_shot_around "$1" "$2" || fail "no screenshot $2"; }
# Opens the Field Type pop-up and moves to a cell by the arrow keys.
pick_type() {   # pick_type KEY...
  local n
  n=$(grep -c '^popup' "$log")
  press "item 12 1"
  varnel_wait_for 10 bash -c "[ \$(grep -c '^popup' '$log') -gt $n ]" || fail "the Field Type pop-up did not open"
  key "$@" Return
}

ui_frames_by_wine

ui_start "$log" "$prog" "Z:$log" "Z:$doc" edit >"$stdio" 2>&1
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready$' 60 || fail "the window did not open"
win=$(ui_window "Define Fields" 30) || fail "no Define Fields window"
ui_focus "$win" || fail "Define Fields did not take the focus"

# On opening, the selected field's name is selected: typing replaces it.
xdotool type --delay 40 "Title"
# New: "Untitled" after the selected first line, its name filled and
# selected before the keys that follow the click are handled. The keys go
# in the same call as the click, with no wait between.
read -r nx ny < <(centre "item 6 1")
xdotool mousemove --sync "$nx" "$ny" click 1 type --delay 0 "Due"
trace_count '^new field 1 2$' 1 20 || fail "New made no field after line 1"
shot "$win" "$out/define_fields_new.png"
pick_type Down Down Down Down Down                      # Text (1) to Date (6)
trace_count '^type cell 6 1$' 1 20 || fail "the Date cell was not chosen"
press "item 6 5"                                        # Enter Changes: a new field asks nothing
trace_count '^entered 1 3$' 1 20 || fail "the new field was not entered"
grep -q '^tip ' "$trace" && fail "a new field's first type showed the tip"

# Field Setup of Cost while it is a Number: decimals typed as "x" are
# refused with a message when OK leaves them, and Field Setup stays; 2
# decimals are applied (the text Cost's numbers become below keeps them).
press "line 3"
trace_count '^select 3 1$' 1 20 || fail "Cost was not selected"
press "item 6 3"                                        # Setup ...
ui_wait_log "$log" '^setup window=' 20 || fail "Setup ... did not open Field Setup for Cost"
press "item 352 5 1"                                    # Decimal Places
key End BackSpace BackSpace
xdotool type --delay 40 "x"
n=$(grep -c '^message ' "$log")
press "item 350 6 1"                                    # OK
trace_count '^display refused 1$' 1 20 || fail "decimals typed as x were taken"
varnel_wait_for 20 bash -c "[ \$(grep -c '^message ' '$log') -gt $n ]" || fail "the refused decimals were not told"
ui_shot root "$out/field_setup_decimals_refused.png" >/dev/null 2>&1
key Return
grep -q '^field setup applied ' "$trace" && fail "OK applied Field Setup over refused decimals"
ui_focus "$(ui_window '^Field Setup$' 20)" || fail "Field Setup did not come back after the message"
press "item 352 5 1"
key End BackSpace
xdotool type --delay 40 "2"
press "item 350 6 1"                                    # OK
trace_count '^field setup applied 1$' 1 20 || fail "OK did not apply Cost's 2 decimals"
varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Field Setup\$')\" ]" ||
  fail "Field Setup stayed open after Cost's decimals"

# Cost, now line 3, from Number to Text: the tip declined, then accepted.
press "line 3"
trace_count '^select 3 1$' 1 20 || fail "Cost was not selected"
pick_type Up Up Up                                      # Number (4) to Text (1)
trace_count '^type cell 1 1$' 1 20 || fail "the Text cell was not chosen"
shot "$win" "$out/define_fields.png"
press "item 6 5"
ui_wait_log "$log" '^dlg window=' 20 || fail "no tip before the type change"
read -r tl tt tr tb < <(sed -n 's/^dlg window=//p' "$log" | tail -n 1 | tr , ' ')
ui_shot root "$out/flddef_screen.png" >/dev/null 2>&1
convert "$out/flddef_screen.png" -crop "$((tr - tl))x$((tb - tt))+$tl+$tt" +repage "$out/define_fields_tip.png" ||
  fail "no screenshot of the tip"
rm -f "$out/flddef_screen.png"
press "item 4080 6 2"                                   # Cancel
trace_count '^tip 2 0$' 1 20 || fail "the tip was not declined"
trace_count '^entered 0 1$' 1 20 || fail "the declined tip did not refuse the change"
n=$(grep -c '^dlg window=' "$log")
press "item 6 5"
varnel_wait_for 20 bash -c "[ \$(grep -c '^dlg window=' '$log') -gt $n ]" || fail "no tip the second time"
press "item 4080 6 1"                                   # OK
trace_count '^tip 2 1$' 1 20 || fail "the tip was not accepted"
trace_count '^entered 1 3$' 2 20 || fail "Cost was not converted in place"

# Field Setup of Cost from "Setup ...": Right, a pop-up list of two
# choices, a static default; OK.
press "item 6 3"
ui_wait_log "$log" '^setup window=' 20 || fail "Setup ... did not open Field Setup"
setup_shot() {
  local l t r b
  read -r l t r b < <(sed -n 's/^setup window=//p' "$log" | tail -n 1 | tr , ' ')
  ui_shot root "$out/flddef_screen.png" >/dev/null 2>&1
  convert "$out/flddef_screen.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$1" || fail "no screenshot $1"
  rm -f "$out/flddef_screen.png"
}
press "item 351 10 3"                                   # Right
setup_shot "$out/field_setup_options.png"
press "item 350 7 4"                                    # the Presets page
press "item 355 10 2"                                   # Pop-Up Menu
trace_count '^presets 10 2 0$' 1 20 || fail "Pop-Up Menu was not chosen"
setup_shot "$out/field_setup_presets_empty.png"
# Clicks a choice cell until the table opens it for typing.
open_choice() {   # open_choice LINE
  local x y i
  read -r x y < <(centre "choices")
  y=$((y + ($1 - 1) * 16))
  for i in 1 2 3; do
    click "$x" "$y"
    trace_count "^choice cell 2 $1\$" 1 5 && return 0
  done
  fail "choice cell $1 did not open"
}
open_choice 1
xdotool type --delay 40 "Low"
# Down from the empty line after the last choice stores the choice typed
# there and opens the empty line after it: typing goes on into a choice of
# its own.
key Down
trace_count '^choice line 1 1$' 1 20 || fail "Down did not store the first choice"
xdotool type --delay 40 "High"
key Return
trace_count '^choice line 2 2$' 1 20 || fail "the second choice was not typed into a line of its own"
# A Ctrl-click on High's line: a new choice "Choice" before it.
read -r x y < <(centre "choices")
xdotool mousemove --sync "$x" $((y + 16)) keydown ctrl click 1 keyup ctrl
trace_count '^choice new 2 3$' 1 20 || fail "a Ctrl-click did not insert a choice"
# Another program copies "Mid" and "Low" while the dialog stands open with
# Paste Table off (the clipboard held nothing when the page was shown).
# Made active again, Field Setup offers Paste Table, which adds Mid only.
setup_win=$(ui_window "Field Setup" 20) || fail "no Field Setup window"
ui_start "$out/scrap.log" "$prog" "Z:$out/scrap.log" "Mid|Low|" scrap >>"$stdio" 2>&1
other_pid=$ui_pid
ui_wait_log "$out/scrap.log" '^scrap 1$' 30 || fail "the other program's copy did not reach the clipboard"
other=$(ui_window "Other Program" 30) || fail "no window of the other program"
ui_focus "$other" || fail "the other program did not take the focus"
ui_focus "$setup_win" || fail "Field Setup did not take the focus again"
# Paste Table pressed: the first press may only bring the dialog forward.
press_until "item 355 6 2" "$trace" '^presets 6 2 4$' ||
  fail "Paste Table was not offered for what another program copied"
ui_focus "$other" || fail "the other program did not take the focus to close"
key alt+F4
ui_wait_gone "$other_pid" 30 || fail "the other program did not end"
ui_focus "$setup_win" || fail "Field Setup did not take the focus after the other program"
setup_shot "$out/field_setup_presets.png"
press "item 350 7 5"                                    # the Default Values page
press "item 373 10 2"                                   # Static Value
trace_count '^default 10 2 2$' 1 20 || fail "Static Value was not chosen"
xdotool type --delay 40 "n/a"
setup_shot "$out/field_setup_defaults.png"
press "item 350 6 1"                                    # OK
trace_count '^field setup applied 1$' 2 20 || fail "OK did not apply Field Setup"
varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Field Setup\$')\" ]" ||
  fail "Field Setup stayed open"
trace_count '^define fields shown again 3$' 1 20 || fail "Define Fields did not show Cost again after Field Setup"

# Reports...: Cost is ticked in "First" only; ticking "Second" and OK
# adds it there as the last column.
# The first press may only bring the program forward again after the
# other program had the focus.
press_until "main 6 3" "$log" '^reports window=' || fail "Reports... did not open the reports window"
read -r rl rt rr rb < <(sed -n 's/^reports window=//p' "$log" | tail -n 1 | tr , ' ')
press "rptline 2"
trace_count '^report tick 2 1 1$' 1 20 || fail "Second was not ticked"
ui_shot root "$out/flddef_screen.png" >/dev/null 2>&1
convert "$out/flddef_screen.png" -crop "$((rr - rl))x$((rb - rt))+$rl+$rt" +repage "$out/fields_in_reports.png" ||
  fail "no screenshot of the reports window"
rm -f "$out/flddef_screen.png"
press "item 7010 6 1"                                   # OK
trace_count '^reports entered 1$' 1 20 || fail "OK did not enter the ticks"
grep -q '^tip 5' "$trace" && fail "OK showed the tip"

# Field Setup of Due: its Display page shows the date's parts; "Month and
# Day" is kept.
press "line 2"
trace_count '^select 2 1$' 1 20 || fail "Due was not selected"
n=$(grep -c '^setup window=' "$log")
press "item 6 3"
varnel_wait_for 20 bash -c "[ \$(grep -c '^setup window=' '$log') -gt $n ]" || fail "Setup ... did not open Field Setup for Due"
press "item 352 10 2"                                   # Month and Day
trace_count '^display 10 2 2 ' 1 20 || fail "Month and Day was not chosen"
setup_shot "$out/field_setup_display.png"
# A static default that is no date is refused when OK leaves it: the user
# is told, Field Setup stays, and nothing of it is applied.
press "item 350 7 5"                                    # the Default Values page
press "item 373 10 2"                                   # Static Value
trace_count '^default 10 2 2$' 2 20 || fail "Static Value was not chosen for Due"
xdotool type --delay 40 "soon"
n=$(grep -c '^message ' "$log")
press "item 350 6 1"                                    # OK
trace_count '^default refused 1$' 1 20 || fail "a static default that is no date was taken"
varnel_wait_for 20 bash -c "[ \$(grep -c '^message ' '$log') -gt $n ]" || fail "the refused default was not told"
ui_shot root "$out/field_setup_default_refused.png" >/dev/null 2>&1
key Return
[ "$(grep -c '^field setup applied 1$' "$trace")" -gt 2 ] && fail "OK applied Field Setup over a refused default"
# The text taken away, "No Default Values" and OK apply the display.
varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Invalid' 2>/dev/null)\" ]"
ui_focus "$(ui_window '^Field Setup$' 20)" || fail "Field Setup did not come back after the message"
press "item 373 5 1"                                    # the static value
key End BackSpace BackSpace BackSpace BackSpace
press "item 373 10 1"                                   # No Default Values
trace_count '^default 10 1 1$' 1 20 || fail "No Default Values was not chosen for Due"
press "item 350 6 1"                                    # OK
trace_count '^field setup applied 1$' 3 20 || fail "OK did not apply Due's display"

press "main 6 1"                                        # Done
ui_wait_log "$log" '^done$' 20 || fail "Done did not close the window"
ui_wait_log "$log" '^saved 1$' 20 || fail "the document was not saved"
ui_wait_log "$log" '^bye$' 30 || fail "the program did not finish"
ui_wait_gone $pid 30 || fail "the program did not end"

# A fresh process reads the document back.
: >"$log"
fixture_run "$prog" "Z:$log" "Z:$doc" check >>"$stdio" 2>&1
grep -qx 'field 1 2 Title first|second' "$log" || fail "the name typed on opening did not replace Name"
grep -qx 'field 2 8 Due |' "$log" || fail "Due is not a Date after Title"
grep -qx 'field 3 2 Cost 5.00|-2.25' "$log" || fail "Cost is not Text with its numbers converted"
grep -qx 'recname 1 1' "$log" || fail "the record name moved"
grep -qx 'choices Cost 1 Low,Choice,High,Mid' "$log" || fail "Cost has not its pop-up list of four choices"
grep -qx 'default Cost 2 n/a' "$log" || fail "Cost has not its static default"
grep -qx 'align Cost 1' "$log" || fail "Cost is not right-aligned"
grep -qx 'format Due 2 1' "$log" || fail "Due does not show month and day"
grep -q '^default Due ' "$log" && fail "Due kept a default: $(grep '^default Due ' "$log")"
grep -qx 'report First 1,2' "$log" || fail "First lost or gained columns"
grep -qx 'report Second 1,2' "$log" || fail "Second has not Cost as its last column"
grep -qx 'sort First 2 1' "$log" || fail "First's sort does not compare Cost as text: $(grep '^sort ' "$log")"

# Field Setup open on Due while Define Fields deletes Due: Field Setup goes
# with its field (its OK would write through the freed field), and the
# saved document keeps the other fields as they were.
: >"$log"
: >"$trace"
ui_start "$log" "$prog" "Z:$log" "Z:$doc" again >>"$stdio" 2>&1
pid=$ui_pid
ui_wait_log "$log" '^ready' 60 || fail "the second run did not start"
press "line 2"
trace_count '^select 2 1$' 1 20 || fail "Due was not selected again"
press "item 6 3"                                        # Setup ...
ui_wait_log "$log" '^setup window=' 20 || fail "Setup ... did not open Field Setup for Due"
# Field Setup moved aside, off Define Fields' buttons.
fs=$(ui_window '^Field Setup$' 20) || fail "no Field Setup window"
xdotool windowmove "$fs" 700 560
# The first press may only bring Define Fields forward.
press_until "item 6 2" "$log" '^message ' || fail "Delete did not ask"   # Delete
key Return
trace_count '^deleted 1$' 1 20 || fail "Due was not deleted"
trace_count '^field setup closed: its field went$' 1 20 || fail "Field Setup was not told its field went"
varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Field Setup\$')\" ]" ||
  fail "Field Setup stayed open over a deleted field"
press_until "main 6 1" "$log" '^done$' || fail "Done did not end the dialog"   # Done
ui_wait_log "$log" '^saved 1$' 20 || fail "the document was not saved after the delete"
ui_wait_log "$log" '^bye$' 30 || fail "the second run did not finish"
ui_wait_gone $pid 30 || fail "the second run did not end"
: >"$log"
fixture_run "$prog" "Z:$log" "Z:$doc" check >>"$stdio" 2>&1
grep -q '^field [0-9]* [0-9]* Due ' "$log" && fail "Due is still in the document"
grep -qx 'field 2 2 Cost 5.00|-2.25' "$log" || fail "Cost did not keep its values after Due went"
grep -qx 'choices Cost 1 Low,Choice,High,Mid' "$log" || fail "Cost lost its choices after Due went"

# The document closes under its open window: the window goes too.
: >"$log"
ui_start "$log" "$prog" "Z:$log" "Z:$doc" close >>"$stdio" 2>&1
pid=$ui_pid
ui_wait_log "$log" '^bye$' 60 || fail "the close run did not finish"
grep -qx 'closed open=0 setup=1,0 reports=1,0' "$log" || fail "a field window outlived its document"
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT
ui_frames_restore
echo "flddef_ui: passed"
