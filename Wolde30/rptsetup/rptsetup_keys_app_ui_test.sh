#!/usr/bin/env bash
# Report Setup's column list driven by the keys in the program, under Wine
# on the virtual display the test run started:
# rptsetup_keys_app_ui_test.sh VARNEL.EXE OUTDIR. A document whose report
# "Entry" shows Name and Cost opens; Report > Setup; on the Layout page a
# click on Name in the report's columns, then Down, makes Cost the column
# chosen, and "<< Remove" removes Cost, as a click on Cost would have
# chosen it; OK. Saved on Exit, a fresh process reads Entry with Name
# alone. Where the dialog's items lie comes from rptsetup_prog (beside the
# program), which opens the same window definition and logs its items and
# list cells; here they are taken relative to the dialog.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" rptsetup_keys
bin=$(dirname "$exe")
fix="$bin/docfix_prog.exe"
mkdir -p "$out"

geo="$work/geo.log"
dialog_places "$geo" '^ready' 'Report Setup' "$bin/rptsetup_prog.exe" make "Z:$geo" "Z:$work/geo.vrn"
[ -n "$(rel_cell '317 2 1')" ] || fail "no column list in the test program's log"
[ -n "$(rel_item '315 6 2')" ] || fail "no Remove button in the test program's log"

doc="$work/entry.vrn"
open_fixture typing "$doc" Entry

menu_cmd "$win" "$log" r 530
ui_wait_log "$log" '^dialog opened: Report Setup$' 30 || fail "Report Setup did not open"
dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"
ui_focus "$dlg"
at "$dlg" "$(rel_cell '317 2 1')" "Name in the report's columns"
key Down
ui_shot "$dlg" "$out/rptsetup_keys_down.png"
at "$dlg" "$(rel_item '315 6 2')" "<< Remove"
at "$dlg" "$(rel_item '300 6 1')" "OK"
varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "OK did not close Report Setup"
quit "$win" "$pid" y
dump=$(dump_doc "$doc") || fail "the saved document does not read"
cols=$(sed -n 's/^report1 col [0-9]* = //p' <<<"$dump" | tr '\n' ',')
[ "$cols" = "Name," ] || fail "Entry's columns saved are ${cols:-none}, not Name alone"
exit 0
