#!/usr/bin/env bash
# A new user's road to a saved document, under Wine on the virtual display
# the test run started: imsre_road_ui_test.sh VARNEL.EXE OUTDIR.
# File > New offers the New File chooser, whose Return makes "Untitled 1"
# on the steps page. File > Define Fields: the first field offered is
# named "Name" by typing over it, "New" makes a second one, "Cost" (typed
# in the same call as the click), which gets the type
# Number from the Field Type pop-up, each entered; Done. Report > New: Name and Cost added as
# columns, OK shows the report. Two records are typed into its blank line
# (Alpha 12, Beta 345); the status bar counts them. File > Save As, its
# path typed into the system's dialog, writes the document; a fresh
# process opens it on "2 of 2 Records" and its records hold the values.
# Its Print Preview tells page, zoom and view in the status bar, and the
# report's panes and palettes come back whole when it closes; a cost typed
# over and saved by Ctrl+S is what a last fresh read finds. A line typed
# into is as high as the blank lines, while typed and once stored.
# Screenshots of each stage are kept (imsre_road_*.png).
# Where the windows' items lie comes from the programs that open the same
# window definitions and log their places (flddef_prog, rptsetup_prog,
# beside the program); here they are taken relative to the window. What
# the program did is read from its log (VARNEL_LOG).
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" imsre_road
bin=$(dirname "$exe")
mkdir -p "$out"
data_dir="$WINEPREFIX/drive_c/users/$(whoami)/QorSoft/Vrnl30"

# Keeps a screenshot of a window, settled after the last input.
shot() { ui_shot "$1" "$out/$2" || fail "no screenshot $2"; }
visible() { xdotool search --onlyvisible --name '.*' 2>/dev/null | wc -l; }
# line_gaps IMAGE X Y: the heights of the lines below the one centred at
# (X, Y), read from the rules drawn down one pixel column of a screenshot
# (a rule is a run of rows darker than the cells' white).
line_gaps() {
  convert "$1" -crop "1x160+$2+$3" -colorspace gray -depth 8 txt:- |
    sed -n 's/^0,\([0-9]*\):.*gray(\([0-9]*\)).*/\1 \2/p' |
    awk '$2 < 240 { if ($1 != last + 1) rows[++n] = $1; last = $1 }
         END { for (i = 2; i <= n && i <= 5; ++i) printf "%d ", rows[i] - rows[i - 1]; print "" }'
}

# No settings; the user's preferences start the program with its menus
# only (start-up action 16), so that File > New is the first step.
fresh_settings
mkdir -p "$data_dir"
printf '\x04\x00\x00\x00\x10\x00\x00\x00\x01\x01\x00' >"$data_dir/AppD100.ApD"

# ---- the windows' geometry, from the test programs
fgeo="$work/flddef.log" rgeo="$work/rptsetup.log"
read -r fx fy <<<"$(geometry flddef_prog.exe 'Define Fields' "$fgeo" "Z:$fgeo" "Z:$work/geo1.vrn" edit)"
read -r rx ry <<<"$(geometry rptsetup_prog.exe 'Report Setup' "$rgeo" make "Z:$rgeo" "Z:$work/geo2.vrn")"
[ -n "$fy" ] && [ -n "$ry" ] || fail "no geometry of the windows"
rel_cell() { grep -a "^cell $1 " "$rgeo" | tail -n 1 | awk -v x="$rx" -v y="$ry" '{split($5, p, ","); print p[1] - x, p[2] - y}'; }
fld_item() { at "$dfw" "$(rel "$fgeo" "$fx" "$fy" "$1")" "$1" "${2:-}"; }
rpt_item() { at "$dlg" "$(rel "$rgeo" "$rx" "$ry" "item $1")" "item $1"; }
rpt_cell() { at "$dlg" "$(rel_cell "$1")" "cell $1"; }

# ---- File > New: the chooser's Return makes Untitled 1
start main
log="$work/main.log"
main=$pid
win=$(frame "$log")
n=$(lines "$log")
menu_cmd "$win" "$log" f 500
after "$log" "$n" '^new file chooser ' 30
box=$(ui_window 'New File' 30) || fail "no New File window"
ui_focus "$box"
shot "$box" imsre_road_new_file.png
key Return
after "$log" "$n" '^new document: Untitled 1$' 20
after "$log" "$n" '^steps page 1$' 20
win=$(ui_window 'Varnel - \[Untitled 1\]' 20) || fail "no window for Untitled 1"
shot "$win" imsre_road_steps.png

