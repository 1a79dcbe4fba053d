#!/usr/bin/env bash
# Text Attributes in the program as a user meets it, under Wine on the
# virtual display the test run started: textattr_app_ui_test.sh VARNEL.EXE
# OUTDIR. On a document of 20 records showing "Schedule", Report > Text
# Attributes opens; the size list's "Other ..." asks for a size in its own
# window, where 11 is typed; OK then applies it, the program's log tells
# that the report changed, and the document saved on Exit holds size 11.
# Where the dialog's items lie comes from rptsetup_prog (beside the
# program), which opens the same window definition and logs its items and
# the size list's cells; here they are taken relative to the dialog.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" textattr_app
bin=$(dirname "$exe")
fix="$bin/docfix_prog.exe"
mkdir -p "$out"

# ---- the dialog's geometry, from the test program's window
geo="$work/geo.log"
dialog_places "$geo" '^attr ready' 'Text Attributes' "$bin/rptsetup_prog.exe" attr "Z:$geo"
# offsets from the dialog: a logged centre ("box M X,Y", "mcell M C X,Y")
# and the centre of an item's rectangle ("item R T N L,T,R,B")
rel_mid() { grep -a "^$1 " "$geo" | tail -n 1 | awk -v x="$gx" -v y="$gy" '{split($NF, p, ","); print p[1] - x, p[2] - y}'; }
[ -n "$(rel_mid 'mcell 2 10')" ] || fail "no size list in the test program's log"

doc="$work/jobs.vrn"
open_fixture reports "$doc" Schedule 20

menu_cmd "$win" "$log" r 533
ui_wait_log "$log" '^dialog opened: Text Attributes$' 30 || fail "Text Attributes did not open"
dlg=$(ui_window 'Text Attributes' 20) || fail "no Text Attributes window"
ui_focus "$dlg"
# The size list opens below its box as a window of its own; "Other ..." is
# its tenth cell.
opened=0
for try in 1 2 3; do
  shown_ids "$work/ids"
  at "$dlg" "$(rel_mid 'box 2')" "the size box"
  new_window "$work/ids" 10 || continue
  opened=1
  ui_shot root "$out/textattr_app_sizes.png"
  at "$dlg" "$(rel_mid 'mcell 2 10')" "Other ..."
  break
done
[ "$opened" = 1 ] || fail "the size list did not open"
other=$(ui_window 'Other...' 15) || { ui_shot root "$out/textattr_app_after_other.png"; fail "\"Other ...\" asked for no size"; }
ui_focus "$other"
xdotool type --delay 60 "11"
key Return
varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Other\.\.\.\$' >/dev/null 2>&1" ||
  fail "the size window did not close"
ui_focus "$dlg"
at "$dlg" "$(rel_item '1110 6 1')" "OK"
ui_wait_log "$log" '^text attributes applied 1 ' 20 || fail "OK applied no size: $(grep -a '^text attributes' "$log")"
# The area shown first is the data's when the log tells that the data
# changed, else the headings'; saved, its size is the one typed.
data=$(grep -a '^text attributes applied 1 ' "$log" | tail -n 1 | awk '{print $NF}')
quit "$win" "$pid" y
dump_doc "$doc" >"$work/dump.txt" || fail "the saved document does not read"
read -r hdg dat <<<"$(sed -n 's/^report1 col 1 sizes = //p' "$work/dump.txt")"
if [ "$data" = 1 ]; then got=$dat; else got=$hdg; fi
[ "$got" = 11 ] || fail "the saved size is ${got:-none}, not 11 (data changed: $data; $(grep -a '^report1 col 1 sizes' "$work/dump.txt"))"
