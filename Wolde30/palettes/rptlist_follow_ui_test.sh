#!/usr/bin/env bash
# The palette's Reports list follows a change made in another window,
# under Wine on the test run's display:
# rptlist_follow_ui_test.sh [keys] VARNEL.EXE OUTDIR. A document with the reports
# "Schedule", "Costs" and "Log" opens on Schedule, its Reports list showing
# all three. In Report > Organize Reports a click takes Costs out of the
# Report menu: the list drops Costs at once (Log moves up to line 2), while
# Schedule stays the chosen line. Done shows Costs, the line the click
# chose in the dialog: out of the menu, it is listed after a separator
# below Organize Reports..., marked (screenshot).
# keys: after a click on Costs in the list, Down moves the list's mark to
# Log and shows Log, as a click on it would; Up goes back to Costs; the
# mark never rests on a report the window does not show (screenshot).
set -uo pipefail
scenario=organize
if [ $# -gt 2 ]; then scenario=$1; shift; fi
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" rptlist_follow
bin=$(dirname "$exe")
fix="$bin/docfix_prog.exe"
mkdir -p "$out"

# place HEAD: the last "HEAD at L T R B" of the log, as "L T R B".
place() { grep -a "^$1 at " "$log" | tail -n 1 | sed "s/^$1 at //"; }

keys() {
  local l t r b n
  open_fixture reports "$work/keys.vrn" Schedule 20
  ui_wait_log "$log" '^reports list line 2:       Costs$' 30 || fail "the Reports list does not show Costs"
  read -r l t r b <<<"$(place 'reports list')"
  [ -n "$b" ] || fail "no place of the Reports list"
  xdotool mousemove --sync $((l + 60)) $((t + 18 + 9)) click 1
  ui_wait_log "$log" '^report shown: Costs$' 20 || fail "the click did not show Costs"
  ui_wait_log "$log" '^reports list line\* 2:       Costs$' 20 || fail "the list does not mark Costs"
  n=$(count "$log" '^report shown: ')
  key Down
  more_than "$log" '^report shown: ' "$n" 20 || { ui_shot "$win" "$out/rptlist_keys_down.png"; fail "Down moved the mark but showed nothing"; }
  grep -a '^report shown: ' "$log" | tail -n 1 | grep -q '^report shown: Log$' || fail "Down did not show Log"
  ui_wait_log "$log" '^reports list line\* 3:       Log$' 20 || fail "the list does not mark Log"
  ui_shot "$win" "$out/rptlist_keys_down.png"
  n=$(count "$log" '^report shown: ')
  key Up
  more_than "$log" '^report shown: ' "$n" 20 || fail "Up showed nothing"
  grep -a '^report shown: ' "$log" | tail -n 1 | grep -q '^report shown: Costs$' || fail "Up did not show Costs"
  quit "$win" "$pid" n
  echo "OK"
  exit 0
}
[ "$scenario" = keys ] && keys

geo="$work/org.log"
dialog_places "$geo" '^org ready' 'Organize Reports' "$bin/rptsetup_prog.exe" org "Z:$geo"
[ -n "$(rel_cell '321 2 2')" ] || fail "no menu tick cell in the test program's log"
[ -n "$(rel_item '320 6 1')" ] || fail "no Done button in the test program's log"

doc="$work/jobs.vrn"
open_fixture reports "$doc" Schedule 20
ui_wait_log "$log" '^reports list line 2:       Costs$' 30 || fail "the Reports list does not show Costs"

menu_cmd "$win" "$log" r 535
ui_wait_log "$log" '^dialog opened: Organize Reports$' 30 || fail "Organize Reports did not open"
dlg=$(ui_window 'Organize Reports' 20) || fail "no Organize Reports window"
ui_focus "$dlg"
at "$dlg" "$(rel_cell '321 2 2')" "Costs' Report menu tick"
ui_wait_log "$log" '^reports list line 2:       Log$' 30 || fail "the Reports list still shows Costs out of the menu"
grep -a '^reports list line' "$log" | tail -n 4 | grep -q 'Costs' && fail "Costs is still listed"
grep -a '^reports list line\* ' "$log" | tail -n 1 | grep -q '^reports list line\* 1:       Schedule$' ||
  fail "Schedule is no longer the chosen line"
at "$dlg" "$(rel_item '320 6 1')" "Done"
varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Done did not close the dialog"
ui_wait_log "$log" '^organize reports closed ' 20 || fail "the dialog did not close"
ui_wait_log "$log" '^report shown: Costs$' 20 || fail "Done did not show Costs"
ui_wait_log "$log" '^reports list line\* 6:       Costs$' 20 || fail "the shown Costs is not listed after Organize Reports..."
grep -a '^reports list line' "$log" | tail -n 6 | tr '\n' '|' |
  grep -q '^reports list line 1:       Schedule|reports list line 2:       Log|reports list line 3: |reports list line 4: Organize Reports...|reports list line 5: |reports list line\* 6:       Costs|$' ||
  fail "the list after Done: $(grep -a '^reports list line' "$log" | tail -n 6 | tr '\n' '|')"
ui_shot "$win" "$out/rptlist_follow.png"
quit "$win" "$pid" n
echo "OK"
exit 0
