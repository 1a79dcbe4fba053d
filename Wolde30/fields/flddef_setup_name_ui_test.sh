#!/usr/bin/env bash
# Drives flddef_prog's Define Fields window as a user would, on the display
# and Wine prefix the calling shell started (scripts/wine-env.sh), on two
# roads to Field Setup for "Cost": its "Setup ..." button, and a Field
# Setup opened beside the window as the report editor opens one. Its name
# is typed over as "Price" there, OK. Define Fields then shows Cost as it
# now is: the Field Name box reads "Price". Cost is turned from Number
# into Text there (the tip accepted) and Done saves. A fresh process reads
# the document back: the Text field is still named "Price", its numbers
# converted.
# Usage: flddef_setup_name_ui_test.sh FLDDEF_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
. "$(dirname "$0")/fields_ui.sh"
prog=$1
top=$2/flddef_setup_name

last_name() { sed -n 's/^name box //p' "$log" | tail -n 1; }

# road MODE: "edit" opens Field Setup by Setup ..., "beside" finds it open.
road() {
  local mode=$1 n win
  out=$top/$mode
  log="$out/flddef_prog.log"
  trace="$log.trace"
  stdio="$out/flddef_prog.out"
  doc="$out/setup name doc.vrn"
  mkdir -p "$out"
  rm -f "$log" "$trace" "$stdio" "$doc"
  ui_start "$log" "$prog" "Z:$log" "Z:$doc" "$mode" >"$stdio" 2>&1
  pid=$ui_pid
  trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
  ui_wait_log "$log" '^ready$' 90 || fail "the window did not open"
  win=$(ui_window "Define Fields" 30) || fail "no Define Fields window"
  if [ "$mode" = edit ]; then
    ui_focus "$win" || fail "Define Fields did not take the focus"
    press "line 2"
    trace_count '^select 2 1$' 1 20 || fail "Cost was not selected"
    press "item 6 3"                                      # Setup ...
  fi
  ui_wait_log "$log" '^setup window=' 20 || fail "no Field Setup for Cost"
  press "item 351 5 1"                                    # the name
  key End shift+Home
  xdotool type --delay 40 "Price"
  press "item 350 6 1"                                    # OK
  trace_count '^field setup applied 1$' 1 20 || fail "OK did not apply Field Setup"
  varnel_wait_for 20 bash -c "[ \"\$(sed -n 's/^name box //p' '$log' | tail -n 1)\" = Price ]" ||
    fail "($mode) after Field Setup renamed Cost to Price the Field Name box reads '$(last_name)'"

  # Number (4) to Text (1), entered: the name stays the one Field Setup gave.
  n=$(grep -c '^popup' "$log")
  press "item 12 1"
  varnel_wait_for 10 bash -c "[ \$(grep -c '^popup' '$log') -gt $n ]" || fail "the Field Type pop-up did not open"
  key Up Up Up Return
  trace_count '^type cell 1 1$' 1 20 || fail "the Text cell was not chosen"
  press "item 6 5"                                        # Enter Changes
  ui_wait_log "$log" '^dlg window=' 20 || fail "no tip before the type change"
  press "item 4080 6 1"                                   # OK
  trace_count '^entered 1 3$' 1 20 || fail "Cost was not converted in place"
  press "main 6 1"                                        # Done
  ui_wait_log "$log" '^done$' 5 || press "main 6 1"       # the first press may only bring the window forward
  ui_wait_log "$log" '^saved 1$' 30 || fail "the document was not saved"
  ui_wait_log "$log" '^bye$' 30 || fail "the program did not finish"
  ui_wait_gone $pid 30 || fail "the program did not end"

  : >"$log"
  fixture_run "$prog" "Z:$log" "Z:$doc" check >>"$stdio" 2>&1
  grep -qx 'field 2 2 Price 5.00|-2.25' "$log" ||
    fail "($mode) the saved second field is '$(grep '^field 2 ' "$log")', not the Text field Price"
  trap - EXIT
}

ui_frames_by_wine
road edit
road beside
ui_frames_restore
echo "flddef_setup_name_ui: passed"
