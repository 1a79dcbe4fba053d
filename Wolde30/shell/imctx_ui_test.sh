#!/usr/bin/env bash
# The report view's context menus as a user meets them, in the real program
# under Wine on the virtual display the test run started:
# imctx_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   cell_heading  a right-click on a data cell shows the cell's menu (a
#                 screenshot), whose "Edit Record..." opens the record's
#                 form; a right-click on the column heading above shows the
#                 heading's menu, whose "Text Attributes..." opens that
#                 window
#   delete_line   a right-click on a data cell of line 2 and "Delete Line":
#                 the line's record leaves the document, and the document
#                 saved with Ctrl+S, read back by a fresh process, holds the
#                 other 19 records and not that one
#   calendar      a right-click on a Name cell and "Calendar...": the
#                 calendar opens under the cell and Return writes its date
#                 into it; saved and read back by a fresh process, the record
#                 holds that date as its Name and the other record its own;
#                 in a document whose Name is fixed by its default value,
#                 "Calendar..." says why and opens nothing
#   form_field    in the record form of a line, a right-click on the name of
#                 its Notes field while its first field is being edited,
#                 and "Edit...": Field Setup opens on Notes
#   calc_heading  a right-click on a calculated column's heading and
#                 "Define Fields...": Define Fields opens with the column's
#                 formula in its editor (screenshots); a formula typed there
#                 is in the document saved with Ctrl+S, read back by a fresh
#                 process
#   link_edit     a right-click on a Hyperlink cell, "Edit HyperLink", an
#                 address typed and OK: the record takes it (a screenshot),
#                 and the document saved with Ctrl+S holds it when a fresh
#                 process reads it back
#   row_menu      with line 1 selected, a right click on line 5's Edit handle
#                 and the record menu's "Edit Record..." opens record 5's
#                 form; a right click on line 3's Select handle and "Delete
#                 Record" deletes record 3: the document saved with Ctrl+S,
#                 read back by a fresh process, holds records 1 and 5 and
#                 not 3
#   waiting       line 2 hidden through the record menu's "Hide Selected":
#                 the status bar tells "(Records Waiting)" (a screenshot),
#                 its pane wide enough for the whole text, until the menu's
#                 "Get Waiting Records" brings it back
#   summary       a right click on a column summary shows the summary's
#                 menu, whose "Report Setup..." opens Report Setup
#   bar           with the Generator off, a right click on a time bar shows
#                 the bar's menu (a screenshot), whose "Setup Bar..." opens
#                 Report Setup and Bar Setup; a right click in the chart
#                 beside the bar
#                 shows the chart's menu
#   actn_heading  a right click on the action column's heading opens no
#                 menu and only traces it; one on a Select handle below
#                 opens the record menu
#   whats_this    a right click on the Generator tab's switch and "What's
#                 This?": without a help file beside the program a message
#                 names the file looked for (a screenshot)
#   form_date     in the record form of a document whose Name is fixed by
#                 its default value, the Name value's "Paste Current Date"
#                 says why and pastes nothing (a screenshot)
#   pad_date      in the notepad of a Notes field fixed by its default
#                 value, the menu's "Paste Current Date" says why and pastes
#                 nothing: Ctrl+Return closes the notepad, storing nothing
# The document is written at test time by the application's own code
# (docfix_prog); what happened is read from the program's log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" imctx
fix="$(dirname "$exe")/docfix_prog.exe"
mkdir -p "$out"

write_doc() { fixture "$fix" "$1" "$(winpath "$2")" ${3:+"$3"} || fail "no $1 document $2"; }
# Waits until the log holds a line matching a pattern after its first N lines.

# down N: moves the open menu's highlight N items down, then chooses it.
choose() { xdotool key --delay 80 --repeat "$1" Down; xdotool key Return; }
# line1_form KIND FILE [RECORDS]: the KIND document written as FILE and
# opened; a right click on line 1's first cell and the cell menu's Edit
# Record open its record form. Sets doc, log, win, and n (the log's length
# before the menu), from which the form's lines are logged.
line1_form() {
  doc="$work/$2"
  write_doc "$1" "$doc" ${3:+"$3"}
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report first cell ' 30 || fail "no cell placed"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  read -r x y h <<<"$(grep -a '^report first cell ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$x" $((y + h / 2)) click 3
  after "$log" "$n" '^context menu shown 507$' 20
  choose 8
  after "$log" "$n" '^record form open ' 30
  after "$log" "$n" '^form line ' 10
}

