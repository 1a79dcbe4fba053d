#!/usr/bin/env bash
# Forms in the document window as a user meets them, under Wine on the
# virtual display the test run started: imformview_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   entry     a document with the forms "Plan" and "Sheet": "Plan" chosen
#             in the Form menu shows in the document window (a screenshot);
#             its field "n" refuses "abc" with an alert (a screenshot) and
#             takes 42 after a right-click and Return; File > Print opens
#             Print Form (a screenshot), which Escape cancels; Escape
#             enters the form; the document saved and read by a fresh
#             process holds 42 in the record shown
#   cancel    "Sheet" chosen; Next Record and Previous Record from the menu
#             off the objects; 99 typed into its field; Cancel Form from the
#             menu off the objects closes the form; the document saved and
#             read by a fresh process keeps the old value
#   organize  Form > Organize Forms ... (a screenshot): New adds "Untitled
#             1", a Menu tick takes a form out of the Form menu, a drag puts
#             the second form first, Delete asks and deletes, a name typed
#             in place renames; Done; the document saved and read by a fresh
#             process holds the forms in that order with those names;
#             Organize Forms open again goes with the document, closed
#   orgstale  "Plan" shown and Organize Forms left open with "Sheet"'s
#             name being typed to "Sheet 2": Form > Delete from the menu
#             bar deletes "Plan" and the list keeps "Sheet" chosen on its
#             new line 1; Form > New adds a line 2 to the open list (a
#             screenshot); saved, a fresh process reads "Sheet 2" and
#             "Untitled 1"
#   print     "Plan" shown on record 1; Next Record from the menu off the
#             objects; File > Print Preview shows its page (a screenshot)
#             with the palette's tabs set for a form; File > Page Options
#             and Report > Header/Footer are grey over it (a screenshot of
#             the File menu) and the page's own menu opens neither; Escape
#             closes it; File > Print, "Print All Records, Total: 12" and
#             Print (a screenshot): twelve one-page jobs onto metafile
#             pages, each with its own record's value, and the form back on
#             record 2; Enter Form selects line 2 in the report; the form
#             shown again, saved, and a fresh process shows it on opening
#   saveroads with "Plan" shown on record 1, 42 typed into its field and
#             Return, each road writes the record: Ctrl+S, Exit answered
#             Save, File > Close answered Save; and Ctrl+S with the entry
#             still open (no Return); a fresh process reads 42 each time
#   behind    record 1's cell typed to 155 and left open in a report; a
#             second document handed over by a second launch comes in
#             front; Exit answered Save for both stores the cell behind
#   switch    "abc" left in "Plan"'s field; Form > Sheet and Form >
#             Organize Forms ... are each refused with the alert and keep
#             "Plan" as the one view (a screenshot); the entry mended to 5
#             and Form > Sheet shows Sheet; Escape shows the report; saved,
#             a fresh process reads 5
#   printtyped  42 typed into "Plan" on record 1 and Return; Print Form's
#             "Print All Records": record 1's page shows 42; the form is
#             back on record 1 with 42; Escape, Ctrl+S: a fresh process
#             reads 42
#   commands  "Plan" shown on record 1: the menus' enabling reads the
#             form (New, Duplicate, Delete and Next on, Edit and Previous
#             grey); Ctrl+J turns the report's Generator on; Record > Next
#             shows record 2; Record > Duplicate opens its copy in a record
#             form, where Ctrl+R is the record form's New (the copy is
#             entered); Record > Delete asks and deletes record 2; "Plan"
#             again: Ctrl+R shows a new record that takes 77, the form's own
#             "New Record" another that takes 88; Escape enters it; saved,
#             a fresh process reads the copy and the two new records
#   status_switch  a.vrn showing "Plan" and b.vrn, alike, showing "Sheet":
#             "Plan" shown from the Form menu with no line selected shows
#             line 1, which the bar names; each Ctrl+F6 names the front
#             document's form in the status bar (a screenshot)
#   fixed_date  "n" with a serial default that may not be edited: Ctrl+D
#             (Paste Current Date) in "Plan"'s field tells the user why
#             (198/2; a screenshot of the message) and pastes nothing;
#             Ctrl+C there copies with no message; Escape and Ctrl+S: a
#             fresh process reads 1
#   attr_close  155 typed into record 1's cell, then Report > Text
#             Attributes: the cell is stored as it opens (a screenshot);
#             File > Close is off while it is up; Escape closes it; saved,
#             a fresh process reads 155
#   attr_closebox  Text Attributes up over the maximised document: its
#             close box in the menu bar is refused; the dialog keeps the
#             focus in front (a screenshot) and Escape reaches it
#   menuclose "Plan" chosen in the Form menu and chosen again: the form
#             closes and the report is what File > Print prints (its pages,
#             not Print Form); saved, a fresh process opens on the report
#   navnew    "Plan" shown on record 1; the Navigation panel's New shows the
#             form over a new record, which takes 77; Escape enters it;
#             saved, a fresh process reads record 1 unchanged and 77 in a
#             thirteenth record
#   dfltnew   a report whose default form is "Plan": the Navigation
#             panel's Next selects line 1 and Record > New (Ctrl+R) shows
#             the form over a new record, which takes 77; Escape enters
#             it; saved, a fresh process reads record 1 unchanged and 77 in
#             a thirteenth record
#   newblank  "Plan" shown on record 1 (n=1); Record > New (Ctrl+R) shows a
#             blank record, not a copy of record 1; Escape with nothing
#             typed stores nothing: saved, a fresh process reads the twelve
#             records, one with n=1
#   rptdelete "abc" left in "Plan"'s field; Report > Delete ... is refused with
#             the alert and deletes no report; the entry mended to 5 and
#             Escape shows the report; saved, a fresh process reads 5
#   emptynext "Plan" on record 1, its field emptied and Return; Next Record
#             from the menu off the objects stores the emptied record, which
#             goes with its line: record 2 shows at line 1, and Enter Form
#             (the menu off the objects) selects that line
#   navnext   "Plan" on record 1; Next Record twice from the menu off the
#             objects shows record 3 with line 3 selected in the report, so
#             that the Navigation panel's Next selects line 4
#   printnew  "Plan" on a new record (Ctrl+R) that takes 77; Print Form
#             reads "Print All Records, Total: 13" (a screenshot), which
#             prints thirteen one-page jobs, one showing 77; saved, a fresh
#             process reads thirteen records
#   cancelbad "abc" left in "Plan"'s field; Cancel Form from the menu off
#             the objects closes the form with no alert; saved, a fresh
#             process reads record 1 unchanged
#   tablerows "Plan" on record 1, whose table lists 30, 10 and 20: a
#             right-click on the first row opens the table's menu (a
#             screenshot); Delete Line from the keys deletes 30, Sort
#             Descending sorts 20 before 10; Ctrl+S: a fresh process
#             reads 20,10 for record 1 and record 2's 5 untouched
#   tablekeep "abc" typed into the table's first row, which the number
#             field refuses: Delete Line and then Sort Descending from the
#             table's menu each alert and change nothing; the entry mended
#             to 35 and Ctrl+S: a fresh process reads 35,10,20
#   links     "Plan" on record 1 with a Hyperlink data object, a text data
#             object and a table of a List of Hyperlinks: the link's menu
#             (a screenshot) Edit HyperLink renames "Bridge" to "Viaduct" in
#             its dialog (a screenshot); Copy Link Address, and the text
#             object's edit menu (a screenshot) pastes it, copies, pastes,
#             cuts, pastes and deletes on the open entry; the table's link
#             cell offers the link's menu (a screenshot), whose Edit renames
#             "Harbour" to "Pier"; Create Shortcut asks where (a screenshot)
#             and writes the shortcut there; Ctrl+S: a fresh process reads
#             the new links and the text
#   linkkept  the same document with "abc" left in the number field, which
#             refuses it: a right-click on the link alerts and opens no
#             menu; the entry mended to 5, Edit HyperLink goes through; on
#             a hyperlink not for user entry Edit HyperLink opens nothing; a
#             fresh process reads 5, the new link and the untouched one
#   editundo  the links document: "abc" typed into Note, whose Edit menu
#             then reads "Undo Typing" (a screenshot); "abc" copied and
#             pasted after itself from Note's own menu: the Edit menu reads
#             "Undo Paste", and Undo (Ctrl+Z) takes back the paste alone; a
#             fresh process reads "abc"
#   editundo_keys  the same with Copy and Paste from their keys
#   lockedcopy  the links document: the shown name of the link not for
#             user entry selected and copied (Ctrl+C), pasted into Note
#             (Ctrl+V) and Tab; a fresh process reads "Old" in Note
#   linktyping  the links document: "Span" typed after the Web link's
#             shown name and Tab; "s" typed after the table's first link
#             and "Dock" on its empty row, the last left open at Ctrl+S: a
#             fresh process reads each link renamed with its address kept,
#             and a new link "Dock"
#   fldgone   "Plan" shown on record 1 (n=1) and File > Define Fields ...
#             dragged aside off the form: "n" deleted there (the question
#             answered Yes); the form's data object shows at once that it
#             has no field any more: blank, with nothing repainting it from
#             outside (screenshots before, and after of the whole screen)
#   setupformat "Plan" showing the Number field Cost (47.5) on record 1:
#             Cost entered, File > Field Setup ... sets five Decimal
#             Places and OK: the form shows 47.50000 once, plain, not the
#             entry's old text over it (a screenshot of the screen)
#   setuptyping "Plan" shown on record 1: 4 typed into n and File > Field
#             Setup ... stores it and opens on n; dragged aside, it stays
#             open while 7 is typed after the 4 and left unentered; OK
#             in Field Setup stores 47 before the form is drawn again (a
#             screenshot); a fresh process reads record 1's 47
# The documents are written and read at test time by the application's own
# code (imformview_prog, beside the program); what happened is read from
# the program's log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" forms
fix="$(dirname "$exe")/imformview_prog.exe"
# Ctrl+S in the document window saves, the program quits, and a fresh
# process dumps the saved document into d.
# links_form: the links document shown in its form; sets x, y (the centre
# of "n") and the places below it: Web 40 pixels, Note 70; the table's
# rows of 16 pixels start 98 pixels below after a title of 20 (row1, row3).
links_form() {
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc" links
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  webY=$((y + 40)) noteY=$((y + 70)) row1=$((y + 126)) row3=$((y + 158))
}
save_quit_dump() {
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
}
write_doc() { fixture "$fix" "${2:-forms}" "$(winpath "$1")" 12 || fail "no document $1"; }
# type_155: record 1's first cell opened by a click and typed over with 155,
# left open. A frame just come up may hold the activation without the
# display's keyboard focus, which then drops the keys: the focus is asked
# for before the click and again before the keys.
type_155() {
  ui_wait_log "$log" '^report first cell ' 30 || fail "no cell places"
  read -r X Y _ <<<"$(grep -a '^report first cell ' "$log" | tail -n 1 | awk '{print $4, $5, $6}')"
  ui_focus "$win" || fail "the frame did not take the focus"
  n=$(wc -l <"$log")
  click_at "$X" "$Y"
  wait_new "$log" '^report cell editor ' "$n" 20
  ui_focus "$win" || fail "the frame lost the focus to the cell"
  xdotool key --clearmodifiers End BackSpace BackSpace BackSpace
  xdotool type --delay 40 "155"
}
# print_all SHOT DONE JOBS: Ctrl+P's Print Form prints every record (its
# dialog kept as SHOT), the log says DONE, and JOBS one-page jobs went out.
print_all() {
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+p
  wait_new "$log" '^print form print at ' "$n" 20
  pf=$(ui_window 'Print Form' 20) || fail "File > Print did not open Print Form"
  click_at $(place "$log" 'print form all at ')
  ui_shot "$pf" "$out/$1"
  click_at $(place "$log" 'print form print at ')
  wait_new "$log" "$2" "$n" 60
  jobs=$(since "$log" "$n" | grep -ac '^form printed [0-9]* 1$')
  [ "$jobs" = "$3" ] || fail "$jobs one-page jobs, not $3: $(since "$log" "$n" | grep -a '^form printed')"
}
. "$top/Wolde30/forms/forms_ui.sh"

