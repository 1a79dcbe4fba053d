#!/usr/bin/env bash
# The report in its document window as a user meets it, under Wine on the
# virtual display the test run started: imsre_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   record_form  a click on a record's cell selects it; Record > Edit
#                (Ctrl+Shift+R) opens the record's form, whose Next stores
#                it and opens the next line's record; Record > New
#                (Ctrl+R) opens a form for a new record, whose value typed
#                and entered becomes the report's last line; Record >
#                Previous moves the selection up; the Edit handle beside a
#                line opens its record's form, a press on it released
#                elsewhere nothing; the document saved and
#                read by a fresh process holds the typed value (screenshots
#                of the report with its selection and of the form)
#   form_ends    Next in the form of the last line and Previous in that of
#                the first find no line: each stores nothing and leaves
#                the form open, and Cancel drops what was typed; a form
#                holding a typed value closes when Record > Delete in the
#                report deletes its record; the document saved and read by
#                a fresh process holds none of the typed values
#   form_fields  the record form's Field Setup, with a value typed, asks
#                first: Cancel keeps the form, OK enters it, the form goes
#                and Field Setup opens on the field with its name selected
#                and "Define Fields ..." offered; the name typed over and
#                "Define Fields ..." pressed apply it and open Define Fields
#                on the field; the form's Define Fields, nothing typed,
#                opens it without a question; the saved document read by a
#                fresh process holds the new name and the entered value
#                (screenshots of the question, Field Setup and Define
#                Fields)
#   blank_delete a press in the blank line after the last record makes a
#                record there; Record > Delete asks, Cancel keeps and OK
#                deletes the selected record once; Ctrl+J turns the
#                Generator on; the saved document no longer holds the
#                deleted record (screenshots of the question and of the
#                generated report)
#   freed_id     record 2 deleted in "Schedule" (Record > Delete, OK), a
#                record made in its blank line takes the freed RecID 2 and
#                777 typed into it; saved, a fresh process finds the new
#                record last in "Schedule" and in neither "Costs" nor "Log"
#                (their Generator off, not shown), which list 1, 3, 4, 5, 6
#   undo_redo    text typed at the end of a Name cell, undone (Ctrl+Z) and
#                redone (Ctrl+Z again), is stored by Tab; a Cost copied
#                (Ctrl+C) and pasted (Ctrl+V) over the next record's Cost,
#                the paste undone and redone, is stored by Return; the
#                saved document read by a fresh process holds both
#   typing       records typed cell by cell into an empty report of a
#                Text and a Number field: a press in the blank line makes
#                the first record, Tab, Shift+Tab, Down and Return move the
#                open cell (into the blank line after the records, which
#                makes the next record), letters typed into the number cell
#                are refused as typed, with a message at the third, and
#                the cell stays open; Ctrl+S saves and a
#                fresh process reads the three records; the status bar
#                counts each record as it is made and every typed line
#                shows its Edit handle (screenshots of a cell being edited
#                and of the typed records)
#   move_line    with the Generator off, a line's Move handle dragged into
#                the lower half of line 3 puts its record after record 3,
#                into the upper half of a line before it; dropped below
#                the records nothing moves; Tools > Data hides a line
#                selected by an Alt-click and sorts the column selected at
#                its heading descending; Edit > Insert after a selected
#                line makes a record there, Edit's Delete and Insert
#                saying "Records" on lines, Delete plain on a cell; with the help bubbles on the
#                heading explains its field, with the tool tips on the Edit
#                handle's heading names it; the saved order is read by a
#                fresh process (screenshots of the moved and sorted lines)
#   form_reload  a record stored by its form while the report's editor is
#                open on it: the editor shows the stored value, the line is
#                drawn again with it (two digits of ink where line 4 has
#                one), and the saved document keeps it (a screenshot of the
#                report)
#   form_insert  in the record form of line 1, a Ctrl-click on the grid's
#                first line adds a Text field "Untitled" before it; the
#                saved document read by a fresh process has it at position 1
#   form_sums    with the Generator off, the Total drawn under the column
#                follows each stored value: 10, then 24 once line 1's 1 is
#                typed into 15 and stored by Tab, then 98 once line 3's 3 is
#                made 77 by the record's form, the Count staying 4; the
#                saved document read by a fresh process holds 15 and 77 (a
#                screenshot of the report with its sums)
#   leave_click  text typed into a cell (record 1's 1 made 155, record 3's
#                3 made 377) is stored before a click selects something
#                else: an Alt-click on line 2, the Select handle of line 4;
#                the saved document read by a fresh process holds both (a
#                screenshot of the selected line)
#   ctrl_insert  with a cell open, a Ctrl-click in the lower half of line 2
#                stores the cell and makes record 7 with line 3; a value
#                typed into its cell is stored; the status bar counts 7 of 7
#                records, also in a fresh process, which reads both values
#                (a screenshot of the new line)
#   fixed_paste  Edit > Paste Current Date (Ctrl+D) into a cell whose field
#                has a fixed default value: the user is told why (198/2,
#                its text read from the log),
#                nothing is pasted or stored, and the saved document read
#                back keeps "ACME" (a screenshot of the message)
#   lists        "apple" typed on the new-value line of an empty List of
#                Text cell, of an existing record and of a record just made
#                by a press in the blank line, each stored by Tab; Ctrl+S
#                saves, and a fresh process reads both entries in the list
#                of their records, record 5 kept (a screenshot of the
#                report with both entries)
#   link_cell    a Hyperlink cell is drawn blue; a press on it shows it
#                pressed, and released outside opens nothing (a screenshot
#                of the report with the link)
#   link_beside  a Hyperlink column right after another column: its link
#                is drawn blue at once, red while pressed, blue again, and
#                the gridline under it stays whole throughout (a screenshot
#                of the report)
#   link_left    record 1's link cell (the cellkinds document) entered and
#                its text copied (Home, Shift+End, Ctrl+C) shows the text
#                selected white on black; left by Tab, by Down and by a
#                click on another cell, it shows the blue link again,
#                no black text of the editor under it (a screenshot of
#                the report after each)
#   setup_form   line 1's record form (the cellkinds document) moved
#                beside the report; File > Field Setup on Twice in the
#                report sets four decimals and OK: the form shows Twice
#                with four decimals at once (a screenshot of the screen)
#   setup_form_edit  line 1's record form opened on its Due (3/14/2027),
#                its value's editor open, moved beside the report; File >
#                Field Setup on Due in the report sets "Day Only" and OK:
#                untouched, the editor shows "14" at once, as the report
#                does; with "4/1/27" typed into it first, the typed text
#                stays. The form entered and the document saved, a fresh
#                process reads Due 3/14/2027, respectively 4/1/2027
#                (screenshots of the form after Field Setup)
#   note_ctrl_end  Ctrl+Home, Down and Ctrl+End in record 1's wrapped note
#                and "Q" typed: saved, a fresh process reads the Q at the
#                end of the second line, before "moves in."
#   gestures     an Alt double click on line 2 opens its record's form,
#                whose value cell clicked, typed over and Enter change the
#                record (the keys go to the form, not to the report
#                behind); a double click on the column's heading opens
#                Field Setup on its field; with that column selected Edit >
#                Insert puts a blank column after it; a double click on the
#                column's summary opens Report Setup with its field
#                selected; saved, a fresh process reads the entered value
#                (screenshots of the form, of the line entered, of Field
#                Setup, of the new column and of Report Setup)
#   rename_fields File > Define Fields renames "n", which the report
#                shows and the calculation "Twice" uses, to "Qty" by typing
#                over its selected name, then turns "Code" from Number into
#                Text through the Field Type pop-up, the tip about its
#                values accepted, and Done; the report's heading reads
#                "Qty"; saved, a fresh process reads the new name in the
#                formula and over the report's first column, Code's values
#                as text and Twice's values unchanged (screenshots of
#                Define Fields, of the tip and of the report)
#   wrap_width   with the Generator on, the right edge of a Notes column
#                dragged from 240 to about 100 pixels makes line 1, whose
#                note wraps, higher, as the view draws it; dragged on to
#                about 400 pixels, lower again (screenshots of the three)
#   choice_key   a press opens line 1's Status cell, whose field offers
#                ready-made values as a list dropping under it, without
#                them; Down reaches line 2's,
#                which shows them under the cell at once; Down and Return
#                take "Closed", Tab stores it, and the saved document read
#                by a fresh process holds it for record 2 (a screenshot of
#                the list)
#   choice_menu  the same Status offering its values as a menu: Down
#                into line 2's cell opens nothing, a press held there
#                brings the menu and Down, Down, Return take "Closed"; on
#                line 3's cell Edit > Show Presets shows them as a menu
#                under the text and "On Hold" is taken; the saved document
#                read by a fresh process holds both (a screenshot of the
#                menu)
#   choice_notes a note whose field offers a menu of presets: Shift+Down
#                from the start of its text selects its first line, which
#                a typed "X" replaces, and the saved note reads so
#   bar_drag     a project log's bar, Monday 8:00 to Friday 17:00 on a
#                timeline of three hours a pixel: a press on its body
#                moved two pixels, within the drag threshold, draws no
#                outline while held and its release writes nothing; its
#                start dragged a day on writes only the start, and the
#                finish stays where the outline showed it; the saved
#                document read by a fresh process holds Tuesday 8:00 to
#                Friday 17:00 and 4 work days (screenshots before, held
#                and after)
#   delete_field the heading of "Code" clicked selects its column; the
#                Delete key asks to delete the field by its name, and
#                Cancel keeps it; Edit > Delete and OK delete it with its
#                values and the report shows n and Twice (a screenshot);
#                saved, a fresh process reads no Code field, no Code
#                column, and n and Twice with their values
#   form_delete_field line 1's record form: a click selects the name of
#                its field Code, Delete asks by that name and OK deletes
#                the field; the record is entered, the form closes and the
#                report loses the column; saved, a fresh process reads no
#                Code field and n and Twice with their values
#   form_cell_gone File > Define Fields, dragged aside, stays open on n
#                while line 1's record form has Code typed over (77) and
#                n's cell typed into and left open; n deleted there
#                (asked, OK): the cell stops editing, the form's lines are
#                Code (77) and Twice, and the form's Enter
#                enters the record and closes the form; saved, a fresh
#                process reads Code 77 and no field n (a screenshot of the
#                form after the deletion)
#   card_gone    line 1's record form, opened on its People cell, opens
#                the contact card of People, whose Copy Card offers Paste
#                Card; File > Define Fields, opened
#                on People, deletes it (asked, OK): the card goes, as by
#                Cancel; saved, a fresh process reads no People and
#                every other field of the main file as it was
#                (screenshots of the card and of the report after)
#   form_balloon with the help bubbles on, the pointer over the name of
#                Twice in line 1's record form: its balloon describes the
#                calculation with its result (a screenshot)
#   title_font   "Costs" heads its columns in a family of its own font map
#                (Z003), "Schedule" in the map's default: chosen in the
#                Reports list after Schedule, Costs's name gets the band
#                it had when the document opened on it, and Schedule's
#                band is its own again after Costs (screenshots of each
#                title band)
#   wrap_shrink  with the Generator on, line 2's note typed until it wraps
#                (the line grows), stored, opened again and deleted: the
#                lines under it are drawn exactly as before the typing (no
#                rule left where the grown line ended; screenshots)
#   setup_counter Field Setup, opened on "n" (which numbers new records
#                from 100) by a double click on its heading, stays open
#                while three presses in the blank line make records 100,
#                101 and 102; OK in Field Setup, its pages untouched, and
#                the next record made takes 103; saved, a fresh process
#                reads 100 to 103
#   setup_align  Field Setup, opened on "n" by a double click on its
#                heading, sets Center on its Options page, OK (a
#                screenshot): each report's columns of n take Center and
#                the open report draws them again at once (the log); saved,
#                a fresh process reads every column of n, in each of the
#                three reports, centred, where they were not before
#   setup_typing Field Setup, opened on "n" by a double click on its
#                heading, stays open beside the report (its Generator
#                off) while line 1's n, typed on and left by Down, is
#                stored and line 2's is typed on and not left; OK in Field
#                Setup shows the report again with line 2's cell still
#                holding what was typed (a screenshot); saved, a fresh
#                process reads both typed values
#   define_typing File > Define Fields, dragged aside, stays open on n
#                while line 1's note is typed on and left open; n, the
#                field of the column before it, deleted there (asked, OK): the
#                typing is stored in the note, not lost with the column
#                that moved; saved, a fresh process reads the note with
#                the typed words and no field n
#   fixed_cut    over a cell whose field has a fixed default value, its
#                text selected: Edit > Cut and Edit > Delete from the menu
#                and Ctrl+X are each refused with the message typing gets
#                (198/2, a screenshot); Tab then leaves the cell without a
#                refusal, and the saved document read back keeps "ACME"
#   copy_kinds   record 1's cell of each kind "Schedule" shows (the
#                cellkinds document: a date, a project log's name and start
#                date, a contact's last name and city, a link, a
#                calculation, a list's entry) copied (Home, Shift+End,
#                Ctrl+C) and pasted (Ctrl+V) over record 2's empty cell,
#                stored by Return; the paste into the calculation is
#                refused with the message typing gets (198/1); saved, a
#                fresh process reads record 2 holding each copied value
#                (the date's day number, the log row, the contact's parts,
#                the link's address), record 1 and record 3 as written
#   date_undo    Edit > Paste Current Date (Ctrl+D) into record 3's
#                empty Due (the cellkinds document), undone and redone
#                (Ctrl+Z twice) and stored by Return; into record 2's,
#                undone only; saved, a fresh process reads today in record
#                3's Due and record 2's still empty
#   copy_between two cellkinds documents open in one program (the second
#                handed over by a second start): record 1's Due, log start
#                date, contact last name and link copied in the second and
#                pasted over record 2's in the first (Ctrl+F6 between
#                them), each stored by Return; the first saved, a fresh
#                process reads the copied values in its record 2 (the
#                date's day number, the link's address)
#   bar_rows     record 1's line of the barrows document as high as its
#                three bar rows (above the default): its name typed into
#                (an "s" at its end) and stored by Tab, the line keeps its
#                height while the text is typed and after; saved, a fresh
#                process lays the line out as high and reads "Decks"
#                (screenshots while typing and in the fresh process)
#   contact_down record 1's contact last name (cellkinds) reached by Tab,
#                Down goes to record 2's, as a contact has one card: "Zed"
#                typed and stored by Return; saved, a fresh process reads
#                "Zed" in a card of record 2's and record 1's card alone
# The document is written at test time by the application's own code
# (docfix_prog, beside the program); what happened is read from the
# program's log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" imsre
fix="$(dirname "$exe")/docfix_prog.exe"
mkdir -p "$out"

write_doc() { fixture "$fix" "$1" "$(winpath "$2")" ${3:+"$3"} || fail "no $1 document $2"; }

click() { xdotool mousemove --sync "$1" "$2" click 1; }
# open_report FIXTURE FILE RECORDS REPORT: a fresh start on a document the
# fixture wrote (RECORDS empty: its own number); sets $doc, $log, $win and
# $main once REPORT is shown and the document has finished opening.
open_report() {
  ui_reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
  doc="$work/$2"
  log="$work/main.log"
  write_doc "$1" "$doc" $3
  start main "$(winpath "$doc")"
  win=$(frame "$log")
  main=$pid
  ui_wait_log "$log" "^report shown: $4\$" 30 || fail "the report was not shown"
  # The docked palettes come last and move the report: its cells lie where
  # they were last laid out once the document is open.
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
}
# first_cell: waits for the report's cells to be laid out and sets X, Y
# (the first cell's left and top) and H (a line's height) from the last
# layout logged.
first_cell() {
  ui_wait_log "$log" '^report first cell ' 30 || fail "the report's cells were not laid out"
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
}
# setup_at_line1 COL ID: line 2's first cell chosen (line 1's would be
# chosen already; the first press may only bring the report forward), then
# line 1's cell COL, and File > Field Setup opened on field ID; sets $fs.
setup_at_line1() {
  n=$(lines "$log")
  press_until "$win" "$X" $((Y + H)) "$log" "$n" '^report cell at 7 2 1$' || fail "line 2 was not chosen"
  to_cell 1 "$1"
  n=$(lines "$log")
  menu_cmd "$win" "$log" f 508
  after "$log" "$n" "^field setup opened 1 $2\$" 20
  fs=$(ui_window '^Field Setup$' 20) || fail "no Field Setup window"
}
# setup_by_heading: the first heading double-clicked opens Field Setup on
# the first field; sets HX and HY (the heading) and $fs.
setup_by_heading() {
  read -r _ _ _ HX HY <<<"$(grep -a '^report first heading ' "$log" | tail -n 1)"
  [ -n "$HY" ] || fail "no heading"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$HX" "$HY" click --repeat 2 --delay 80 1
  after "$log" "$n" '^field setup opened 1 1$' 20
  fs=$(ui_window "Field Setup" 20) || fail "no Field Setup window"
}
# save_quit_dump: Ctrl+S saves the document, Exit ends the program, and a
# fresh process dumps what was saved into $work/dump.txt.
save_quit_dump() {
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
}
# Waits until the log holds a line matching a pattern after its first N lines.