case $scenario in
cell_heading)
  ui_reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  doc="$work/job.vrn"
  write_doc reports "$doc" 20
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  ui_wait_log "$log" '^report first cell ' 30 || fail "no cell placed"
  # The palettes dock after the report is first laid out and move its cells:
  # the place is read once the document has finished opening.
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  read -r x y h <<<"$(grep -a '^report first cell ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  ui_focus "$win"
  # A data cell of the second line: the cell's menu.
  n=$(lines "$log")
  xdotool mousemove --sync "$x" $((y + h)) click 3
  after "$log" "$n" '^context menu shown 507$' 20
  ui_shot root "$out/imctx_cell_menu.png"
  # Cut, Copy, Paste, Delete, Delete Line, the two filters, then Edit Record.
  n=$(lines "$log")
  choose 8
  after "$log" "$n" '^context menu 507 11$' 20
  after "$log" "$n" '^record form open ' 30
  n=$(lines "$log")
  xdotool key Escape
  after "$log" "$n" '^record form ' 20
  # The heading above the first line: 501 with the sort items, 551 without.
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$x" $((y - h)) click 3
  after "$log" "$n" '^context menu shown 5[05]1$' 20
  menu=$(tail -n +$((n + 1)) "$log" | grep -a '^context menu shown ' | tail -n 1 | awk '{print $4}')
  n=$(lines "$log")
  if [ "$menu" = 501 ]; then choose 6; after "$log" "$n" '^context menu 501 8$' 20
  else choose 4; after "$log" "$n" '^context menu 551 5$' 20; fi
  after "$log" "$n" '^context opened Text Attributes$' 20
  ;;
delete_line)
  doc="$work/job.vrn"
  write_doc reports "$doc" 20
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report first cell ' 30 || fail "no cell placed"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  read -r x y h <<<"$(grep -a '^report first cell ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$x" $((y + h)) click 3
  after "$log" "$n" '^context menu shown 507$' 20
  # Cut, Copy, Paste, Delete, then Delete Line.
  choose 5
  after "$log" "$n" '^context menu 507 6$' 20
  after "$log" "$n" '^record deleted 2 [1-9]' 20
  rec=$(grep -a '^record deleted 2 ' "$log" | tail -n 1 | awk '{print $4}')
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$pid"
  dump_doc "$doc" >"$work/dump.txt"
  grep -qx 'f1\.recs = 19' "$work/dump.txt" || fail "the saved file: $(grep -a 'recs' "$work/dump.txt")"
  grep -q "^f1\\.fld1\\.r$rec " "$work/dump.txt" && fail "record $rec is still in the saved file"
  [ "$(grep -c '^f1\.fld1\.r[0-9]* = ' "$work/dump.txt")" = 19 ] || fail "not 19 values in the saved file"
  ;;
calendar)
  # cal_menu LOG: the menu of the first cell, its twelfth item to be
  # chosen (after the four edits, Delete Line, the two filters, Edit
  # Record, Text Attributes and the two Paste Current items) chosen.
  cal_menu() {
    read -r x y h <<<"$(grep -a '^report first cell ' "$1" | tail -n 1 | cut -d' ' -f4-)"
    ui_focus "$win"
    n=$(lines "$1")
    xdotool mousemove --sync "$x" $((y + h / 2)) click 3
    after "$1" "$n" '^context menu shown 507$' 20
    choose 12
    after "$1" "$n" '^context menu 507 16$' 20
  }
  doc="$work/spell.vrn"
  write_doc spelling "$doc"
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report first cell ' 30 || fail "no cell placed"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  cal_menu "$log"
  after "$log" "$n" '^context opened Calendar$' 20
  ui_shot root "$out/imctx_calendar.png"
  key Return
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$pid"
  dump_doc "$doc" >"$work/dump.txt"
  grep -Eqx 'f1\.fld1\.r1 = [0-9]{1,2}/[0-9]{1,2}/[0-9]{2,4}' "$work/dump.txt" &&
    grep -qx 'f1\.fld1\.r2 = Good wrk' "$work/dump.txt" ||
    fail "the saved names: $(grep -a 'fld1' "$work/dump.txt")"
  # A Name that takes no typing: the menu's Calendar... is refused with why.
  doc="$work/fixed.vrn"
  write_doc fixed "$doc"
  start two "$(winpath "$doc")"
  log="$work/two.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report first cell ' 30 || fail "no cell placed"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  cal_menu "$log"
  box=""
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "Calendar... on a guarded cell said nothing"
  box=$(other_box "$win")
  ui_focus "$box"
  key Return
  grep -aq '^context opened Calendar$' "$log" && fail "the calendar opened on a guarded cell"
  quit "$win" "$pid"
  ;;
