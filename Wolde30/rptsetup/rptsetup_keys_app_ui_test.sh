#!/usr/bin/env bash
# Report Setup's lists driven by the keys in the program, under Wine on the
# virtual display the test run started:
# rptsetup_keys_app_ui_test.sh VARNEL.EXE OUTDIR. A document whose report
# "Entry" shows Name and Cost opens; Report > Setup, on the Layout page, a
# case a time:
#   columns    a click on Name in the report's columns, then Down, makes
#              Cost the column chosen, and "<< Remove" removes Cost, as a
#              click on Cost would have chosen it: Entry keeps Name alone
#   available  Name removed, the available fields are Name and Cost; a
#              click on Name there, then Down, makes Cost the field
#              chosen, and "Add >>" adds Cost: Entry shows Cost alone
# OK, then Save; each time a fresh process reads the columns saved. Where
# the dialog's items lie comes from rptsetup_prog (beside the program),
# which opens the same window definition and logs its items and list
# cells; here they are taken relative to the dialog.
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

saved_cols() { dump_doc "$doc" | sed -n 's/^report1 col [0-9]* = //p' | tr '\n' ','; }
saved_anew() { [ "$(saved_cols)" != "$was" ]; }
# rel_of KIND REF: where a cell or an item of the Layout page lies
rel_of() { case $1 in cell) rel_cell "$2" ;; item) rel_item "$2" ;; esac; }
# case|clicks before (a cell or an item of the Layout page, ";" between)|the
# line clicked|the key|the button then clicked|the columns saved
cases=(
  "columns||cell 317 2 1|Down|315 6 2|Name,"
  "available|cell 317 2 1;item 315 6 2|cell 316 1 1|Down|315 6 1|Cost,"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name before line keyname button want <<<"$c"
  was=$(saved_cols)
  n=$(count "$log" '^dialog opened: Report Setup$')
  menu_cmd "$win" "$log" r 530
  more_than "$log" '^dialog opened: Report Setup$' "$n" 30 || fail "$name: Report Setup did not open"
  dlg=$(ui_window 'Report Setup' 20) || fail "$name: no Report Setup window"
  ui_focus "$dlg"
  IFS=';' read -ra steps <<<"$before"
  for s in "${steps[@]}"; do
    read -r kind ref <<<"$s"
    at "$dlg" "$(rel_of "$kind" "$ref")" "$name: $s"
  done
  read -r kind ref <<<"$line"
  at "$dlg" "$(rel_of "$kind" "$ref")" "$name: the line clicked"
  key "$keyname"
  ui_shot "$dlg" "$out/rptsetup_keys_$name.png"
  at "$dlg" "$(rel_item "$button")" "$name: the button"
  at "$dlg" "$(rel_item '300 6 1')" "OK"
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "$name: OK did not close Report Setup"
  ui_focus "$win"
  key ctrl+s
  # the file saved anew: its columns change, or (when the wrong line was
  # taken) the wait ends and the columns are compared as they are
  varnel_wait_for 20 saved_anew
  got=$(saved_cols)
  [ "$got" = "$want" ] || fail "$name: Entry's columns saved are ${got:-none}, not $want"
done
quit "$win" "$pid" n
got=$(saved_cols)
[ "$got" = "Cost," ] || fail "after Exit, Entry's columns saved are ${got:-none}"
exit 0