# open_record_form LINE READY: line LINE's first cell selected and Record >
# Edit pressed (Ctrl+Shift+R); waits for the record's form and READY in the
# log after the key, and sets $fw to the form's window ($n: the log's length
# before the key).
open_record_form() {
  local title
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" $((Y + ($1 - 1) * H))
  after "$log" "$n" "^report selected 7 $1 1\$" 20
  n=$(lines "$log")
  key ctrl+shift+r
  after "$log" "$n" "^record form open 1 $1 0\$" 30
  after "$log" "$n" "$2" 10
  title=$(grep -a '^form title ' "$log" | tail -n 1 | cut -d' ' -f3-)
  fw=$(ui_window "$title" 20) || fail "no form window '$title'"
}
# Clicks the centre of button N of panel R of the form opened last.
form_button() {   # form_button LOG R N
  local p
  p=$(grep -a "^form button $2 $3 " "$1" | tail -n 1)
  [ -n "$p" ] || fail "no button $2 $3 in the log"
  set -- $p
  click "$5" "$6"
}
# Keeps a screenshot of a window with a margin around it.
shot() {
  local X Y WIDTH HEIGHT
  ui_shot root "$work/screen.png" >/dev/null 2>&1
  eval "$(xdotool getwindowgeometry --shell "$1")"
  convert "$work/screen.png" -crop "$((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20))" +repage "$2" ||
    fail "no screenshot $2"
}

# form_moved LOG N X Y: whether the log, past its first N lines, tells the
# form somewhere other than X Y.
form_moved() {
  tail -n +$(($2 + 1)) "$1" | grep -a '^form window ' | tail -n 1 |
    awk -v x="$3" -v y="$4" '{ exit !($3 != x || $4 != y) }'
}
# move_form WINDOW X Y [RIGHT DOWN]: moves the form the program has at X Y
# to the right and down by RIGHT and DOWN presses (40 and 30: 320 and 240
# pixels) as a user does from the keyboard: its window menu (Alt+Space),
# Move, the arrow keys (8 pixels a press) and Return. The move is the
# window's own, so the program is told of it. Sets $n to the log's length
# before the move.
move_form() {
  local i
  for i in 1 2; do
    n=$(lines "$log")
    ui_focus "$1"
    key alt+space
    key m
    xdotool key --delay 20 $(printf 'Right %.0s' $(seq "${4:-40}")) $(printf 'Down %.0s' $(seq "${5:-30}")) Return
    varnel_wait_for 10 form_moved "$log" "$n" "$2" "$3" && return 0
    key Escape
  done
  fail "the form did not tell its new place: it was at $2,$3;" \
    "since: $(tail -n +$((n + 1)) "$log" | grep -a '^form window ' | tr '\n' ';')" \
    "the display has it at $(xdotool getwindowgeometry "$1" | tr '\n' ' ')"
}
# Whether the window under the pointer is WINDOW or lies inside it.
pointer_in() {
  local id i
  id=$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p')
  for i in 1 2 3 4 5; do
    [ -n "$id" ] && [ "$id" != 0 ] || return 1
    [ "$id" = "$1" ] && return 0
    id=$(($(xwininfo -id "$id" -tree 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')))
  done
  return 1
}
# press_until WINDOW X Y LOG N PATTERN: clicks X Y once WINDOW is raised,
# focused and under the pointer there (a window clicked before may stay
# above it for a while on a loaded display), and presses again until the
# log holds PATTERN past its first N lines; three presses at most. A press
# the program tells it took to bring its window forward is pressed again
# at once.
press_until() {
  local w=$1 x=$2 y=$3 i from
  for i in 1 2 3; do
    xdotool windowraise "$w" 2>/dev/null
    ui_focus "$w"
    ui_point "$x" "$y"
    varnel_wait_for 10 pointer_in "$w" || continue
    echo "press $i at $x $y: active $(xdotool getactivewindow 2>/dev/null), pointer $(xdotool getmouselocation 2>/dev/null)"
    from=$(($(lines "$4") + 1))
    xdotool click 1
    varnel_wait_for 15 bash -c "tail -n +$(($5 + 1)) '$4' | grep -aq -- '$6' ||
      tail -n +$from '$4' | has -a '^press taken '"
    tail -n +$(($5 + 1)) "$4" | has -a -- "$6" && return 0
  done
  return 1
}
# ink_cols PNG X Y W H: how many columns of the area hold ink, dark on a
# light ground or light on a dark one (a selected text is inverted).
ink_cols() {
  local mean neg=""
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray "$work/area.png" || return 1
  mean=$(convert "$work/area.png" -format '%[fx:mean]' info:)
  awk "BEGIN { exit !($mean < 0.5) }" && neg=-negate
  convert "$work/area.png" $neg -threshold 85% -scale "${4}x1!" -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 && $2 + 0 < 250 { n++ } END { print n + 0 }'
}
# Waits until a closed form's window has left the screen: the display drops
# it a moment after the program has closed it, and until then a press where
# it lay goes to it, not to the report under it.
window_gone() {   # window_gone WINDOW MESSAGE: fails with MESSAGE while WINDOW stays shown
  varnel_wait_for 20 bash -c "! xwininfo -id $1 2>/dev/null | grep -q IsViewable" || fail "$2"
}
# box_up: waits until a question shows over the frame (titled like it).
box_up() { varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vx '$win' | grep -q ."; }
form_gone() { window_gone "$1" "the closed form stays on the screen"; }   # form_gone WINDOW
# close_window WINDOW KEY MESSAGE: KEY pressed in a dialog closes it.
close_window() {
  ui_focus "$1"
  key "$2"
  window_gone "$1" "$3"
}
# data_cmd WINDOW LOG ID: Tools > Data's command ID from the keyboard: the
# Data entry is the second of Tools, its pop-up opens to the right.
data_cmd() {
  local win=$1 log=$2 id=$3 i n
  ui_focus "$win"
  n=$(count "$log" '^menu opened ')
  xdotool key --clearmodifiers alt+t
  more_than "$log" '^menu opened ' "$n" 20 || fail "the Tools menu did not open"
  n=$(count "$log" '^menu help ')
  xdotool key Down
  more_than "$log" '^menu help ' "$n" 10 || fail "no menu help for Data"
  n=$(count "$log" '^menu help ')
  xdotool key Right
  more_than "$log" '^menu help ' "$n" 10 || fail "the Data pop-up did not open"
  for i in $(seq 1 8); do
    grep -a '^menu help ' "$log" | tail -n 1 | has " $id\$" && break
    n=$(count "$log" '^menu help ')
    xdotool key Down
    more_than "$log" '^menu help ' "$n" 10 || fail "no menu help for the next item"
  done
  grep -a '^menu help ' "$log" | tail -n 1 | has " $id\$" || fail "item $id not reached"
  n=$(count "$log" "^command $id\$")
  xdotool key Return
  more_than "$log" "^command $id\$" "$n" 20 || fail "command $id did not run"
}

# to_cell LINE COL: in the report of $win, a click on line 1's first cell
# where it was laid out ($X $Y)
# (the report may have scrolled since: the click then opens another
# cell of line 1), Tab or Shift+Tab to view column COL, Down to line
# LINE (a line of several rows takes a Down for each).
at_cell() { grep -a '^report cell at 7 ' "$log" | tail -n 1 | cut -d' ' -f5-; }
to_cell() {
  local i line col
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" "$Y"
  after "$log" "$n" '^report cell at 7 1 [0-9]*$' 20
  for i in $(seq 1 12); do
    read -r line col <<<"$(at_cell)"
    [ "$col" = "$2" ] && break
    n=$(lines "$log")
    if [ "$col" -gt "$2" ]; then key shift+Tab; else key Tab; fi
    after "$log" "$n" '^report cell at 7 ' 20
  done
  for i in 1 2 3 4; do
    read -r line col <<<"$(at_cell)"
    [ "$line $col" = "$1 $2" ] && return 0
    n=$(lines "$log")
    key Down
    after "$log" "$n" "^report cell at 7 [0-9]* $2\$" 20
  done
  fail "line $1 of column $2 not reached: at $(at_cell)"
}

# generator_key: Ctrl+J, the Generator switched, sent to the frame. A key
# sent while Wine still settles the report's first layout has been lost
# now and then (no command logged at all): it is sent once more.
generator_key() {
  local n
  n=$(lines "$log")
  ui_focus "$win"
  key ctrl+j
  if ! varnel_wait_for 20 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^command '"; then
    ui_focus "$win"
    key ctrl+j
  fi
}
# undo_key WHAT: Ctrl+Z runs the Edit menu's Undo (or Redo) command.
undo_key() {
  local n
  n=$(count "$log" '^command 515$')
  key ctrl+z
  more_than "$log" '^command 515$' "$n" 20 || fail "Ctrl+Z did not $1"
}

# define_open PATTERN [click]: File > Define Fields, on the field of the
# report's selected cell, from the keyboard (by a click on the menu bar
# where a modeless window in front takes the keys), once the log tells
# PATTERN; sets $dfw.
define_open() {
  ui_focus "$win"
  n=$(lines "$log")
  if [ -n "${2:-}" ]; then menu_click_cmd "$win" "$log" 35 507; else menu_cmd "$win" "$log" f 507; fi
  after "$log" "$n" '^dialog opened: Define Fields$' 30
  after "$log" "$n" "$1" 20
  dfw=$(ui_window 'Define Fields' 20) || fail "no Define Fields window"
}
# define_aside: File > Define Fields, open on n, dragged aside by its title
# bar off the report's first lines; sets $dfw, and X, Y, H (the report's
# first cell) again.
define_aside() {
  define_open '^define fields on 1 1$'
  ui_move_aside "$dfw" || fail "Define Fields did not move aside"
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
}
# define_delete: the field Define Fields ($dfw) opened on (the first line
# when it opened aside) deleted there: Delete (a first press may only bring the window forward)
# and OK; waits until the document took the change ($n: the log's length
# before).
define_delete() {
  local X Y WIDTH HEIGHT bx top m b
  eval "$(xdotool getwindowgeometry --shell "$dfw")"
  bx=$(((WIDTH - 520) / 2))
  top=$((Y + HEIGHT - bx - 390))
  n=$(lines "$log")
  for _ in 1 2 3; do
    ui_focus "$dfw"
    xdotool mousemove --sync $((X + bx + 400)) $((top + 100))
    m=$(lines "$log")
    xdotool mousemove --sync $((X + bx + 458)) $((top + 158)) click 1
    varnel_wait_for 20 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vx '$win' | grep -q . ||
      tail -n +$((m + 1)) '$log' | grep -aq '^press taken to bring a window forward\$'"
    [ -n "$(other_box "$win")" ] && break
  done
  b=$(other_box "$win")
  [ -n "$b" ] || fail "Delete did not ask"
  ui_focus "$b"
  key Return
  after "$log" "$n" '^deleted ' 20
  after "$log" "$n" '^document refreshed after a field change' 20
}
# define_done: Done closes Define Fields ($dfw).
define_done() {
  local X Y WIDTH HEIGHT bx top
  eval "$(xdotool getwindowgeometry --shell "$dfw")"
  bx=$(((WIDTH - 520) / 2))
  top=$((Y + HEIGHT - bx - 390))
  n=$(lines "$log")
  for _ in 1 2 3; do
    ui_focus "$dfw"
    ui_point $((X + bx + 468)) $((top + 370))
    xdotool click 1
    varnel_wait_for 5 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^define fields done\$'" && break
  done
  after "$log" "$n" '^define fields done$' 20
  window_gone "$dfw" "Done left Define Fields open"
}

case "$scenario" in
record_form)
  open_report reports records.vrn 6 Schedule
  first_cell
  [ "$H" -gt 4 ] || fail "a line of $H pixels"

  # A click on line 3's cell selects that cell.
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" $((Y + 2 * H))
  after "$log" "$n" '^report selected 7 3 1$' 20
  shot "$win" "$out/imsre_selected_cell.png"

  # Record > Edit opens line 3's record; Next stores it and opens record 4.
  n=$(lines "$log")
  key ctrl+shift+r
  after "$log" "$n" '^record form open 1 3 0$' 30
  after "$log" "$n" '^form button 252 1 ' 10
  form=$(grep -a '^form title ' "$log" | tail -n 1 | cut -d' ' -f3-)
  fw=$(ui_window "$form" 20) || fail "no form window '$form'"
  shot "$fw" "$out/imsre_record_form.png"
  n=$(lines "$log")
  form_button "$log" 252 1
  after "$log" "$n" '^report record selected 4 4$' 30
  after "$log" "$n" '^record form open 1 4 0$' 30
  varnel_wait_for 20 bash -c "[ \$(grep -ac '^record form open' '$log') -ge 2 ]" || fail "no second form"
  # Cancel closes the second form; the selection stays on line 4.
  n=$(lines "$log")
  form_button "$log" 250 2
  after "$log" "$n" '^record form cancelled$' 20

  # Record > Previous, enabled below line 1, moves the selection to line 3.
  n=$(lines "$log")
  menu_cmd "$win" "$log" c 751
  grep -a '^menu enabled ' "$log" | tail -n 1 | has ' 747 748 .*750 751' || fail "Record commands not enabled"
  after "$log" "$n" '^report record selected 3 3$' 20

  # Record > New: a form for a new record; its typed value is entered and
  # the report shows it on a new last line.
  n=$(lines "$log")
  key ctrl+r
  after "$log" "$n" '^record form open 1 0 0$' 30
  after "$log" "$n" '^form button 250 1 ' 10
  form=$(grep -a '^form title ' "$log" | tail -n 1 | cut -d' ' -f3-)
  fw=$(ui_window "$form" 20) || fail "no form window '$form'"
  ui_focus "$fw"
  xdotool type --delay 40 "4321"
  key Tab
  n=$(lines "$log")
  form_button "$log" 250 1
  after "$log" "$n" '^report add line 7 0$' 30
  # The new line may move the cells (told again) or not.
  varnel_wait_for 10 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^report first cell '" || true

  # The Edit handle of line 1 opens its record's form; a press on it
  # released elsewhere opens nothing.
  read -r _ _ _ EX EY <<<"$(grep -a '^report edit handle ' "$log" | tail -n 1)"
  [ -n "$EY" ] || fail "no Edit handle"
  form_gone "$fw"
  ui_focus "$win"
  n=$(lines "$log")
  click "$EX" "$EY"
  after "$log" "$n" '^record handle 2 1$' 20
  after "$log" "$n" '^record form open 1 1 0$' 30
  after "$log" "$n" '^form button 250 2 ' 10
  form=$(grep -a '^form title ' "$log" | tail -n 1 | cut -d' ' -f3-)
  fw=$(ui_window "$form" 20) || fail "no form window '$form'"
  n=$(lines "$log")
  form_button "$log" 250 2
  after "$log" "$n" '^record form cancelled$' 20
  form_gone "$fw"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$EX" "$EY" mousedown 1
  after "$log" "$n" '^record handle 2 1$' 20
  # Moved away as a hand moves, so the handle's tracking sees the pointer
  # leave before the release.
  ui_move_held "$EX" "$EY" $((EX + 200)) $((EY + 100))
  xdotool mouseup 1
  after "$log" "$n" '^record handle released outside$' 20
  # A form would have opened in the same release, before its line.
  tail -n +$((n + 1)) "$log" | has -a '^record form open' && fail "a press released outside opened a form"

  # Save, leave, and a fresh process reads the value.
  save_quit_dump
  grep -q '^f1.fld1.r7 = 4321$' "$work/dump.txt" || fail "the typed value was not stored: $(grep 'r7' "$work/dump.txt")"
  grep -q '^f1.fld1.r3 = 3$' "$work/dump.txt" || fail "record 3 changed: $(grep 'r3' "$work/dump.txt")"
  ;;
form_ends)
  open_report reports records.vrn 6 Schedule
  first_cell
  # edit_line L TEXT: line L's record form open with TEXT typed into its
  # first value; sets $fw.
  edit_line() {
    open_record_form "$1" '^form button 252 1 '
    ui_focus "$fw"
    xdotool type --delay 40 "$2"
    key Tab
    after "$log" "$n" '^value stored line 1$' 20
  }
  # Next on the last line, Previous on the first: nothing is stored and
  # the form stays; Cancel closes it.
  for step in "6 1 9999" "1 2 8888"; do
    read -r line button text <<<"$step"
    edit_line "$line" "$text"
    n=$(lines "$log")
    form_button "$log" 252 "$button"
    after "$log" "$n" '^no report line to move to$' 20
    tail -n +$((n + 1)) "$log" | has -a '^entered ' && fail "button $button on line $line stored the record"
    n=$(lines "$log")
    form_button "$log" 250 2
    after "$log" "$n" '^record form cancelled$' 20
    form_gone "$fw"
  done
  # Line 3's form holds a typed value when Record > Delete deletes the
  # record in the report: the form closes, storing nothing.
  edit_line 3 777
  # The form moved off the report, which takes the keys back by a press on
  # the record's line.
  read -r _ _ fx fy _ <<<"$(grep -a '^form window ' "$log" | tail -n 1)"
  move_form "$fw" "$fx" "$fy"
  m=$(lines "$log")
  press_until "$win" "$X" $((Y + 2 * H)) "$log" "$m" '^report selected 7 3 1$' || fail "the report did not take the press"
  n=$(lines "$log")
  m=$(count "$log" '^menu opened ')
  xdotool key --clearmodifiers alt+c
  more_than "$log" '^menu opened ' "$m" 20 || fail "the Record menu did not open"
  for i in $(seq 1 20); do
    grep -a '^menu help ' "$log" | tail -n 1 | has ' 749$' && break
    m=$(count "$log" '^menu help ')
    key Down
    more_than "$log" '^menu help ' "$m" 10 || fail "no menu help for the next item"
  done
  key Return
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no question"
  box=$(other_box "$win")
  ui_focus "$box"
  key Return
  after "$log" "$n" '^record deleted 3 3$' 20
  after "$log" "$n" '^record form closed with its record$' 20
  form_gone "$fw"
  save_quit_dump
  grep -Eq '= (9999|8888|777)$' "$work/dump.txt" && fail "a typed value was stored: $(grep -E '9999|8888|777' "$work/dump.txt")"
  grep -q '^f1.fld1.r6 = 6$' "$work/dump.txt" || fail "record 6 changed: $(grep 'r6' "$work/dump.txt")"
  grep -q '^f1.fld1.r1 = 1$' "$work/dump.txt" || fail "record 1 changed: $(grep 'r1' "$work/dump.txt")"
  grep -q '^f1.fld1.r3 ' "$work/dump.txt" && fail "record 3 was not deleted: $(grep 'r3' "$work/dump.txt")"
  ;;
form_fields)
  open_report reports records.vrn 6 Schedule
  first_cell
  # open_form L: line L's record form; sets $fw.
  open_form() {
    open_record_form "$1" '^form button 252 7 '
  }
  # question: the question shown over the form; sets $box.
  question() {
    varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
      fail "no question"
    box=$(other_box "$win")
  }
  open_form 3
  ui_focus "$fw"
  xdotool type --delay 40 "333"
  key Tab
  after "$log" "$n" '^value stored line 1$' 20
  n=$(lines "$log")
  form_button "$log" 252 7
  question
  shot "$box" "$out/imsre_form_setup_question.png"
  ui_focus "$box"
  key Escape
  after "$log" "$n" '^field dialog declined$' 20
  tail -n +$((n + 1)) "$log" | has -a '^entered \|^field setup open' && fail "a declined Field Setup entered the form"
  n=$(lines "$log")
  form_button "$log" 252 7
  question
  ui_focus "$box"
  key Return
  after "$log" "$n" '^entered 3 1 0$' 20
  after "$log" "$n" '^field setup open$' 20
  after "$log" "$n" '^field setup define fields at ' 10
  form_gone "$fw"
  fs=$(ui_window '^Field Setup$' 20) || fail "no Field Setup window"
  shot "$fs" "$out/imsre_field_setup.png"
  # The name is selected: what is typed replaces it.
  ui_focus "$fs"
  xdotool type --delay 40 "Amount"
  read -r _ _ _ _ _ DX DY <<<"$(grep -a '^field setup define fields at ' "$log" | tail -n 1)"
  n=$(lines "$log")
  click "$DX" "$DY"
  after "$log" "$n" '^field setup applied 1$' 20
  after "$log" "$n" '^define fields on 1 1$' 20
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Field Setup\$')\" ]" ||
    fail "Field Setup stayed open"
  df=$(ui_window '^Define Fields$' 20) || fail "no Define Fields window"
  shot "$df" "$out/imsre_define_fields.png"
  close_window "$df" alt+F4 "Define Fields stayed open"
  # Nothing typed: Define Fields opens without a question.
  open_form 5
  n=$(lines "$log")
  form_button "$log" 252 6
  after "$log" "$n" '^entered 5 0 0$' 20
  after "$log" "$n" '^define fields on 1 1$' 20
  [ -n "$(other_box "$win")" ] && fail "a question was asked of a form without changes"
  form_gone "$fw"
  df=$(ui_window '^Define Fields$' 20) || fail "no Define Fields window"
  close_window "$df" alt+F4 "Define Fields stayed open"
  save_quit_dump
  grep -q '^f1.fld1 = Amount type ' "$work/dump.txt" || fail "the field was not renamed: $(grep '^f1.fld1 ' "$work/dump.txt")"
  grep -q '^f1.fld1.r3 = 333$' "$work/dump.txt" || fail "the entered value was not stored: $(grep 'r3' "$work/dump.txt")"
  grep -q '^f1.fld1.r5 = 5$' "$work/dump.txt" || fail "record 5 changed: $(grep 'r5' "$work/dump.txt")"
  ;;
blank_delete)
  open_report reports records.vrn 4 Schedule
  first_cell

  # A press in the blank line after the last record makes record 5 there.
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" $((Y + 4 * H))
  after "$log" "$n" '^report new record 5 5 1$' 20
  after "$log" "$n" '^status pane: 5 of 5 Records$' 20
  # Below the blank line nothing is hit.
  n=$(lines "$log")
  click "$X" $((Y + 7 * H))
  ui_settle "$win" 5
  tail -n +$((n + 1)) "$log" | has -a '^report new record' && fail "a second blank line made a record"

  # Record > Delete on line 2's cell asks; Cancel keeps the record, OK
  # deletes it once.
  click "$X" $((Y + H))
  after "$log" "$n" '^report selected 7 2 1$' 20
  for answer in Escape Return; do
    n=$(lines "$log")
    ui_focus "$win"
    xdotool key --clearmodifiers alt+c
    ui_wait_log "$log" '^menu opened ' 20 || fail "the Record menu did not open"
    for i in $(seq 1 20); do
      grep -a '^menu help ' "$log" | tail -n 1 | has ' 749$' && break
      m=$(count "$log" '^menu help ')
      key Down
      more_than "$log" '^menu help ' "$m" 10 || fail "no menu help for the next item"
    done
    key Return
    varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
      fail "no question"
    box=$(other_box "$win")
    [ "$answer" = Escape ] && shot "$box" "$out/imsre_delete_question.png"
    if [ "$answer" = Escape ]; then
      box_key "$box" Escape "$log" "$n" '^delete records cancelled$'
      # The selection went with the question; the cell is selected again.
      ui_focus "$win"
      m=$(lines "$log")
      click "$X" $((Y + H))
      after "$log" "$m" '^report selected 7 2 1$' 20
    else
      box_key "$box" Return "$log" "$n" '^record deleted 2 2$'
    fi
  done
  [ "$(count "$log" '^record deleted ')" = 1 ] || fail "records deleted: $(grep -a '^record deleted ' "$log")"
  after "$log" "$n" '^status pane: 4 of 4 Records$' 20

  # Ctrl+J turns the Generator on: the report is generated from the records.
  n=$(lines "$log")
  generator_key
  after "$log" "$n" '^generator on$' 20
  after "$log" "$n" '^status pane: .*Generator: *On' 20
  shot "$win" "$out/imsre_generator_on.png"

  save_quit_dump
  grep -q '^f1.fld1.r2 ' "$work/dump.txt" && fail "record 2 is still stored"
  grep -q '^f1.fld1.r4 = 4$' "$work/dump.txt" || fail "record 4 lost: $(head -n 20 "$work/dump.txt")"
  ;;
