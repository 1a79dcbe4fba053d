#!/usr/bin/env bash
# The Header/Footer dialog in the program as a user meets it, under Wine on
# the virtual display the test run started:
#   hdrftr_app_ui_test.sh SCENARIO HDRFTR_PROG.EXE VARNEL.EXE OUTDIR
# On a document of 20 records showing "Schedule", Report > Header/Footer
# opens the dialog. Scenario:
#   saved   "Audited" typed into the footer's centre cell, OK; Exit asks to
#           save, and the document saved holds the new footer.
# Where the dialog's items lie comes from hdrftr_prog, which opens the same
# window definition and logs its items; here they are taken relative to
# the dialog.
set -uo pipefail
scenario=$1 prog=$2 exe=$3 out=$4
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" "hdrftr_app_$scenario"
bin=$(dirname "$exe")
fix="$bin/docfix_prog.exe"
mkdir -p "$out"

# ---- the dialog's geometry, from the test program's window
geo="$work/geo.log"
dialog_places "$geo" '^ready 1$' 'Header/Footer Setup' -C "$(dirname "$prog")" "$prog" "Z:$geo"
[ -n "$(rel_item '3051 5 1')" ] || fail "no cell text in the test program's log"

doc="$work/jobs.vrn"
open_fixture reports "$doc" Schedule 20

menu_cmd "$win" "$log" r 534
ui_wait_log "$log" '^context opened Header/Footer$' 30 || fail "Header/Footer did not open"
dlg=$(ui_window 'Header/Footer Setup' 20) || fail "no Header/Footer Setup window"
ui_focus "$dlg"

case "$scenario" in
  saved)
    at "$dlg" "$(rel_item '3050 7 4')" "the Footer button"
    sleep 0.5   # the page shows before the field is clicked (no log line tells it)
    at "$dlg" "$(rel_item '3051 5 1')" "the cell text"
    key ctrl+a
    xdotool type --delay 40 "Audited"
    at "$dlg" "$(rel_item '3050 6 1')" "OK"
    varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Header/Footer Setup\$' >/dev/null 2>&1" ||
      { ui_shot root "$out/hdrftr_app_saved_ok.png" >/dev/null 2>&1; fail "OK did not close the dialog"; }
    ui_shot root "$out/hdrftr_app_saved.png" >/dev/null 2>&1
    quit "$win" "$pid" y
    dump_doc "$doc" >"$work/dump.txt" || fail "the saved document does not read"
    grep -qxF 'report1 footer 1 1 = Audited' "$work/dump.txt" ||
      fail "the footer typed was not saved: $(grep -a '^report1 footer' "$work/dump.txt" | tr '\n' ';')"
    ;;
  *) fail "unknown scenario $scenario" ;;
esac
exit 0