# ink X Y: the share of dark pixels inside the data object centred at X Y.
ink() {
  import -window root -crop "180x16+$(($1 - 90))+$(($2 - 8))" +repage png:- | convert - -colorspace gray -threshold 50% -negate -format '%[fx:mean]' info:
}
export -f ink   # for the waits that poll through bash -c
case $scenario in
fldgone)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  awk -v v="$(ink "$x" "$y")" 'BEGIN { exit !(v > 0) }' || fail "record 1's value does not show in the form"
  ui_shot "$win" "$out/forms_fldgone_before.png"
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" f 507
  wait_new "$log" '^dialog opened: Define Fields$' "$n" 30
  dfw=$(ui_window 'Define Fields' 20) || fail "no Define Fields window"
  # It opens on the first line, "n"; Delete (a first press may only bring
  # the window forward) asks. Its items lie as in its window's client area
  # of 520 by 390 inside an equal border.
  wait_new "$log" '^define fields on 1 1$' "$n" 20
  # It opens over the form: dragged aside by its title bar, as a user
  # moves it off the object.
  ui_move_aside "$dfw" || fail "Define Fields did not move aside"
  eval "$(xdotool getwindowgeometry --shell "$dfw")"
  bx=$(((WIDTH - 520) / 2))
  top=$((Y + HEIGHT - bx - 390))
  n=$(wc -l <"$log")
  for _ in 1 2 3; do
    ui_focus "$dfw"
    xdotool mousemove --sync $((X + bx + 400)) $((top + 100))
    xdotool mousemove --sync $((X + bx + 458)) $((top + 158)) click 1
    varnel_wait_for 5 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" && break
  done
  b=$(other_box "$win")
  [ -n "$b" ] || fail "Delete did not ask"
  ui_focus "$b"
  xdotool key Return
  wait_new "$log" '^deleted ' "$n" 20
  wait_new "$log" '^document refreshed after a field change' "$n" 20
  # The object lost its field: it shows no value any more, without a
  # repaint from outside.
  varnel_wait_for 20 bash -c "awk -v v=\$(ink $x $y) 'BEGIN { exit !(v == 0) }'"
  gone=$?
  ui_shot root "$out/forms_fldgone_after.png"
  [ "$gone" = 0 ] || fail "the form still shows the deleted field's value: ink $(ink "$x" "$y")"
  ;;

setupformat)
  # The data object shows the Number field "Cost" (47.5); entered, and
  # File > Field Setup ... gives Cost five decimals: the object shows
  # 47.50000 once, not the entry's old text over it.
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc" number
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  was=$(ink "$x" "$y")
  awk -v v="$was" 'BEGIN { exit !(v > 0 && v < 0.3) }' || fail "record 1's Cost does not show in the form: ink $was"
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" f 508
  wait_new "$log" '^field setup opened 1 2$' "$n" 20
  fs=$(ui_window 'Field Setup' 20) || fail "no Field Setup window"
  read -r DX DY <<<"$(place "$log" 'field setup decimals at ')"
  [ -n "$DY" ] || fail "no Decimal Places logged"
  ui_focus "$fs"
  xdotool mousemove --sync "$DX" "$DY" click --repeat 2 --delay 80 1
  xdotool key ctrl+a BackSpace
  xdotool type --delay 40 5
  read -r OX OY <<<"$(place "$log" 'field setup ok at ')"
  n=$(wc -l <"$log")
  for _ in 1 2 3; do
    ui_focus "$fs"
    xdotool mousemove --sync "$OX" "$OY" click 1
    varnel_wait_for 5 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^field setup applied '" && break
  done
  wait_new "$log" '^field setup applied ' "$n" 20
  wait_new "$log" '^form view drawn again after a field change$' "$n" 20
  # Plain text on a light ground, three digits wider than before.
  varnel_wait_for 20 bash -c "awk -v v=\$(ink $x $y) -v w=$was 'BEGIN { exit !(v < 0.3 && v > w * 1.3) }'"
  shown=$?
  ui_shot root "$out/forms_setup_format.png"
  [ "$shown" = 0 ] || fail "the form does not show Cost once with five decimals: ink $(ink "$x" "$y"), $was before"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  ;;
setuptyping)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  select_field "$x" "$y"
  xdotool type --delay 40 "4"
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" f 508
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  wait_new "$log" '^field setup opened 1 1$' "$n" 20
  fs=$(ui_window 'Field Setup' 20) || fail "no Field Setup window"
  # Dragged aside by its title bar, off the form's object.
  eval "$(xdotool getwindowgeometry --shell "$fs")"
  x0=$X y0=$Y
  ui_move_aside "$fs" || fail "Field Setup did not move aside"
  eval "$(xdotool getwindowgeometry --shell "$fs")"
  dx=$((X - x0)) dy=$((Y - y0))
  select_field "$x" "$y"
  xdotool key End
  xdotool type --delay 40 "7"
  read -r _ _ _ _ OX OY <<<"$(grep -a '^field setup ok at ' "$log" | tail -n 1)"
  [ -n "$OY" ] || fail "no OK button logged"
  n=$(wc -l <"$log")
  for _ in 1 2 3; do
    ui_focus "$fs"
    xdotool mousemove --sync $((OX + dx)) $((OY + dy)) click 1
    varnel_wait_for 5 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^field setup applied '" && break
  done
  wait_new "$log" '^field setup applied ' "$n" 20
  varnel_wait_for 20 bash -c "! xwininfo -id $fs 2>/dev/null | grep -q IsViewable" || fail "Field Setup stayed open after OK"
  ui_focus "$win"
  ui_shot "$win" "$out/forms_setup_typing.png"
  grep -a '^form value stored 1 1$' "$log" | tail -n +2 | grep -q . ||
    fail "47 was not stored when Field Setup was applied"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
  grep -q '^rec 1 n=47$' <<<"$d" || fail "the 7 typed while Field Setup was open was not kept: $(grep '^rec 1 ' <<<"$d")"
  ;;