link_edit)
  doc="$work/links.vrn"
  write_doc links "$doc" 3
  # The fixture's link is a name without an address, as typed into a cell.
  dump_doc "$doc" >"$work/fixture.txt"
  grep -qx 'f1\.fld2\.r1 = http://example\.invalid/' "$work/fixture.txt" &&
    grep -qx 'f1\.fld2\.r1\.path = ' "$work/fixture.txt" || fail "the fixture's link: $(grep -a 'fld2' "$work/fixture.txt")"
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  ui_wait_log "$log" '^report link cell ' 30 || fail "no link cell laid out"
  read -r _ _ _ lx ly <<<"$(grep -a '^report link cell ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$lx" "$ly" click 3
  after "$log" "$n" '^context menu shown 518$' 20
  choose 2
  after "$log" "$n" '^context menu 518 2$' 20
  dlg=$(ui_window "Hyperlink Properties" 20) || fail "no Hyperlink Properties window"
  ui_focus "$dlg" || fail "the dialog did not take the focus"
  # The address is selected: typing replaces it.
  xdotool type --delay 40 "http://changed.invalid/"
  xdotool key Return
  after "$log" "$n" '^context link edited$' 20
  after "$log" "$n" '^report link stored [0-9]* [0-9]* 1$' 20
  ui_shot "$win" "$out/imctx_link_edited.png"
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$pid"
  dump_doc "$doc" >"$work/dump.txt"
  # The address typed, under the name the link had.
  grep -qx 'f1\.fld2\.r1\.path = http://changed\.invalid/' "$work/dump.txt" &&
    grep -qx 'f1\.fld2\.r1 = http://example\.invalid/' "$work/dump.txt" ||
    fail "the saved link is not the edited one: $(grep -a 'invalid' "$work/dump.txt")"
  ;;
form_field)
  # The record form of line 1, its first field being edited; a right click
  # on the name of its Notes field (a special line) shows the field menu,
  # whose Edit... opens Field Setup on Notes.
  line1_form notes notes.vrn 3
  read -r _ _ _ fx fy _ file fld <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^form line [0-9]* [0-9-]* [0-9-]* 1 ' | head -n 1)"
  [ -n "$fld" ] || fail "no special line on the form: $(grep -a '^form line ' "$log")"
  tail -n +$((n + 1)) "$log" | has -a "^form line 1 [0-9-]* [0-9-]* 0 " || fail "the first line is not an ordinary field"
  n=$(lines "$log")
  xdotool mousemove --sync "$fx" "$fy" click 3
  after "$log" "$n" '^context menu shown 509$' 20
  ui_shot root "$out/imctx_form_field_menu.png"
  choose 1
  after "$log" "$n" '^context menu 509 1$' 20
  after "$log" "$n" "^field dialog on $file $fld\$" 20
  after "$log" "$n" '^field setup open$' 20
  quit "$win" "$pid"
  ;;
calc_heading)
  # The heading of the calculated column Twice (after n, 90 wide, and Code,
  # 80 wide): its menu's Define Fields... opens Define Fields with Twice's
  # formula in its editor; a formula typed over it is kept in the saved
  # document. The OK button is found from the editor window's corner with
  # Wine drawing the frames, whatever an earlier test left set.
  ui_frames_by_wine
  doc="$work/formula.vrn"
  write_doc formula "$doc" 4
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report first heading ' 30 || fail "no heading placed"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  read -r hx hy <<<"$(grep -a '^report first heading ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync $((hx + 165)) "$hy" click 3
  after "$log" "$n" '^context menu shown 55[23]$' 20
  menu=$(tail -n +$((n + 1)) "$log" | grep -a '^context menu shown ' | tail -n 1 | awk '{print $4}')
  ui_shot root "$out/imctx_calc_heading_menu.png"
  # Define Fields... is the last item: the eighth entry with the sort items,
  # the sixth without.
  if [ "$menu" = 552 ]; then choose 8; after "$log" "$n" '^context menu 552 11$' 20
  else choose 6; after "$log" "$n" '^context menu 553 8$' 20; fi
  after "$log" "$n" '^define fields on 1 3$' 20
  calc=$(ui_window "Calculation Setup" 30) || fail "no formula editor for Twice"
  ui_shot "$calc" "$out/imctx_calc_heading_formula.png"
  ui_focus "$calc"
  xdotool type --delay 40 '[n] * 3'
  # OK, the editor's first button, top right.
  eval "$(xdotool getwindowgeometry --shell "$calc")"
  xdotool mousemove --sync $((X + WIDTH - 75)) $((Y + 61)) click 1
  after "$log" "$n" '^calculation 1$' 20
  after "$log" "$n" '^define fields on the formula of 1 3$' 20
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$pid"
  dump_doc "$doc" >"$work/dump.txt"
  grep -qxF 'f1.fld3.formula = [n] * 3' "$work/dump.txt" || fail "the saved formula: $(grep -a 'formula' "$work/dump.txt")"
  ;;