freed_id)
  open_report reports freed.vrn 6 Schedule
  first_cell
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" $((Y + H))
  after "$log" "$n" '^report selected 7 2 1$' 20
  ui_focus "$win"
  xdotool key --clearmodifiers alt+c
  ui_wait_log "$log" '^menu opened ' 20 || fail "the Record menu did not open"
  for i in $(seq 1 20); do
    grep -a '^menu help ' "$log" | tail -n 1 | has ' 749$' && break
    m=$(count "$log" '^menu help ')
    key Down
    more_than "$log" '^menu help ' "$m" 10 || fail "no menu help for the next item"
  done
  key Return
  box_up || fail "no question"
  ui_focus "$(other_box "$win")"
  key Return
  after "$log" "$n" '^record deleted 2 2$' 20
  after "$log" "$n" '^status pane: 5 of 5 Records$' 20
  # The blank line after the five left makes a record: the freed RecID 2.
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" $((Y + 5 * H))
  after "$log" "$n" '^report new record 6 2 ' 20
  after "$log" "$n" '^report cell editor ' 20
  xdotool type --delay 40 "777"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 6 2 ' 20
  save_quit_dump
  grep -q '^f1.fld1.r2 = 777$' "$work/dump.txt" || fail "777 not stored in record 2: $(grep '^f1.fld1' "$work/dump.txt")"
  for want in 'report1 lines = 1 3 4 5 6 2' 'report2 lines = 1 3 4 5 6' 'report3 lines = 1 3 4 5 6'; do
    grep -qx "$want" "$work/dump.txt" || fail "not '$want': $(grep '^report[0-9] lines' "$work/dump.txt" | tr '\n' ';')"
  done
  ;;
undo_redo)
  open_report spelling undo.vrn "" Entry
  first_cell
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" "$Y"
  after "$log" "$n" '^report cell editor 1 [0-9]* 1 ' 20
  key End
  xdotool type --delay 40 " now"
  undo_key "undo the typing"
  undo_key "redo the typing"
  shot "$win" "$out/imsre_undo_redo_typing.png"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 1 1 0$' 20
  after "$log" "$n" '^report cell at 7 1 ' 20
  # Record 1's Cost copied over record 2's.
  key Home shift+End ctrl+c
  n=$(lines "$log")
  key Down
  after "$log" "$n" '^report cell at 7 2 ' 20
  key Home shift+End ctrl+v
  undo_key "undo the paste"
  undo_key "redo the paste"
  n=$(lines "$log")
  key Return
  after "$log" "$n" '^report record stored 2 2 0$' 20
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -qx 'f1.fld1.r1 = Helo there now' "$work/dump.txt" ||
    fail "the redone typing was not stored: $(grep '^f1.fld1.r1 ' "$work/dump.txt")"
  grep -qx 'f1.fld2.r2 = 10' "$work/dump.txt" ||
    fail "the redone paste was not stored: $(grep '^f1.fld2.r2 ' "$work/dump.txt")"
  grep -qx 'f1.fld2.r1 = 10' "$work/dump.txt" || fail "the copied Cost changed: $(grep '^f1.fld2.r1 ' "$work/dump.txt")"
  ;;
typing)
  open_report typing typed.vrn "" Entry
  first_cell
  [ "$H" -gt 4 ] || fail "a line of $H pixels"
  # cell_at LINE N: waits for the open cell to reach LINE after log line N.
  cell_at() { after "$log" "$2" "^report cell at 7 $1 " 20; }

  # A press in the blank line makes record 1 and opens its Name cell.
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" "$Y"
  after "$log" "$n" '^report new record 1 1 ' 20
  after "$log" "$n" '^report cell editor 1 [0-9]* 1 0$' 20
  xdotool type --delay 40 "Alpha"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 1 1 ' 20
  cell_at 1 "$n"
  # The number cell's editor takes the field's entry type (numbers).
  after "$log" "$n" '^report cell editor 1 [0-9]* 1 4$' 20
  # One line of text keeps the line one text line high.
  read -r _ _ _ _ _ H1 <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  [ "$H1" -lt $((2 * H)) ] || fail "line 1 grew from $H to $H1 pixels while typed into"
  # Letters in the number cell are refused as they are typed: two beeps,
  # then the message; the cell stays open on line 1, empty.
  n=$(lines "$log")
  xdotool type --delay 40 "abc"
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no message for the refused letters"
  box=$(other_box "$win")
  shot "$box" "$out/imsre_typing_refused.png"
  ui_focus "$box"
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
  tail -n +$((n + 1)) "$log" | has -a '^report cell at 7 2 ' && fail "the refused cell was left"
  ui_focus "$win"
  xdotool type --delay 40 "12"
  n=$(lines "$log")
  key Down
  after "$log" "$n" '^report record stored 1 1 ' 20
  cell_at 2 "$n"
  # Line 2 is the blank line: its Cost typed first, then back to its Name.
  xdotool type --delay 40 "345"
  n=$(lines "$log")
  key shift+Tab
  after "$log" "$n" '^report record stored 2 2 1$' 20
  cell_at 2 "$n"
  xdotool type --delay 40 "Beta"
  shot "$win" "$out/imsre_typing_cell.png"
  n=$(lines "$log")
  key Return
  after "$log" "$n" '^report record stored 2 2 0$' 20
  cell_at 3 "$n"
  xdotool type --delay 40 "Gamma"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 3 3 1$' 20
  xdotool type --delay 40 "6789"
  n=$(lines "$log")
  key Return
  after "$log" "$n" '^report record stored 3 3 0$' 20
  shot "$win" "$out/imsre_typing_records.png"
  # The status bar counted record 3 as soon as it was made, before its
  # second cell was stored (the idle pass waits for a pause in the typing).
  made=$(grep -an '^status pane: 3 of 3 Records$' "$log" | head -n 1 | cut -d: -f1)
  stored=$(grep -an '^report record stored 3 3 0$' "$log" | head -n 1 | cut -d: -f1)
  [ -n "$made" ] && [ "$made" -lt "$stored" ] || fail "the status bar did not count record 3 when it was made"
  # Lines 2 and 3, made by typing, show their Edit handles as line 1 does;
  # the blank line 4 shows none.
  read -r _ _ _ EX EY <<<"$(grep -a '^report edit handle ' "$log" | tail -n 1)"
  [ -n "$EY" ] || fail "no Edit handle"
  # The screenshot starts 20 pixels before the window, or at the screen's edge.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  ox=$((X > 20 ? X - 20 : 0)) oy=$((Y > 20 ? Y - 20 : 0))
  for l in 1 2 3 4; do
    dark=$(convert "$out/imsre_typing_records.png" -crop "6x6+$((EX - 3 - ox))+$((EY + (l - 1) * H - 3 - oy))" \
      +repage -colorspace gray -format '%[fx:minima<0.5]' info: 2>/dev/null)
    want=1
    [ "$l" = 4 ] && want=0
    [ "$dark" = "$want" ] || fail "line $l's Edit handle drawn: $dark, want $want"
  done

  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"

  # A fresh Varnel opens the file and shows three lines; its records hold
  # the typed values.
  start again "$(winpath "$doc")"
  win=$(frame "$work/again.log")
  ui_wait_log "$work/again.log" '^report shown: Entry$' 30 || fail "the saved report was not shown"
  ui_wait_log "$work/again.log" '^status pane: 3 of 3 Records$' 30 || fail "the saved report has not 3 records"
  quit "$win" "$pid"
  dump_doc "$doc" >"$work/dump.txt"
  for want in 'f1.fld1.r1 = Alpha' 'f1.fld2.r1 = 12' 'f1.fld1.r2 = Beta' 'f1.fld2.r2 = 345' \
    'f1.fld1.r3 = Gamma' 'f1.fld2.r3 = 6789'; do
    grep -qx "$want" "$work/dump.txt" || fail "not stored: $want; $(grep '^f1' "$work/dump.txt")"
  done
  grep -q '^f1.fld[12].r4 ' "$work/dump.txt" && fail "a fourth record: $(grep 'r4' "$work/dump.txt")"
  ;;
link_cell)
  open_report links links.vrn 3 Schedule
  ui_wait_log "$log" '^report link cell ' 30 || fail "no link cell laid out"
  read -r _ _ _ LX LY <<<"$(grep -a '^report link cell ' "$log" | tail -n 1)"
  shot "$win" "$out/imsre_link_cell.png"
  # The link's text is blue: the cell holds pixels of no red or green and
  # blue above half (the screenshot starts 20 pixels before the window).
  eval "$(xdotool getwindowgeometry --shell "$win")"
  ox=$((X > 20 ? X - 20 : 0)) oy=$((Y > 20 ? Y - 20 : 0))
  convert "$out/imsre_link_cell.png" -crop "60x10+$((LX - 10 - ox))+$((LY - 5 - oy))" +repage -format '%c' \
    histogram:info:- 2>/dev/null | tr -d ' ' >"$work/link.txt"
  grep -Eq '\(([0-5]?[0-9]),([0-5]?[0-9]),(1[3-9][0-9]|2[0-5][0-9])[,)]' "$work/link.txt" ||
    fail "no blue in the link cell: $(cat "$work/link.txt")"
  # A press shows it red; released outside nothing opens.
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$LX" "$LY" mousedown 1
  after "$log" "$n" '^link drawn pressed 1$' 20
  xdotool mousemove --sync "$LX" $((LY + 200))
  after "$log" "$n" '^link drawn pressed 0$' 20
  xdotool mouseup 1
  after "$log" "$n" '^report link pressed 1 [0-9]* 0$' 20
  quit "$win" "$main"
  ;;