entry)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  grep -aq '^form view made 1 1$' "$log" || fail "not form 1 over record 1"
  read -r x y <<<"$(place "$log" 'form field at ')"
  # A right-click selects the whole text (its edit menu put away); what is
  # typed replaces it. Text in the number field is refused with an alert
  # and nothing is stored.
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool type --delay 40 "abc"
  xdotool key Return
  varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
    fail "no alert for a number typed as abc"
  b=$(other_box "$win")
  ui_shot "$b" "$out/forms_invalid_number.png"
  ui_focus "$b"
  xdotool key space
  varnel_wait_for 20 bash -c "! xdotool getwindowname $b >/dev/null 2>&1" || fail "the alert stayed"
  grep -aq '^form value stored' "$log" && fail "abc was stored"
  # The caret stays in the field with the refused text.
  ui_focus "$win"
  xdotool key End
  for _ in 1 2 3 4 5 6; do xdotool key BackSpace; done
  xdotool type --delay 40 "42"
  ui_shot "$win" "$out/forms_view_typing.png"
  xdotool key Return
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  ui_shot "$win" "$out/forms_view.png"
  # File > Print with a form shown opens Print Form; Escape cancels it.
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+p
  pf=$(ui_window 'Print Form' 20) || fail "File > Print did not open Print Form"
  ui_shot "$pf" "$out/forms_print_form.png"
  ui_focus "$pf"
  xdotool key Escape
  varnel_wait_for 20 bash -c "! xdotool getwindowname $pf >/dev/null 2>&1" || fail "Print Form stayed"
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key Escape
  wait_new "$log" '^form view closed$' "$n" 20
  save_quit_dump
  grep -q '^rec 1 n=42$' <<<"$d" || fail "record 1 does not hold 42: $d"
  grep -q '^rec 2 n=2$' <<<"$d" || fail "record 2 changed: $d"
  ;;

cancel)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report"
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 646
  wait_new "$log" '^form field at ' "$n" 20
  grep -aq '^form view made 2 1$' "$log" || fail "not form 2 over record 1"
  read -r x y <<<"$(place "$log" 'form field at ')"
  # The Record sub-menu off the objects: Next Record, then Previous Record.
  context() {   # context KEYS...: the menu off the objects, then KEYS
    local m
    m=$(wc -l <"$log")
    click_at $((x + 300)) $((y + 250)) 3
    wait_new "$log" '^form right-click ' "$m" 20
    xdotool key "$@"
  }
  n=$(wc -l <"$log")
  context Down Right Down Return
  wait_new "$log" '^form record 2 2$' "$n" 20
  n=$(wc -l <"$log")
  context Down Right Down Down Return
  wait_new "$log" '^form record 1 1$' "$n" 20
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool type --delay 40 "99"
  xdotool key Return
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  # Off the objects the context menu's last item, Cancel Form, drops it.
  n=$(wc -l <"$log")
  context Up Return
  wait_new "$log" '^form context 6 0$' "$n" 20
  wait_new "$log" '^form cancelled 1 0$' "$n" 20
  grep -aq '^form view closed$' "$log" || fail "the form view stayed"
  save_quit_dump
  grep -q '^rec 1 n=1$' <<<"$d" || fail "the cancelled value reached the file: $d"
  ;;

organize)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report"
  menu_cmd "$win" "$log" o 644
  ui_wait_log "$log" '^dialog opened: Organize Forms$' 20 || fail "Organize Forms did not open"
  dlg=$(ui_window 'Organize Forms' 20) || fail "no Organize Forms window"
  read -r ox oy <<<"$(place "$log" 'organize forms at ')"
  cell() { place "$log" "organize forms cell $1 $2 "; }
  # New: a third form, "Untitled 1".
  n=$(wc -l <"$log")
  click_at $((ox + 326)) $((oy + 32))
  wait_new "$log" '^organize forms 3 3$' "$n" 20
  # The Menu tick of "Sheet" (line 2) goes.
  click_at $(cell 2 2)
  # "Untitled 1" (line 3) dragged above "Plan".
  read -r hx hy <<<"$(cell 1 3)"
  read -r tx ty <<<"$(cell 1 1)"
  xdotool mousemove --sync "$hx" "$hy" mousedown 1
  for i in 1 2 3 4 5 6 7 8; do xdotool mousemove --sync "$hx" $((hy + (ty - 6 - hy) * i / 8)); done
  xdotool mousemove --sync "$hx" $((ty - 5)) mousemove --sync "$hx" $((ty - 6)) mouseup 1
  ui_shot "$dlg" "$out/forms_organize.png"
  # The marks are the shared icons: "Sheet" (line 3), out of the menu, has
  # its Break cell greyed with dots, and every line a handle of three bars.
  ink() {   # ink X Y W H: the share of dark pixels in that part of the screen
    import -window root -crop "$3x$4+$1+$2" +repage png:- | convert - -colorspace gray -threshold 50% -format '%[fx:1-mean]' info:
  }
  read -r bx by <<<"$(cell 3 3)"
  awk -v v="$(ink $((bx - 15)) $((by - 5)) 9 10)" 'BEGIN { exit !(v > 0.03) }' || fail "the Break cell of a form out of the menu is not greyed"
  read -r hx hy <<<"$(cell 1 2)"
  awk -v v="$(ink $((hx - 5)) $((hy - 5)) 10 11)" 'BEGIN { exit !(v > 0.25) }' || fail "no drag handle"
  # "Plan" (now line 2) chosen and deleted after the question.
  n=$(wc -l <"$log")
  click_at $(cell 3 2)
  click_at $((ox + 326)) $((oy + 64))
  varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
    fail "no question before Delete"
  b=$(other_box "$win")
  ui_focus "$b"
  xdotool key Return
  wait_new "$log" '^organize forms deleted 2 2$' "$n" 20
  dlg=$(ui_window 'Organize Forms' 20) || fail "Organize Forms did not come back after the question"
  ui_focus "$dlg"
  # "Untitled 1" (line 1) renamed in place.
  click_at $(cell 4 1)
  xdotool key --clearmodifiers End
  for _ in $(seq 12); do xdotool key BackSpace; done
  xdotool type --delay 40 "Budget"
  xdotool key Return
  # Done.
  click_at $((ox + 332)) $((oy + 326))
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Done did not close"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  # Organize Forms open again when the document closes under it: it goes.
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 644
  wait_new "$log" '^dialog opened: Organize Forms$' "$n" 20
  dlg=$(ui_window 'Organize Forms' 20) || fail "Organize Forms did not open again"
  menu_click_cmd "$win" "$log" 35 503    # File > Close, and Don't Save
  varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
    fail "close: no question"
  b=$(other_box "$win")
  ui_focus "$b"
  xdotool key n
  wait_new "$log" '^document closed$' "$n" 20
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Organize Forms outlived its document"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
  [ "$(grep -c '^form ' <<<"$d")" = 2 ] || fail "not two forms: $d"
  grep -q '^form 1 Budget showing=1 ' <<<"$d" || fail "the new form is not first as Budget: $d"
  grep -q '^form 2 Sheet showing=0 ' <<<"$d" || fail "Sheet is not second, out of the menu: $d"
  ;;