row_menu)
  doc="$work/job.vrn"
  write_doc reports "$doc" 20
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report first cell ' 30 || fail "no cell placed"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  ui_wait_log "$log" '^report edit handle ' 30 || fail "no Edit handle"
  read -r _ _ _ _ _ h <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  read -r _ _ _ sx sy <<<"$(grep -a '^report select handle ' "$log" | tail -n 1)"
  read -r _ _ _ ex ey <<<"$(grep -a '^report edit handle ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$sx" "$sy" click 1
  after "$log" "$n" '^report selected 5 1 0$' 20
  # Line 5's Edit handle: its line is selected and the menu's Edit Record...
  # opens its record, not line 1's.
  n=$(lines "$log")
  xdotool mousemove --sync "$ex" $((ey + 4 * h)) click 3
  after "$log" "$n" '^context menu shown 508$' 20
  choose 2
  after "$log" "$n" '^context menu 508 2$' 20
  after "$log" "$n" '^record form open ' 30
  tail -n +$((n + 1)) "$log" | has -a '^record form open 1 5 0$' ||
    fail "Edit Record... opened another record: $(grep -a '^record form open ' "$log" | tail -n 1)"
  n=$(lines "$log")
  xdotool key Escape
  after "$log" "$n" '^record form cancelled$' 20
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Edit Record' 2>/dev/null)\" ]" ||
    fail "the record form stayed"
  # Line 3's Select handle: Delete Record deletes record 3, after the question.
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$sx" $((sy + 2 * h)) click 3
  after "$log" "$n" '^context menu shown 508$' 20
  choose 4
  after "$log" "$n" '^context menu 508 4$' 20
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "Delete Record asked nothing"
  box=$(other_box "$win")
  ui_focus "$box"
  key Return
  after "$log" "$n" '^record deleted ' 20
  tail -n +$((n + 1)) "$log" | grep -a '^record deleted ' | has -vx 'record deleted 3 3' &&
    fail "another record was deleted: $(tail -n +$((n + 1)) "$log" | grep -a '^record deleted ')"
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$pid"
  dump_doc "$doc" >"$work/dump.txt"
  grep -qx 'f1\.recs = 19' "$work/dump.txt" || fail "the saved file: $(grep -a 'recs' "$work/dump.txt")"
  grep -q '^f1\.fld1\.r3 ' "$work/dump.txt" && fail "record 3 is still in the saved file"
  grep -qx 'f1\.fld1\.r1 = 1' "$work/dump.txt" && grep -qx 'f1\.fld1\.r5 = 5' "$work/dump.txt" ||
    fail "records 1 and 5 not kept: $(grep -a 'fld1\.r[15] ' "$work/dump.txt")"
  ;;