link_beside)
  # The link column right after "n": its link is drawn at once, and neither
  # drawing nor a press takes the gridline under it away.
  open_report linkbeside beside.vrn 3 Schedule
  ui_wait_log "$log" '^report link box ' 30 || fail "no link cell laid out"
  read -r _ _ _ L T R B <<<"$(grep -a '^report link box ' "$log" | tail -n 1)"
  read -r _ _ _ LX LY <<<"$(grep -a '^report link cell ' "$log" | tail -n 1)"
  # link_cell_has SHOT COLOUR: the cell's inside holds pixels of that
  # colour (blue or red above half, the others below a quarter).
  link_cell_has() {
    local want='\(([0-5]?[0-9]),([0-5]?[0-9]),(1[3-9][0-9]|2[0-5][0-9])[,)]'
    [ "$2" = red ] && want='\((1[3-9][0-9]|2[0-5][0-9]),([0-5]?[0-9]),([0-5]?[0-9])[,)]'
    convert "$1" -crop "$((R - L - 4))x$((B - T - 3))+$((L + 2))+$((T + 1))" +repage -format '%c' \
      histogram:info:- 2>/dev/null | tr -d ' ' | has -E "$want"
  }
  # gridline_whole SHOT: the row of the cell's bottom gridline holds no white.
  gridline_whole() {
    ! convert "$1" -crop "$((R - L - 4))x1+$((L + 2))+$((B - 1))" +repage -format '%c' histogram:info:- 2>/dev/null |
      tr -d ' ' | has '(255,255,255'
  }
  ui_focus "$win"
  shot "$win" "$out/imsre_link_beside.png"
  ui_shot root "$work/beside.png" || fail "no screenshot"
  link_cell_has "$work/beside.png" blue || fail "the link beside n is not drawn (box $L $T $R $B)"
  gridline_whole "$work/beside.png" || fail "the gridline under the link is broken"
  n=$(lines "$log")
  xdotool mousemove --sync "$LX" "$LY" mousedown 1
  after "$log" "$n" '^link drawn pressed 1$' 20
  ui_shot root "$work/pressed.png" || fail "no screenshot"
  link_cell_has "$work/pressed.png" red || fail "the pressed link is not drawn red"
  gridline_whole "$work/pressed.png" || fail "the pressed link broke the gridline under it"
  xdotool mousemove --sync "$LX" $((LY + 200))
  after "$log" "$n" '^link drawn pressed 0$' 20
  xdotool mouseup 1
  after "$log" "$n" '^report link pressed 1 [0-9]* 0$' 20
  ui_shot root "$work/released.png" || fail "no screenshot"
  link_cell_has "$work/released.png" blue || fail "the released link is not drawn"
  gridline_whole "$work/released.png" || fail "the released link broke the gridline under it"
  quit "$win" "$main"
  ;;
link_left)
  # Record 1's link cell (the cellkinds document) entered, its text
  # selected and copied as copy_kinds copies it, then left by each road a
  # user takes: the open editor shows the text alone, selected white on
  # black, and the cell left shows the blue link again, with none of the
  # editor's black text under it.
  open_report cellkinds left.vrn "" Schedule
  first_cell
  ui_wait_log "$log" '^report link box ' 30 || fail "no link cell laid out"
  # inks SHOT: "DARK BLUE YELLOW BLACK", how many pixels inside line 1's
  # link cell (where it was last drawn) are dark or grey ink, blue ink,
  # blue ink inverted, and black (a selection's ground among them).
  inks() {
    local l t r b
    read -r _ _ _ l t r b <<<"$(grep -a '^report link box ' "$log" | tail -n 1)"
    convert "$1" -crop "$((r - l - 4))x$((b - t - 3))+$((l + 2))+$((t + 1))" +repage -depth 8 txt:- |
      awk -F'[(),]' 'NR > 1 { r = $3 + 0; g = $4 + 0; b = $5 + 0
        if (b < 225 && r < 200) d++; else if (b >= 225 && r < 200) u++
        if (r > 120 && g > 120 && b < 100) y++; if (r < 60 && g < 60 && b < 60) k++ }
        END { print d + 0, u + 0, y + 0, k + 0 }'
  }
  # ROAD KEYS: how the cell is left, the keys after the copy (click: a
  # press on line 1's first cell, last, as to_cell's own press would not
  # move the selection from there).
  bad=""
  while read -r road keys; do
    to_cell 1 7
    key Home shift+End ctrl+c
    # The selected text shows inverted as in every other cell (once the
    # selection's black ground fills a third of the cell), no yellow of an
    # inverted blue link drawn under it.
    end=$((SECONDS + 20))
    until ui_shot root "$work/open.png" && read -r dark blue yellow black <<<"$(inks "$work/open.png")" &&
      [ $((black * 3)) -gt $((dark + blue + black)) ] && [ $((black * 3)) -gt 600 ] && [ "$yellow" = 0 ]; do
      [ $SECONDS -lt $end ] || break
    done
    if [ $((black * 3)) -le 600 ] || [ "$yellow" != 0 ]; then
      shot "$win" "$out/imsre_link_left_open.png"
      bad+="the open editor's selection shows $black black pixels and $yellow of inverted blue ($road); "
    fi
    n=$(lines "$log")
    if [ "$keys" = click ]; then click "$X" "$Y"; else key $keys; fi
    after "$log" "$n" '^report cell at 7 ' 20
    end=$((SECONDS + 20))
    until ui_shot root "$work/left.png" && read -r dark blue _ _ <<<"$(inks "$work/left.png")" &&
      [ "$blue" -gt 100 ] && [ "$dark" = 0 ]; do
      [ $SECONDS -lt $end ] || break
    done
    shot "$win" "$out/imsre_link_left_$road.png"
    [ "$blue" -gt 100 ] && [ "$dark" = 0 ] ||
      bad+="the link left by $road is not drawn blue alone: $dark dark pixels, $blue blue; "
  done <<'TABLE'
tab Tab
down Down
click click
TABLE
  quit "$win" "$main"
  [ -z "$bad" ] || fail "$bad"
  ;;
setup_form)
  # Line 1's record form moved beside the report, off it; Field Setup,
  # opened from the report on Twice, gives it four decimals: the form
  # shows Twice's value with them at once, as the report does.
  open_report cellkinds setupform.vrn "" Schedule
  first_cell
  open_record_form 1 '^form line [0-9]* [0-9-]* [0-9-]* 0 1 6$'
  read -r _ _ _ fx fy _ <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^form line [0-9]* [0-9-]* [0-9-]* 0 1 6$' | tail -n 1)"
  read -r _ _ L0 T0 _ <<<"$(grep -a '^form window ' "$log" | tail -n 1)"
  move_form "$fw" "$L0" "$T0" 95 20
  read -r _ _ L1 T1 _ <<<"$(grep -a '^form window ' "$log" | tail -n 1)"
  # Twice's value: right of its name, as far as the screen goes.
  vx=$((fx + L1 - L0 + 80)) vy=$((fy + T1 - T0 - 7))
  vw=$((1270 - vx))
  [ "$vw" -gt 60 ] || fail "the form's values are off the screen: at $vx"
  ui_shot root "$work/before.png"
  was=$(ink_cols "$work/before.png" "$vx" "$vy" "$vw" 14)
  [ "$was" -gt 10 ] || fail "no value shown for Twice in the form: $was columns of ink"
  # Twice's cell in the report (to_cell's press on line 1 would find that
  # cell already chosen: line 2's first; the first press may only bring
  # the report forward).
  setup_at_line1 8 6
  read -r _ _ _ _ DX DY <<<"$(grep -a '^field setup decimals at ' "$log" | tail -n 1)"
  [ -n "$DY" ] || fail "no decimals logged"
  ui_focus "$fs"
  xdotool mousemove --sync "$DX" "$DY" click --repeat 2 --delay 80 1
  key ctrl+a BackSpace
  xdotool type --delay 40 4
  read -r _ _ _ _ OX OY <<<"$(grep -a '^field setup ok at ' "$log" | tail -n 1)"
  n=$(lines "$log")
  press_until "$fs" "$OX" "$OY" "$log" "$n" '^field setup applied 1$' || fail "OK did not apply Field Setup"
  window_gone "$fs" "Field Setup stays open after OK"
  after "$log" "$n" '^document refreshed after a field change' 20
  # "2.00" becomes "2.0000": two digits more of ink.
  end=$((SECONDS + 20))
  until ui_shot root "$work/after.png" && now=$(ink_cols "$work/after.png" "$vx" "$vy" "$vw" 14) &&
    [ "$now" -ge $((was + 8)) ]; do
    [ $SECONDS -lt $end ] || break
  done
  cp "$work/after.png" "$out/imsre_setup_form.png"
  [ "$now" -ge $((was + 8)) ] || fail "the form still shows Twice as before: $now columns of ink, $was before"
  quit "$win" "$main"
  ;;
setup_form_edit)
  # The record form's open editor after its field's display format
  # changed: untouched, it takes the value as the field now writes it;
  # typed into, it keeps what was typed, which Enter stores.
  write_doc cellkinds "$work/fixture.vrn"
  dump_doc "$work/fixture.vrn" >"$work/fixture.txt"
  due=$(sed -n 's/^\(f1\.fld[0-9]*\) = Due type .*/\1/p' "$work/fixture.txt")
  was_day=$(sed -n "s/^$due\.r1\.raw = //p" "$work/fixture.txt")
  [ -n "$due" ] && [ -n "$was_day" ] || fail "no Due in the fixture: $(grep -c . "$work/fixture.txt") lines"
  id=${due#f1.fld}
  bad=""
  while read -r case typed day; do
    # Each start reads its own log: the last case's goes aside.
    [ -f "$work/main.log" ] && mv "$work/main.log" "$work/main-before-$case.log"
    open_report cellkinds "setupedit_$case.vrn" "" Schedule
    ui_wait_log "$log" '^report first cell ' 30 || fail "the report's cells were not laid out"
    read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
    # Due's cell chosen, the record's form opens on its line.
    to_cell 1 2
    n=$(lines "$log")
    key ctrl+shift+r
    after "$log" "$n" '^record form open 1 1 0$' 30
    after "$log" "$n" "^form line [0-9]* [0-9-]* [0-9-]* 0 1 $id\$" 10
    title=$(grep -a '^form title ' "$log" | tail -n 1 | cut -d' ' -f3-)
    fw=$(ui_window "$title" 20) || fail "no form window '$title'"
    read -r _ _ _ fx fy _ <<<"$(tail -n +$((n + 1)) "$log" | grep -a "^form line [0-9]* [0-9-]* [0-9-]* 0 1 $id\$" | tail -n 1)"
    read -r _ _ L0 T0 _ <<<"$(grep -a '^form window ' "$log" | tail -n 1)"
    read -r _ _ _ _ EX EY <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^form button 250 1 ' | tail -n 1)"
    move_form "$fw" "$L0" "$T0" 95 20
    read -r _ _ L1 T1 _ <<<"$(grep -a '^form window ' "$log" | tail -n 1)"
    dx=$((L1 - L0)) dy=$((T1 - T0))
    # Due's value: right of its name, as far as the screen goes.
    vx=$((fx + dx + 80)) vy=$((fy + dy - 7))
    vw=$((1270 - vx))
    [ "$vw" -gt 60 ] || fail "the form's values are off the screen: at $vx"
    ui_shot root "$work/before.png"
    was=$(ink_cols "$work/before.png" "$vx" "$vy" "$vw" 14)
    if [ "$typed" != - ]; then
      ui_focus "$fw"
      xdotool type --delay 40 "$typed"
      # The typed text, a character less than the date, shows in place
      # (the same ink in two screenshots running).
      end=$((SECONDS + 20)) opened=$was last=-1
      until ui_shot root "$work/before.png" && was=$(ink_cols "$work/before.png" "$vx" "$vy" "$vw" 14) &&
        [ "$was" -ne "$opened" ] && [ "$was" = "$last" ]; do
        [ $SECONDS -lt $end ] || fail "$case: the typed text did not show in the form: $was columns of ink"
        last=$was
      done
    fi
    [ "$was" -gt 20 ] || fail "$case: no date shown in the form's editor: $was columns of ink"
    # Due's cell in the report, reached from line 2's first (the first
    # press may only bring the report forward).
    setup_at_line1 2 "$id"
    read -r _ _ _ _ _ DX DY <<<"$(grep -a '^field setup day only at ' "$log" | tail -n 1)"
    [ -n "$DY" ] || fail "no Day Only logged"
    ui_focus "$fs"
    xdotool mousemove --sync "$DX" "$DY" click 1
    read -r _ _ _ _ OX OY <<<"$(grep -a '^field setup ok at ' "$log" | tail -n 1)"
    n=$(lines "$log")
    press_until "$fs" "$OX" "$OY" "$log" "$n" '^field setup applied 1$' || fail "OK did not apply Field Setup"
    window_gone "$fs" "Field Setup stays open after OK"
    after "$log" "$n" '^form windows drawn again ' 20
    # Untouched, "3/14/27" becomes "14": five characters less of ink;
    # typed text keeps its width.
    end=$((SECONDS + 20))
    until ui_shot root "$work/after.png" && now=$(ink_cols "$work/after.png" "$vx" "$vy" "$vw" 14) &&
      if [ "$typed" = - ]; then [ "$now" -le $((was - 20)) ]; else [ "$now" -ge $((was - 3)) ]; fi; do
      [ $SECONDS -lt $end ] || break
    done
    cp "$work/after.png" "$out/imsre_setup_form_edit_$case.png"
    if [ "$typed" = - ]; then
      [ "$now" -le $((was - 20)) ] || bad+="$case: the form's editor still shows Due as it opened: $now columns of ink, $was before; "
      tail -n +$((n + 1)) "$log" | grep -aq '^form cell text 14$' ||
        bad+="$case: the editor does not hold 14: $(grep -a '^form cell text ' "$log" | tail -n 1); "
    else
      [ "$now" -ge $((was - 3)) ] || bad+="$case: the typed text left the form's editor: $now columns of ink, $was before; "
      tail -n +$((n + 1)) "$log" | grep -aq "^form cell text $typed\$" ||
        bad+="$case: the editor does not hold what was typed: $(grep -a '^form cell text ' "$log" | tail -n 1); "
    fi
    # The form entered by its Enter (where the button lies since the move).
    n=$(lines "$log")
    press_until "$fw" $((EX + dx)) $((EY + dy)) "$log" "$n" '^entered 1 ' || fail "$case: Enter did not enter the form"
    form_gone "$fw"
    save_quit_dump
    grep -qx "$due.r1.raw = $((was_day + day))" "$work/dump.txt" ||
      bad+="$case: Due was not read back $day days on: $(grep "^$due\.r1" "$work/dump.txt" | tr '\n' ';'); "
  done <<'TABLE'
untouched - 0
typed 4/1/27 18
TABLE
  [ -z "$bad" ] || fail "$bad"
  ;;
note_ctrl_end)
  # Ctrl+End at the start of the note's second wrapped line goes to that
  # line's end, as End does, not back to the end of the first line.
  open_report notes ctrlend.vrn 6 Schedule
  first_cell
  ui_focus "$win"
  n=$(lines "$log")
  click $((X + 45 + 120)) "$Y"
  after "$log" "$n" '^report cell at 7 1 2$' 20
  key ctrl+Home Down ctrl+End
  xdotool type --delay 40 "Q"
  shot "$win" "$out/imsre_note_ctrl_end.png"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 1 ' 20
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  note=$(dump_doc "$doc" | grep -a '^f1\.fld2\.r1 = ')
  grep -q ' first, then cure it for seven days before the crane Qmoves in\.$' <<<"$note" || fail "Ctrl+End did not go to the second line's end: $note"
  ;;