print)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  mkdir -p "$work/print"
  export VARNEL_PRINT_DIR
  VARNEL_PRINT_DIR=$(winpath "$work/print")
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report"
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 645
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  context() {   # context KEYS...: the menu off the objects, then KEYS
    local m
    m=$(wc -l <"$log")
    click_at $((x + 300)) $((y + 250)) 3
    wait_new "$log" '^form right-click ' "$m" 20
    xdotool key "$@"
  }
  n=$(wc -l <"$log")
  context Down Right Down Return
  wait_new "$log" '^form record 2 2$' "$n" 20
  # Print Preview shows the form's page in place of the form; Escape goes
  # back to the form.
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" f 512
  wait_new "$log" '^pge shown ' "$n" 30
  grep -a '^pge pages ' "$log" | tail -n 1 | has ' 1 1 1$' || fail "pages: $(grep -a '^pge pages ' "$log" | tail -n 1)"
  # A form's page: the palette's print tab greys Page Options and
  # Header/Footer Setup, the page tab hides the page number and the total.
  ui_wait_log "$log" '^print tab report 0$' 20 || fail "the print tab took the form's page for a report's"
  ui_wait_log "$log" '^page tab 1 1 [01] 1 ' 20 || fail "the page tab did not see a form's page"
  ui_wait_log "$log" '^page tab total shown 0 ' 20 || fail "the page tab shows a total for a form's page"
  ui_shot "$win" "$out/forms_preview.png"
  # The menus agree with the print tab: over a form's page File > Page
  # Options and Report > Header/Footer are grey, and the page's own menu
  # opens neither.
  ui_focus "$win"
  n=$(count "$log" '^menu opened ')
  key alt+f
  more_than "$log" '^menu opened ' "$n" 20 || fail "the File menu did not open"
  enabled=$(grep -a '^menu enabled ' "$log" | tail -n 1 | cut -d' ' -f3-)
  ui_shot root "$out/forms_preview_file_menu.png"
  xdotool key Escape Escape
  case " $enabled " in *" 510 "* | *" 534 "*) fail "Page Options or Header/Footer on over a form's page: $enabled" ;; esac
  case " $enabled " in *" 511 "*) ;; *) fail "Page Setup grey over a form's page: $enabled" ;; esac
  read -r ox oy _ _ _ _ bl bt br bb _ <<<"$(grep -a '^pge shown ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  n=$(wc -l <"$log")
  for pick in '3 page options' '5 header/footer'; do   # the menu's Page Options, then its Header/Footer
    read -r downs what <<<"$pick"
    m=$(wc -l <"$log")
    ui_focus "$win"
    xdotool mousemove --sync $((ox + (bl + br) / 2)) $((oy + (bt + bb) / 2)) click 3
    wait_new "$log" '^context menu shown 513$' "$m" 20
    xdotool key --delay 80 --repeat "$downs" Down
    xdotool key Return
    wait_new "$log" "^$what refused: a form is shown\$" "$m" 20
  done
  ! since "$log" "$n" | has -a -e '^page options shown ' -e '^context opened Header/Footer' ||
    fail "a report's dialog opened over a form's page: $(since "$log" "$n" | grep -a -e '^page options shown ' -e '^context opened')"
  # The print tab's Print prints the form as File > Print does: the Print
  # Form dialog, not the report's pages.
  n=$(wc -l <"$log")
  read -r l t r b <<<"$(grep -a '^print tab print at ' "$log" | tail -n 1 | cut -d' ' -f5-)"
  click_at $(((l + r) / 2)) $(((t + b) / 2))
  wait_new "$log" '^print tab button 1$' "$n" 20
  wait_new "$log" '^print form print at ' "$n" 20
  pf=$(ui_window 'Print Form' 20) || fail "the print tab's Print did not open Print Form"
  ui_focus "$pf"
  key Escape
  wait_new "$log" '^print form done ' "$n" 20
  ! since "$log" "$n" | has -a '^printed ' || fail "the print tab printed the report: $(since "$log" "$n" | grep -a '^printed')"
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^overlay closed$' "$n" 20
  # Every record, one job each, from Print Form.
  print_all forms_print_all.png '^print form done 2 0$' 12
  PYTHONPATH="$top/scripts" python3 - "$work/print" <<'PY' || fail "a printed page lacks its record's value"
import os, struct, sys
from emf_texts import texts
for rec in range(1, 13):
    path = os.path.join(sys.argv[1], 'rec%d-page1.emf' % rec)
    if not os.path.exists(path): sys.exit('no page for record %d' % rec)
    if str(rec) not in texts(path): sys.exit('record %d page: %r' % (rec, texts(path)))
PY
  # Enter Form: the report selects the record's line.
  n=$(wc -l <"$log")
  context Up Up Return
  wait_new "$log" '^form context 5 0$' "$n" 20
  wait_new "$log" '^report line selected 2 2$' "$n" 20
  wait_new "$log" '^form entered 2 0$' "$n" 20
  # Shown again and saved with it: a fresh process opens on the form.
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 645
  wait_new "$log" '^form view shown$' "$n" 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  start two "$(winpath "$doc")"
  log2="$work/two.log"
  win=$(frame "$log2")
  ui_wait_log "$log2" '^form view shown$' 30 || fail "the reopened document does not show its form"
  quit "$win" "$pid"
  ;;
saveroads)
  for road in save exit close open; do
    reset_state
    doc="$work/$road.vrn"
    write_doc "$doc"
    start "$road" "$(winpath "$doc")"
    log="$work/$road.log"
    win=$(frame "$log")
    ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "$road: no report"
    show_form
    wait_new "$log" '^form field at ' "$n" 20
    read -r x y <<<"$(place "$log" 'form field at ')"
    select_field "$x" "$y"
    n=$(wc -l <"$log")
    xdotool type --delay 40 "42"
    if [ "$road" != open ]; then
      xdotool key Return
      wait_new "$log" '^form value stored 1 1$' "$n" 20
    fi
    ui_focus "$win"
    case $road in
    save | open)
      xdotool key --clearmodifiers ctrl+s
      ui_wait_log "$log" "^saved: .*$road\.vrn\$" 20 || fail "$road: Save did not save"
      quit "$win" "$pid"
      ;;
    exit)
      quit "$win" "$pid" y
      grep -aq '^save answer 2$' "$log" || fail "exit: Save was not answered"
      ;;
    close)
      n=$(wc -l <"$log")
      menu_walk "$win" "$log" f 503
      xdotool key Return
      varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
        fail "close: no question"
      b=$(other_box "$win")
      ui_focus "$b"
      xdotool key y
      wait_new "$log" '^document closed$' "$n" 20
      quit "$win" "$pid"
      ;;
    esac
    d=$(dump_doc "$doc")
    grep -q '^rec 1 n=42$' <<<"$d" || fail "$road: record 1 does not hold 42: $d"
    grep -q '^rec 2 n=2$' <<<"$d" || fail "$road: record 2 changed: $d"
  done
  ;;

behind)
  reset_state
  a="$work/a.vrn" b="$work/b.vrn"
  write_doc "$a"
  write_doc "$b"
  open_doc "$a"
  type_155
  grep -aq '^report record stored 1 ' "$log" && fail "stored before the document went behind"
  # The second launch hands its path over: b comes in front of a.
  n=$(wc -l <"$log")
  start two "$(winpath "$b")"
  wait_new "$log" '^document window: ' "$n" 60
  wait_new "$log" '^report shown: Schedule$' "$n" 30
  pid=${pids[0]}
  quit "$win" "$pid" y
  grep -aq '^asked to save: a' "$log" || fail "not asked to save a: $(grep -a 'save' "$log")"
  grep -aq '^save answer 2$' "$log" || fail "Save was not answered"
  d=$(dump_doc "$a")
  grep -q '^rec 1 n=155$' <<<"$d" || fail "the cell left open behind was lost: $d"
  ;;

switch)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  select_field "$x" "$y"
  xdotool type --delay 40 "abc"
  # refused WHAT: the alert for "abc" comes up; it is dismissed
  refused() {
    varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
      fail "$1: no alert for the refused entry"
    local box
    box=$(other_box "$win")
    [ "$1" = "Form > Sheet" ] && ui_shot "$win" "$out/forms_switch_refused.png"
    ui_focus "$box"
    xdotool key space
    varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "$1: the alert stayed"
  }
  n=$(wc -l <"$log")
  menu_walk "$win" "$log" o 646
  xdotool key Return
  refused "Form > Sheet"
  # Organize Forms leaves the entry before it opens: it is refused too.
  menu_cmd "$win" "$log" o 644
  refused "Organize Forms"
  grep -aq '^dialog opened: Organize Forms$' "$log" && fail "Organize Forms opened over a refused entry"
  mend() {   # mend TEXT: the refused text in the open entry replaced by TEXT and stored
    local m
    ui_focus "$win"
    xdotool key End
    for _ in 1 2 3 4 5 6; do xdotool key BackSpace; done
    xdotool type --delay 40 "$1"
    m=$(wc -l <"$log")
    xdotool key Return
    wait_new "$log" '^form value stored 1 1$' "$m" 20
  }
  since "$log" "$n" | has -a '^form view made ' && fail "a second view was made: $(since "$log" "$n")"
  # The entry mended: the switch goes ahead with one view.
  n=$(wc -l <"$log")
  mend 5
  menu_walk "$win" "$log" o 646
  xdotool key Return
  wait_new "$log" '^form view made 2 1$' "$n" 20
  [ "$(since "$log" "$n" | grep -ac '^form view closed$')" = 1 ] || fail "the old view was not closed once"
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^form view closed$' "$n" 20
  ui_shot "$win" "$out/forms_switch_report.png"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
  grep -q '^rec 1 n=5$' <<<"$d" || fail "the mended entry did not reach the file: $d"
  ;;