waiting)
  doc="$work/job.vrn"
  write_doc reports "$doc" 20
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report first cell ' 30 || fail "no cell placed"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  ui_wait_log "$log" '^report select handle ' 30 || fail "no Select handle"
  read -r _ _ _ _ _ h <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  read -r _ _ _ sx sy <<<"$(grep -a '^report select handle ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$sx" $((sy + h)) click 1
  after "$log" "$n" '^report selected 5 2 0$' 20
  # The record menu: New, Edit, Duplicate, Delete, Insert, Get Waiting
  # Records, then Hide Selected.
  n=$(lines "$log")
  xdotool mousemove --sync "$sx" $((sy + h)) click 3
  after "$log" "$n" '^context menu shown 508$' 20
  choose 7
  after "$log" "$n" '^context menu 508 10$' 20
  after "$log" "$n" '^data command 772 1$' 20
  after "$log" "$n" '^status pane: 19 of 20 Records (Records Waiting)$' 20
  ui_shot "$win" "$out/imctx_records_waiting.png"
  # The record count shows whole: the last columns inside its pane's frame
  # are bare, where a cut text runs on up to the frame.
  read -r _ _ bx by bh e1 e2 e3 <<<"$(grep -a '^status parts ' "$log" | awk 'NF == 8' | tail -n 1)"
  [ -n "$e3" ] && [ "$e1" -ge 200 ] && [ "$e2" -ge 400 ] && [ "$e2" -lt "$e3" ] ||
    fail "the status bar's panes: $(grep -a '^status parts ' "$log" | tail -n 1)"
  ui_shot root "$work/screen.png"
  ink() {   # ink LEFT WIDTH: dark pixels in those columns of the bar, within its text's rows
    convert "$work/screen.png" -crop "${2}x$((bh - 6))+$((bx + $1))+$((by + 3))" +repage -colorspace gray \
      -threshold 35% -format '%[fx:round(w*h*(1-mean))]' info:
  }
  [ "$(ink $((e1 + 4)) $((e2 - e1 - 8)))" -ge 40 ] || fail "no record count drawn in the pane ending at $e2"
  tail=$(ink $((e2 - 5)) 4)
  [ "$tail" = 0 ] || fail "the record count is cut at its pane's edge $e2 ($tail dark pixels at its end)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$sx" "$sy" click 3
  after "$log" "$n" '^context menu shown 508$' 20
  choose 6
  after "$log" "$n" '^context menu 508 8$' 20
  after "$log" "$n" '^status pane: 20 of 20 Records$' 20
  quit "$win" "$pid"
  ;;
summary)
  doc="$work/sums.vrn"
  write_doc sums "$doc" 4
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  ui_wait_log "$log" '^sum drawn 1 2 ' 30 || fail "no Total drawn"
  ui_wait_log "$log" '^report first summary ' 30 || fail "no summary laid out"
  read -r _ _ _ mx my <<<"$(grep -a '^report first summary ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$mx" "$my" click 3
  after "$log" "$n" '^context menu shown 506$' 20
  ui_shot root "$out/imctx_summary_menu.png"
  choose 1
  after "$log" "$n" '^context menu 506 1$' 20
  after "$log" "$n" '^context opened Report Setup$' 20
  dlg=$(ui_window "Report Setup" 20) || fail "no Report Setup window"
  ui_focus "$dlg"
  key Escape
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Report Setup stayed open"
  quit "$win" "$pid"
  ;;
bar)
  doc="$work/bars.vrn"
  write_doc bars "$doc"
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  ui_wait_log "$log" '^report first bar ' 30 || fail "no bar laid out"
  read -r _ _ _ sx fx by <<<"$(grep -a '^report first bar ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync $(((sx + fx) / 2)) "$by" click 3
  after "$log" "$n" '^context menu shown 503$' 20
  ui_shot root "$out/imctx_bar_menu.png"
  choose 1
  after "$log" "$n" '^context menu 503 1$' 20
  after "$log" "$n" '^context opened Report Setup$' 20
  # Bar Setup opens over it on the report's bar.
  after "$log" "$n" '^dialog opened: Bar Setup$' 20
  for title in 'Bar Setup' 'Report Setup'; do
    dlg=$(ui_window "$title" 20) || fail "no $title window"
    ui_focus "$dlg"
    key Escape
    varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "$title stayed open"
  done
  # Beside the bar, in the same line: the chart's menu, dismissed.
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync $((fx + 24)) "$by" click 3
  after "$log" "$n" '^context menu shown 502$' 20
  key Escape
  after "$log" "$n" '^context menu 502 0$' 20
  quit "$win" "$pid"
  ;;
actn_heading)
  doc="$work/job.vrn"
  write_doc reports "$doc" 3
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  ui_wait_log "$log" '^report select handle ' 30 || fail "no Select handle"
  ui_wait_log "$log" '^report first heading ' 30 || fail "no heading placed"
  read -r _ _ _ sx sy <<<"$(grep -a '^report select handle ' "$log" | tail -n 1)"
  read -r _ _ _ _ hy <<<"$(grep -a '^report first heading ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$sx" "$hy" click 3
  after "$log" "$n" '^Action Heading$' 20
  # The record menu below answers that the click was seen through.
  xdotool mousemove --sync "$sx" "$sy" click 3
  after "$log" "$n" '^context menu shown 508$' 20
  tail -n +$((n + 1)) "$log" | grep -a '^context menu shown ' | sed -n 1p | has -x 'context menu shown 508' ||
    fail "the action heading opened a menu: $(tail -n +$((n + 1)) "$log" | grep -a '^context menu shown ' | head -n 1)"
  key Escape
  quit "$win" "$pid"
  ;;
