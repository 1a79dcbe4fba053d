#!/usr/bin/env bash
# Drives Report Setup in rptsetup_prog as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh): a new report
# of Name (locked), Cost and Due, then the time-line graph, with a Total on
# Cost; on Options a maximum record height below the minimum is refused
# when the page is left, and one typed while a check box is used is kept; on Search "Cost > 100 And Due <= [File Date]" by
# clicks and typing, "=<" refused as a comparer and a blank And/Or refused
# with its cell open; on Sort Due descending, then Name; OK. The records
# the report then holds are the ones a model of the search and sort gives,
# in its order, and a fresh process reading the saved document finds the
# same report; Setup on it again: Apply without the sort is kept, a column
# removed afterwards goes with Cancel. Then Organize Reports: a report dragged to the top, one
# taken out of the menu, and Delete removing the chosen report while
# another one is shown. Then Text Attributes: "Column Data" larger. Then
# the Work Calendar: a day made a day off, hours
# refused until they are in order, and the calendar copied from one
# document and pasted into another. Screenshots of each page and dialog
# are kept.
# Usage: rptsetup_ui_test.sh RPTSETUP_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/rptsetup_prog.log"
doc="$out/rptsetup.vrn"
mkdir -p "$out"
rm -f "$log" "$log.trace" "$doc" "$out/rptsetup_check.log"

ui_frames_by_wine
ui_start "$log" "$prog" make "Z:$log" "Z:$doc"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"

last() { grep "^$1" "$log" | tail -n 1 | sed "s/^$1//"; }
state() { grep '^state ' "$log" | tail -n 1; }
want_state() {   # want_state PATTERN WHAT
  varnel_wait_for 10 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$1'" || fail "$2: have '$(state)'"
}
centre() {   # centre "item R T N": the centre of a logged item
  last "$1 " | tr ',' ' ' | awk '{print int(($1 + $3) / 2), int(($2 + $4) / 2)}'
}
click_item() { read -r x y < <(centre "item $1"); xdotool mousemove "$x" "$y" click 1; }
click_cell() {   # click_cell LIST SECTOR LINE
  read -r x y < <(last "cell $1 $2 $3 " | tr ',' ' ')
  xdotool mousemove "$x" "$y" click 1
}
page() { click_item "300 7 $(($1 + 2))"; }   # the page buttons are punch buttons 3 to 6
type_text() { xdotool type --delay 60 "$1"; }
told() { grep -q "^told $1\$" "$log"; }
ui_focus "$dlg" || fail "the dialog did not take the focus"

# ---- Layout: Name, Cost and Due; Due current, then the graph after it.
want_state 'page=1 cols= curcol=0' "not a new report on Layout"
ui_shot "$dlg" "$out/rptsetup_new.png" || fail "no screenshot"
# The available list: line 1 the graph, then Name, Cost, Due, Notes.
for f in 2 2; do
  click_cell 316 1 "$f"
  click_item "315 6 1"
done
# Due by a double click on its line.
dbl_cell() { read -r x y < <(last "cell $1 $2 $3 " | tr ',' ' '); xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1; }
dbl_cell 316 1 2
want_state 'cols=1,2,3,' "the three columns were not added"
# Notes, the last field, added from line 2: the graph, now the last line,
# is the one marked and can be added; nothing is marked in the columns.
click_item "315 6 1"
want_state 'cols=1,2,3,4, curcol=0 marked=1,0 add=1' "the list marks no line of its own after the last field"
ui_shot "$dlg" "$out/rptsetup_last_field.png" || fail "no screenshot"
dbl_cell 317 2 4
want_state 'cols=1,2,3, curcol=3 marked=1,3 ' "a double click on Notes did not remove it with Due marked"
click_cell 317 2 3
want_state 'curcol=3' "Due did not become current"
click_cell 316 1 1
click_item "315 6 1"
want_state 'cols=1,2,3,g, curcol=4 marked=1,4 add=1' "the graph did not follow Due"
# The last line of the list added: no line is marked and "Add >>" is grey;
# Remove brings Notes back.
click_item "315 6 1"
want_state 'cols=1,2,3,g,4\*, curcol=5 marked=0,5 add=0' "an empty list still offers a line to add"
ui_shot "$dlg" "$out/rptsetup_all_added.png" || fail "no screenshot"
click_item "315 6 2"
want_state 'cols=1,2,3,g, curcol=4 marked=1,4 add=1' "Notes did not come back"
click_cell 317 3 1
want_state 'cols=1\*,2,3,g,' "Name was not locked"
click_cell 317 2 2
want_state 'curcol=2' "Cost did not become current"
click_item "315 9 2"
ui_shot "$dlg" "$out/rptsetup_layout.png" || fail "no screenshot"