printtyped)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  mkdir -p "$work/print"
  export VARNEL_PRINT_DIR
  VARNEL_PRINT_DIR=$(winpath "$work/print")
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool type --delay 40 "42"
  xdotool key Return
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+p
  wait_new "$log" '^print form print at ' "$n" 20
  pf=$(ui_window 'Print Form' 20) || fail "File > Print did not open Print Form"
  click_at $(place "$log" 'print form all at ')
  click_at $(place "$log" 'print form print at ')
  wait_new "$log" '^print form done 1 0$' "$n" 60
  [ "$(since "$log" "$n" | grep -ac '^form printed [0-9]* 1$')" = 12 ] || fail "not twelve jobs"
  python3 - "$work/print/rec1-page1.emf" <<'PY' || fail "record 1's page does not show 42"
import struct, sys
data, out, at = open(sys.argv[1], 'rb').read(), [], 0
while at + 8 <= len(data):
    kind, size = struct.unpack_from('<II', data, at)
    if size < 8: break
    if kind in (83, 84) and at + 52 <= len(data):
        n, off = struct.unpack_from('<II', data, at + 44)
        raw = data[at + off: at + off + n * (2 if kind == 84 else 1)]
        out.append(raw.decode('utf-16-le' if kind == 84 else 'latin-1', 'replace'))
    at += size
sys.exit(0 if '42' in out else 'texts: %r' % out)
PY
  ui_shot "$win" "$out/forms_print_typed.png"
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^form view closed$' "$n" 20
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
  grep -q '^rec 1 n=42$' <<<"$d" || fail "the typed value was dropped by printing: $d"
  grep -q '^rec 2 n=2$' <<<"$d" || fail "record 2 changed: $d"
  ;;
commands)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  grep -aq '^form view made 1 1$' "$log" || fail "not form 1 over record 1"
  read -r x y <<<"$(place "$log" 'form field at ')"
  # on ID...: each command is enabled in the enabling $en; off ID...: grey.
  enabled() { tr ' ' '\n' <<<"$en" | has -x "$1"; }
  on() { for c in "$@"; do enabled "$c" || fail "command $c grey over the form"; done; }
  off() { for c in "$@"; do enabled "$c" && fail "command $c enabled over the form"; done; return 0; }
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+j
  wait_new "$log" '^generator on$' "$n" 20
  n=$(wc -l <"$log")
  menu_walk "$win" "$log" c 750
  # The enabling of the menu opened reads the form on record 1.
  en=$(grep -a '^menu enabled ' "$log" | tail -n 1)
  xdotool key Return
  wait_new "$log" '^form record 2 2$' "$n" 20
  on 746 748 749 750 753
  off 747 751
  # Record > Duplicate: record 2's copy in a record form, which comes in
  # front. Ctrl+R is then the record form's New: the copy is entered and a
  # record form for a new record comes, which Cancel drops.
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" c 748
  wait_new "$log" '^record form open 1 2 1$' "$n" 20
  wait_new "$log" '^form button 250 2 ' "$n" 10
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+r
  wait_new "$log" '^record button 5$' "$n" 20
  wait_new "$log" '^entered 13 ' "$n" 20
  wait_new "$log" '^record form open 1 0 0$' "$n" 20
  since "$log" "$n" | has -a '^form new record$' && fail "Ctrl+R reached the form behind the record form"
  n=$(wc -l <"$log")
  xdotool key Escape
  wait_new "$log" '^record form cancelled$' "$n" 20
  # Record > Delete over the form on record 2: asked, then record 2 goes
  # and the report comes back.
  n=$(wc -l <"$log")
  menu_walk "$win" "$log" c 749
  xdotool key Return
  varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
    fail "no question before Delete"
  b=$(other_box "$win")
  ui_focus "$b"
  xdotool key Return
  wait_new "$log" '^form view closed$' "$n" 20
  show_form
  wait_new "$log" '^form view made 1 ' "$n" 20
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+r
  wait_new "$log" '^form new record$' "$n" 20
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool type --delay 40 "77"
  xdotool key Return
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  ui_shot "$win" "$out/forms_new_record.png"
  # The menu off the objects: Record, then its first item, New Record.
  n=$(wc -l <"$log")
  click_at $((x + 300)) $((y + 250)) 3
  wait_new "$log" '^form right-click ' "$n" 20
  xdotool key Down Right Return
  wait_new "$log" '^form new record$' "$n" 20
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool type --delay 40 "88"
  xdotool key Return
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^form view closed$' "$n" 20
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
  # Record 2 went, its copy stayed; the two new records came.
  [ "$(grep -c ' n=2$' <<<"$d")" = 1 ] || fail "not one record with 2: $d"
  grep -q '^rec 2 n=2$' <<<"$d" && fail "record 2 was not deleted: $d"
  grep -q '^rec [0-9]* n=77$' <<<"$d" || fail "Ctrl+R's record is not in the file: $d"
  grep -q '^rec [0-9]* n=88$' <<<"$d" || fail "New Record's record is not in the file: $d"
  grep -q '^rec 1 n=1$' <<<"$d" || fail "record 1 changed: $d"
  [ "$(grep -c '^rec ' <<<"$d")" = 14 ] || fail "not 14 records: $d"
  ;;
fixed_date)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc" fixed
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+d
  wait_new "$log" '^command 522$' "$n" 20
  wait_new "$log" '^told 198 2$' "$n" 20
  varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
    fail "no message for the refused date"
  b=$(other_box "$win")
  ui_shot "$b" "$out/forms_fixed_date.png"
  ui_focus "$b"
  xdotool key space
  varnel_wait_for 20 bash -c "! xdotool getwindowname $b >/dev/null 2>&1" || fail "the message stayed"
  # Copy reads the field and changes nothing: no message refuses it.
  ui_focus "$win"
  # Ctrl+D after it reaches the form only when no message is up, and
  # nothing was told between the two commands.
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+c
  wait_new "$log" '^command 517$' "$n" 20
  xdotool key --clearmodifiers ctrl+d
  wait_new "$log" '^command 522$' "$n" 20
  wait_new "$log" '^told 198 2$' "$n" 20
  told=$(since "$log" "$n" | sed -n '/^command 517$/,/^command 522$/p' | grep -a '^told')
  [ -z "$told" ] || fail "Copy was refused: $told"
  b=$(other_box "$win")
  ui_focus "$b"
  xdotool key space
  varnel_wait_for 20 bash -c "! xdotool getwindowname $b >/dev/null 2>&1" || fail "the message stayed"
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key Escape
  wait_new "$log" '^form view closed$' "$n" 20
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
  grep -q '^rec 1 n=1$' <<<"$d" || fail "the date was pasted into record 1: $d"
  ;;
status_switch)
  # Two documents alike but for the form each shows: each switch by
  # Ctrl+F6 names the front one's form in the status bar.
  reset_state
  a="$work/a.vrn" b="$work/b.vrn"
  write_doc "$a"
  write_doc "$b"
  open_doc "$a"
  show_form
  wait_new "$log" '^status pane: Viewing Form: Plan$' "$n" 20
  # With no line selected, the form shows the first, and the bar names it.
  wait_new "$log" '^status pane: Viewing Record: 1$' "$n" 20
  n=$(wc -l <"$log")
  start two "$(winpath "$b")"
  wait_new "$log" '^document window: ' "$n" 60
  wait_new "$log" '^report shown: Schedule$' "$n" 30
  pid=${pids[0]}
  n=$(wc -l <"$log")
  menu_walk "$win" "$log" o 646
  xdotool key Return
  wait_new "$log" '^form view shown$' "$n" 20
  wait_new "$log" '^status pane: Viewing Form: Sheet$' "$n" 20
  for form in Plan Sheet Plan; do
    n=$(wc -l <"$log")
    ui_focus "$win"
    xdotool key --clearmodifiers ctrl+F6
    wait_new "$log" "^status pane: Viewing Form: $form\$" "$n" 20
  done
  ui_shot "$win" "$out/forms_status_switch.png"
  quit "$win" "$pid"
  ;;
menuclose)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  mkdir -p "$work/print"
  export VARNEL_PRINT_DIR
  VARNEL_PRINT_DIR=$(winpath "$work/print")
  open_doc "$doc"
  show_form
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 645
  wait_new "$log" '^form view closed$' "$n" 20
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+p
  varnel_wait_for 30 bash -c "sed -n '$((n + 1)),\$p' '$log' | grep -aq -e '^printed ' -e '^print form print at '" ||
    fail "File > Print did nothing"
  since "$log" "$n" | has -a '^print form print at ' && fail "File > Print printed the closed form"
  wait_new "$log" '^printed [0-9]* 0$' "$n" 30
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  start two "$(winpath "$doc")"
  log2="$work/two.log"
  win=$(frame "$log2")
  ui_wait_log "$log2" '^report shown: Schedule$' 30 || fail "the reopened document shows no report"
  ui_wait_log "$log2" '^open done$' 30 || fail "the reopened document did not finish opening"
  grep -aq '^form view shown$' "$log2" && fail "the reopened document shows the form that was closed"
  quit "$win" "$pid"
  ;;