whats_this)
  doc="$work/job.vrn"
  write_doc reports "$doc" 3
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  ui_wait_log "$log" '^generator plug at ' 30 || fail "no Generator switch"
  read -r _ _ _ px py <<<"$(grep -a '^generator plug at ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$px" "$py" click 3
  after "$log" "$n" '^context menu shown 511$' 20
  choose 1
  after "$log" "$n" '^context menu 511 1$' 20
  after "$log" "$n" '^help topic 36$' 20
  after "$log" "$n" '^help not installed: .*\\Help\\VrnlHelp\.hlp$' 20
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no message of the missing help file"
  box=$(other_box "$win")
  ui_shot "$box" "$out/imctx_whats_this.png"
  ui_focus "$box"
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
  quit "$win" "$pid"
  ;;
form_date)
  # The record form of a document whose Name is fixed by its default value:
  # the Name value's menu "Paste Current Date" says why, as a key typed
  # there does, and pastes nothing; Return in the cell then stores nothing
  # and refuses nothing.
  line1_form fixed fixed.vrn
  read -r _ _ _ fx fy special file fld <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^form line 1 ' | head -n 1)"
  [ "$special $file $fld" = "0 1 1" ] || fail "the first line is not the Name: $(grep -a '^form line 1 ' "$log")"
  n=$(lines "$log")
  xdotool mousemove --sync "$fx" "$fy" click 3
  after "$log" "$n" '^context menu shown 510$' 20
  # Cut, Copy, Paste, Delete, Field Setup..., Define Fields..., then Paste
  # Current Date.
  choose 7
  after "$log" "$n" '^context menu 510 9$' 20
  if ! varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]"; then
    key Return
    ui_wait_log "$log" '^invalid entry ' 10
    fail "Paste Current Date on the fixed Name said nothing; Return then: $(tail -n +$((n + 1)) "$log" | grep -a '^invalid entry ' | tail -n 1)"
  fi
  box=$(other_box "$win")
  ui_shot "$box" "$out/imctx_form_date_refused.png"
  ui_focus "$box"
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
  n=$(lines "$log")
  key Return
  ui_wait_log "$log" '^invalid entry ' 5 && fail "Return refused the Name: $(grep -a '^invalid entry ' "$log" | tail -n 1)"
  quit "$win" "$pid"
  ;;
pad_date)
  # The notepad of a Notes field fixed by its default value: its menu's
  # "Paste Current Date" says why, as a key typed there does, and pastes
  # nothing, so Ctrl+Return then closes the notepad with nothing stored.
  line1_form fixednotes fixednotes.vrn 3
  read -r _ _ _ fx fy _ <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^form line [0-9]* [0-9-]* [0-9-]* 1 ' | head -n 1)"
  [ -n "$fy" ] || fail "no Notes line on the form: $(grep -a '^form line ' "$log")"
  # A click on its value, right of the 150 pixels of the names, opens the
  # notepad.
  n=$(lines "$log")
  xdotool mousemove --sync $((fx + 150)) "$fy" click 1
  after "$log" "$n" '^notepad open$' 20
  pad=$(ui_window Notes 20) || fail "no notepad window"
  eval "$(xdotool getwindowgeometry --shell "$pad")"
  n=$(lines "$log")
  xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 3)) click 3
  after "$log" "$n" '^context menu shown 515$' 20
  # Cut, Copy, Paste, Delete, then Paste Current Date.
  choose 5
  after "$log" "$n" '^context menu 515 6$' 20
  if ! varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]"; then
    ui_focus "$pad"
    key ctrl+Return
    if ui_wait_log "$log" '^notepad closed ' 10; then closed="closed"; else closed="stayed open"; fi
    fail "Paste Current Date in the fixed notepad said nothing; Ctrl+Return then: $closed, $(grep -a '^message \|^invalid entry ' "$log" | tail -n 1)"
  fi
  box=$(other_box "$win")
  ui_shot "$box" "$out/imctx_pad_date_refused.png"
  ui_focus "$box"
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
  ui_focus "$pad"
  n=$(lines "$log")
  key ctrl+Return
  after "$log" "$n" '^notepad closed 0$' 20
  quit "$win" "$pid"
  ;;
*) fail "unknown scenario $scenario" ;;
esac