# ---- Options: a maximum below the minimum keeps the page.
page 2
want_state 'page=2' "Options did not show"
# set_height N TEXT STATE: types a record height into edit text N and
# leaves it with Tab, until the model shows STATE (the click that focuses
# the field may reach the program after the first keys).
set_height() {
  local try
  for try in 1 2 3; do
    click_item "301 5 $1"
    xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    type_text "$2"
    xdotool key Tab
    varnel_wait_for 5 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$3'" && return 0
  done
  fail "record height $1 did not take $2: $(state)"
}
# The page comes up with the minimum ready to be typed over.
type_text "30"
xdotool key Tab
want_state 'min=30 ' "the minimum was not in front when the page came up"
set_height 2 20 'max=20$'
ui_shot "$dlg" "$out/rptsetup_options.png" || fail "no screenshot"
page 3
varnel_wait_for 10 told '301 1' || fail "a maximum below the minimum was not refused"
want_state 'page=2' "the page was left with a maximum below the minimum"
# The refused maximum is in front, its text selected.
type_text "40"
xdotool key Tab
want_state 'max=40$' "the refused maximum was not in front"
# A maximum typed and not yet left stays in its box while a check box is
# ticked and unticked (each shows the page again); leaving it takes it.
click_item "301 5 2"
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
type_text "45"
for i in 1 2; do
  n=$(grep -c '^state ' "$log")
  click_item "301 9 4"
  varnel_wait_for 10 bash -c "[ \$(grep -c '^state ' '$log') -gt $n ]" || fail "Optimize did not change"
done
xdotool key Tab
want_state 'max=45$' "the maximum typed before the check box was used is lost"

# ---- The gridlines' Size and Pattern pop-ups draw their samples: the
# hairline's picture (dark grey) in cell 1 and lines 1, 2 and 3 pixels
# thick across cells 2 to 4; solid and dotted swatches in black frames.
click_item "301 9 4"
want_state 'grid=0,1,1 ' "Optimize did not turn off"
# dark X Y LIMIT [WIDTH]: the darkest pixel of the 5 rows from Y-2, WIDTH (1)
# from X, is below LIMIT (0 black, 1 white)
dark() {
  local m
  m=$(import -window root -crop "${4:-1}x5+$1+$(($2 - 2))" +repage -colorspace gray -format '%[fx:minima]' info: 2>/dev/null)
  awk -v m="${m:-1}" -v l="$3" 'BEGIN { exit !(m < l) }'
}
cell_at() {   # cell_at MATRIX CELL DX: the screen point DX from the open cell's left, at its middle
  local y
  y=$(last "mcell $1 $2 " | cut -d, -f2)
  echo "$(($(last "mleft $1 $2 ") + $3)) $y"
}
open_matrix() {   # open_matrix MATRIX CELL DX: its box clicked, until CELL shows a sample DX from its left
  local x y
  read -r x y < <(last "box $1 " | tr ',' ' ')
  xdotool mousemove "$x" "$y" click 1
  read -r x y < <(cell_at "$1" "$2" "$3")
  varnel_wait_for 20 dark "$x" "$y" 0.3 || fail "pop-up $1 shows no sample in cell $2"
}
choose() {   # choose MATRIX CELL STATE: the cell clicked in its open pop-up, until the model shows STATE
  local x y
  read -r x y < <(last "box $1 " | tr ',' ' ')
  xdotool mousemove "$x" "$y" click 1
  read -r x y < <(last "mcell $1 $2 " | tr ',' ' ')
  varnel_wait_for 20 dark "$(last "mleft $1 $2 ")" "$y" 0.3 12 || fail "pop-up $1 did not open with samples"
  xdotool mousemove "$x" "$y" click 1
  want_state "$3" "cell $2 of pop-up $1 was not chosen"
}
# Cell 3 chosen (shown inverted), the others are drawn as they are.
choose 1 3 'grid=0,3,1 '
open_matrix 1 4 10
read -r x y < <(cell_at 1 2 10)
dark "$x" "$y" 0.3 || fail "size cell 2 draws no line"
read -r x y < <(cell_at 1 1 20)
dark "$x" "$y" 0.6 || fail "size cell 1 draws no hairline sample"
read -r x y < <(last "box 1 " | tr ',' ' ')
import -window root -crop "460x60+$((x - 90))+$((y - 20))" +repage "png:$out/rptsetup_size_matrix.png" ||
  fail "no screenshot of the size pop-up"