# ---- Define Fields: Name (Text) and Cost (Number)
n=$(lines "$log")
menu_cmd "$win" "$log" f 507
after "$log" "$n" '^dialog opened: Define Fields$' 30
dfw=$(ui_window 'Define Fields' 20) || fail "no Define Fields window"
ui_focus "$dfw"
# An empty file offers its first field, "Untitled", on line 1: its name
# is selected in the name box, and typing replaces it.
after "$log" "$n" '^define fields open$' 20
xdotool type --delay 40 "Name"
fld_item "item 6 5"                                       # Enter Changes
after "$log" "$n" '^entered 1 ' 20
n=$(lines "$log")
# New, and "Cost" typed at once: the new field's name "Untitled" is in the
# box and selected before the keys are handled.
fld_item "item 6 1" "Cost"
after "$log" "$n" '^new field 1 2$' 20
# The Field Type pop-up opens as a window of its own; Down three times
# goes from Text to Number.
v=$(visible)
fld_item "item 12 1"
varnel_wait_for 10 bash -c "[ \$(xdotool search --onlyvisible --name '.*' 2>/dev/null | wc -l) -gt $v ]" ||
  fail "the Field Type pop-up did not open"
key Down Down Down Return
after "$log" "$n" '^type cell 4 1$' 20
fld_item "item 6 5"
after "$log" "$n" '^entered 1 ' 20
shot "$dfw" imsre_road_define_fields.png
n=$(lines "$log")
fld_item "main 6 1"                                       # Done
after "$log" "$n" '^define fields done$' 20
varnel_wait_for 20 bash -c "! xdotool getwindowname $dfw >/dev/null 2>&1" || fail "Define Fields stayed"
shot "$win" imsre_road_steps_fields.png

# ---- Report > New: Name and Cost as its columns
n=$(lines "$log")
menu_cmd "$win" "$log" r 529
after "$log" "$n" '^dialog opened: Report Setup$' 30
dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"
ui_focus "$dlg"
# The available list: the graph on line 1, then Name and Cost; each added
# field leaves the list.
rpt_cell "316 1 2"
rpt_item "315 6 1"
rpt_cell "316 1 2"
rpt_item "315 6 1"
shot "$dlg" imsre_road_report_setup.png
rpt_item "300 6 1"                                        # OK
after "$log" "$n" '^report shown: ' 30
after "$log" "$n" '^report first cell ' 30
read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
[ "$H" -gt 4 ] || fail "a line of $H pixels"

# ---- two records typed into the blank line
ui_focus "$win"
n=$(lines "$log")
xdotool mousemove --sync "$X" "$Y" click 1
after "$log" "$n" '^report new record 1 1 ' 20
after "$log" "$n" '^report cell editor 1 [0-9]* 1 0$' 20
xdotool type --delay 40 "Alpha"
n=$(lines "$log")
key Tab
after "$log" "$n" '^report record stored 1 1 ' 20
xdotool type --delay 40 "12"
n=$(lines "$log")
key Return
after "$log" "$n" '^report record stored 1 1 0$' 20
after "$log" "$n" '^report cell at 7 2 ' 20
xdotool type --delay 40 "345"
n=$(lines "$log")
key shift+Tab
after "$log" "$n" '^report record stored 2 2 1$' 20
after "$log" "$n" '^status pane: 2 of 2 Records$' 10
xdotool type --delay 40 "Beta"
shot root imsre_road_typing.png
n=$(lines "$log")
key Return
after "$log" "$n" '^report record stored 2 2 0$' 20
shot root imsre_road_records.png
# The line typed into is as high as the blank lines below it, while the
# editor is open on it and once it is stored: nothing there needs more
# than one line of text.
read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
for pic in imsre_road_typing.png imsre_road_records.png; do
  read -r g2 g3 g4 _ <<<"$(line_gaps "$out/$pic" "$X" "$Y")"
  [ -n "$g4" ] && [ "$g2" = "$g3" ] && [ "$g3" = "$g4" ] ||
    fail "$pic: lines 2 to 4 are $g2, $g3 and $g4 pixels high"
done

