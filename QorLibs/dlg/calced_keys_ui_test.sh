#!/usr/bin/env bash
# The Calculation Setup dialog's lists used from the keyboard, as a user
# would: a line chosen by a click shows its explanation, and moving to the
# next line with the Down arrow shows that line's explanation as a click
# on it does. The dialog edits A = [Cost] * 2 of calced_prog's database
# (Cost, Qty, A, B). Results are read back from the program's log.
# Usage: calced_keys_ui_test.sh CALCED_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/calced_keys_prog.log"
mkdir -p "$out"

centre_of() {   # centre_of PREFIX: the centre of the rectangle on the log line "PREFIX L,T,R,B ..."
  local r
  r=$(grep -m 1 -- "^$1 " "$log" | cut -d' ' -f$(( $(wc -w <<<"$1") + 1 )))
  [ -n "$r" ] || fail "no '$1' in the log"
  IFS=, read -r l t rr b <<<"$r"
  echo "$(((l + rr) / 2)) $(((t + b) / 2))"
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }

ui_frames_by_wine

rm -f "$log"
ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT

ui_wait_log "$log" '^ready$' 60 || fail "the dialog did not open"
win=$(ui_window "Calculation Setup" 20) || fail "no Calculation Setup window"
ui_focus "$win" || fail "the dialog did not take the focus"

click_at $(centre_of "fld 1")
ui_wait_log "$log" '^desc \[Cost\] is of type:  Number$' 20 || fail "a click did not explain Cost"
xdotool key --clearmodifiers Down
ui_wait_log "$log" '^desc \[Qty\] is of type:  Number$' 20 || fail "the Down arrow to Qty did not explain it"

click_at $(centre_of "item 6 2")
ui_wait_log "$log" '^closed ' 20 || fail "Cancel did not close the dialog"
ui_wait_gone $pid 20 || fail "the program did not end"
echo "calced_keys_ui: ok"
