#!/usr/bin/env bash
# Report Setup's Sort page in the program as a user meets it, under Wine on
# the virtual display the test run started:
# rptsetup_sortkeys_app_ui_test.sh VARNEL.EXE OUTDIR. A document whose
# report "Entry" shows Name and Cost, without a sort, opens; Report >
# Setup, the Sort page. Name is chosen for the first key; a click on its
# key, then Down, makes the empty line after it current, where Cost is
# chosen: it becomes the second key, as a click on that line would have
# made it. A click on Name's direction makes it descending; Cost, dragged
# by its handle onto the first line, becomes the most significant. OK.
# Saved on Exit, a fresh process reads Entry's sort as Cost ascending, then
# Name descending. Where the dialog's items lie comes from rptsetup_prog
# (beside the program), which opens the same window definition and logs
# its items and list cells; here they are taken relative to the dialog.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" rptsetup_sortkeys
bin=$(dirname "$exe")
fix="$bin/docfix_prog.exe"
mkdir -p "$out"

geo="$work/geo.log"
dialog_places "$geo" '^ready' 'Report Setup' "$bin/rptsetup_prog.exe" make "Z:$geo" "Z:$work/geo.vrn"
[ -n "$(rel_cell '311 3 2')" ] || fail "no Sort By list in the test program's log"
[ -n "$(rel_cell '312 1 2')" ] || fail "no list of fields to sort by in the test program's log"

doc="$work/entry.vrn"
fixture "$fix" typing "$(winpath "$doc")" || fail "no document"
dump_doc "$doc" | grep -aqx 'report1 sort = ' || fail "Entry has a sort before Report Setup"
open_fixture typing "$doc" Entry

menu_cmd "$win" "$log" r 530
ui_wait_log "$log" '^dialog opened: Report Setup$' 30 || fail "Report Setup did not open"
dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"
ui_focus "$dlg"
at "$dlg" "$(rel_item '300 7 6')" "the Sort page"
at "$dlg" "$(rel_cell '311 3 1')" "the first line of Sort By"
at "$dlg" "$(rel_cell '312 1 1')" "Name in the fields"
at "$dlg" "$(rel_cell '311 3 1')" "Name's key"
key Down
at "$dlg" "$(rel_cell '312 1 2')" "Cost in the fields"
at "$dlg" "$(rel_cell '311 2 1')" "Name's direction"
ui_shot "$dlg" "$out/rptsetup_sortkeys_chosen.png"
# Cost's handle onto the first line.
eval "$(xdotool getwindowgeometry --shell "$dlg")"
read -r hx hy <<<"$(rel_cell '311 1 2')"
read -r _ ty <<<"$(rel_cell '311 1 1')"
ui_drag $((X + hx)) $((Y + hy)) $((X + hx)) $((Y + ty))
ui_shot "$dlg" "$out/rptsetup_sortkeys_dragged.png"
at "$dlg" "$(rel_item '300 6 1')" "OK"
varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "OK did not close Report Setup"
quit "$win" "$pid" y
dump=$(dump_doc "$doc") || fail "the saved document does not read"
sort=$(sed -n 's/^report1 sort = //p' <<<"$dump")
[ "$sort" = "2^;1v;" ] || fail "Entry's sort saved is '${sort}', not Cost ascending, then Name descending (2^;1v;)"
exit 0
