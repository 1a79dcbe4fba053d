#!/usr/bin/env bash
# Organize Reports' list driven by the keys in the program, under Wine on
# the virtual display the test run started:
# orgrpts_keys_app_ui_test.sh VARNEL.EXE OUTDIR. A document of 20 records
# and the reports "Schedule", "Costs" and "Log" opens on Schedule; Report >
# Organize Reports; a click on Schedule's name, then Down, makes Costs the
# line chosen, and Delete deletes Costs, as a click on Costs would have
# chosen it. Saved on Exit, a fresh process reads Schedule and Log. Where
# the dialog's items lie comes from rptsetup_prog's own Organize Reports
# (beside the program); here they are taken relative to the dialog.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" orgrpts_keys
bin=$(dirname "$exe")
fix="$bin/docfix_prog.exe"
mkdir -p "$out"

geo="$work/org.log"
dialog_places "$geo" '^org ready' 'Organize Reports' "$bin/rptsetup_prog.exe" org "Z:$geo"
[ -n "$(rel_cell '321 4 1')" ] || fail "no list cells in the test program's log"
[ -n "$(rel_item '320 6 5')" ] || fail "no Delete button in the test program's log"

doc="$work/jobs.vrn"
open_fixture reports "$doc" Schedule 20

menu_cmd "$win" "$log" r 535
ui_wait_log "$log" '^dialog opened: Organize Reports$' 30 || fail "Organize Reports did not open"
dlg=$(ui_window 'Organize Reports' 20) || fail "no Organize Reports window"
ui_focus "$dlg"
at "$dlg" "$(rel_cell '321 4 1')" "Schedule's name"
key Down
ui_shot "$dlg" "$out/orgrpts_keys_down.png"
n=$(lines "$log")
at "$dlg" "$(rel_item '320 6 5')" "Delete"
varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
  fail "Delete did not ask"
ui_focus "$(other_box "$win")"
key Return
dlg=$(ui_window 'Organize Reports' 20) || fail "no Organize Reports window after Delete"
ui_focus "$dlg"
at "$dlg" "$(rel_item '320 6 1')" "Done"
varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Done did not close the dialog"
quit "$win" "$pid" y
dump=$(dump_doc "$doc") || fail "the saved document does not read"
names=$(sed -n 's/^report[0-9]* = //p' <<<"$dump" | tr '\n' ',')
[ "$names" = "Schedule,Log," ] || fail "the saved reports are ${names:-none}, not Schedule and Log"
exit 0
