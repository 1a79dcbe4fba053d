#!/usr/bin/env bash
# The form editor in the document window as a user meets it, under Wine on
# the virtual display the test run started: imformedit_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   setup   the form "Plan" shown from the Form menu, Form > Setup ... puts
#           the editor in its place (a screenshot); its data object dragged
#           by the mouse moves; Ctrl+X cuts it and Ctrl+Z brings it back;
#           Escape gives the form view back; the
#           document saved and read by a fresh process holds the object at
#           its new place
# The documents are written and read by imformview_prog (beside the
# program); what happened is read from the program's log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" formedit
fix="$(dirname "$exe")/imformview_prog.exe"
write_doc() { wine "$fix" forms "$(winpath "$1")" 12 >/dev/null 2>&1 || fail "no document $1"; }
. "$top/Wolde30/forms/forms_ui.sh"

case $scenario in
setup)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  before=$(dump_doc "$doc" | grep '^object 1 1 ') || fail "no object in the written form"
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report"
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 645
  wait_new "$log" '^form view shown$' "$n" 20
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 641
  wait_new "$log" '^form editor shown$' "$n" 20
  wait_new "$log" '^form editor object at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form editor object at ')"
  ui_shot "$win" "$out/formedit_setup.png"
  # A press on the object and a drag of 60, 40 moves it at the drop.
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$x" "$y" mousedown 1
  for s in 1 2 3 4 5 6; do xdotool mousemove --sync $((x + s * 10)) $((y + s * 7)); done
  xdotool mouseup 1
  wait_new "$log" '^form editor object at ' "$n" 20
  read -r x2 y2 <<<"$(place "$log" 'form editor object at ')"
  [ $((x2 - x)) -ge 40 ] && [ $((y2 - y)) -ge 25 ] || fail "the object went from $x $y to $x2 $y2"
  ui_shot "$win" "$out/formedit_moved.png"
  # With the object selected Edit > Cut is on: Ctrl+X takes the object,
  # Ctrl+Z brings it back where it was.
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+x
  wait_new "$log" '^form editor edit 516 1$' "$n" 20
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^form editor closed$' "$n" 20
  wait_new "$log" '^form view shown$' "$n" 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  after=$(dump_doc "$doc" | grep '^object 1 1 ') || fail "no object in the saved form"
  read -r _ _ _ _ _ l0 t0 _ <<<"$before"
  read -r _ _ _ _ _ l1 t1 _ <<<"$after"
  [ $((l1 - l0)) -ge 40 ] && [ $((t1 - t0)) -ge 25 ] || fail "saved object did not move: '$before' -> '$after'"
  ;;

*) fail "no scenario $scenario" ;;
esac
echo "PASS $scenario"
