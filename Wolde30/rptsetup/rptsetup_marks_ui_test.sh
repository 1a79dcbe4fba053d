#!/usr/bin/env bash
# Report Setup's Layout page and Organize Reports in rptsetup_prog, driven
# as a user would on the display and Wine prefix the calling shell started
# (scripts/wine-env.sh): rptsetup_marks_ui_test.sh SCENARIO PROG OUTDIR.
#   name     a new report of Name and Cost, Cost chosen; "Budget" typed as
#            the report's name, then "Count" ticked: the box keeps
#            "Budget", and OK gives the report that name.
#   coldrag  columns Name, Cost and Due, Cost chosen; Due dragged by its
#            handle to the top: the line the list marks is the column the
#            page takes as chosen (the one "<< Remove" removes).
#   lockclick  columns Name and Cost, Cost chosen; Name's lock clicked:
#            Name is locked, and the line the list marks is the column the
#            page takes as chosen.
#   orgdrag  Organize Reports over A, B, C and D with B shown (and marked);
#            D dragged by its handle to the top: the line the list marks
#            is the report Done shows.
set -uo pipefail
scenario=$1 prog=$2 out=$3
. "$(dirname "$0")/../../scripts/ui-drive.sh"
log="$out/rptsetup_marks_$scenario.log"
mkdir -p "$out"
rm -f "$log" "$log.trace"

last() { grep "^$1" "$log" | tail -n 1 | sed "s/^$1//"; }
centre() { last "$1 " | tr ',' ' ' | awk '{print int(($1 + $3) / 2), int(($2 + $4) / 2)}'; }
click_item() { read -r x y < <(centre "item $1"); xdotool mousemove --sync "$x" "$y" click 1; }
cell_at() { last "cell $1 $2 $3 " | tr ',' ' '; }   # cell_at LIST SECTOR LINE: its centre
click_cell() { read -r x y < <(cell_at "$@"); xdotool mousemove --sync "$x" "$y" click 1; }
drag_to_top() {   # drag_to_top LIST LINE: the line's handle dragged onto line 1
  local x1 y1 x2 y2
  read -r x1 y1 < <(cell_at "$1" 1 "$2")
  read -r x2 y2 < <(cell_at "$1" 1 1)
  ui_drag "$x1" "$y1" "$x1" $((y2 - 4))
}
wait_line() {   # wait_line PREFIX PATTERN WHAT: the last line of PREFIX matches
  varnel_wait_for 10 bash -c "grep '^$1' '$log' | tail -n 1 | grep -q -- '$2'" ||
    fail "$3: have '$(grep "^$1" "$log" | tail -n 1)'"
}
want_state() { wait_line 'state ' "$1" "$2"; }

ui_frames_by_wine
if [ "$scenario" = orgdrag ]; then
  ui_start "$log" "$prog" org "Z:$log"
else
  ui_start "$log" "$prog" make "Z:$log" "Z:$out/rptsetup_marks_$scenario.vrn"
fi
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT

case $scenario in
  name|coldrag|lockclick)
    ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
    dlg=$(ui_window 'Report Setup' 60) || fail "no Report Setup window"
    ui_focus "$dlg" || fail "the dialog did not take the focus"
    # The available list: line 1 the graph, then Name, Cost, Due, Notes;
    # each field added leaves the next one on line 2.
    fields=2
    [ "$scenario" = coldrag ] && fields=3
    for ((i = 1; i <= fields; ++i)); do
      click_cell 316 1 2
      click_item "315 6 1"
    done
    [ "$scenario" != coldrag ] && want_state 'cols=1,2, ' "Name and Cost were not added"
    [ "$scenario" = coldrag ] && want_state 'cols=1,2,3, ' "Name, Cost and Due were not added"
    click_cell 317 2 2
    want_state 'curcol=2 marked=[0-9]*,2 ' "Cost was not chosen"
    ;;
  orgdrag)
    ui_wait_log "$log" '^org ready' 60 || fail "Organize Reports did not start"
    dlg=$(ui_window 'Organize Reports' 20) || fail "no Organize Reports window"
    ui_focus "$dlg" || fail "Organize Reports did not take the focus"
    wait_line 'org names' 'names=A,B,C,D .* chosen=2 open=1 marked=2' "B was not the marked report"
    ;;
esac

case $scenario in
  name)
    # The name box: its text replaced by "Budget"; the box shows it.
    for try in 1 2 3; do
      click_item "315 5 1"
      xdotool key End $(printf 'BackSpace %.0s' $(seq 1 12))
      xdotool type --delay 60 "Budget"
      varnel_wait_for 5 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- ' rname=Budget|'" && break
      [ "$try" = 3 ] && fail "the name box did not take the typing: $(grep '^state ' "$log" | tail -n 1)"
    done
    click_item "315 9 1"
    want_state ' sums=1 ' "Count was not ticked"
    ui_shot "$dlg" "$out/rptsetup_marks_name.png"
    want_state ' rname=Budget|' "the name typed before Count was ticked is gone from its box"
    click_item "300 6 1"
    ui_wait_log "$log" '^report ' 20 || fail "OK did not close the dialog"
    grep -q '^report .* name=Budget search=' "$log" || fail "the report is not named Budget: $(last 'report ')"
    ;;
  coldrag)
    drag_to_top 317 3
    want_state 'cols=3,1,2, ' "Due was not dragged to the top"
    ui_shot "$dlg" "$out/rptsetup_marks_coldrag.png"
    st=$(grep '^state ' "$log" | tail -n 1)
    cur=$(sed -n 's/.* curcol=\([0-9]*\) .*/\1/p' <<<"$st")
    marked=$(sed -n 's/.* marked=[0-9]*,\([0-9]*\) .*/\1/p' <<<"$st")
    [ "$cur" = "$marked" ] || fail "after the drag the list marks line $marked but the page has line $cur chosen: $st"
    ;;
  lockclick)
    click_cell 317 3 1
    want_state 'cols=1\*,2, ' "Name was not locked"
    st=$(grep '^state ' "$log" | tail -n 1)
    cur=$(sed -n 's/.* curcol=\([0-9]*\) .*/\1/p' <<<"$st")
    marked=$(sed -n 's/.* marked=[0-9]*,\([0-9]*\) .*/\1/p' <<<"$st")
    [ "$cur" = "$marked" ] || fail "after the lock click the list marks line $marked but the page has line $cur chosen: $st"
    ;;
  orgdrag)
    drag_to_top 321 4
    wait_line 'org names' 'names=D,A,B,C ' "D was not dragged to the top"
    ui_shot "$dlg" "$out/rptsetup_marks_orgdrag.png"
    st=$(grep '^org names' "$log" | tail -n 1)
    chosen=$(sed -n 's/.* chosen=\([0-9]*\) .*/\1/p' <<<"$st")
    marked=$(sed -n 's/.* marked=\([0-9]*\)$/\1/p' <<<"$st")
    [ "$chosen" = "$marked" ] || fail "after the drag the list marks line $marked but the dialog has line $chosen chosen: $st"
    ;;
  *) fail "no scenario $scenario" ;;
esac
kill $pid 2>/dev/null
ui_wait_gone $pid 30
trap - EXIT
ui_frames_restore
echo "PASS $scenario"