move_line)
  open_report reports moved.vrn 6 Schedule
  ui_wait_log "$log" '^report line records 1 2 3 4 5 6$' 30 || fail "not records 1 to 6 in order"
  ui_wait_log "$log" '^report move handle ' 30 || fail "no Move handle with the Generator off"
  read -r _ _ _ MX MY <<<"$(grep -a '^report move handle ' "$log" | tail -n 1)"
  read -r _ _ _ _ _ H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  # drag FROM_Y TO_Y: the Move handle at FROM_Y pressed, moved in steps and
  # released at TO_Y.
  drag() {
    local y
    ui_focus "$win"
    xdotool mousemove --sync "$MX" "$1" mousedown 1
    for y in $(seq "$1" $(((($2 - $1) / 4))) "$2") "$2"; do xdotool mousemove --sync "$MX" "$y"; done
    xdotool mouseup 1
  }
  # Line 1 dropped in the lower half of line 3 lands after record 3.
  n=$(lines "$log")
  drag "$MY" $((MY + 2 * H + H / 4))
  after "$log" "$n" '^record handle 3 1$' 20
  after "$log" "$n" '^record line moved 1 3 1$' 20
  after "$log" "$n" '^report line records 2 3 1 4 5 6$' 10
  shot "$win" "$out/imsre_move_line.png"
  # Line 6 dropped in the upper half of line 2 lands before record 3.
  n=$(lines "$log")
  drag $((MY + 5 * H)) $((MY + H - H / 4))
  after "$log" "$n" '^record line moved 6 2 6$' 20
  after "$log" "$n" '^report line records 2 6 3 1 4 5$' 10
  # Dropped below the records: nothing moves.
  n=$(lines "$log")
  drag $((MY + 2 * H)) $((MY + 9 * H))
  after "$log" "$n" '^record line not moved$' 20
  tail -n +$((n + 1)) "$log" | has -a '^record line moved' && fail "a drop below the records moved a line"

  # Tools > Data: line 2 (record 6) selected by an Alt-click and hidden;
  # the column selected at its heading and sorted descending.
  read -r _ _ _ X Y _ <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$X" $((Y + H)) keydown alt click 1 keyup alt
  after "$log" "$n" '^report selected 5 2 0$' 20
  data_cmd "$win" "$log" 772
  after "$log" "$n" '^data command 772 1$' 20
  after "$log" "$n" '^report line records 2 3 1 4 5$' 10
  read -r _ _ _ HX HY <<<"$(grep -a '^report first heading ' "$log" | tail -n 1)"
  [ -n "$HY" ] || fail "no heading"
  # With the help bubbles on (Shift+F1) the heading explains its field.
  ui_focus "$win"
  n=$(lines "$log")
  key shift+F1
  after "$log" "$n" '^command 765$' 20
  xdotool mousemove --sync "$HX" $((HY + 1)) mousemove --sync "$HX" "$HY"
  after "$log" "$n" '^report heading hint [0-9]* Type: ' 20
  shot "$win" "$out/imsre_heading_hint.png"
  n=$(lines "$log")
  key shift+F1
  after "$log" "$n" '^command 765$' 20
  # With the tool tips on (as they start), the Edit handle's heading
  # names it.
  read -r _ _ _ EX _ <<<"$(grep -a '^report edit handle ' "$log" | tail -n 1)"
  n=$(lines "$log")
  xdotool mousemove --sync "$EX" $((HY + 1)) mousemove --sync "$EX" "$HY"
  after "$log" "$n" '^record handle tip 140 2$' 20
  shot "$win" "$out/imsre_handle_tip.png"
  ui_focus "$win"
  xdotool mousemove --sync "$HX" "$HY" click 1
  n=$(lines "$log")
  data_cmd "$win" "$log" 777
  after "$log" "$n" '^data command 777 1$' 20
  after "$log" "$n" '^report line records 5 4 3 2 1$' 10
  shot "$win" "$out/imsre_data_sorted.png"
  # Edit > Insert after line 2, selected by an Alt-click: a line with a new
  # record (7); Delete and Insert are enabled on the line selection.
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$X" $((Y + H)) keydown alt click 1 keyup alt
  after "$log" "$n" '^report selected 5 2 0$' 20
  # On record lines, with the Generator off, both items name records.
  menu_walk "$win" "$log" e 521
  after "$log" "$n" '^menu text 520 Delete Records$' 10
  after "$log" "$n" '^menu text 521 Insert Records$' 10
  m=$(count "$log" '^command 521$')
  xdotool key Return
  more_than "$log" '^command 521$' "$m" 20 || fail "command 521 did not run"
  grep -a '^menu enabled ' "$log" | tail -n 1 | has ' 520 521 ' || fail "Delete and Insert not enabled on lines"
  after "$log" "$n" '^record inserted 3 7$' 20
  after "$log" "$n" '^report line records 5 4 7 3 2 1$' 10
  # On a cell Delete is the cell's own again; Insert still makes a record.
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" $((Y + H))
  after "$log" "$n" '^report selected 7 2 1$' 20
  menu_walk "$win" "$log" e 520
  after "$log" "$n" '^menu text 520 Delete$' 10
  tail -n +$((n + 1)) "$log" | has -a '^menu text 521 ' && fail "Insert lost its word on a cell"
  key Escape
  key Escape

  # Saved, the order is the report's: a fresh process shows it.
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  start again "$(winpath "$doc")"
  win=$(frame "$work/again.log")
  ui_wait_log "$work/again.log" '^report line records 5 4 7 3 2 1$' 30 ||
    fail "the saved order was lost: $(grep -a '^report line records' "$work/again.log")"
  quit "$win" "$pid"
  ;;
gestures)
  open_report reports gestures.vrn 6 Schedule
  first_cell
  read -r _ _ _ HX HY <<<"$(grep -a '^report first heading ' "$log" | tail -n 1)"
  [ -n "$HY" ] || fail "no heading"
  # Line 2, Alt double-clicked, opens record 2's form.
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$X" $((Y + H)) keydown alt click --repeat 2 --delay 80 1 keyup alt
  after "$log" "$n" '^report double click line 2 0$' 20
  after "$log" "$n" '^record form open 1 2 0$' 30
  after "$log" "$n" '^form button 250 2 ' 10
  form=$(grep -a '^form title ' "$log" | tail -n 1 | cut -d' ' -f3-)
  fw=$(ui_window "$form" 20) || fail "no form window '$form'"
  # Its value cell clicked and typed over, Enter: the record takes the new
  # value. The grid's first line lies under the button row, its Value
  # column right of the middle.
  read -r _ _ _ _ bx by <<<"$(grep -a '^form button 252 1 ' "$log" | tail -n 1)"
  ui_focus "$fw"
  xdotool mousemove --sync $((bx + 200)) $((by + 49)) click 1
  key End BackSpace BackSpace
  xdotool type --delay 40 "222"
  shot "$fw" "$out/imsre_double_click_line.png"
  key Return
  n=$(lines "$log")
  form_button "$log" 250 1
  after "$log" "$n" '^entered 2 1 0$' 20
  form_gone "$fw"
  shot "$win" "$out/imsre_double_click_entered.png"
  # The heading, double-clicked, opens Field Setup on field "n".
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$HX" "$HY" click --repeat 2 --delay 80 1
  after "$log" "$n" '^report double click heading 0 [0-9]*$' 20
  after "$log" "$n" '^field setup opened 1 1$' 20
  fs=$(ui_window "Field Setup" 20) || fail "no Field Setup window"
  shot "$fs" "$out/imsre_double_click_heading.png"
  close_window "$fs" Escape "Field Setup stays open"
  # The column stays selected: Edit > Insert puts a blank column after it.
  n=$(lines "$log")
  menu_cmd "$win" "$log" e 521
  after "$log" "$n" '^report insert 1 1 2 ' 20
  shot "$win" "$out/imsre_insert_column.png"
  # The column's summary, double-clicked, opens Report Setup on its field.
  read -r _ _ _ SX SY <<<"$(grep -a '^report first summary ' "$log" | tail -n 1)"
  [ -n "$SY" ] || fail "no column summaries"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$SX" "$SY" click --repeat 2 --delay 80 1
  after "$log" "$n" '^report double click summary 0 [0-9]*$' 20
  after "$log" "$n" '^Sel FileID, FldID = 1 1$' 20
  rs=$(ui_window "Report Setup" 20) || fail "no Report Setup window"
  shot "$rs" "$out/imsre_double_click_summary.png"
  close_window "$rs" Escape "Report Setup stays open"
  save_quit_dump
  grep -q '^f1.fld1.r2 = 222$' "$work/dump.txt" || fail "the entered value was not stored: $(grep '^f1.fld1' "$work/dump.txt")"
  grep -q '^f1.fld1.r3 = 3$' "$work/dump.txt" || fail "record 3 changed: $(grep 'r3' "$work/dump.txt")"
  # The inserted blank column is wide enough for its title, unbroken.
  grep -qxF 'report1 col 2 = Untitled' "$work/dump.txt" || fail "no blank column: $(grep '^report1 col' "$work/dump.txt")"
  w=$(sed -n 's/^report1 col 2 width = //p' "$work/dump.txt")
  [ "${w:-0}" -gt 48 ] || fail "the blank column kept the narrow default width: ${w:-none}"
  ;;
rename_fields)
  # Where Define Fields' items lie, from flddef_prog's window, which opens
  # where the settings of an earlier run would not put it.
  ui_reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
  fgeo="$work/flddef.log"
  read -r fx fy <<<"$(geometry flddef_prog.exe 'Define Fields' "$fgeo" "Z:$fgeo" "Z:$work/geo.vrn" edit)"
  [ -n "$fy" ] || fail "no geometry of Define Fields"
  fld_item() { at "$dfw" "$(rel "$fgeo" "$fx" "$fy" "$1")" "$1"; }
  open_report formula rename.vrn 6 Schedule
  n=$(lines "$log")
  menu_cmd "$win" "$log" f 507
  after "$log" "$n" '^dialog opened: Define Fields$' 30
  after "$log" "$n" '^define fields on 1 1$' 20
  after "$log" "$n" '^define fields open$' 20
  dfw=$(ui_window 'Define Fields' 20) || fail "no Define Fields window"
  ui_focus "$dfw"
  # The first field's name is selected on opening: typing replaces it.
  xdotool type --delay 40 "Qty"
  fld_item "item 6 5"                                       # Enter Changes
  after "$log" "$n" '^entered 1 ' 20
  # Code, line 2, from Number to Text: Up three times in the pop-up.
  n=$(lines "$log")
  fld_item "line 2"
  after "$log" "$n" '^select 2 1$' 20
  shown_ids "$work/shown.txt"
  fld_item "item 12 1"
  new_window "$work/shown.txt" 10 || fail "the Field Type pop-up did not open"
  key Up Up Up Return
  after "$log" "$n" '^type cell 1 1$' 20
  shot "$dfw" "$out/imsre_rename_define_fields.png"
  # Its values become text: the tip asks first, and its default button
  # goes on.
  n=$(lines "$log")
  shown_ids "$work/shown.txt"
  fld_item "item 6 5"
  new_window "$work/shown.txt" 20 || fail "no tip before Code's type changed"
  tip=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort | comm -13 "$work/shown.txt" - | tail -n 1)
  shot "$tip" "$out/imsre_rename_tip.png"
  ui_focus "$tip"
  key Return
  after "$log" "$n" '^tip 2 1$' 20
  after "$log" "$n" '^entered 1 ' 20
  # Done; a press that only brought Define Fields forward again is repeated.
  n=$(lines "$log")
  ui_focus "$dfw"
  fld_item "main 6 1"
  varnel_wait_for 5 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^define fields done$'" || fld_item "main 6 1"
  after "$log" "$n" '^define fields done$' 20
  window_gone "$dfw" "Define Fields stayed open"
  ui_focus "$win"
  # The first heading shows "Qty", three letters wide, where "n" was one.
  read -r _ _ _ HX HY <<<"$(grep -a '^report first heading ' "$log" | tail -n 1)"
  [ -n "$HY" ] || fail "no heading"
  heading_renamed() {
    ui_shot root "$work/heading.png" >/dev/null 2>&1 && [ "$(ink_cols "$work/heading.png" $((HX - 40)) $((HY - 6)) 80 12)" -gt 12 ]
  }
  varnel_wait_for 20 heading_renamed ||
    fail "the heading was not drawn with the new name: $(ink_cols "$work/heading.png" $((HX - 40)) $((HY - 6)) 80 12) columns of ink"
  shot "$win" "$out/imsre_rename_report.png"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  for want in 'f1.fld1 = Qty type 7 pos 1' 'f1.fld3.formula = [Qty] * 2' 'report1 col 1 = Qty' \
    'f1.fld2 = Code type 2 pos 2' 'f1.fld2.r4 = 40.00' 'f1.fld3.r5 = 10.00' 'f1.fld1.r6 = 6'; do
    grep -qxF "$want" "$work/dump.txt" || fail "not read back: $want; $(grep -E '^f1.fld[123]( |\.formula|\.r[456] )|^report1 col' "$work/dump.txt")"
  done
  ;;
wrap_width)
  open_report notes notes.vrn 6 Schedule
  ui_wait_log "$log" '^report first cell ' 30 || fail "the report's cells were not laid out"
  n=$(lines "$log")
  generator_key
  after "$log" "$n" '^generator on$' 20
  # The Generator's tab docks at the report's left and moves it.
  after "$log" "$n" '^generator panel ' 20
  after "$log" "$n" '^report first cell ' 30
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  read -r _ _ _ HX HY <<<"$(grep -a '^report first heading ' "$log" | tail -n 1)"
  [ -n "$HY" ] || fail "no heading"
  shot "$win" "$out/imsre_wrap_before.png"
  # The Notes column's right edge: the first column is 90 pixels wide
  # around X, Notes 240 beside it; each ends on its gridline.
  EX=$((X + 45 + 1 + 240))
  ui_focus "$win"
  n=$(lines "$log")
  ui_drag "$EX" "$HY" $((EX - 140)) "$HY" 8
  varnel_wait_for 20 bash -c "tail -n +$((n + 1)) '$log' | grep -a '^report first cell ' | tail -n 1 |
    awk '{ exit !(\$6 > $H) }'" || fail "line 1 stayed $H pixels high: $(tail -n +$((n + 1)) "$log" | grep -a '^report')"
  shot "$win" "$out/imsre_wrap_after.png"
  read -r _ _ _ _ _ HN <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  # Widened to about 400 pixels, the note takes fewer text lines, and line
  # 1 is lower again.
  n=$(lines "$log")
  ui_drag $((EX - 140)) "$HY" $((EX + 160)) "$HY" 8
  varnel_wait_for 20 bash -c "tail -n +$((n + 1)) '$log' | grep -a '^report first cell ' | tail -n 1 |
    awk '{ exit !(\$6 < $HN) }'" || fail "line 1 stayed $HN pixels high: $(tail -n +$((n + 1)) "$log" | grep -a '^report')"
  shot "$win" "$out/imsre_wrap_wide.png"
  # Line 2's note typed until it wraps: the line grows under the editor
  # and keeps its height once stored, the lines below drawn anew.
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  click $((EX + 160 - 200)) $((Y + H / 2 + 6))
  after "$log" "$n" '^report cell at 7 2 ' 20
  xdotool type --delay 20 "Lift the steel for the east bay once the slab has cured and the crane stands on its pad, then bolt the frames and check every column for plumb before the deck goes on."
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 2 ' 20
  shot "$win" "$out/imsre_grow_typing.png"
  quit "$win" "$main"
  ;;
wrap_shrink)
  open_report notes notes.vrn 6 Schedule
  ui_wait_log "$log" '^report first cell ' 30 || fail "the report's cells were not laid out"
  # With the Generator on the report ends with its last record: the view
  # is blank under it.
  n=$(lines "$log")
  generator_key
  # A loaded machine may take a while to lay the report out again.
  after "$log" "$n" '^generator on$' 60
  after "$log" "$n" '^generator panel ' 30
  after "$log" "$n" '^report first cell ' 30
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  # Line 2's note, 240 pixels wide right after "n" (90 wide around X):
  # the lines under it as they are before anything is typed.
  ui_focus "$win"
  n=$(lines "$log")
  click $((X + 45 + 120)) $((Y + H / 2 + 6))
  after "$log" "$n" '^report cell at 7 2 ' 20
  shot "$win" "$out/imsre_shrink_before.png"
  words="Lift the steel for the east bay once the slab has cured and the crane stands on its pad."
  xdotool type --delay 20 "$words"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 2 ' 20
  shot "$win" "$out/imsre_shrink_grown.png"
  # Opened again and deleted, the note is empty and the line as low as
  # before: every pixel under it is as it was before the typing.
  # A press right of the note's last text line puts the caret at its end.
  n=$(lines "$log")
  press_until "$win" $((X + 45 + 220)) $((Y + H / 2 + 46)) "$log" "$n" '^report cell at 7 2 ' ||
    fail "line 2's note did not open again: $(tail -n +$((n + 1)) "$log" | grep -a '^report' | tr '\n' ';')"
  xdotool key --delay 20 $(printf 'BackSpace %.0s' $(seq $((${#words} + 5))))
  eval "$(xdotool getwindowgeometry --shell "$win")"
  ox=$((X > 20 ? X - 20 : 0)) oy=$((Y > 20 ? Y - 20 : 0))
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  area="$((90 + 240))x$((6 * H))+$((X - 45 - ox))+$((Y + 3 * H / 2 + 2 - oy))"
  differ() {
    convert "$1" -crop "$area" +repage "$work/was.png" && convert "$2" -crop "$area" +repage "$work/now.png" &&
      compare -metric AE "$work/was.png" "$work/now.png" null: 2>&1
  }
  grown=$(differ "$out/imsre_shrink_before.png" "$out/imsre_shrink_grown.png")
  [ "${grown%% *}" != 0 ] || fail "the typed note did not make line 2 higher"
  # The keys may still be on their way: looked at until the area is as it
  # was, or for 30 s.
  end=$((SECONDS + 30))
  while :; do
    shot "$win" "$out/imsre_shrink_after.png"
    left=$(differ "$out/imsre_shrink_before.png" "$out/imsre_shrink_after.png")
    [ "${left%% *}" = 0 ] && break
    [ $SECONDS -lt $end ] || fail "$left pixels under line 2 still show it grown"
  done
  quit "$win" "$main"
  ;;
choice_key)
  ui_frames_by_wine
  open_report droppresets presets.vrn 4 Schedule
  first_cell
  # Status stands right after "n", 90 pixels wide around X, and is 120 wide.
  ui_focus "$win"
  n=$(lines "$log")
  click $((X + 45 + 60)) "$Y"
  after "$log" "$n" '^report cell editor 1 [0-9]* 1 ' 20
  n=$(lines "$log")
  key Down
  after "$log" "$n" '^report cell at 7 2 ' 20
  after "$log" "$n" '^choice list shown 3 ' 20
  [ "$(count "$log" '^choice list shown ')" = 1 ] || fail "the press opened the list too"
  shot "$win" "$out/imsre_choice_list.png"
  key Down
  key Return
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 2 2 ' 20
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -q '^f1\.fld[0-9]*\.r2 = Closed$' "$work/dump.txt" ||
    fail "record 2's Status is not Closed: $(grep '\.r2 = ' "$work/dump.txt" | tr '\n' ' ')"
  ;;
choice_menu)
  ui_frames_by_wine
  open_report presets presets.vrn 4 Schedule
  first_cell
  SX=$((X + 45 + 60))   # Status, 120 wide, right after "n", 90 wide around X
  ui_focus "$win"
  n=$(lines "$log")
  click "$SX" "$Y"
  after "$log" "$n" '^report cell editor 1 [0-9]* 1 ' 20
  # Reached from the keyboard, the cell opens no menu.
  n=$(lines "$log")
  key Down
  after "$log" "$n" '^report cell at 7 2 ' 20
  # A press held in it brings the menu at the mouse; let go beside the
  # menu, Down twice and Return take "Closed".
  n=$(lines "$log")
  xdotool mousemove --sync "$SX" $((Y + H)) mousedown 1
  after "$log" "$n" '^choice menu open 3$' 20
  xdotool mousemove --sync $((SX - 30)) $((Y + H - 20)) mouseup 1
  shot "$win" "$out/imsre_choice_menu.png"
  key Down Down Return
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 2 2 ' 20
  # Edit > Show Presets on line 3's cell (where Tab may have gone already)
  # shows them as a menu under the text: the third, "On Hold", is taken.
  click "$SX" $((Y + 2 * H))
  after "$log" "$n" '^report cell editor 3 [0-9]* 1 ' 20
  n=$(lines "$log")
  menu_cmd "$win" "$log" e 524
  after "$log" "$n" '^presets shown 3$' 20
  key Down Down Down Return
  after "$log" "$n" '^preset chosen 3$' 20
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 3 3 ' 20
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  [ "$(count "$log" '^choice list shown ')" = 0 ] || fail "a list dropped under the cell in place of the menu"
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -q '^f1\.fld[0-9]*\.r2 = Closed$' "$work/dump.txt" ||
    fail "record 2's Status is not Closed: $(grep '\.r2 = ' "$work/dump.txt" | tr '\n' ' ')"
  grep -q '^f1\.fld[0-9]*\.r3 = On Hold$' "$work/dump.txt" ||
    fail "record 3's Status is not On Hold: $(grep '\.r3 = ' "$work/dump.txt" | tr '\n' ' ')"
  ;;
choice_notes)
  ui_frames_by_wine
  open_report notepresets notes.vrn 4 Schedule
  first_cell
  ui_focus "$win"
  # A press at the start of line 1's note, whose field offers a menu of
  # presets; Shift+Down selects its first text line, which "X" replaces.
  n=$(lines "$log")
  click $((X + 45 + 4)) "$Y"
  after "$log" "$n" '^report cell at 7 1 2$' 20
  key shift+Down
  xdotool type --delay 40 "X"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 1 1 ' 20
  [ "$(count "$log" '^choice list shown ')" = 0 ] || fail "Shift+Down opened a list in the note"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  note=$(dump_doc "$doc" | sed -n 's/^f1\.fld[0-9]*\.r1 = \(.*crane moves in\.\)$/\1/p')
  case "$note" in
    X*) case "$note" in *Pour*) fail "the note kept its first line: $note" ;; esac ;;
    *) fail "Shift+Down did not select the note's first line: '$note'" ;;
  esac
  ;;