xdotool key Escape
choose 2 2 'grid=0,3,2 '
open_matrix 2 1 10
read -r x y < <(last "box 2 " | tr ',' ' ')
import -window root -crop "300x60+$((x - 90))+$((y - 20))" +repage "png:$out/rptsetup_pattern_matrix.png" ||
  fail "no screenshot of the pattern pop-up"
xdotool key Escape
want_state 'grid=0,3,2 ' "Escape changed the gridlines"
click_item "301 9 4"
want_state 'grid=1,' "Optimize did not turn on again"
page 3
want_state 'page=3' "Search did not show"

# ---- Search: Cost > 100 on line 1, typed "=<" refused first.
click_cell 308 2 1
click_cell 307 1 2
want_state 'crit=|Cost|=|||;' "Cost was not chosen"
click_cell 308 3 1
type_text "=<"
xdotool key Return
varnel_wait_for 10 told '306 9' || fail "=< was not refused"
xdotool key BackSpace BackSpace
type_text ">"
xdotool key Return
want_state 'crit=|Cost|>|||;' "> was not taken"
click_cell 308 4 1
type_text "100"
xdotool key Return
want_state 'crit=|Cost|>|100.00||;' "100 was not taken"
# Line 2: Due <= [File Date], the value typed as a reference.
click_cell 308 2 2
click_cell 307 1 3
click_cell 308 3 2
type_text "<="
xdotool key Return
click_cell 308 4 2
type_text "[File Date]"
xdotool key Return
want_state 'crit=|Cost|>|100.00||;|Due|<=|\[File Date\]||;' "line 2 was not taken"
# Line 1's And/Or is blank: leaving the page is refused with that cell open.
page 4
varnel_wait_for 10 told '306 10' || fail "a blank And/Or was not refused"
want_state 'page=3' "the page was left with a blank And/Or"
want_state 'cur=1,6' "the And/Or cell of line 1 was not opened"
click_cell 308 6 1
want_state 'crit=|Cost|>|100.00||And;' "And was not set"
ui_shot "$dlg" "$out/rptsetup_search.png" || fail "no screenshot"

# ---- Sort: Due descending, then Name.
page 4
want_state 'page=4' "Sort did not show"
click_cell 311 3 1
click_cell 312 1 3
want_state 'keys=3^;' "Due was not chosen"
click_cell 311 2 1
want_state 'keys=3v;' "Due did not turn descending"
click_cell 311 3 2
click_cell 312 1 1
want_state 'keys=3v;1^;' "Name was not added"
ui_shot "$dlg" "$out/rptsetup_sort.png" || fail "no screenshot"

# ---- OK: the report holds the model's records, in its order.
click_item "300 6 1"
ui_wait_log "$log" '^saved 0 1' 20 || fail "the document was not saved"
report=$(last 'report ')
want=$(last 'want lines=')
[ -n "$want" ] || fail "the model expects no records"
grep -q "^cols=1,2,3,g, llck=1 rlck=0 total=1 name=Report #1 search=2>100.00&;3<=\[File Date\]; sort=3v;1^; lines=$want\$" <<<"$report" ||
  fail "the report is not the one made: $report (want lines=$want)"

# ---- Setup again on that report, opened on Cost's column as from its
# heading: Apply with the sort cleared is kept;
# Due removed afterwards goes with Cancel.
ui_wait_log "$log" '^ready 2' 30 || fail "Setup did not open on the report"
dlg=$(ui_window 'Report Setup' 20) || fail "no second Report Setup window"
ui_focus "$dlg"
want_state 'page=1 cols=1\*,2,3,g, curcol=2 .* rsort=2 ' "Setup did not open on the report made with Cost chosen"
page 4
want_state 'page=4 ' "Sort did not show"
click_item "310 6 3"
want_state 'keys= ' "Clear left keys"
click_item "300 6 3"
want_state 'rsort=0 ' "Apply did not remove the report's sort"
page 1
want_state 'page=1 ' "Layout did not show"
click_cell 317 2 3
want_state 'curcol=3' "Due did not become current"
click_item "315 6 2"
want_state 'cols=1\*,2,g, .* rcols=3' "Due was not removed from the list only"
click_item "300 6 2"
ui_wait_log "$log" '^report2 ' 20 || fail "Cancel did not close the dialog"
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT
want2=$(last 'want2 lines=')
last 'report2 ' | has "^cols=1,2,3,g, llck=1 rlck=0 total=1 name=Report #1 search=2>100.00&;3<=\[File Date\]; sort= lines=$want2\$" ||
  fail "Apply and Cancel did not leave the report as applied: $(last 'report2 ') (want lines=$want2)"

