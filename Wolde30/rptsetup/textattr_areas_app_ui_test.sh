#!/usr/bin/env bash
# Text Attributes' area list in the program as a user meets it, under Wine
# on the virtual display the test run started:
# textattr_areas_app_ui_test.sh SCENARIO VARNEL.EXE OUTDIR. On a document
# of 20 records showing "Schedule" (its Generator off), Report > Text
# Attributes opens and "Column Data" is clicked in the Location list.
#   keys     Up moves the list to "Column Headings"; 14 points chosen and
#            OK make the headings 14 points and leave the data at 9, as a
#            click on "Column Headings" would.
#   heights  24 points chosen for the data and OK: the report's lines grow
#            at once to hold the larger text, with the report's window
#            open and its own measurer; the document saved on Exit holds
#            them.
#   heights_gen  the same with the Generator turned on first by its plug.
#   sums     on a document whose report shows the Total and the Count of
#            its first column, "Column Summaries" is clicked instead; 24
#            points and OK: the band under the lines grows at once to hold
#            the two larger summaries; the document saved on Exit holds it,
#            and its summaries keep their column's alignment and leading.
# The document is read back by a fresh process. Where the dialog's items
# lie comes from rptsetup_prog (beside the program), which opens the same
# window definition and logs its items, the list's cells and the size
# list's cells; here they are taken relative to the dialog.
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" "textattr_$scenario"
bin=$(dirname "$exe")
fix="$bin/docfix_prog.exe"
mkdir -p "$out"

# ---- the dialog's geometry, from the test program's window
geo="$work/geo.log"
dialog_places "$geo" '^attr ready' 'Text Attributes' "$bin/rptsetup_prog.exe" attr "Z:$geo"
# offsets from the dialog: a logged centre ("box M X,Y", "mcell M C X,Y",
# "cell R S L X,Y") and the centre of an item's rectangle ("item R T N L,T,R,B")
rel_mid() { grep -a "^$1 " "$geo" | tail -n 1 | awk -v x="$gx" -v y="$gy" '{split($NF, p, ","); print p[1] - x, p[2] - y}'; }
[ -n "$(rel_mid 'mcell 2 8')" ] || fail "no size list in the test program's log"
[ -n "$(rel_mid 'cell 1112 1 2')" ] || fail "no area list in the test program's log"

doc="$work/jobs.vrn"
kind=reports area=2
[ "$scenario" = sums ] && kind=sums area=3
fixture "$fix" "$kind" "$(winpath "$doc")" 20 || fail "no document"
dump_doc "$doc" >"$work/before.txt" || fail "the fixture does not read"
before=$(sed -n 's/^report1 line height = //p' "$work/before.txt")
band_before=$(sed -n 's/^report1 bottom band height = //p' "$work/before.txt")
start one "$(winpath "$doc")"
log="$work/one.log"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"

if [ "$scenario" = heights_gen ]; then
  ui_wait_log "$log" '^generator plug at ' 30 || fail "no Generator switch"
  read -r _ _ _ px py <<<"$(grep -a '^generator plug at ' "$log" | tail -n 1)"
  ui_focus "$win"
  xdotool mousemove --sync "$px" "$py" click 1
  ui_wait_log "$log" '^generator tab: on$' 20 || fail "the plug did not turn the Generator on"
fi
menu_cmd "$win" "$log" r 533
ui_wait_log "$log" '^dialog opened: Text Attributes$' 30 || fail "Text Attributes did not open"
dlg=$(ui_window 'Text Attributes' 20) || fail "no Text Attributes window"
ui_focus "$dlg"
at "$dlg" "$(rel_mid "cell 1112 1 $area")" "area $area"
[ "$scenario" = keys ] && key Up

# pick SIZE CELL: the size list opens below its box as a window of its own;
# CELL is the size's cell in it.
pick() {
  local try
  for try in 1 2 3; do
    shown_ids "$work/ids"
    at "$dlg" "$(rel_mid 'box 2')" "the size box"
    new_window "$work/ids" 10 || continue
    at "$dlg" "$(rel_mid "mcell 2 $2")" "$1 points"
    # the list goes once a size is picked
    varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --name '' 2>/dev/null | sort | comm -13 '$work/ids' - | grep -q ." &&
      return 0
  done
  fail "the size list did not open"
}
case "$scenario" in
  keys) pick 14 6 ;;
  heights | heights_gen | sums) pick 24 8 ;;
  *) fail "no scenario $scenario" ;;
esac
ui_focus "$dlg"
at "$dlg" "$(rel_item '1110 6 1')" "OK"
ui_wait_log "$log" '^text attributes applied 1 ' 20 || fail "OK applied no size: $(grep -a '^text attributes' "$log")"
varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Text Attributes\$' >/dev/null 2>&1" ||
  fail "OK did not close Text Attributes"
ui_shot "$win" "$out/textattr_${scenario}.png"
quit "$win" "$pid" y
dump_doc "$doc" >"$work/dump.txt" || fail "the saved document does not read"
sizes=$(sed -n 's/^report1 col 1 sizes = //p' "$work/dump.txt")
case "$scenario" in
  keys)
    # Up made the headings the area shown: the 14 points are theirs.
    [ "$sizes" = "14 9" ] || fail "headings and data saved as ${sizes:-none}, not 14 and 9 ($(grep -a '^text attributes' "$log"))"
    ;;
  heights | heights_gen)
    [ "$sizes" = "9 24" ] || fail "headings and data saved as ${sizes:-none}, not 9 and 24"
    dflt=$(sed -n 's/^report1 line height = //p' "$work/dump.txt")
    first=$(sed -n 's/^report1 line 1 height = //p' "$work/dump.txt")
    total=$(sed -n 's/^report1 lines height = //p' "$work/dump.txt")
    # A line of 24-point text is at least 24 pixels high; the 20 lines
    # together are as high as their heights say.
    [ "${dflt:-0}" -ge 24 ] && [ "$dflt" -gt "${before:-0}" ] ||
      fail "the lines stayed ${dflt:-?} pixels high (${before:-?} before) for 24-point data"
    [ "${first:-0}" -ge 24 ] || fail "the first line stayed ${first:-?} pixels high"
    [ "${total:-0}" -ge $((20 * 24)) ] || fail "the lines' total height stayed ${total:-?}"
    ;;
  sums)
    [ "$sizes" = "9 9" ] || fail "headings and data saved as ${sizes:-none}, not 9 and 9"
    band=$(sed -n 's/^report1 bottom band height = //p' "$work/dump.txt")
    # Two summaries of 24-point text, each a line of at least 24 pixels
    # and its separator.
    [ "${band:-0}" -ge $((2 * 25)) ] && [ "$band" -gt "${band_before:-0}" ] ||
      fail "the summaries' band stayed ${band:-?} pixels high (${band_before:-?} before) for 24-point summaries"
    # Summaries that followed their column's data style change size only.
    style=$(sed -n 's/^report1 col 1 sum style = //p' "$work/dump.txt")
    want=$(sed -n 's/^report1 col 1 sum style = .*(data [0-9-]* \([0-9-]*\) \([0-9-]*\))$/24 \1 \2/p' "$work/dump.txt")
    got=$(sed -n 's/^report1 col 1 sum style = \([0-9-]*\) \([0-9-]*\) \([0-9-]*\) .*/\1 \2 \3/p' "$work/dump.txt")
    [ -n "$want" ] && [ "$got" = "$want" ] ||
      fail "the summaries were saved as size, alignment and leading ${got:-none}, not ${want:-?} (${style:-no summary style})"
    ;;
esac
exit 0