form_reload)
  open_report reports records.vrn 4 Schedule
  first_cell
  read -r _ _ _ EX EY <<<"$(grep -a '^report edit handle ' "$log" | tail -n 1)"
  [ -n "$EY" ] || fail "no Edit handle"

  # Record > Edit on line 3's cell opens record 3's form, moved off the
  # report's lines, where 77 is typed for the record.
  open_record_form 3 '^form button 250 1 '
  # Where the program had the form when it told its buttons, and, once the
  # form is moved off the report's lines, where the program has it then:
  # both are the program's own, so the buttons are found by the same
  # measure whatever the display's frame of the window.
  read -r _ _ fx fy _ <<<"$(awk '/^form window / { w = $0 } /^form button 250 1 / { print w }' "$log" | tail -n 1)"
  [ -n "$fy" ] || fail "the form's place was not told"
  move_form "$fw" "$fx" "$fy"
  read -r _ _ X Y _ <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^form window ' | tail -n 1)"
  echo "form moved from $fx $fy to $X $Y"
  read -r _ _ _ cx cy H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  [ "$cx" -lt 400 ] || fail "the report's first cell is not left of the moved form ($cx)"
  key End BackSpace BackSpace BackSpace
  xdotool type --delay 40 "77"
  key Tab
  # The report's editor opens on the same record.
  n=$(lines "$log")
  press_until "$win" "$cx" $((cy + 2 * H)) "$log" "$n" '^report cell editor 3 ' || fail "the report's editor did not open"
  # The form's Enter stores the record: the report's open editor shows 77,
  # and the saved document keeps it. A press that only brought the form
  # forward is pressed again (a second Enter on the stored form stores
  # nothing).
  read -r _ _ _ _ bx by <<<"$(grep -a '^form button 250 1 ' "$log" | tail -n 1)"
  n=$(lines "$log")
  press_until "$fw" $((bx + X - fx)) $((by + Y - fy)) "$log" "$n" '^entered 3 ' ||
    fail "the form's Enter was not taken: the program had the form at $fx,$fy and then at $X,$Y;" \
      "the display has it at $(xdotool getwindowgeometry "$fw" | tr '\n' ' ')"
  after "$log" "$n" '^report cell reloaded 3 3 0$' 20
  after "$log" "$n" '^report cell text 77$' 10
  # The record's line is drawn again with the stored value: line 3's cell
  # holds two digits where line 4's holds one (lines stand H - 1 apart,
  # sharing their gridlines), across the cell, whatever the alignment.
  after "$log" "$n" '^report record drawn 3 3$' 20
  ui_focus "$win"
  shot "$win" "$out/imsre_form_reload.png"
  w3=$(ink_cols "$work/screen.png" $((cx - 43)) $((cy + 2 * (H - 1) - 5)) 86 11)
  w4=$(ink_cols "$work/screen.png" $((cx - 43)) $((cy + 3 * (H - 1) - 5)) 86 11)
  echo "ink columns: line 3 $w3, line 4 $w4"
  [ "$w4" -gt 0 ] && [ "$w3" -gt $((w4 + 2)) ] || fail "line 3 does not show 77 ($w3 columns of ink, line 4 $w4)"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -q '^f1.fld1.r3 = 77$' "$work/dump.txt" || fail "record 3 lost the form's value: $(grep 'r3' "$work/dump.txt")"
  ;;
form_insert)
  open_report reports form_insert.vrn 3 Schedule
  first_cell
  open_record_form 1 '^form line 1 '
  read -r _ _ _ fx fy _ <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^form line 1 ' | tail -n 1)"
  [ -n "$fy" ] || fail "no line on the form"
  ui_focus "$fw"
  n=$(lines "$log")
  xdotool mousemove --sync "$fx" "$fy" keydown ctrl click 1 keyup ctrl
  after "$log" "$n" '^field added$' 20
  shot "$fw" "$out/imsre_form_insert.png"
  n=$(lines "$log")
  key Escape
  after "$log" "$n" '^record form cancelled$' 20
  form_gone "$fw"
  save_quit_dump
  grep -Eq '^f1\.fld[0-9]+ = Untitled type 2 pos 1$' "$work/dump.txt" ||
    fail "no Untitled field at position 1: $(grep -a '^f1\.fld[0-9]* = ' "$work/dump.txt" | tr '\n' ' ')"
  ;;
form_sums)
  open_report sums sums.vrn 4 Schedule
  first_cell
  ui_wait_log "$log" '^sum drawn 1 2 10$' 30 || fail "no Total of 10 drawn: $(grep -a '^sum drawn' "$log" | tail -n 2)"
  ui_wait_log "$log" '^sum drawn 1 1 4$' 10 || fail "no Count of 4 drawn"

  # Line 1's cell typed into and stored by Tab.
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" "$Y"
  after "$log" "$n" '^report cell editor 1 ' 20
  key End
  xdotool type --delay 40 "5"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^sum drawn 1 2 24$' 20
  after "$log" "$n" '^sum drawn 1 1 4$' 10

  # Record > Edit on line 3's cell opens record 3's form, where 77 is typed
  # and entered.
  open_record_form 3 '^form button 250 1 '
  ui_focus "$fw"
  key End BackSpace BackSpace BackSpace
  xdotool type --delay 40 "77"
  key Tab
  n=$(lines "$log")
  form_button "$log" 250 1
  after "$log" "$n" '^entered 3 ' 30
  after "$log" "$n" '^report [a-z]* line 3 0$' 20
  # The sums drawn under the column are those of the stored values.
  after "$log" "$n" '^sum drawn 1 2 98$' 20
  after "$log" "$n" '^sum drawn 1 1 4$' 10
  form_gone "$fw"
  ui_focus "$win"
  shot "$win" "$out/imsre_form_sums.png"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -q '^f1.fld1.r1 = 15$' "$work/dump.txt" || fail "record 1 lost the typed value: $(grep 'r1' "$work/dump.txt")"
  grep -q '^f1.fld1.r3 = 77$' "$work/dump.txt" || fail "record 3 lost the form's value: $(grep 'r3' "$work/dump.txt")"
  ;;
leave_click | ctrl_insert)
  open_report reports "$scenario.vrn" 6 Schedule
  first_cell
  [ "$H" -gt 4 ] || fail "a line of $H pixels"
  # type_after LINE TEXT: opens LINE's cell and types TEXT after its value.
  type_after() {
    ui_focus "$win"
    n=$(lines "$log")
    click "$X" $((Y + ($1 - 1) * H))
    after "$log" "$n" "^report cell editor $1 " 20
    key End
    xdotool type --delay 40 "$2"
  }
  type_after 1 55
  n=$(lines "$log")
  if [ "$scenario" = leave_click ]; then
    ui_wait_log "$log" '^report select handle ' 30 || fail "no Select handle"
    read -r _ _ _ SX SY <<<"$(grep -a '^report select handle ' "$log" | tail -n 1)"
    xdotool mousemove --sync "$X" $((Y + H)) keydown alt click 1 keyup alt
    after "$log" "$n" '^report record stored 1 1 0$' 20
    after "$log" "$n" '^report selected 5 2 0$' 20
    type_after 3 77
    n=$(lines "$log")
    click "$SX" $((SY + 3 * H))
    after "$log" "$n" '^report record stored 3 3 0$' 20
    after "$log" "$n" '^report selected 5 4 0$' 20
    shot "$win" "$out/imsre_leave_click.png"
    want='f1.fld1.r1 = 155|f1.fld1.r2 = 2|f1.fld1.r3 = 377' count=6
  else
    xdotool mousemove --sync "$X" $((Y + H + H / 3)) keydown ctrl click 1 keyup ctrl
    after "$log" "$n" '^report record stored 1 1 0$' 20
    after "$log" "$n" '^record inserted 3 7$' 20
    after "$log" "$n" '^report line records 1 2 7 3 4 5 6$' 20
    after "$log" "$n" '^status pane: 7 of 7 Records$' 20
    type_after 3 42
    n=$(lines "$log")
    key Return
    after "$log" "$n" '^report record stored 3 7 0$' 20
    shot "$win" "$out/imsre_ctrl_insert.png"
    want='f1.fld1.r1 = 155|f1.fld1.r7 = 42|f1.fld1.r3 = 3' count=7
  fi
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  start again "$(winpath "$doc")"
  win=$(frame "$work/again.log")
  ui_wait_log "$work/again.log" "^status pane: $count of $count Records\$" 30 ||
    fail "the saved report has not $count records: $(grep -a '^status pane' "$work/again.log" | tail -n 1)"
  quit "$win" "$pid"
  dump_doc "$doc" >"$work/dump.txt"
  IFS='|' read -ra wants <<<"$want"
  for w in "${wants[@]}"; do
    grep -qx "$w" "$work/dump.txt" || fail "not stored: $w; $(grep '^f1.fld1' "$work/dump.txt" | tr '\n' ' ')"
  done
  ;;
bar_drag)
  # The row's start and finish as day number and minutes, and its duration.
  row() { dump_doc "$1" | grep -a -e '^f2\.fld[2-5]\.r1\.raw = ' -e '^f2\.fld6\.r1 = ' | awk '{print $3}' | xargs; }
  write_doc bars "$work/fixture.vrn"
  was=$(row "$work/fixture.vrn")
  [ "$was" = "5.00 17227 480 17231 1020" ] || fail "the fixture's row: $was"
  open_report bars bars.vrn '' Gantt
  ui_wait_log "$log" '^report first bar ' 30 || fail "no bar laid out"
  read -r _ _ _ sx fx by <<<"$(grep -a '^report first bar ' "$log" | tail -n 1)"
  shot "$win" "$out/imsre_bar_before.png"
  ui_focus "$win"
  # bar_area OUT: the screen around the bar, where an outline would show.
  bar_area() {
    ui_settle root 5
    ui_grab root "png:$work/screen.png"
    convert "$work/screen.png" -crop "$((fx - sx + 40))x32+$((sx - 20))+$((by - 16))" +repage "$1"
  }
  # A click on the body whose pointer trembles by two pixels, within the
  # drag threshold: the drag sees it, draws nothing and writes nothing.
  bx=$(((sx + fx) / 2))
  xdotool mousemove --sync "$bx" "$by"
  bar_area "$work/bar_rest.png"
  n=$(lines "$log")
  xdotool mousedown 1
  xdotool mousemove --sync $((bx + 2)) "$by"
  after "$log" "$n" '^bar held 2 0$' 20
  bar_area "$work/bar_held.png"
  shot "$win" "$out/imsre_bar_held.png"
  xdotool mouseup 1
  after "$log" "$n" '^bar drag 3 1 0$' 20
  ! tail -n +$((n + 1)) "$log" | has -a '^bar tracked' || fail "a two-pixel move was tracked as a drag"
  diff=$(compare -metric AE "$work/bar_rest.png" "$work/bar_held.png" null: 2>&1)
  [ "$diff" = 0 ] || fail "$diff pixels around the bar changed while a press within the drag threshold was held"
  # The start dragged one day (8 pixels) on.
  n=$(lines "$log")
  ui_drag "$sx" "$by" $((sx + 8)) "$by"
  after "$log" "$n" '^bar drag 2 1 1$' 20
  shot "$win" "$out/imsre_bar_after.png"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  saved=$(row "$doc")
  [ "$saved" = "4.00 17228 480 17231 1020" ] ||
    fail "the row saved is $saved, not Tuesday 8:00 to Friday 17:00 over 4 work days"
  ;;
define_typing)
  open_report notes deftyping.vrn 3 Schedule
  first_cell
  define_aside
  # Line 1's note (240 pixels wide right after n, 90 wide around X),
  # typed on at its end and left open.
  n=$(lines "$log")
  press_until "$win" $((X + 45 + 120)) "$Y" "$log" "$n" '^report cell editor 1 2 1 ' || fail "line 1's note did not open"
  key ctrl+End
  xdotool type --delay 40 " Cured"
  define_delete
  shot "$win" "$out/imsre_define_typing.png"
  define_done
  save_quit_dump
  grep -q '= n$' "$work/dump.txt" && fail "n is still in the saved file: $(grep -a '= n$' "$work/dump.txt")"
  # The caret stood where the press and Ctrl+End put it in the note's
  # text: the note is its text with the typed word in it.
  note=$(sed -n 's/^f1\.fld2\.r1 = //p' "$work/dump.txt")
  case $note in *" Cured"*) ;; *) fail "the typed word did not reach the note: $(grep -a '^f1.fld' "$work/dump.txt" | tr '\n' ' ')" ;; esac
  [ "${note/ Cured/}" = "Pour the slab on the north side first, then cure it for seven days before the crane moves in." ] ||
    fail "the note lost its text: $note"
  ;;
fixed_cut)
  open_report fixed fixedcut.vrn "" Entry
  first_cell
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" "$Y"
  after "$log" "$n" '^report cell editor 1 1 0 ' 20
  key End shift+Home
  # refused HOW CMD: the command, by the menu (m) or its key, is told as
  # typing is told, and the message put away.
  refused() {
    local told box
    told=$(count "$log" '^told 198 2$')
    ui_focus "$win"
    if [ "$1" = m ]; then menu_cmd "$win" "$log" e "$2"; else key "$2"; fi
    more_than "$log" '^told 198 2$' "$told" 20 || fail "$1 $2 was not refused"
    box_up || fail "no message for $1 $2"
    box=$(other_box "$win")
    [ "$2" = 516 ] && shot "$box" "$out/imsre_fixed_cut.png"
    ui_focus "$box"
    key Return
    varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
  }
  refused m 516
  refused m 520
  refused k ctrl+x
  ui_focus "$win"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report cell at 7 1 2$' 20
  tail -n +$((n + 1)) "$log" | has -a '^report cell refused ' && fail "the cell held a change typing could not make"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -qx 'f1.fld1.r1 = ACME' "$work/dump.txt" || fail "the fixed value changed: $(grep '^f1.fld1' "$work/dump.txt")"
  ;;