# A fresh process reads the saved document: the same report.
fixture_run "$prog" check "Z:$out/rptsetup_check.log" "Z:$doc"
grep -q "^check $(printf '%s' "$report" | sed 's/[][\.*^$]/\\&/g')\$" "$out/rptsetup_check.log" ||
  fail "the saved report differs: $(grep '^check' "$out/rptsetup_check.log")"

# ---- Organize Reports over A, B, C and D, B shown: D dragged to the top,
# B out of the menu, then C chosen and deleted; B stays the shown report.
log="$out/rptsetup_org.log"
rm -f "$log" "$log.trace"
ui_start "$log" "$prog" org "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^org ready' 60 || fail "Organize Reports did not start"
org=$(ui_window 'Organize Reports' 20) || fail "no Organize Reports window"
ui_focus "$org" || fail "Organize Reports did not take the focus"
org_state() { grep '^org names' "$log" | tail -n 1; }
want_org() {   # want_org PATTERN WHAT
  varnel_wait_for 10 bash -c "grep '^org names' '$log' | tail -n 1 | grep -q -- '$1'" || fail "$2: have '$(org_state)'"
}
read -r x1 y1 < <(last 'cell 321 1 4 ' | tr ',' ' ')
read -r x2 y2 < <(last 'cell 321 1 1 ' | tr ',' ' ')
ui_drag "$x1" "$y1" "$x1" $((y2 - 4))
want_org 'names=D,A,B,C ' "D was not dragged to the top"
click_cell 321 2 3
want_org 'menu=1101 ' "B did not leave the menu"
click_cell 321 4 4
want_org 'chosen=4 ' "C was not chosen"
ui_shot "$org" "$out/rptsetup_organize.png" || fail "no screenshot"
click_item "320 6 5"
ui_wait_log "$log" '^message Delete the report "C"?' 20 || fail "Delete did not ask"
box=$(ui_window 'Varnel' 20) || fail "no question box"
ui_shot "$box" "$out/rptsetup_delete_question.png" || fail "no screenshot"
ui_focus "$box"
xdotool key Return
want_org 'names=D,A,B menu=110 .* cur=B .*open=1' "C was not deleted with B still shown"
org=$(ui_window 'Organize Reports' 20) || fail "Organize Reports did not come back"
click_item "320 6 1"
ui_wait_log "$log" '^org done names=D,A,B menu=110 break=000 cur=B ' 20 || fail "Done did not end with B shown"
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT

# ---- Text Attributes from a selected cell: "Column Data" is chosen, and
# 14 points from its size matrix makes every data cell larger, each
# column keeping its alignment, the headings untouched.
log="$out/rptsetup_attr.log"
rm -f "$log" "$log.trace"
ui_start "$log" "$prog" attr "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^attr ready area=2' 60 || fail "Text Attributes did not open on Column Data"
grep -qx 'attr before data=9,9,9 hdg=9,9,9 align=-1,1,0' "$log" || fail "not the report expected: $(last 'attr before ')"
attr=$(ui_window 'Text Attributes' 20) || fail "no Text Attributes window"
ui_focus "$attr" || fail "Text Attributes did not take the focus"
ui_shot "$attr" "$out/rptsetup_textattr.png" || fail "no screenshot"
for try in 1 2 3; do
  read -r x y < <(last 'box 2 ' | tr ',' ' ')
  xdotool mousemove "$x" "$y" click 1
  varnel_wait_for 10 bash -c "grep '^attr area' '$log' | tail -n 1 | grep -q 'popup=1'" || continue
  read -r x y < <(last 'mcell 2 6 ' | tr ',' ' ')
  xdotool mousemove "$x" "$y" click 1
  varnel_wait_for 10 bash -c "grep '^attr area' '$log' | tail -n 1 | grep -q 'area=2 size=14 popup=0'" && break