attr_close)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  type_155
  # Text Attributes takes the cell typed into before it opens.
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" r 533
  wait_new "$log" '^dialog opened: Text Attributes$' "$n" 20
  grep -aq '^report record stored 1 1 ' "$log" || fail "the cell was not stored as Text Attributes opened"
  dlg=$(ui_window 'Text Attributes' 20) || fail "no Text Attributes window"
  ui_shot "$dlg" "$out/forms_text_attributes.png"
  # While it is up the document's menus wait for it: File > Close is off.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((X + 35)) $((Y + 32)) click 1
  wait_new "$log" '^menu opened ' "$n" 20
  enabled=$(since "$log" "$n" | grep -a '^menu enabled ' | tail -n 1)
  case " $enabled " in *" 503 "*) fail "File > Close offered under Text Attributes: $enabled" ;; esac
  n=$(wc -l <"$log")
  xdotool click 1
  wait_new "$log" '^status normal$' "$n" 20
  ui_focus "$dlg"
  xdotool key Escape
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Escape did not close Text Attributes"
  save_quit_dump
  grep -q '^rec 1 n=155$' <<<"$d" || fail "the cell typed before Text Attributes opened was lost: $d"
  ;;
attr_closebox)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  ui_window 'Varnel - \[plans\.vrn\]' 20 >/dev/null || fail "the document window is not maximised"
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" r 533
  wait_new "$log" '^dialog opened: Text Attributes$' "$n" 20
  dlg=$(ui_window 'Text Attributes' 20) || fail "no Text Attributes window"
  ui_focus "$dlg" || fail "Text Attributes did not take the focus"
  # The maximised document's close box, at the right end of the menu bar.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((X + WIDTH - 12)) $((Y + 32)) click 1
  wait_new "$log" '^command 61536$' "$n" 20
  varnel_wait_for 10 bash -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $dlg ]" ||
    fail "Text Attributes lost the focus to the close box"
  xdotool search --onlyvisible --name '^Text Attributes$' | has -x "$dlg" || fail "Text Attributes is hidden"
  ui_shot root "$out/forms_attr_closebox.png"
  since "$log" "$n" | has -a '^document closed$' && fail "the document closed under Text Attributes"
  # A key reaches the dialog where it is, unraised.
  xdotool key Escape
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Escape did not reach Text Attributes"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  ;;
navnew | dfltnew)
  # A new record shown in the form takes what is typed as a record of its
  # own: the record the report had selected keeps its value.
  reset_state
  doc="$work/plans.vrn"
  if [ "$scenario" = dfltnew ]; then write_doc "$doc" dflt; else write_doc "$doc"; fi
  open_doc "$doc"
  ui_wait_log "$log" '^navigation buttons at ' 30 || fail "no Navigation panel"
  nav_btn() {   # nav_btn N: a click on the Navigation panel's button N (next 3, new 5)
    local c
    read -r -a c <<<"$(grep -a '^navigation buttons at ' "$log" | tail -n 1 | sed 's/^navigation buttons at //')"
    click_at "${c[$((2 * $1 - 2))]}" "${c[$((2 * $1 - 1))]}"
  }
  if [ "$scenario" = navnew ]; then
    show_form
    wait_new "$log" '^form field at ' "$n" 20
    grep -aq '^form view made 1 1$' "$log" || fail "not form 1 over record 1"
    n=$(wc -l <"$log")
    nav_btn 5
    wait_new "$log" '^navigation button 5$' "$n" 20
  else
    n=$(wc -l <"$log")
    nav_btn 3
    wait_new "$log" '^report record selected 1 1$' "$n" 20
    n=$(wc -l <"$log")
    ui_focus "$win"
    xdotool key --clearmodifiers ctrl+r
  fi
  wait_new "$log" '^form view made 1 ' "$n" 20
  made=$(since "$log" "$n" | grep -a '^form view made 1 ' | tail -n 1)
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool type --delay 40 "77"
  xdotool key Return
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key Escape
  wait_new "$log" '^form view closed$' "$n" 20
  save_quit_dump
  grep -q '^rec 1 n=1$' <<<"$d" || fail "New wrote into record 1 ($made): $d"
  grep -q '^rec [0-9]* n=77$' <<<"$d" || fail "the new record is not in the file: $d"
  [ "$(grep -c '^rec ' <<<"$d")" = 13 ] || fail "not 13 records: $d"
  ;;
tablerows | tablekeep)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc" rows
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  # The table lies 38 pixels below the data object's centre line with a
  # title row of 20 pixels and rows of 16: row R's centre is y + 50 + 16 R.
  row1=$((y + 66))
  table_menu() {   # table_menu Y: the table's menu off the row at Y, open
    local m
    m=$(wc -l <"$log")
    click_at "$x" "$1" 3
    wait_new "$log" '^context menu open$' "$m" 20
  }
  # alert_seen: the entry alert up and answered; the rows stayed.
  alert_seen() {
    varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
      fail "no alert for a row command over a refused entry"
    local b
    b=$(other_box "$win")
    ui_focus "$b"
    xdotool key space
    varnel_wait_for 20 bash -c "! xdotool getwindowname $b >/dev/null 2>&1" || fail "the alert stayed"
  }
  if [ "$scenario" = tablerows ]; then
    table_menu "$row1"
    ui_shot_around "$win" "$out/forms_table_menu.png" 0
    n=$(wc -l <"$log")
    xdotool key Down Down Down Down Down Return   # Delete Line, after the four edit items
    wait_new "$log" '^form table rows 6 1 2$' "$n" 20
    # Sort Descending, the menu's last item.
    table_menu "$row1"
    n=$(wc -l <"$log")
    xdotool key Up Return
    wait_new "$log" '^form table rows 9 1 2$' "$n" 20
    ui_shot "$win" "$out/forms_table_sorted.png"
    save_quit_dump
    grep -q '^rows 1 20.00,10.00$' <<<"$d" || fail "record 1's rows are not 20,10: $d"
    grep -q '^rows 2 5.00$' <<<"$d" || fail "record 2's rows changed: $d"
  else
    click_at "$x" "$row1"   # enters the cell
    typed=$(wc -l <"$log")
    xdotool key End BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 40 "abc"
    for keys in "Down Down Down Down Down Return" "Up Return"; do
      table_menu "$row1"
      n=$(wc -l <"$log")
      # shellcheck disable=SC2086
      xdotool key $keys
      alert_seen
      wait_new "$log" '^form table kept$' "$n" 20
    done
    since "$log" "$typed" | grep -aq '^form table rows ' && fail "a row command ran over a refused entry"
    ui_focus "$win"
    xdotool key End
    for _ in 1 2 3 4 5 6; do xdotool key BackSpace; done
    n=$(wc -l <"$log")
    xdotool type --delay 40 "35"
    xdotool key Return
    wait_new "$log" '^form value stored ' "$n" 20
    save_quit_dump
    grep -q '^rows 1 35.00,10.00,20.00$' <<<"$d" || fail "record 1's rows are not 35,10,20: $d"
  fi
  ;;