# ---- File > Save As, the path typed into the system's dialog
doc="$work/road test.vrn"
n=$(lines "$log")
menu_cmd "$win" "$log" f 505
sas=$(ui_window 'Save As' 30) || fail "no Save As dialog"
ui_focus "$sas"
key ctrl+a
xdotool type --delay 30 "$(winpath "$doc")"
shot "$sas" imsre_road_save_as.png
key Return
after "$log" "$n" '^saved as: ' 30
grep -a '^saved as: ' "$log" | tail -n 1 | has -i 'road test.vrn$' || fail "saved elsewhere: $(grep -a '^saved as: ' "$log")"
quit "$win" "$main"
[ -s "$doc" ] || fail "no file written"

# ---- a fresh process reads the two records back
start again "$(winpath "$doc")"
win=$(frame "$work/again.log")
ui_wait_log "$work/again.log" '^report shown: ' 30 || fail "the saved report was not shown"
ui_wait_log "$work/again.log" '^status pane: 2 of 2 Records$' 30 || fail "the saved report has not 2 records"
shot "$win" imsre_road_reopened.png
log="$work/again.log"

# ---- Print Preview: the status bar tells the page and the zoom, and
# goes back to the report's when the preview closes
n=$(lines "$log")
menu_cmd "$win" "$log" f 512
after "$log" "$n" '^pge shown ' 30
after "$log" "$n" '^status pane:  Page 1 of 1$' 20
after "$log" "$n" '^status pane:  Fit To Window $' 20
after "$log" "$n" '^status pane: Viewing Print Preview$' 20
# The page tab's map beside the hand and zoom tools shows the one sheet.
after "$log" "$n" '^page tab grid at ' 20
shot root imsre_road_preview.png
read -r gl gt gr gb <<<"$(grep -a '^page tab grid at ' "$log" | tail -n 1 | cut -d' ' -f5-)"
[ $((gr - gl)) -gt 10 ] && [ $((gb - gt)) -gt 10 ] || fail "a page map of $gl $gt $gr $gb"
ink=$(convert "$out/imsre_road_preview.png" -crop "$((gr - gl))x$((gb - gt))+$gl+$gt" -colorspace gray -format '%[fx:minima]' info:)
awk -v m="$ink" 'BEGIN { exit !(m < 0.5) }' || fail "the page map is drawn blank"
n=$(lines "$log")
ui_focus "$win"
key Escape
after "$log" "$n" '^overlay closed$' 20
after "$log" "$n" '^status pane: Viewing Report: ' 20
# The docks come back under the button bar drawn whole: the navigation
# strip's first button shows its upper half too.
shot root imsre_road_preview_closed.png
read -r bx by _ <<<"$(grep -a '^navigation buttons at ' "$log" | tail -n 1 | cut -d' ' -f4-)"
[ -n "$by" ] || fail "no navigation buttons"
ink=$(convert "$out/imsre_road_preview_closed.png" -crop "20x9+$((bx - 10))+$((by - 9))" -colorspace gray -format '%[fx:minima]' info:)
awk -v m="$ink" 'BEGIN { exit !(m < 0.5) }' || fail "the navigation strip's upper half is blank after the preview"

# ---- a cost edited and saved
n=$(lines "$log")
read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
xdotool mousemove --sync "$X" "$Y" click 1
after "$log" "$n" '^report cell at 7 1 ' 20
key Tab
after "$log" "$n" '^report cell at 7 1 2$' 20
xdotool type --delay 40 "2200"
n=$(lines "$log")
key ctrl+s
after "$log" "$n" '^saved: ' 30
shot root imsre_road_saved.png
quit "$win" "$pid"
fixture_out "$bin/docfix_prog.exe" dump "$(winpath "$doc")" >"$work/dump.txt"
# The Number field keeps its two decimals.
for want in 'f1.fld1 = Name type 2 pos 1' 'f1.fld2 = Cost type 10 pos 2' 'f1.fld1.r1 = Alpha' 'f1.fld2.r1 = 2200.00' \
  'f1.fld1.r2 = Beta' 'f1.fld2.r2 = 345.00'; do
  grep -qx "$want" "$work/dump.txt" || fail "not stored: $want; $(grep '^f1' "$work/dump.txt")"
done
grep -q '^f1.fld[12].r3 ' "$work/dump.txt" && fail "a third record: $(grep 'r3' "$work/dump.txt")"
echo "PASS road"