done
grep '^attr area' "$log" | tail -n 1 | has 'area=2 size=14 popup=0' || fail "14 points was not chosen: $(grep '^attr area' "$log" | tail -n 1)"
click_item "1110 6 1"
ui_wait_log "$log" '^attr done data=14,14,14 hdg=9,9,9 align=-1,1,0$' 20 ||
  fail "OK did not make every data cell 14 points: $(last 'attr done ')"
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT

# ---- Work Calendar: 2 March (a Monday) made a day off and 3 March given
# 8-12 and 12-5, refused until the second period starts at 1; the
# calendar copied, and pasted into a second document.
log="$out/rptsetup_cal.log"
rm -f "$log" "$log.trace"
ui_start "$log" "$prog" cal "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^cal ready 1' 60 || fail "the Work Calendar did not start"
cal=$(ui_window 'Work Calendar' 20) || fail "no Work Calendar window"
ui_focus "$cal" || fail "the Work Calendar did not take the focus"
cal_state() { grep '^cal chosen' "$log" | tail -n 1; }
want_cal() {   # want_cal PATTERN WHAT
  varnel_wait_for 10 bash -c "grep '^cal chosen' '$log' | tail -n 1 | grep -q -- '$1'" || fail "$2: have '$(cal_state)'"
}
# day_cell COL ROW: the centre of a cell of the month view (user item 2)
day_cell() {
  read -r l t r b < <(last "item 401 13 2 " | tr ',' ' ')
  echo $((l + ($1 - 1) * 37 + 18)) $((t + ($2 - 1) * 24 + 12))
}
click_day() { read -r x y < <(day_cell "$1" "$2"); xdotool mousemove "$x" "$y" click 1; }
want_cal 'chosen=3/2 mode=1 mins=480' "the dialog did not open on 2 March"
ui_shot "$cal" "$out/rptsetup_wrkcal.png" || fail "no screenshot"
click_item "401 6 5"
want_cal 'mins=0 ' "Clear Day did not empty the hours"
click_day 3 1
want_cal 'chosen=3/3 mode=1 mins=480 changed=1 .* work2=0 doc2=480' "2 March was not made a day off in the copy only"
click_cell 402 1 2
type_text "12:00"
xdotool key Return
click_day 4 1
varnel_wait_for 10 told '402 5' || fail "a start at the previous finish was not refused"
want_cal 'chosen=3/3 .*cur=2,1' "the refused start was not selected"
type_text "1:00"
xdotool key Return
click_day 4 1
want_cal 'chosen=3/4 ' "4 March was not chosen after the fix"
click_item "401 6 1"
ui_wait_log "$log.trace" 'work calendar copied' 10 || fail "the calendar was not copied"
click_item "400 6 1"
ui_wait_log "$log" '^cal done 1 doc2=0 doc3=480' 20 || fail "OK did not store the calendar"
ui_wait_log "$log" '^cal ready 2' 30 || fail "the second document's calendar did not open"
cal=$(ui_window 'Work Calendar' 20) || fail "no second Work Calendar window"
ui_focus "$cal"
want_cal 'doc2=480' "the second document starts with the first one's calendar"
click_item "401 6 3"
want_cal 'changed=1 .*work2=0 doc2=480' "Paste Calendar did not take the copied calendar"
ui_shot "$cal" "$out/rptsetup_wrkcal_pasted.png" || fail "no screenshot"
click_item "400 6 1"
ui_wait_log "$log" '^cal done 2 equal=1' 20 || fail "the second document did not get the calendar"
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT

# ---- Every one of the four windows goes with its document, as by Cancel.
fixture_run "$prog" close "Z:$out/rptsetup_close.log"
grep -qx 'closed setup=1 org=1 attr=1 cal=1 report=1 day=1' "$out/rptsetup_close.log" ||
  fail "a window outlived its document or changed it: $(grep '^closed' "$out/rptsetup_close.log")"
fixture_run "$prog" gone "Z:$out/rptsetup_gone.log"
grep -qx 'gone setup-report=1 attr-report=1 setup-doc=1 org-doc=1 attr-doc=1 cal-doc=1' "$out/rptsetup_gone.log" ||
  fail "a window outlived the report or document it held: $(grep '^gone' "$out/rptsetup_gone.log")"
ui_frames_restore
echo "rptsetup_ui: passed"