links | linkkept)
  links_form
  # link_dialog NAME: the Hyperlink Properties dialog, its name selected,
  # takes NAME and OK (Return).
  link_dialog() {
    local dlg
    dlg=$(ui_window "Hyperlink Properties" 20) || fail "Edit HyperLink opened no dialog"
    ui_focus "$dlg"
    xdotool type --delay 40 "$1"
    [ "${2:-}" = - ] || ui_shot "$dlg" "$out/forms_link_edit.png"
    xdotool key Return
  }
  if [ "$scenario" = linkkept ]; then
    # A refused entry in "n" keeps the link's menu from opening.
    select_field "$x" "$y"
    xdotool type --delay 40 "abc"
    n=$(wc -l <"$log")
    click_at "$x" "$webY" 3
    varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
      fail "no alert for the refused entry"
    b=$(other_box "$win")
    ui_focus "$b"
    xdotool key space
    varnel_wait_for 20 bash -c "! xdotool getwindowname $b >/dev/null 2>&1" || fail "the alert stayed"
    since "$log" "$n" | grep -aq '^form object menu ' && fail "a menu opened over a refused entry"
    ui_focus "$win"
    xdotool key End
    for _ in 1 2 3 4 5 6; do xdotool key BackSpace; done
    xdotool type --delay 40 "5"
    n=$(wc -l <"$log")
    obj_menu "$x" "$webY" - Down Down Return
    link_dialog Viaduct -
    wait_new "$log" '^form link 2 1$' "$n" 20
    # A field that is not for user entry: Edit HyperLink opens nothing.
    n=$(wc -l <"$log")
    obj_menu $((x + 220)) "$webY" - Down Down Return
    wait_new "$log" '^form link kept$' "$n" 20
    ui_window_now "Hyperlink Properties" && fail "the dialog opened on a field not for user entry"
    since "$log" "$n" | grep -aq '^form link 2 ' && fail "a field not for user entry was edited"
    save_quit_dump
    grep -q '^rec 1 n=5$' <<<"$d" || fail "record 1 does not hold 5: $d"
    grep -q '^link 1 Viaduct|http://bridge.example/$' <<<"$d" || fail "the edited link is not in the file: $d"
    grep -q '^link 1 Old|http://old.example/$' <<<"$d" || fail "the link not for user entry changed: $d"
    echo "PASS $scenario"
    exit 0
  fi
  # Edit HyperLink from the link's own menu.
  n=$(wc -l <"$log")
  obj_menu "$x" "$webY" forms_link_menu.png Down Down Return
  wait_new "$log" '^form object menu 3603 2$' "$n" 20
  link_dialog Viaduct
  wait_new "$log" '^form link 2 1$' "$n" 20
  wait_new "$log" '^form value stored 1 ' "$n" 20
  ui_shot "$win" "$out/forms_link_edited.png"
  # Copy Link Address (the separator is stepped over), pasted into Note
  # from its own menu.
  n=$(wc -l <"$log")
  obj_menu "$x" "$webY" - Down Down Down Return
  wait_new "$log" '^form link 4 1$' "$n" 20
  note() {   # note ITEM SHOT KEYS...: Note's edit menu, KEYS chosen, ITEM done
    local m
    m=$(count "$log" "^form object menu 3602 $1\$")
    obj_menu "$x" "$noteY" "$2" "${@:3}"
    more_than "$log" "^form object menu 3602 $1\$" "$m" 20 || fail "edit item $1 was not chosen"
  }
  note 3 forms_edit_menu.png Down Down Down Return   # Paste: the address
  ui_focus "$win"
  xdotool key shift+Home
  note 2 - Down Down Return                           # Copy
  xdotool key End
  note 3 - Down Down Down Return                      # Paste: twice
  xdotool key shift+Home
  note 1 - Down Return                                # Cut
  note 3 - Down Down Down Return                      # Paste
  xdotool key shift+Left shift+Left shift+Left shift+Left
  # Each choice is committed as leaving the entry commits it.
  n=$(wc -l <"$log")
  note 4 - Up Return                                  # Delete
  wait_new "$log" '^form value stored 1 ' "$n" 20
  # The table's link cell offers the link's menu, not the table's.
  n=$(wc -l <"$log")
  obj_menu "$x" "$row1" forms_table_link_menu.png Down Down Return
  wait_new "$log" '^form object menu 3603 2$' "$n" 20
  link_dialog Pier -
  wait_new "$log" '^form link 2 1$' "$n" 20
  # Create Shortcut asks where, with the system's Save As dialog.
  n=$(wc -l <"$log")
  obj_menu "$x" "$webY" - Up Return
  sa=$(ui_window "Save As" 30) || fail "Create Shortcut did not ask where"
  ui_shot "$sa" "$out/forms_link_save_as.png"
  ui_focus "$sa"
  xdotool key ctrl+a
  xdotool type --delay 30 "$(winpath "$work/viaduct")"
  xdotool key Return
  wait_new "$log" '^form link 5 1$' "$n" 30
  [ "$(cat "$work/viaduct.url" 2>/dev/null)" = "$(printf '[InternetShortcut]\r\nURL=http://bridge.example/')" ] ||
    fail "the shortcut holds: $(od -c "$work/viaduct.url" 2>&1 | head -n 5)"
  save_quit_dump
  grep -q '^link 1 Viaduct|http://bridge.example/$' <<<"$d" || fail "the edited link is not in the file: $d"
  grep -q '^note 1 http://bridge.example/http://bridge.exam$' <<<"$d" || fail "Note is not what the menu made: $d"
  grep -q '^sites 1 Pier|http://harbour.example/,Quay|quay.example$' <<<"$d" || fail "the table's link: $d"
  grep -q '^rec 1 n=1$' <<<"$d" || fail "record 1's n changed: $d"
  ;;
editundo | editundo_keys)
  # The same Copy and Paste on Note from its own menu (editundo) or from
  # the keys (editundo_keys), then Edit > Undo from its key: only the paste
  # is taken back, whichever road made it.
  links_form
  select_field "$x" "$noteY"
  xdotool type --delay 40 "abc"
  ui_focus "$win"
  m=$(count "$log" '^menu opened ')
  key alt+e
  more_than "$log" '^menu opened ' "$m" 20 || fail "the Edit menu did not open"
  ui_shot_around "$win" "$out/forms_undo_typing_menu.png" 0
  key Escape Escape
  grep -a '^menu text 515 ' "$log" | tail -n 1 | grep -q 'Undo Typing Ctrl+Z$' ||
    fail "the Undo item does not name the typing: $(grep -a '^menu text 515 ' "$log" | tail -n 1)"
  xdotool key shift+Home
  if [ "$scenario" = editundo ]; then
    note_item() {   # note_item ITEM KEYS...: Note's edit menu, KEYS chosen, ITEM done
      local m
      m=$(count "$log" "^form object menu 3602 $1\$")
      obj_menu "$x" "$noteY" - "${@:2}"
      more_than "$log" "^form object menu 3602 $1\$" "$m" 20 || fail "edit item $1 was not chosen"
    }
    note_item 2 Down Down Return        # Copy
    ui_focus "$win"
    xdotool key End
    n=$(wc -l <"$log")
    note_item 3 Down Down Down Return   # Paste
    wait_new "$log" '^form value stored 1 ' "$n" 20
  else
    key ctrl+c
    xdotool key End
    key ctrl+v
  fi
  ui_focus "$win"
  m=$(count "$log" '^menu opened ')
  key alt+e
  more_than "$log" '^menu opened ' "$m" 20 || fail "the Edit menu did not open"
  key Escape Escape
  grep -a '^menu text 515 ' "$log" | tail -n 1 | grep -q 'Undo Paste Ctrl+Z$' ||
    fail "the Undo item does not name the paste: $(grep -a '^menu text 515 ' "$log" | tail -n 1)"
  n=$(wc -l <"$log")
  key ctrl+z
  wait_new "$log" '^command 515$' "$n" 20
  ui_shot "$win" "$out/forms_${scenario}_undone.png"
  n=$(wc -l <"$log")
  xdotool key Tab
  save_quit_dump
  grep -q '^note 1 abc$' <<<"$d" || fail "Undo did not take back just the paste: $(grep '^note' <<<"$d")"
  ;;
lockedcopy)
  # Copy in the link not for user entry copies its shown name, which
  # Paste puts into Note.
  links_form
  n=$(wc -l <"$log")
  click_at $((x + 290)) "$webY"
  xdotool key Home shift+End
  key ctrl+c
  wait_new "$log" '^command 517$' "$n" 20
  select_field "$x" "$noteY"
  n=$(wc -l <"$log")
  key ctrl+v
  wait_new "$log" '^command 518$' "$n" 20
  xdotool key Tab
  wait_new "$log" '^form value stored 1 ' "$n" 20
  save_quit_dump
  grep -q '^note 1 Old$' <<<"$d" || fail "Note did not take the copied name: $(grep '^note' <<<"$d")"
  grep -q '^link 1 Bridge|http://bridge.example/$' <<<"$d" || fail "the Web link changed: $d"
  ;;
linktyping)
  links_form   # a click right of a link's short name enters its text
  n=$(wc -l <"$log")
  click_at $((x + 70)) "$webY"
  xdotool key End
  xdotool type --delay 40 "Span"
  xdotool key Tab
  wait_new "$log" '^form value stored 1 ' "$n" 20
  n=$(wc -l <"$log")
  click_at $((x + 70)) "$row1"
  xdotool key End
  xdotool type --delay 40 "s"
  xdotool key Tab
  wait_new "$log" '^form value stored ' "$n" 20
  click_at $((x + 70)) "$row3"
  xdotool type --delay 40 "Dock"
  ui_shot "$win" "$out/forms_link_typed.png"
  save_quit_dump
  grep -q '^link 1 BridgeSpan|http://bridge.example/$' <<<"$d" || fail "the typed link: $d"
  grep -q '^sites 1 Harbours|http://harbour.example/,Quay|quay.example,Dock|$' <<<"$d" || fail "the table's links: $d"
  grep -q '^rec 1 n=1$' <<<"$d" || fail "record 1's n changed: $d"
  ;;
newblank)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  grep -aq '^form view made 1 1$' "$log" || fail "not form 1 over record 1"
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+r
  wait_new "$log" '^form new record$' "$n" 20
  ui_shot "$win" "$out/forms_new_blank_record.png"
  n=$(wc -l <"$log")
  xdotool key Escape
  wait_new "$log" '^form view closed$' "$n" 20
  save_quit_dump
  grep -q '^rec 1 n=1$' <<<"$d" || fail "record 1 changed: $d"
  [ "$(grep -c ' n=1$' <<<"$d")" = 1 ] || fail "New stored a copy of record 1: $d"
  [ "$(grep -c '^rec ' <<<"$d")" = 12 ] || fail "not 12 records: $d"
  ;;