fixed_paste)
  open_report fixed fixed.vrn "" Entry
  first_cell
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" "$Y"
  after "$log" "$n" '^report cell editor 1 1 0 ' 20
  key End
  n=$(lines "$log")
  key ctrl+d
  after "$log" "$n" '^command 522$' 20
  after "$log" "$n" '^told 198 2$' 20
  after "$log" "$n" '^told text: This cell cannot be modified. It has Default Values which cannot be edited manually.$' 20
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no message for the refused paste"
  box=$(other_box "$win")
  shot "$box" "$out/imsre_fixed_paste.png"
  ui_focus "$box"
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
  ui_focus "$win"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report cell at 7 1 ' 20
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -qx 'f1.fld1.r1 = ACME' "$work/dump.txt" || fail "the fixed value was written: $(grep '^f1.fld1.r1' "$work/dump.txt")"
  ;;
copy_kinds)
  open_report cellkinds kinds.vrn "" Schedule
  first_cell
  dump_doc "$doc" >"$work/before.txt"
  # COLUMN REFUSED: each cell copied from record 1 into record 2.
  while read -r col refused; do
    to_cell 1 "$col"
    key Home shift+End ctrl+c
    to_cell 2 "$col"
    n=$(lines "$log")
    key Home shift+End ctrl+v
    if [ "$refused" = 1 ]; then
      after "$log" "$n" '^told 198 1$' 20
      box_up || fail "no message for the paste into column $col"
      box=$(other_box "$win")
      shot "$box" "$out/imsre_copy_kinds_refused.png"
      ui_focus "$box"
      key Return
      varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
      continue
    fi
    n=$(lines "$log")
    ui_focus "$win"
    key Return
    after "$log" "$n" '^report record stored 2 2 ' 20
  done <<'TABLE'
2 0
3 0
4 0
5 0
6 0
7 0
8 1
9 0
TABLE
  shot "$win" "$out/imsre_copy_kinds.png"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  # Record 2 holds what record 1 held, each sub-list a new row of its
  # own that names record 2; nothing else changed but the counts.
  python3 - "$work/before.txt" "$work/dump.txt" >"$work/check.txt" 2>&1 <<'PY' ||
import re, sys
def read(path):
    d = {}
    for line in open(path, encoding="utf-8", errors="replace"):
        k, _, v = line.rstrip("\n").partition(" = ")
        d[k] = v
    return d
before, after = read(sys.argv[1]), read(sys.argv[2])
bad = []
def field(d, text):   # the file and field of the one value that reads text
    keys = [k for k, v in d.items() if v == text and re.fullmatch(r"f\d+\.fld\d+\.r\d+", k)]
    if len(keys) != 1:
        bad.append("not one value %r: %s" % (text, keys))
        return None, None
    f, fld, _ = keys[0].split(".")
    return f, fld
def new_rows(f):
    old = {k.split(".")[2] for k in before if k.startswith(f + ".fld") and k.count(".") == 2}
    return sorted({k.split(".")[2] for k in after if k.startswith(f + ".fld") and k.count(".") == 2} - old)
for name in ("Due", "Web", "Twice"):   # the calculation keeps its own value
    fld = [k for k, v in before.items() if re.fullmatch(r"f1\.fld\d+", k) and v.startswith(name + " type ")][0]
    want = before[fld + (".r2" if name == "Twice" else ".r1")]
    if after.get(fld + ".r2") != want:
        bad.append("%s of record 2 is %r, not %r" % (name, after.get(fld + ".r2"), want))
    for extra in (".raw", ".path"):
        if fld + ".r1" + extra in before and after.get(fld + ".r2" + extra) != before[fld + ".r1" + extra]:
            bad.append("%s%s of record 2 is %r, not %r" % (name, extra, after.get(fld + ".r2" + extra), before[fld + ".r1" + extra]))
# Each sub-list: its one new row holds the copied values (the log's start
# date as the row it came from, day number and all) and links record 2.
for texts in (("Dig",), ("Lee", "Abuja"), ("apple",)):
    f, fld = field(before, texts[0])
    if not f:
        continue
    rows = new_rows(f)
    if len(rows) != 1:
        bad.append("not one new row in %s: %s" % (f, rows))
        continue
    src = [k.split(".")[2] for k, v in before.items() if v == texts[0] and k.startswith(f + ".")][0]
    for text in texts:
        g, fld = field(before, text)
        if after.get("%s.%s.%s" % (f, fld, rows[0])) != text:
            bad.append("%s.%s.%s is %r, not %r" % (f, fld, rows[0], after.get("%s.%s.%s" % (f, fld, rows[0])), text))
    if texts[0] == "Dig":
        start = [k.split(".")[1] for k, v in before.items() if k.startswith(f + ".fld") and k.endswith(".raw") and k.split(".")[2] == src][0]
        for extra in ("", ".raw"):
            a, b = after.get("%s.%s.%s%s" % (f, start, rows[0], extra)), before["%s.%s.%s%s" % (f, start, src, extra)]
            if a != b:
                bad.append("the log row's start date%s is %r, not %r" % (extra, a, b))
    links = [k for k in before if k.startswith(f + ".fld") and k.endswith(".link")]
    for link in links:
        got = after.get("%s.%s" % (link[:-5], rows[0]))
        if got != "2":
            bad.append("the new row of %s links %r, not record 2" % (f, got))
# Record 1 and record 3, their rows with every part filled and with none,
# read back as written.
for k, v in before.items():
    if re.fullmatch(r"f1\.fld\d+\.r2(\.\w+)?", k) or k.endswith(".recs"):
        continue
    if after.get(k) != v:
        bad.append("%s is %r, was %r" % (k, after.get(k), v))
print("\n".join(bad))
sys.exit(1 if bad else 0)
PY
    fail "$(cat "$work/check.txt"); the changes: $(diff "$work/before.txt" "$work/dump.txt" | tr '\n' ';')"
  ;;
copy_between)
  open_report cellkinds target.vrn "" Schedule
  target=$doc
  # Both windows show their documents maximised, the report where the
  # docked palettes left the first one's.
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  write_doc cellkinds "$work/source.vrn"
  dump_doc "$work/source.vrn" >"$work/source.txt"
  n=$(lines "$log")
  start second "$(winpath "$work/source.vrn")"
  finish "$pid"
  after "$log" "$n" '^document window: source.vrn$' 30
  varnel_wait_for 30 bash -c "[ \$(grep -ac '^open done$' '$log') -ge 2 ]" || fail "source.vrn did not finish opening"
  ui_settle "$win" 10
  xdotool getwindowname "$win" | grep -qF '[source.vrn]' || fail "source.vrn is not in front: $(xdotool getwindowname "$win")"
  # next_window NAME: Ctrl+F6 brings the other document forward, the
  # frame's title naming it.
  next_window() {
    ui_focus "$win"
    key ctrl+F6
    varnel_wait_for 20 bash -c "xdotool getwindowname $win | grep -qF '[$1]'" ||
      fail "$1 did not come forward: $(xdotool getwindowname "$win")"
    ui_settle "$win" 10
  }
  for col in 2 4 5 7; do
    to_cell 1 "$col"
    key Home shift+End ctrl+c
    next_window target.vrn
    to_cell 2 "$col"
    key Home shift+End ctrl+v
    n=$(lines "$log")
    key Return
    after "$log" "$n" '^report record stored 2 2 ' 20
    next_window source.vrn
  done
  next_window target.vrn
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: .*target.vrn' 30
  quit "$win" "$main"
  dump_doc "$target" >"$work/dump.txt"
  for name in Due Web; do
    fld=$(sed -n "s/^\(f1\.fld[0-9]*\) = $name type .*/\1/p" "$work/source.txt")
    for key in "$fld.r1" "$fld.r1.raw" "$fld.r1.path"; do
      want=$(grep "^$key = " "$work/source.txt") || continue
      grep -qxF "${want/.r1/.r2}" "$work/dump.txt" || fail "not '${want/.r1/.r2}': $(grep "^$fld\.r2" "$work/dump.txt" | tr '\n' ';')"
    done
  done
  # The contact's last name and the log row's start date (its day number):
  # one value more in the first document than the second holds.
  start=$(grep -m 1 '^f[2-9]\.fld[0-9]*\.r[0-9]*\.raw = ' "$work/source.txt" | cut -d' ' -f3)
  for want in ' = Lee' ".raw = $start"; do
    fld=$(grep -m 1 "^f[2-9]\.fld[0-9]*\.r[0-9]*$want\$" "$work/source.txt" | cut -d. -f1,2)
    a=$(grep -c "^$fld\.r[0-9]*$want\$" "$work/source.txt")
    b=$(grep -c "^$fld\.r[0-9]*$want\$" "$work/dump.txt")
    [ "$b" = $((a + 1)) ] || fail "'$want' not pasted into record 2: $(diff "$work/source.txt" "$work/dump.txt" | tr '\n' ';')"
  done
  ;;
date_undo)
  open_report cellkinds dates.vrn "" Schedule
  first_cell
  # due_cell LINE: Due (view column 2) of line LINE opened from line 1's
  # first cell by Tab and Down.
  due_cell() {
    local i
    ui_focus "$win"
    n=$(lines "$log")
    click "$X" "$Y"
    after "$log" "$n" '^report cell editor 1 [0-9]* 1 ' 20
    n=$(lines "$log")
    key Tab
    after "$log" "$n" '^report cell at 7 1 2$' 20
    for i in $(seq 2 "$1"); do
      n=$(lines "$log")
      key Down
      after "$log" "$n" "^report cell at 7 $i 2\$" 20
    done
  }
  for line in 3 2; do
    due_cell "$line"
    n=$(lines "$log")
    key ctrl+d
    after "$log" "$n" '^command 522$' 20
    undo_key "undo the pasted date"
    [ "$line" = 3 ] && undo_key "redo the pasted date"
    n=$(lines "$log")
    key Return
    [ "$line" = 3 ] && after "$log" "$n" '^report record stored 3 3 ' 20
    after "$log" "$n" "^report cell at 7 $((line + 1)) 2\$" 20
  done
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  # Today's day number, counted from the one the fixture gave 14 March 2027.
  due=$(sed -n 's/^\(f1\.fld[0-9]*\) = Due type .*/\1/p' "$work/dump.txt")
  r1=$(sed -n "s/^$due\.r1\.raw = //p" "$work/dump.txt")
  today=$((r1 + ($(date -u -d "$(date +%F)" +%s) / 86400) - ($(date -u -d 2027-03-14 +%s) / 86400)))
  grep -qx "$due.r3.raw = $today" "$work/dump.txt" ||
    fail "the redone date was not stored as today ($today): $(grep "^$due\.r3" "$work/dump.txt" | tr '\n' ';')"
  grep -qx "$due.r2 = " "$work/dump.txt" || fail "the undone date was stored: $(grep "^$due\.r2" "$work/dump.txt" | tr '\n' ';')"
  ;;
lists)
  open_report lists lists.vrn 4 Schedule
  ui_wait_log "$log" '^report first cell ' 30 || fail "the report's cells were not laid out"
  # Tags stands first: the first cell is record 1's empty list.
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" "$Y"
  after "$log" "$n" '^report cell editor 1 [0-9]* 1 ' 20
  xdotool type --delay 40 "apple"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 1 1 1$' 20
  after "$log" "$n" '^report cell at 7 1 ' 20
  # A one-line entry keeps the line one text line high while typed.
  read -r _ _ _ X1 Y1 H1 <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  [ "$H1" = "$H" ] || fail "line 1 grew from $H to $H1 pixels while an entry was typed"
  # A press on the blank line's Tags cell makes record 5 and opens its list.
  n=$(lines "$log")
  click "$X1" $((Y1 + 4 * H1))
  after "$log" "$n" '^report new record 5 5 [0-9]*$' 20
  after "$log" "$n" '^report cell editor 5 [0-9]* 1 ' 20
  # The count shows the new record once, whenever the idle time comes:
  # before the Tab or after it.
  made=$n
  xdotool type --delay 40 "apple"
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 5 5 1$' 20
  after "$log" "$made" '^status pane: 5 of 5 Records$' 20
  shot "$win" "$out/imsre_list_entries.png"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  # The list's subfile: its entries' text and the record each belongs to.
  sub=$(sed -n 's/^f\([0-9]*\)\.name = OneToManyFile: 1000$/\1/p' "$work/dump.txt")
  [ -n "$sub" ] || fail "no list subfile: $(grep '\.name' "$work/dump.txt")"
  link=$(sed -n "s/^f$sub\.fld\([0-9]*\)\.link = 1.*/\1/p" "$work/dump.txt" | head -n 1)
  [ -n "$link" ] || fail "no link from the list to its records: $(grep "^f$sub" "$work/dump.txt")"
  owners=$(sed -n "s/^f$sub\.fld1\.r\([0-9]*\) = apple$/\1/p" "$work/dump.txt" | while read -r r; do
    sed -n "s/^f$sub\.fld$link\.r$r = //p" "$work/dump.txt"
  done | sort -n | tr '\n' ' ')
  [ "$owners" = "1 5 " ] || fail "entries \"apple\" belong to records '$owners': $(grep "^f$sub" "$work/dump.txt")"
  grep -q '^f1.fld1.r5 = ' "$work/dump.txt" || fail "record 5 was not kept: $(grep '\.r5 ' "$work/dump.txt")"
  ;;
delete_field)
  open_report formula delfld.vrn 4 Schedule
  # Code lies after n, 90 pixels wide: its heading's middle is 85 pixels on.
  read -r hx hy <<<"$(grep -a '^report first heading ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  [ -n "$hy" ] || fail "no heading"
  ui_focus "$win"
  n=$(lines "$log")
  click $((hx + 85)) "$hy"
  after "$log" "$n" '^report selected 1 0 [0-9]*$' 20
  # The Delete key asks first; Cancel keeps the field.
  n=$(lines "$log")
  key Delete
  box_up || fail "Delete asked nothing"
  box=$(other_box "$win")
  ui_shot "$box" "$out/imsre_delete_field_ask.png"
  ui_focus "$box"
  key Escape
  after "$log" "$n" '^asked 350 2 0$' 20
  tail -n +$((n + 1)) "$log" | has -a '^field deleted' && fail "Cancel deleted the field"
  # Edit > Delete, and OK.
  n=$(lines "$log")
  menu_cmd "$win" "$log" e 520
  box_up || fail "Edit > Delete asked nothing"
  box=$(other_box "$win")
  ui_focus "$box"
  key Return
  after "$log" "$n" '^asked 350 2 1$' 20
  after "$log" "$n" '^field deleted from the report view 1 2$' 20
  after "$log" "$n" '^document refreshed after a field change: report$' 20
  ui_focus "$win"
  shot "$win" "$out/imsre_delete_field.png"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -q '= Code ' "$work/dump.txt" && fail "Code is still in the saved file: $(grep -a '= Code ' "$work/dump.txt")"
  grep -q '^f1\.fld2\.' "$work/dump.txt" && fail "Code's values are still in the saved file"
  for want in 'report1 col 1 = n' 'report1 col 2 = Twice' 'f1.fld3.formula = [n] * 2'; do
    grep -qxF "$want" "$work/dump.txt" || fail "not read back: $want; $(grep -E '^f1.fld|^report1 col' "$work/dump.txt")"
  done
  grep -q '^report1 col 3 ' "$work/dump.txt" && fail "a third column is left: $(grep '^report1 col' "$work/dump.txt")"
  ;;
form_delete_field)
  open_report formula formdel.vrn 4 Schedule
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  open_record_form 1 '^form line [0-9]* [0-9-]* [0-9-]* 0 1 2$'
  read -r _ _ _ fx fy _ <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^form line [0-9]* [0-9-]* [0-9-]* 0 1 2$' | tail -n 1)"
  ui_focus "$fw"
  click "$fx" "$fy"
  n=$(lines "$log")
  key Delete
  box_up || fail "Delete on the name asked nothing"
  box=$(other_box "$win")
  ui_shot "$box" "$out/imsre_form_delete_field_ask.png"
  ui_focus "$box"
  key Return
  after "$log" "$n" '^asked 350 2 1$' 20
  after "$log" "$n" '^field deleted from the record form 1 2$' 20
  after "$log" "$n" '^document refreshed after a field change: report$' 20
  window_gone "$fw" "the form stayed open after its field was deleted"
  save_quit_dump
  grep -q '= Code ' "$work/dump.txt" && fail "Code is still in the saved file"
  grep -q '^f1\.fld2\.' "$work/dump.txt" && fail "Code's values are still in the saved file"
  for want in 'report1 col 1 = n' 'report1 col 2 = Twice' 'f1.fld3.formula = [n] * 2'; do
    grep -qxF "$want" "$work/dump.txt" || fail "not read back: $want; $(grep -E '^f1.fld|^report1 col' "$work/dump.txt")"
  done
  ;;