rptdelete)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  select_field "$x" "$y"
  xdotool type --delay 40 "abc"
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" r 532
  # Each box that comes (the question, the alert) is answered with Return.
  boxes=0
  while varnel_wait_for 10 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'"; do
    b=$(other_box "$win")
    ui_focus "$b"
    xdotool key Return
    varnel_wait_for 20 bash -c "! xdotool getwindowname $b >/dev/null 2>&1" || fail "a box stayed"
    boxes=$((boxes + 1))
    [ "$boxes" -lt 4 ] || fail "box after box"
  done
  [ "$boxes" -ge 1 ] || fail "no alert for abc"
  since "$log" "$n" | has -a '^report deleted: ' && fail "Report > Delete went on while the form's entry was refused"
  grep -aq '^form view closed$' "$log" && fail "the form view closed over its refused entry"
  # The caret stays in the field with the refused text.
  ui_focus "$win"
  xdotool key End
  for _ in 1 2 3 4 5 6; do xdotool key BackSpace; done
  xdotool type --delay 40 "5"
  n=$(wc -l <"$log")
  xdotool key Escape
  wait_new "$log" '^form view closed$' "$n" 20
  save_quit_dump
  grep -q '^rec 1 n=5$' <<<"$d" || fail "record 1 does not hold 5: $d"
  ;;
emptynext)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  grep -aq '^form view made 1 1$' "$log" || fail "not form 1 over record 1"
  read -r x y <<<"$(place "$log" 'form field at ')"
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool key BackSpace Return
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  # Next Record off the objects: the emptied record 1 is deleted as it is
  # stored, and its line goes, not record 2's.
  n=$(wc -l <"$log")
  click_at $((x + 300)) $((y + 250)) 3
  wait_new "$log" '^form right-click ' "$n" 20
  xdotool key Down Right Down Return
  wait_new "$log" '^form \(record 2 \|view made 1 2$\)' "$n" 20
  shown=$(since "$log" "$n" | grep -a '^form \(record 2 \|view made 1 2$\)' | tail -n 1)
  [ "$shown" = "form record 2 1" ] || [ "$shown" = "form view made 1 2" ] ||
    fail "record 2's line went with the emptied record 1: $shown"
  # Enter Form (the menu off the objects) selects the record's line.
  n=$(wc -l <"$log")
  click_at $((x + 300)) $((y + 250)) 3
  wait_new "$log" '^form right-click ' "$n" 20
  xdotool key Up Up Return
  wait_new "$log" '^form entered ' "$n" 20
  sel=$(since "$log" "$n" | grep -a '^report line selected ' | tail -n 1)
  [ "$sel" = "report line selected 1 2" ] || fail "record 2 is not at line 1 once record 1 went: $sel"
  quit "$win" "$pid"
  ;;
navnext)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  ui_wait_log "$log" '^navigation buttons at ' 30 || fail "no Navigation panel"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  grep -aq '^form view made 1 1$' "$log" || fail "not form 1 over record 1"
  read -r x y <<<"$(place "$log" 'form field at ')"
  for rec in 2 3; do
    n=$(wc -l <"$log")
    click_at $((x + 300)) $((y + 250)) 3
    wait_new "$log" '^form right-click ' "$n" 20
    xdotool key Down Right Down Return
    wait_new "$log" "^form \\(record $rec \\|view made 1 $rec\$\\)" "$n" 20
  done
  # The report's selection followed the form: Next goes on from line 3.
  read -r -a c <<<"$(grep -a '^navigation buttons at ' "$log" | tail -n 1 | sed 's/^navigation buttons at //')"
  n=$(wc -l <"$log")
  click_at "${c[4]}" "${c[5]}"
  wait_new "$log" '^navigation button 3$' "$n" 20
  wait_new "$log" '^report record selected ' "$n" 20
  sel=$(since "$log" "$n" | grep -a '^report record selected ' | tail -n 1)
  [ "$sel" = "report record selected 4 4" ] || fail "Next did not go on from the form's record 3: $sel"
  quit "$win" "$pid"
  ;;
orgstale)
  # Organize Forms left open while the Form menu deletes and adds forms:
  # its lines follow the forms, and a name being typed goes to its form.
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  grep -aq '^form view made 1 1$' "$log" || fail "not form 1 (Plan) shown"
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 644
  wait_new "$log" '^dialog opened: Organize Forms$' "$n" 20
  dlg=$(ui_window 'Organize Forms' 20) || fail "no Organize Forms window"
  cell() { place "$log" "organize forms cell $1 $2 "; }
  ui_focus "$dlg"
  click_at $(cell 4 2)
  xdotool key --clearmodifiers End
  for _ in $(seq 12); do xdotool key BackSpace; done
  xdotool type --delay 40 "Sheet 2"
  # The Form menu (the fourth title of the bar, "F&orm") deletes the shown
  # "Plan"; "Sheet" moves to line 1 with the name being typed.
  n=$(wc -l <"$log")
  menu_click_cmd "$win" "$log" 160 643
  varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
    fail "no question before Form > Delete"
  b=$(other_box "$win")
  ui_focus "$b"
  xdotool key Return
  wait_new "$log" '^form deleted 1 1$' "$n" 20
  wait_new "$log" '^organize forms follow 1 1$' "$n" 20
  # Form > New adds "Untitled 1" as line 2 of the open list.
  n=$(wc -l <"$log")
  menu_click_cmd "$win" "$log" 160 640
  wait_new "$log" '^form new [0-9]* 2$' "$n" 20
  wait_new "$log" '^organize forms follow 2 1$' "$n" 20
  dlg=$(ui_window 'Organize Forms' 20) || fail "Organize Forms went with Form > New"
  xdotool windowraise "$dlg"
  ui_shot "$dlg" "$out/forms_organize_follows.png"
  save_quit_dump
  [ "$(grep -c '^form ' <<<"$d")" = 2 ] || fail "not two forms: $d"
  grep -q '^form 1 Sheet 2 ' <<<"$d" || fail "the name typed for Sheet went elsewhere: $(grep '^form ' <<<"$d")"
  grep -q '^form 2 Untitled 1 ' <<<"$d" || fail "no new form after it: $(grep '^form ' <<<"$d")"
  ;;
printnew)
  # A new record typed into the form is stored before printing: "Print All
  # Records" counts it and prints it with the twelve.
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  mkdir -p "$work/print"
  export VARNEL_PRINT_DIR
  VARNEL_PRINT_DIR=$(winpath "$work/print")
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+r
  wait_new "$log" '^form new record$' "$n" 20
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool type --delay 40 "77"
  xdotool key Return
  wait_new "$log" '^form value stored ' "$n" 20
  print_all forms_print_new.png '^print form done ' 13
  # The dialog counted the new record it then printed: "Total: 13", and
  # as the current record the one the form shows, which has no line (0).
  grep -aq '^print form counts 0 13$' "$log" ||
    fail "Print Form did not count the new record: $(grep -a '^print form counts' "$log")"
  PYTHONPATH="$top/scripts" python3 - "$work/print" <<'PY' || fail "no printed page shows the new record's 77"
import glob, struct, sys
from emf_texts import texts
sys.exit(0 if any('77' in texts(p) for p in glob.glob(sys.argv[1] + '/*.emf')) else 'no 77')
PY
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^form view closed$' "$n" 20
  save_quit_dump
  [ "$(grep -c '^rec ' <<<"$d")" = 13 ] || fail "not 13 records: $d"
  grep -q '^rec [0-9]* n=77$' <<<"$d" || fail "the new record is not in the file: $d"
  ;;
cancelbad)
  # Cancel Form from the menu off the objects drops an entry the field
  # refuses without a word: "abc" left in the number field.
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  select_field "$x" "$y"
  xdotool type --delay 40 "abc"
  n=$(wc -l <"$log")
  click_at $((x + 300)) $((y + 250)) 3
  wait_new "$log" '^form right-click ' "$n" 20
  xdotool key Up Return
  wait_new "$log" '^form context 6 0$' "$n" 20
  # Whichever comes first: the form's end or a box over it.
  varnel_wait_for 20 bash -c "sed -n '$((n + 1)),\$p' '$log' | grep -aq '^form cancelled ' ||
    xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
    fail "Cancel Form neither closed the form nor told anything"
  if xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | grep -vq "^$win\$"; then
    ui_shot "$(other_box "$win")" "$out/forms_cancel_alert.png"
    fail "Cancel Form told of the entry it drops"
  fi
  wait_new "$log" '^form cancelled 1 0$' "$n" 20
  grep -aq '^form view closed$' "$log" || fail "the form view stayed"
  save_quit_dump
  grep -q '^rec 1 n=1$' <<<"$d" || fail "record 1 changed: $d"
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac
echo "PASS $scenario"