form_cell_gone)
  open_report formula cellgone.vrn 4 Schedule
  first_cell
  define_aside
  # The first press on the report may only bring it forward.
  n=$(lines "$log")
  press_until "$win" "$X" "$Y" "$log" "$n" '^report selected 7 1 1$' || fail "line 1's n was not selected"
  n=$(lines "$log")
  key ctrl+shift+r
  after "$log" "$n" '^record form open 1 1 0$' 30
  after "$log" "$n" '^form line [0-9]* [0-9-]* [0-9-]* 0 1 2$' 10
  fw=$(ui_window "$(grep -a '^form title ' "$log" | tail -n 1 | cut -d' ' -f3-)" 20) || fail "no record form"
  # Code's value (right of its name) typed over, then n's clicked, which
  # stores Code, and typed into and left open.
  read -r _ _ _ cx cy _ <<<"$(grep -a '^form line [0-9]* [0-9-]* [0-9-]* 0 1 2$' "$log" | tail -n 1)"
  read -r _ _ _ nx ny _ <<<"$(grep -a '^form line [0-9]* [0-9-]* [0-9-]* 0 1 1$' "$log" | tail -n 1)"
  ui_focus "$fw"
  click $((cx + 150)) "$cy"
  for _ in 1 2 3 4 5 6; do key BackSpace Delete; done
  xdotool type --delay 40 77
  n=$(lines "$log")
  click $((nx + 150)) "$ny"
  after "$log" "$n" '^value stored line 2$' 20
  xdotool type --delay 40 5
  define_delete
  # The form's lines are built again from the fields left: Code, then
  # Twice, and no line for n (nor a stale one showing its number).
  after "$log" "$n" '^form line texts 2 ' 20
  texts=$(tail -n +$((n + 1)) "$log" | grep -a '^form line texts ')
  printf '%s\n' "$texts" | grep -q '^form line texts 1 Code | 77' || fail "line 1 is not Code with 77: $(echo $texts)"
  printf '%s\n' "$texts" | grep -q '^form line texts 2 Twice | ' || fail "line 2 is not Twice: $(echo $texts)"
  printf '%s\n' "$texts" | grep -q '^form line texts 3 ' && fail "a third line is left: $(echo $texts)"
  shot "$fw" "$out/imsre_form_cell_gone.png"
  n=$(lines "$log")
  press_until "$fw" $(grep -a '^form button 250 1 ' "$log" | tail -n 1 | cut -d' ' -f5-6) "$log" "$n" '^entered 1 1 0$' ||
    fail "Enter did not enter the record: $(tail -n +$((n + 1)) "$log" | grep -a '^entered\|^message' | tr '\n' ';')"
  form_gone "$fw"
  define_done
  save_quit_dump
  grep -q '= n$' "$work/dump.txt" && fail "n is still in the saved file"
  grep -qxF 'f1.fld2.r1 = 77.00' "$work/dump.txt" || fail "record 1's Code read back: $(grep -a '^f1.fld2.r1 ' "$work/dump.txt")"
  ;;
card_gone)
  open_report cellkinds cardgone.vrn "" Schedule
  first_cell
  dump_doc "$doc" >"$work/before.txt"
  grep -q '^f1\.fld4 = People ' "$work/before.txt" || fail "People is not field 4"
  # Record > Edit on line 1's People cell opens the form and, on that
  # special line, People's contact card.
  to_cell 1 5
  n=$(lines "$log")
  key ctrl+shift+r
  after "$log" "$n" '^record form open 1 1 0$' 30
  after "$log" "$n" '^contact card open$' 30
  fw=$(ui_window "$(grep -a '^form title ' "$log" | tail -n 1 | cut -d' ' -f3-)" 20) || fail "no record form"
  card=$(ui_window People 20) || fail "no contact card titled People"
  # Copy Card, so that Paste Card is offered.
  n=$(lines "$log")
  press_until "$card" $(grep -a '^form button 472 1 ' "$log" | tail -n 1 | cut -d' ' -f5-6) "$log" "$n" '^contact copied ' ||
    fail "Copy Card copied nothing"
  shot "$card" "$out/imsre_card_gone_card.png"
  define_open '^define fields on 1 [0-9]*$' click
  define_delete
  # A card left open on the deleted field would take Paste Card.
  if ! varnel_wait_for 20 bash -c "! xwininfo -id $card 2>/dev/null | grep -q IsViewable"; then
    press_until "$card" $(grep -a '^form button 472 2 ' "$log" | tail -n 1 | cut -d' ' -f5-6) "$log" "$n" '^contact pasted '
    fail "the contact card stayed open on its deleted field; Paste Card there: $(kill -0 "$main" 2>/dev/null && echo taken || echo the program ended)"
  fi
  define_done
  shot "$win" "$out/imsre_card_gone_report.png"
  save_quit_dump
  grep -q '= People ' "$work/dump.txt" && fail "People is still in the saved file"
  # The main file's other fields and values are as they were.
  others() { grep -a '^f1\.fld' "$1" | grep -v '^f1\.fld4[ .]' | sed 's/ pos [0-9]*$//'; }
  diff <(others "$work/before.txt") <(others "$work/dump.txt") >&2 || fail "the other fields changed"
  ;;
form_balloon)
  open_report formula balloon.vrn 4 Schedule
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  key shift+F1
  after "$log" "$n" '^command 765$' 20
  open_record_form 1 '^form line [0-9]* [0-9-]* [0-9-]* 0 1 3$'
  read -r _ _ _ fx fy _ <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^form line [0-9]* [0-9-]* [0-9-]* 0 1 3$' | tail -n 1)"
  ui_focus "$fw"
  # The form may open under the pointer with Twice's name beneath it, whose
  # balloon then shows at once: it counts from Record > Edit on.
  xdotool mousemove --sync "$fx" $((fy + 1)) mousemove --sync "$fx" "$fy"
  after "$log" "$n" '^bubble shown: Type: Calculation, Returns: Number, \[Twice\]$' 20
  ui_shot root "$out/imsre_form_balloon.png"
  ;;
setup_counter)
  open_report serial counter.vrn 2 Schedule
  first_cell
  setup_by_heading
  # The dialog opens over the report's blank lines: moved aside from the
  # keyboard by its window menu, as a user moves it.
  fx() { xdotool getwindowgeometry --shell "$fs" | sed -n "s/^$1=//p"; }
  x0=$(fx X) y0=$(fx Y)
  ui_focus "$fs"
  key alt+space
  key m
  xdotool key --delay 20 $(printf 'Right %.0s' $(seq 40)) $(printf 'Down %.0s' $(seq 30)) Return
  varnel_wait_for 10 bash -c "[ \$(xdotool getwindowgeometry --shell $fs | sed -n 's/^X=//p') -gt $((x0 + 200)) ]" ||
    fail "Field Setup did not move aside"
  # new_line K: a press in the blank line after record K-1 makes record K.
  # The first press into the frame may only bring it forward.
  new_line() {
    n=$(lines "$log")
    press_until "$win" "$X" $((Y + ($1 - 1) * H)) "$log" "$n" "^report new record $1 $1 " ||
      fail "no record $1 made by a press in the blank line"
  }
  # store_line: a press on line 1's cell stores the record being typed.
  store_line() {
    n=$(lines "$log")
    press_until "$win" "$X" "$Y" "$log" "$n" '^report selected 7 1 1$' || fail "line 1 was not selected"
  }
  for k in 3 4 5; do new_line "$k"; done
  store_line
  # OK, where the dialog's move took it.
  read -r _ _ _ _ OX OY <<<"$(grep -a '^field setup ok at ' "$log" | tail -n 1)"
  [ -n "$OY" ] || fail "no OK button logged"
  n=$(lines "$log")
  press_until "$fs" $((OX + $(fx X) - x0)) $((OY + $(fx Y) - y0)) "$log" "$n" '^field setup applied 1$' ||
    fail "OK did not apply Field Setup"
  window_gone "$fs" "Field Setup stays open after OK"
  new_line 6
  store_line
  save_quit_dump
  got=$(for r in 3 4 5 6; do sed -n "s/^f1.fld1.r$r = //p" "$work/dump.txt"; done | tr '\n' ' ')
  [ "$got" = "100 101 102 103 " ] || fail "the new records were numbered $got"
  ;;
setup_align)
  open_report reports align.vrn 3 Schedule
  # n_aligns: "P C DATA" for each column of n in the saved reports.
  n_aligns() {
    awk '/^report[0-9]+ col [0-9]+ = n$/ { n[$1 " " $3] = 1 }
         /^report[0-9]+ col [0-9]+ align = / { if (($1 " " $3) in n) print $1, $3, $7 }' "$1"
  }
  dump_doc "$doc" >"$work/written.txt"
  before=$(n_aligns "$work/written.txt")
  [ "$(wc -l <<<"$before")" -ge 3 ] || fail "n is not shown in the three reports: $before"
  awk '$3 == 0 { exit 1 }' <<<"$before" || fail "a column of n is centred already: $before"
  first_cell
  setup_by_heading
  # Center, the second of the Options page's alignments, lies 158 left of
  # OK and 208 above it. A first press may only bring the dialog forward,
  # and a second leaves the choice as it is.
  read -r _ _ _ _ OX OY <<<"$(grep -a '^field setup ok at ' "$log" | tail -n 1)"
  [ -n "$OY" ] || fail "no OK button logged"
  ui_focus "$fs"
  ui_point $((OX - 158)) $((OY - 208))
  xdotool click 1
  ui_settle "$fs" 5
  xdotool click 1
  ui_settle "$fs" 5
  shot "$fs" "$out/imsre_setup_align_center.png"
  n=$(lines "$log")
  press_until "$fs" "$OX" "$OY" "$log" "$n" '^field setup applied 1$' || fail "OK did not apply Field Setup"
  window_gone "$fs" "Field Setup stays open after OK"
  # Each report's columns of n (file 1, field 1) took Center, and each open
  # view was asked to draw its lines again, without waiting for a later event.
  realigned=$(tail -n +$((n + 1)) "$log" | grep -a -c '^report columns realigned [0-9]* 1 1$')
  reports=$(cut -d' ' -f1 <<<"$before" | sort -u | wc -l)
  [ "$realigned" -eq "$reports" ] || fail "$realigned of $reports reports redrew their columns of n after OK"
  shot "$win" "$out/imsre_setup_align_report.png"
  save_quit_dump
  after=$(n_aligns "$work/dump.txt")
  [ "$(cut -d' ' -f1,2 <<<"$after")" = "$(cut -d' ' -f1,2 <<<"$before")" ] || fail "the columns of n changed: $after"
  awk '$3 != 0 { exit 1 }' <<<"$after" || fail "a column of n did not take the field's alignment: $after"
  ;;
setup_typing)
  open_report reports behind.vrn 3 Schedule
  first_cell
  setup_by_heading
  # Moved aside from the keyboard by its window menu, as a user moves it.
  fx() { xdotool getwindowgeometry --shell "$fs" | sed -n "s/^$1=//p"; }
  x0=$(fx X) y0=$(fx Y)
  ui_focus "$fs"
  key alt+space
  key m
  xdotool key --delay 20 $(printf 'Right %.0s' $(seq 40)) $(printf 'Down %.0s' $(seq 30)) Return
  varnel_wait_for 10 bash -c "[ \$(xdotool getwindowgeometry --shell $fs | sed -n 's/^X=//p') -gt $((x0 + 200)) ]" ||
    fail "Field Setup did not move aside"
  # Line 1's n (1) becomes 17 and is stored by Down; line 2's (2) is
  # typed on to 29 and left open.
  n=$(lines "$log")
  press_until "$win" "$X" "$Y" "$log" "$n" '^report selected 7 1 1$' || fail "line 1's cell was not selected"
  key End
  xdotool type --delay 40 "7"
  n=$(lines "$log")
  key Down
  after "$log" "$n" '^report record stored 1 1 0$' 20
  after "$log" "$n" '^report cell at 7 2 1$' 20
  key End
  xdotool type --delay 40 "9"
  read -r _ _ _ _ OX OY <<<"$(grep -a '^field setup ok at ' "$log" | tail -n 1)"
  [ -n "$OY" ] || fail "no OK button logged"
  n=$(lines "$log")
  press_until "$fs" $((OX + $(fx X) - x0)) $((OY + $(fx Y) - y0)) "$log" "$n" '^field setup applied 1$' ||
    fail "OK did not apply Field Setup"
  window_gone "$fs" "Field Setup stays open after OK"
  ui_focus "$win"
  shot "$win" "$out/imsre_setup_typing.png"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -qx 'f1.fld1.r1 = 17' "$work/dump.txt" || fail "line 1 not stored: $(grep '^f1.fld1' "$work/dump.txt" | tr '\n' ' ')"
  grep -qx 'f1.fld1.r2 = 29' "$work/dump.txt" ||
    fail "line 2's typing was lost when Field Setup was applied: $(grep '^f1.fld1' "$work/dump.txt" | tr '\n' ' ')"
  ;;
contact_down)
  open_report cellkinds kinds.vrn "" Schedule
  first_cell
  to_cell 1 5
  n=$(lines "$log")
  key Down
  after "$log" "$n" '^report cell at 7 ' 20
  read -r line col <<<"$(at_cell)"
  [ "$line $col" = "2 5" ] || fail "Down from record 1's contact stays at line $line, column $col (a second card's place)"
  xdotool type --delay 40 Zed
  n=$(lines "$log")
  key Return
  after "$log" "$n" '^report record stored 2 2 ' 20
  shot "$win" "$out/imsre_contact_down.png"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  # Record 1 keeps its one card; the name typed is on record 2's own card
  # (field 22 links a card to its record).
  grep -qx 'f3.fld22 = Contact: MainLink type 13 pos 22' "$work/dump.txt" || fail "the cards' link is not field 22"
  for w in 'f3.recs = 2' 'f3.fld5.r2 = Zed' 'f3.fld22.r2 = 2'; do
    grep -qx "$w" "$work/dump.txt" || fail "not stored: $w; $(grep -a -e '^f3\.recs' -e '^f3\.fld5\.' -e '^f3\.fld22\.' "$work/dump.txt" | tr '\n' ' ')"
  done
  ;;
bar_rows)
  open_report barrows barrows.vrn '' Gantt
  first_cell
  tall=$H
  [ "$tall" -ge 60 ] || fail "record 1's line is $tall pixels, not as high as its three bar rows"
  ui_wait_log "$log" '^report first bar ' 30 || fail "no bar laid out"
  ui_focus "$win"
  n=$(lines "$log")
  click "$X" "$Y"
  after "$log" "$n" '^report cell editor 1 ' 20
  key End
  xdotool type --delay 40 s
  # Each letter fits the line to the text again; the bars' rows stay in it.
  shot "$win" "$out/imsre_bar_rows_typing.png"
  key Tab
  after "$log" "$n" '^report record stored 1 1 0$' 20
  low=$(tail -n +$((n + 1)) "$log" | grep -a '^report first cell ' | awk -v h="$tall" '$6 < h {print $6}' | head -n 1)
  [ -z "$low" ] || fail "typing into the line shrank it from $tall to $low pixels, below its bar rows"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  start again "$(winpath "$doc")"
  win=$(frame "$work/again.log")
  ui_wait_log "$work/again.log" '^report first cell ' 30 || fail "the saved report's cells were not laid out"
  read -r _ _ _ _ _ H <<<"$(grep -a '^report first cell ' "$work/again.log" | tail -n 1)"
  [ "$H" = "$tall" ] || fail "the saved line is $H pixels high, $tall before the typing"
  shot "$win" "$out/imsre_bar_rows_again.png"
  quit "$win" "$pid"
  dump_doc "$doc" >"$work/dump.txt"
  grep -qx 'f1.fld1.r1 = Decks' "$work/dump.txt" || fail "record 1's name was not stored: $(grep -a '^f1.fld1.r1' "$work/dump.txt")"
  ;;
title_font)
  open_report titlefonts fonts.vrn 6 Costs
  ui_wait_log "$log" '^reports list at ' 30 || fail "the Reports list did not log its place"
  # The band of the last layout: the one the view stands in.
  band() { tail -n +$(($1 + 1)) "$log" | grep -a '^report title band ' | tail -n 1 | cut -d' ' -f4; }
  # show_report LINE NAME: LINE of the Reports list clicked; waits until
  # NAME is shown and drawn, and sets $got to its band.
  show_report() {
    local l t
    read -r l t _ <<<"$(grep -a '^reports list at ' "$log" | tail -n 1 | cut -d' ' -f4-)"
    ui_focus "$win"
    n=$(lines "$log")
    click $((l + 60)) $((t + ($1 - 1) * 18 + 9))
    after "$log" "$n" "^report shown: $2\$" 20
    after "$log" "$n" '^report title band ' 20
    got=$(band "$n")
    shot "$win" "$out/imsre_title_$(tr 'A-Z' 'a-z' <<<"$2").png"
  }
  costs=$(band 0)
  [ -n "$costs" ] || fail "Costs's title was not laid out"
  show_report 1 Schedule
  sched=$got
  # Without its own family the test shows nothing: Z003's lines are lower
  # than the default family's at the same size.
  [ "$sched" != "$costs" ] ||
    fail "Costs's band ($costs) is as high as Schedule's: Z003 (fonts-urw-base35) is not installed, or as high as the default"
  show_report 2 Costs
  [ "$got" = "$costs" ] || fail "Costs chosen after Schedule has a title band of $got pixels, $costs when the document opened on it"
  show_report 1 Schedule
  [ "$got" = "$sched" ] || fail "Schedule chosen after Costs has a title band of $got pixels, $sched before"
  quit "$win" "$main"
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac
echo "PASS $scenario"
