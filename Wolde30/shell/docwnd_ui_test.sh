#!/usr/bin/env bash
# Documents in their windows as a user meets them, under Wine on the
# virtual display the test run started: docwnd_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   open_paths  a document with three reports in a folder with spaces opens
#               from an unquoted command line into one window showing its
#               current report (a screenshot of it); a second
#               launch with the same path and the File menu's recent item
#               bring that window forward and open no second one; the
#               Report menu lists its three reports and shows the one
#               chosen; a screenshot of the File menu with the document
#   steps_page  a document without fields opens on the steps page with step
#               1 next, its detail wrapped inside the page, its step button
#               answers a click, its context menu's More Information...
#               gives its help topic, told missing in a message without the
#               help file (a screenshot); one with fields but no report shows step 2
#               next, whose button opens Report Setup with its Layout
#               page's button labels inside their buttons; screenshots
#   save_as     Save As through the system's dialog writes a new file that a
#               fresh process reads with the values of the original
#   save_kinds  documents of every fixture kind (fields with every
#               optional member: presets as menus and lists, fixed and
#               serial defaults, notes, lists, hyperlinks, calculations,
#               project logs, awkward texts, fields closed to typing;
#               sums, bars, footers, heading fonts, print formats; forms
#               with every kind of object), each opened by File > Open and saved by
#               Save As under a new name: a fresh process reads each copy
#               with everything the original holds
#   save_as_completed
#               Save As of a name typed without ".vrn" that, completed,
#               names an existing document ("site plan v1.2"): the program
#               asks first (a screenshot); No keeps that file and brings
#               Save As back, where another name is saved; Yes on a second
#               Save As replaces it. Fresh processes read which file holds what
#   close_asks  File > Close asks "Save changes to the file ..."; Cancel
#               keeps the window; Save writes it with its values; No closes
#               it and its document
#   password    a protected document asks for its password; a wrong one is
#               told and the prompt stays, the right one opens it; Set
#               Password opens its dialog, which closing the document closes
#   password_undo
#               a password typed in Set File Password has no Undo: the Edit
#               menu offers none, Ctrl+Z leaves its stars, and the text
#               shown is the one the confirmation takes (a screenshot)
#   idle_date   a document left without input for the idle delay has its
#               current date brought to the clock by the frame's idle work
#   help_links  with no help file beside the program, F1 (Help > Contents)
#               and Help > Keyboard Shortcuts each say so in a message
#               naming the file looked for (a screenshot); Help > Web >
#               Home Page hands the maker's address to the system's
#               browser (a script that notes it)
#   dialogs     File > Define Fields (on the field of the column selected
#               at its heading), Report > New ... and Tools > Work
#               Calendar open their windows over the front document (a
#               screenshot of them); Exit closes them with the document
#   arrange     three documents open: Window > Cascade staggers them, Tile
#               Horizontally stacks them and Tile Vertically sets them side
#               by side, as the system placed them (screenshots of the
#               cascade and of both tilings); Tools > Organize Palettes
#               opens its dialog for the palettes in use
#   presets     Edit > Show Presets on a Name cell shows the field's three
#               presets; the one chosen takes the cell's place and is
#               saved; over a Name whose fixed default may not be typed
#               over they come up as a menu, and the choice is refused
#               with the message typing gets (screenshots of both)
#   template    File > Open Template opens the document chosen in the Open
#               dialog as an untitled one without records, the chosen file
#               left as it was; Cancel opens nothing
#   template_password
#               a document protected by its password (nobody may open
#               it without) saved by Save As as a template: File > Open
#               Template asks for the password, and the untitled document
#               keeps it, saved by Ctrl+S; one whose password others may
#               read without, opened as a template without a question,
#               is saved by File > Save As without one (a screenshot of
#               its Save As dialog); fresh processes open both new files
#               with the password and ask nothing more
#   template_saved
#               documents of every fixture kind (links, lists, presets,
#               notes, sums, sorted and timed reports, bars, and forms
#               with data objects, texts, shapes, tables, lines and
#               guides), each opened by File > Open Template and saved
#               under a new name by Ctrl+S: a fresh process reads every
#               file, field, field setting, report, column, sort, footer
#               and form object of the original, and no record or report
#               line
#   held_password
#               a document whose password others may read without, held
#               open by another program, opened by File > Open: the
#               question whether to open it read-only answered OK, it
#               opens without its password; File > Save As asks for the
#               password before its dialog (a screenshot): Cancel writes
#               nothing, the password lets it write an editable copy,
#               which a fresh process opens with the password
#   claims      a document that claims 65,532 records, with calculations
#               reading its date, shows its report within seconds of its open
#   close_under_modal
#               the frame's close box pressed while Work Calendar, a modal
#               dialog, is up is refused: the document stays, nothing is
#               asked, the dialog comes back in front of the frame (a
#               screenshot); Escape closes it and Exit then quits
# The documents are written at test time by the application's own code
# (docfix_prog, beside the program); what happened is read from the
# program's log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" docwnd
fix="$(dirname "$exe")/docfix_prog.exe"
write_doc() {   # write_doc KIND PATH [RECORDS]
  fixture "$fix" "$1" "$(winpath "$2")" ${3:+"$3"} || fail "no $1 document $2"
}
colours() {   # colours PNG X Y W H: how many colours that area of the screenshot holds
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -unique-colors -format %w info:
}

reset_state() {
  fresh_settings
}

# file_cmd WINDOW LOG ID: the File menu's command ID.
file_cmd() { menu_cmd "$1" "$2" f "$3"; }

# A box or dialog of the program other than the frame, by its title.
box() { ui_window "$1" 30 || fail "no window '$1'"; }
# name_in_save_as PATH: the Save As dialog up, PATH typed over its name.
name_in_save_as() {
  local dlg
  dlg=$(box "Save As")
  ui_focus "$dlg"
  xdotool key ctrl+a
  xdotool type --delay 30 "$(winpath "$1")"
  xdotool key Return
}
# open_named CMD PATH: File menu command CMD of the first program (Open,
# Open Template), PATH typed into its Open dialog.
open_named() {
  local dlg
  file_cmd "$win" "$work/one.log" "$1"
  dlg=$(box Open)
  ui_focus "$dlg"
  xdotool type --delay 30 "$(winpath "$2")"
  xdotool key Return
}
# kind_doc KIND PATH [RECORDS]: a document of a fixture kind; form_* kinds
# come from the form view's program, with three records.
kind_doc() {
  case $1 in
  form_*) fixture "$forms" "${1#form_}" "$(winpath "$2")" 3 || fail "no $1 document" ;;
  *) write_doc "$1" "$2" ${3:-} ;;
  esac
}

save_box() {   # save_box FRAME
  varnel_wait_for 30 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$1\$')\" ]" ||
    fail "no question"
  other_box "$1"
}

# cancel_box TITLE SHOT: shoots the window of that title, presses Escape in
# it and waits until it is gone.
cancel_box() {
  local b
  b=$(ui_window "$1" 20) || fail "no window '$1'"
  ui_shot "$b" "$2"
  ui_focus "$b"
  xdotool key Escape
  varnel_wait_for 20 bash -c "! xdotool getwindowname $b >/dev/null 2>&1 || ! xdotool search --onlyvisible --name '^$1\$' >/dev/null 2>&1" ||
    fail "'$1' did not close on Escape"
}

# typed_behind: one.vrn started, a number typed into line 1's first cell
# and not yet entered, then two.vrn opened in front of it; sets win, first
# (one.vrn's process), log (its log), X, Y, H (that cell).
typed_behind() {
  start one "$(winpath "$work/one.vrn")"
  win=$(frame "$work/one.log")
  first=$pid
  log="$work/one.log"
  ui_wait_log "$log" '^document window: one.vrn$' 30 || fail "no document window"
  ui_wait_log "$log" '^report first cell ' 30 || fail "the report's cells were not laid out"
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  ui_focus "$win"
  n=$(lines "$log")
  xdotool mousemove --sync "$X" "$Y" click 1
  after "$log" "$n" '^report selected 7 1 1$' 20 || fail "line 1's cell not selected"
  key 7 7
  start two "$(winpath "$work/two.vrn")"
  finish "$pid"
  ui_wait_log "$log" '^document window: two.vrn$' 30 || fail "two.vrn did not open"
}

case $scenario in
open_paths)
  reset_state
  mkdir -p "$work/my jobs"
  doc="$work/my jobs/job one.vrn"
  write_doc reports "$doc" 40
  wdoc=$(winpath "$doc")
  # Unquoted: the path arrives as three arguments joined by spaces.
  # shellcheck disable=SC2086
  start first $wdoc
  win=$(frame "$work/first.log")
  first=$pid
  ui_wait_log "$work/first.log" '^document window: job one.vrn$' 30 || fail "no document window"
  log_has() { grep -aq -- "$2" "$1" || fail "'$2' not in $1"; }
  log_has "$work/first.log" '^report shown: Schedule$'
  ui_shot "$win" "$out/docwnd_report_window.png"
  log_open() { grep -a '^document window: ' "$work/first.log" | wc -l; }
  # A second launch hands the same path over: the window comes forward.
  start second "$wdoc"
  finish "$pid"
  ui_wait_log "$work/first.log" '^hand-over received' 30 || fail "nothing handed over"
  ui_wait_log "$work/first.log" '^document brought forward$' 30 || fail "not brought forward"
  [ "$(log_open)" = 1 ] || fail "a second window for the same document"
  # The recent item does the same.
  ui_focus "$win"
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/first.log" '^menu opened [01] 0' 20 || fail "the File menu did not open"
  enabled=$(grep -a '^menu enabled ' "$work/first.log" | tail -n 1 | cut -d' ' -f3-)
  case " $enabled " in *" 503 504 505 506 "*) ;; *) fail "File commands of a document not enabled: $enabled" ;; esac
  ui_shot root "$out/docwnd_file_menu.png"
  n=$(count "$work/first.log" '^document brought forward$')
  xdotool key 1
  ui_wait_log "$work/first.log" '^command 51$' 30 || fail "the recent item did not run"
  more_than "$work/first.log" '^document brought forward$' "$n" 20 || fail "the recent item did not bring it forward"
  [ "$(log_open)" = 1 ] || fail "a second window from the recent item"
  # The Report menu lists the document's reports; the second one shows.
  menu_cmd "$win" "$work/first.log" r 537
  grep -a '^report list ' "$work/first.log" | tail -n 1 | has ' 3$' || fail "the Report menu does not list 3 reports"
  ui_wait_log "$work/first.log" '^report shown: Costs$' 20 || fail "the listed report did not show"
  quit "$win" "$first"
  ;;

dialogs)
  reset_state
  doc="$work/job.vrn"
  write_doc reports "$doc" 20
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^report shown: Schedule$' 30 || fail "no report shown"
  # The status bar follows the front report: its name and its records.
  ui_wait_log "$work/one.log" '^status pane: .*Schedule' 30 || fail "the status bar does not name the report"
  ui_wait_log "$work/one.log" '^status pane: .*20' 30 || fail "the status bar does not count the records"
  # Work Calendar and Report Setup are modal: each is shot, then cancelled.
  menu_cmd "$win" "$work/one.log" t 756
  ui_wait_log "$work/one.log" '^dialog opened: Work Calendar$' 30 || fail "Work Calendar did not open"
  cancel_box 'Work Calendar' "$out/docwnd_work_calendar.png"
  menu_cmd "$win" "$work/one.log" r 529
  ui_wait_log "$work/one.log" '^dialog opened: Report Setup$' 30 || fail "Report Setup did not open"
  cancel_box 'Report Setup' "$out/docwnd_report_setup.png"
  # Define Fields opens on the field of the column selected at its heading,
  # and stays beside the document until Exit closes it with it.
  ui_wait_log "$work/one.log" '^report first heading ' 30 || fail "no heading"
  read -r _ _ _ hx hy <<<"$(grep -a '^report first heading ' "$work/one.log" | tail -n 1)"
  ui_focus "$win"
  xdotool mousemove --sync "$hx" "$hy" click 1
  file_cmd "$win" "$work/one.log" 507
  ui_wait_log "$work/one.log" '^dialog opened: Define Fields$' 30 || fail "Define Fields did not open"
  grep -a '^define fields opened ' "$work/one.log" | tail -n 1 | has ' 1 1$' ||
    fail "Define Fields not opened on the selected column's field: $(grep -a '^define fields' "$work/one.log")"
  dfwin=$(ui_window 'Define Fields' 20) || fail "no Define Fields window"
  ui_shot root "$out/docwnd_define_fields.png"
  # "New" adds a field: the document window shows its report again. The
  # button's place in the window's client area (520 by 390) is its
  # definition's, the frame's borders being equal.
  ui_focus "$dfwin" || fail "Define Fields did not take the focus"
  eval "$(xdotool getwindowgeometry --shell "$dfwin")"
  b=$(((WIDTH - 520) / 2))
  xdotool mousemove --sync $((X + b + 350)) $((Y + HEIGHT - b - 390 + 158)) click 1
  ui_wait_log "$work/one.log" '^document refreshed after a field change: report$' 30 ||
    fail "the document window was not refreshed after the field changed"
  quit "$win" "$pid"
  ;;
steps_page)
  reset_state
  write_doc empty "$work/empty.vrn"
  write_doc fields "$work/fields.vrn"
  start one "$(winpath "$work/empty.vrn")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^steps page 1$' 30 || fail "no steps page with step 1 next"
  ui_shot "$win" "$out/docwnd_steps_page.png"
  # Step 1's detail is wider than the page: it wraps, so no text reaches
  # the inset area's right edge (345 pixels into the page), where a cut
  # line would stop.
  ui_wait_log "$work/one.log" '^steps row 1 ' 20 || fail "the steps page did not log its rows"
  read -r top1 bottom1 lines1 <<<"$(grep -a '^steps row 1 ' "$work/one.log" | tail -n 1 | cut -d' ' -f4-)"
  [ "$lines1" -ge 3 ] || fail "step 1's detail did not wrap ($lines1 lines)"
  read -r top2 _ <<<"$(grep -a '^steps row 2 ' "$work/one.log" | tail -n 1 | cut -d' ' -f4-)"
  [ "$top2" -gt "$bottom1" ] || fail "step 2 ($top2) does not start below step 1 ($bottom1)"
  read -r ox oy <<<"$(grep -a '^steps origin ' "$work/one.log" | tail -n 1 | cut -d' ' -f3-)"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  n=$(colours "$out/docwnd_steps_page.png" $((ox - X + 345 - 4)) $((oy - Y + top1)) 4 $((bottom1 - top1)))
  [ "$n" = 1 ] || fail "step 1's text reaches the page's right edge ($n colours there)"
  # A right click on the page: its menu's More Information... gives the
  # page's help topic, 1019 while the document has no fields.
  ui_focus "$win"
  n=$(count "$work/one.log" '^help topic 1019$')
  xdotool mousemove --sync $((ox + 200)) $((oy + 200)) click 3
  ui_wait_log "$work/one.log" '^context menu shown 517$' 20 || fail "no menu on the steps page"
  xdotool key Down Return
  ui_wait_log "$work/one.log" '^context menu 517 1$' 20 || fail "More Information... was not chosen"
  more_than "$work/one.log" '^help topic 1019$' "$n" 20 || fail "More Information... gave no help topic 1019"
  # No help file is installed: a message names the file looked for.
  ui_wait_log "$work/one.log" '^help not installed: .*\\Help\\VrnlHelp\.hlp$' 20 || fail "More Information... said nothing"
  msg=$(save_box "$win")
  ui_shot "$msg" "$out/docwnd_steps_help_missing.png"
  ui_focus "$msg"
  xdotool key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $msg >/dev/null 2>&1" || fail "the message stayed"
  # The step button: 33 pixels into row 1, 2 above its bottom, 13 square;
  # the view starts 110 pixels into the content, 10 down.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  ui_focus "$win"
  # Step 1's button lies at (view + 20 + 33 + 6, view + 10 + 24 + 5 + 42 - 2 - 6)
  # in the document window's content; the window fills the frame's client
  # area, so it is found from the steps page's own log of its origin.
  origin=$(grep -a '^steps origin ' "$work/one.log" | tail -n 1 | cut -d' ' -f3-)
  [ -n "$origin" ] || fail "no origin of the steps page"
  read -r ox oy <<<"$origin"
  xdotool mousemove --sync $((ox + 20 + 33 + 6)) $((oy + 10 + 24 + 5 + 42 - 2 - 7)) click 1
  ui_wait_log "$work/one.log" '^steps button 1$' 20 || fail "the step button did not answer"
  ui_wait_log "$work/one.log" '^dialog opened: Define Fields$' 20 || fail "step 1 did not open Define Fields"
  dfw=$(box "Define Fields")
  ui_shot "$dfw" "$out/docwnd_steps_define_fields.png"
  # Done, at the window's bottom right (the window holds its own caption).
  eval "$(xdotool getwindowgeometry --shell "$dfw")"
  xdotool mousemove --sync $((X + WIDTH - 56)) $((Y + HEIGHT - 24)) click 1
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dfw >/dev/null 2>&1" || fail "Done left Define Fields open"
  n=$(count "$work/one.log" '^command 501$')
  file_cmd "$win" "$work/one.log" 501
  dlg=$(box Open)
  ui_focus "$dlg"
  xdotool type --delay 30 "$(winpath "$work/fields.vrn")"
  xdotool key Return
  ui_wait_log "$work/one.log" '^steps page 2$' 30 || fail "no steps page with step 2 next"
  # Step 2's button, where the page logged it, opens Report Setup for a
  # new report of that document.
  ui_wait_log "$work/one.log" '^steps button at 2 ' 20 || fail "no step 2 button"
  read -r x y <<<"$(grep -a '^steps button at 2 ' "$work/one.log" | tail -n 1 | cut -d' ' -f5-)"
  ui_focus "$win"
  xdotool mousemove --sync "$x" "$y" click 1
  ui_wait_log "$work/one.log" '^steps button 2$' 20 || fail "the step 2 button did not answer"
  ui_wait_log "$work/one.log" '^dialog opened: Report Setup$' 20 || fail "step 2 did not open Report Setup"
  rsw=$(box "Report Setup")
  ui_shot "$rsw" "$out/docwnd_steps_report_setup.png"
  # The Layout page's buttons between the two lists (Add >>, the greyed
  # << Remove, Clear) hold their labels: the 3 pixels beside each button
  # are bare. The dialog's content is 688 x 384 at its window's bottom,
  # inside an equal border; the buttons are 280-356 wide in it.
  eval "$(xdotool getwindowgeometry --shell "$rsw")"
  b=$(((WIDTH - 688) / 2))
  cy=$((HEIGHT - b - 384))
  for top in 80 112 144; do
    for x in $((b + 280 - 3)) $((b + 356)); do
      n=$(colours "$out/docwnd_steps_report_setup.png" "$x" $((cy + top + 4)) 3 16)
      [ "$n" = 1 ] || fail "the label of the Layout page's button at $top runs past it at x $x ($n colours)"
    done
  done
  # Escape is Cancel; then the frame is front again and Exit reaches it.
  ui_focus "$rsw"
  xdotool key Escape
  varnel_wait_for 20 bash -c "! xdotool getwindowname $rsw >/dev/null 2>&1" || fail "Escape left Report Setup open"
  quit "$win" "$pid"
  ;;

save_as)
  reset_state
  write_doc reports "$work/job.vrn" 12
  start one "$(winpath "$work/job.vrn")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^document window: job.vrn$' 30 || fail "no document window"
  file_cmd "$win" "$work/one.log" 505
  dlg=$(box "Save As")
  ui_focus "$dlg"
  xdotool key ctrl+a
  xdotool type --delay 30 "$(winpath "$work/copy two.vrn")"
  xdotool key Return
  ui_wait_log "$work/one.log" '^saved as: ' 30 || fail "not saved"
  grep -a '^saved as: ' "$work/one.log" | tail -n 1 | has -i 'copy two.vrn$' || fail "saved elsewhere"
  # The window takes the new name, in the frame's title and the Window menu.
  varnel_wait_for 20 bash -c "xdotool getwindowname $win | grep -q 'copy two.vrn'" ||
    fail "the title did not follow Save As: $(xdotool getwindowname "$win")"
  ui_focus "$win"
  key alt+w
  ui_wait_log "$work/one.log" '^menu opened [67] ' 20 || fail "the Window menu did not open"
  ui_shot root "$out/docwnd_save_as_window_menu.png"
  ui_wait_log "$work/one.log" '^window list: .*copy two.vrn$' 10 ||
    fail "the Window menu does not list the new name: $(grep -a '^window list: ' "$work/one.log")"
  key Escape Escape
  quit "$win" "$pid"
  [ -s "$work/copy two.vrn" ] || fail "no new file"
  # A fresh process reads the copy with the original's values.
  dump_doc "$work/job.vrn" >"$work/a.txt"
  dump_doc "$work/copy two.vrn" >"$work/b.txt"
  grep -q '^f1.fld1.r12 = 12$' "$work/a.txt" || fail "the original's dump: $(head -n 5 "$work/a.txt")"
  diff "$work/a.txt" "$work/b.txt" >&2 || fail "the copy differs"
  # ... and the program opens it again.
  start two "$(winpath "$work/copy two.vrn")"
  win=$(frame "$work/two.log")
  ui_wait_log "$work/two.log" '^document window: copy two.vrn$' 30 || fail "the copy did not open"
  quit "$win" "$pid"
  ;;

save_kinds)
  reset_state
  forms="$(dirname "$exe")/imformview_prog.exe"
  kinds="fields lists presets droppresets notepresets fixednotes links serial fixed formula sums bars awkward"
  kinds="$kinds guarded guardedspelling namepresets fixedpresets spelling titlefonts fitweeks"
  kinds="$kinds form_props form_handles form_links form_rows"
  write_doc fields "$work/other.vrn"
  start one "$(winpath "$work/other.vrn")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^document window: other.vrn$' 30 || fail "no document window"
  for kind in $kinds; do
    kind_doc "$kind" "$work/$kind.vrn"
    open_named 501 "$work/$kind.vrn"
    ui_wait_log "$work/one.log" "^document window: $kind.vrn\$" 30 || fail "$kind.vrn did not open"
    m=$(count "$work/one.log" '^saved as: ')
    file_cmd "$win" "$work/one.log" 505
    name_in_save_as "$work/copy $kind.vrn"
    more_than "$work/one.log" '^saved as: ' "$m" 30 || fail "$kind.vrn was not saved"
  done
  quit "$win" "$pid"
  for kind in $kinds; do
    [ -s "$work/copy $kind.vrn" ] || fail "no copy of $kind"
    case $kind in
    form_*)
      fixture_out "$forms" dump "$(winpath "$work/$kind.vrn")" >"$work/a.txt"
      fixture_out "$forms" dump "$(winpath "$work/copy $kind.vrn")" >"$work/b.txt"
      grep -q '^object ' "$work/a.txt" || fail "the $kind fixture has no form objects: $(head -n 5 "$work/a.txt")"
      ;;
    *)
      # A generated report's line height follows the fonts of the screen.
      dump_doc "$work/$kind.vrn" | grep -vE '^report[0-9]+ line height = ' >"$work/a.txt"
      dump_doc "$work/copy $kind.vrn" | grep -vE '^report[0-9]+ line height = ' >"$work/b.txt"
      grep -q '^f1.fld1.r[0-9]' "$work/a.txt" || fail "the $kind fixture has no records: $(head -n 5 "$work/a.txt")"
      ;;
    esac
    diff "$work/a.txt" "$work/b.txt" >&2 || fail "the copy of $kind differs from the original"
  done
  ;;

save_as_completed)
  reset_state
  write_doc reports "$work/job.vrn" 12
  write_doc reports "$work/site plan v1.2.vrn" 5
  dump_doc "$work/site plan v1.2.vrn" >"$work/old.txt"
  dump_doc "$work/job.vrn" >"$work/job.txt"
  grep -q '^f1.fld1.r5 = 5$' "$work/old.txt" && ! grep -q '^f1.fld1.r12 ' "$work/old.txt" ||
    fail "the existing document's dump: $(head -n 5 "$work/old.txt")"
  start one "$(winpath "$work/job.vrn")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^document window: job.vrn$' 30 || fail "no document window"
  # save_as_typed NAME: File > Save As, NAME typed without its extension.
  save_as_typed() {
    file_cmd "$win" "$log" 505
    dlg=$(box "Save As")
    ui_focus "$dlg"
    xdotool key ctrl+a
    xdotool type --delay 30 "$(winpath "$work/$1")"
    xdotool key Return
  }
  # asked ANSWER: the program's question about the completed name, answered.
  asked() {
    local q
    q=$(ui_window "Confirm Save As" 30) || fail "replaced without asking: $(grep -a '^saved as: ' "$log" | tail -n 1)"
    [ -e "$out/docwnd_save_as_completed.png" ] || ui_shot "$q" "$out/docwnd_save_as_completed.png"
    ui_focus "$q"
    key "$1"
    varnel_wait_for 20 bash -c "! xdotool getwindowname $q >/dev/null 2>&1" || fail "the question stayed"
  }
  n=$(count "$log" '^saved as: ')
  save_as_typed "site plan v1.2"
  asked n
  # No: Save As is there again for another name.
  dlg=$(box "Save As")
  ui_focus "$dlg"
  xdotool key ctrl+a
  xdotool type --delay 30 "$(winpath "$work/site plan v1.3")"
  xdotool key Return
  more_than "$log" '^saved as: ' "$n" 30 || fail "not saved under another name"
  grep -a '^saved as: ' "$log" | tail -n 1 | has -i 'site plan v1.3.vrn$' || fail "saved elsewhere: $(grep -a '^saved as: ' "$log" | tail -n 1)"
  dump_doc "$work/site plan v1.2.vrn" >"$work/kept.txt"
  diff "$work/old.txt" "$work/kept.txt" >&2 || fail "No changed the existing document"
  dump_doc "$work/site plan v1.3.vrn" >"$work/new.txt"
  diff "$work/job.txt" "$work/new.txt" >&2 || fail "the document saved under another name differs"
  # Yes replaces it.
  n=$(count "$log" '^saved as: ')
  save_as_typed "site plan v1.2"
  asked y
  more_than "$log" '^saved as: ' "$n" 30 || fail "Yes saved nothing"
  grep -a '^saved as: ' "$log" | tail -n 1 | has -i 'site plan v1.2.vrn$' || fail "saved elsewhere: $(grep -a '^saved as: ' "$log" | tail -n 1)"
  quit "$win" "$pid"
  dump_doc "$work/site plan v1.2.vrn" >"$work/replaced.txt"
  diff "$work/job.txt" "$work/replaced.txt" >&2 || fail "Yes did not replace the existing document"
  ls "$work" | has '^site plan v1.2$' && fail "a file without the extension was written"
  ;;

arrange)
  reset_state
  for n in one two three; do write_doc reports "$work/$n.vrn" 8; done
  start one "$(winpath "$work/one.vrn")"
  win=$(frame "$work/one.log")
  first=$pid
  ui_wait_log "$work/one.log" '^document window: one.vrn$' 30 || fail "no document window"
  # The others come by hand-over, each into a window of its own.
  for n in two three; do
    start "$n" "$(winpath "$work/$n.vrn")"
    finish "$pid"
    ui_wait_log "$work/one.log" "^document window: $n.vrn\$" 30 || fail "$n.vrn did not open"
  done
  # places CMD: runs Window > CMD and prints the three windows' places as
  # the program logged them after the arrangement, one per line.
  places() {
    local n
    n=$(lines "$work/one.log")
    menu_cmd "$win" "$work/one.log" w "$1"
    after "$work/one.log" "$n" '^windows ' 20
    varnel_wait_for 20 bash -c "[ \$(tail -n +$((n + 1)) '$work/one.log' | grep -ac '^document window at ') -ge 3 ]" ||
      fail "the windows' places after $1 were not logged"
    tail -n +$((n + 1)) "$work/one.log" | grep -a '^document window at ' | cut -d' ' -f4-
  }
  # Cascade: equal sizes, each one further right and down than the last.
  places 759 >"$work/cascade.txt"
  [ "$(wc -l <"$work/cascade.txt")" = 3 ] || fail "not three windows: $(cat "$work/cascade.txt")"
  awk 'NR > 1 && !($1 > l && $2 > t) { bad = 1 }
       NR > 1 && ($3 - $1 != w || $4 - $2 != h) { bad = 1 }
       { l = $1; t = $2; w = $3 - $1; h = $4 - $2 } END { exit bad }' <(tac "$work/cascade.txt") ||
    fail "not cascaded: $(cat "$work/cascade.txt")"
  ui_shot "$win" "$out/docwnd_cascade.png"
  # Tile Horizontally: one above another, the same width, not overlapping.
  places 760 | sort -n -k2 >"$work/horz.txt"
  awk 'NR > 1 && ($2 < b || $1 != l || $3 != r) { bad = 1 } { l = $1; r = $3; b = $4 } END { exit bad }' \
    "$work/horz.txt" || fail "not tiled one above another: $(cat "$work/horz.txt")"
  ui_shot "$win" "$out/docwnd_tile_horizontally.png"
  # Tile Vertically: side by side, the same height, not overlapping.
  places 761 | sort -n -k1 >"$work/vert.txt"
  awk 'NR > 1 && ($1 < r || $2 != t || $4 != b) { bad = 1 } { t = $2; b = $4; r = $3 } END { exit bad }' \
    "$work/vert.txt" || fail "not tiled side by side: $(cat "$work/vert.txt")"
  ui_shot "$win" "$out/docwnd_tile_vertically.png"
  # Organize Palettes, for the report's palettes.
  menu_cmd "$win" "$work/one.log" t 757
  cancel_box 'Organize Palettes' "$out/docwnd_organize_palettes.png"
  quit "$win" "$first"
  ;;

template)
  reset_state
  write_doc reports "$work/job.vrn" 12
  write_doc fields "$work/other.vrn"
  sum=$(md5sum <"$work/job.vrn")
  start one "$(winpath "$work/other.vrn")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^document window: other.vrn$' 30 || fail "no document window"
  # Cancel in the Open dialog opens nothing.
  file_cmd "$win" "$work/one.log" 502
  cancel_box Open "$out/docwnd_open_template_dialog.png"
  ui_wait_log "$work/one.log" '^template not opened$' 20 || fail "Cancel was not told"
  file_cmd "$win" "$work/one.log" 502
  dlg=$(box Open)
  ui_focus "$dlg"
  xdotool type --delay 30 "$(winpath "$work/job.vrn")"
  xdotool key Return
  ui_wait_log "$work/one.log" '^new document: Untitled 1$' 30 || fail "no untitled document from the template"
  grep -a '^records ' "$work/one.log" | tail -n 1 | has '^records 0$' || fail "the template's records came along"
  ui_wait_log "$work/one.log" '^report shown: Schedule$' 30 || fail "the template's report did not show"
  quit "$win" "$pid"
  [ "$(md5sum <"$work/job.vrn")" = "$sum" ] || fail "the template file changed"
  ;;

template_password)
  reset_state
  log="$work/one.log"
  # enter_password: the prompt up, the password typed into it.
  enter_password() {
    local p
    p=$(ui_window "Enter Password" 60) || fail "no password prompt $1"
    ui_focus "$p"
    xdotool type --delay 40 "Qx3old"
    key Return
    varnel_wait_for 20 bash -c "! xdotool getwindowname $p >/dev/null 2>&1" || fail "the prompt stayed $1"
  }
  write_doc password "$work/locked.vrn"
  write_doc readpassword "$work/readable.vrn"
  start one "$(winpath "$work/locked.vrn")"
  win=$(frame "$log")
  enter_password "for the document"
  ui_wait_log "$log" '^document window: locked.vrn$' 30 || fail "the password did not open it"
  n=$(count "$log" '^saved as: ')
  file_cmd "$win" "$log" 505
  name_in_save_as "$work/locked plan.vrn"
  more_than "$log" '^saved as: ' "$n" 30 || fail "Save As did not save the template"
  # The template asks for its password, as the document did.
  open_named 502 "$work/locked plan.vrn"
  enter_password "for the template"
  ui_wait_log "$log" '^new document: Untitled 1$' 30 || fail "no untitled document from the protected template"
  ui_wait_log "$log" '^document window: Untitled 1$' 30 || fail "no window for the protected template"
  n=$(count "$log" '^saved: ')
  ui_focus "$win"
  key ctrl+s
  name_in_save_as "$work/new locked.vrn"
  more_than "$log" '^saved: ' "$n" 30 || fail "the protected template's document was not saved"
  # A template others may read opens without a question; its document is
  # a new one, which Save As saves without asking for the password.
  open_named 502 "$work/readable.vrn"
  ui_wait_log "$log" '^new document: Untitled 2$' 30 || fail "no untitled document from the readable template"
  ui_wait_log "$log" '^document window: Untitled 2$' 30 || fail "no window for the readable template"
  xdotool search --onlyvisible --name '^Enter Password$' >/dev/null 2>&1 && fail "the readable template asked for its password"
  n=$(count "$log" '^saved as: ')
  file_cmd "$win" "$log" 505
  varnel_wait_for 30 bash -c "xdotool search --onlyvisible --name '^(Save As|Enter Password)\$' >/dev/null 2>&1"
  xdotool search --onlyvisible --name '^Enter Password$' >/dev/null 2>&1 &&
    fail "Save As of the readable template's new document asked for the password"
  ui_shot "$(box "Save As")" "$out/docwnd_template_password_save_as.png"
  name_in_save_as "$work/new readable.vrn"
  more_than "$log" '^saved as: ' "$n" 30 || fail "Save As did not save the readable template's document"
  quit "$win" "$pid"
  # Each new file keeps the password: a fresh process asks for it, and it
  # opens the document for changes.
  for f in "new locked" "new readable"; do
    [ -s "$work/$f.vrn" ] || fail "no file $f.vrn"
    start two "$(winpath "$work/$f.vrn")"
    log="$work/two.log"
    win=$(frame "$log")
    enter_password "for $f.vrn"
    ui_wait_log "$log" "^document window: $f.vrn\$" 30 || fail "$f.vrn did not open with its password"
    quit "$win" "$pid"
    rm -f "$log"
  done
  ;;

template_saved)
  reset_state
  write_doc fields "$work/other.vrn"
  start one "$(winpath "$work/other.vrn")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^document window: other.vrn$' 30 || fail "no document window"
  forms="$(dirname "$exe")/imformview_prog.exe"
  n=1
  for kind in links lists presets notes sums serial timed formula bars form_handles form_links form_rows; do
    kind_doc "$kind" "$work/$kind.vrn" 3
    open_named 502 "$work/$kind.vrn"
    ui_wait_log "$work/one.log" "^new document: Untitled $n\$" 30 || fail "no untitled document from the $kind template"
    ui_wait_log "$work/one.log" "^document window: Untitled $n\$" 30 || fail "no window for the $kind template"
    m=$(count "$work/one.log" '^saved: ')
    ui_focus "$win"
    key ctrl+s
    name_in_save_as "$work/new $kind.vrn"
    more_than "$work/one.log" '^saved: ' "$m" 30 || fail "the $kind template's document was not saved"
    n=$((n + 1))
  done
  quit "$win" "$pid"
  for kind in form_handles form_links form_rows; do
    [ -s "$work/new $kind.vrn" ] || fail "no file for $kind"
    fixture_out "$forms" dump "$(winpath "$work/$kind.vrn")" >"$work/a.txt"
    fixture_out "$forms" dump "$(winpath "$work/new $kind.vrn")" >"$work/b.txt"
    grep -q '^object ' "$work/a.txt" || fail "the $kind fixture has no form objects: $(head -n 5 "$work/a.txt")"
    # The forms and their objects as they were; no record's values.
    grep -vE '^(rec|rows|link|note|sites) ' "$work/a.txt" >"$work/want.txt"
    diff "$work/want.txt" "$work/b.txt" >&2 || fail "the $kind template's forms differ from its template's"
  done
  for kind in links lists presets notes sums serial timed formula bars; do
    [ -s "$work/new $kind.vrn" ] || fail "no file for $kind"
    dump_doc "$work/$kind.vrn" >"$work/a.txt"
    dump_doc "$work/new $kind.vrn" >"$work/b.txt"
    grep -q '^f1.recs = [1-9]' "$work/a.txt" || fail "the $kind fixture has no records: $(head -n 5 "$work/a.txt")"
    # What the template gives: the original less its records, with its
    # reports empty. A generated report's line height follows the fonts of
    # the screen it was last generated on, whatever the template.
    sed -E -e '/^f[0-9]+\.fld[0-9]+\.r[0-9]+(\.[a-z]+)? = /d' -e 's/^(f[0-9]+\.recs) = .*/\1 = 0/' \
      -e 's/^(report[0-9]+ lines) =.*/\1 =/' -e '/^report[0-9]+ line (1 )?height = /d' \
      -e 's/^(report[0-9]+ lines height) = .*/\1 = 0/' "$work/a.txt" >"$work/want.txt"
    sed -E -e '/^report[0-9]+ line height = /d' "$work/b.txt" >"$work/got.txt"
    diff "$work/want.txt" "$work/got.txt" >&2 || fail "the $kind template's document differs from its template"
  done
  ;;

presets)
  reset_state
  # open_name KIND FILE: opens a document of that kind and the Name cell
  # of its first record; sets $win and $pid.
  open_name() {
    write_doc "$1" "$work/$2"
    start "${2%.vrn}" "$(winpath "$work/$2")"
    log="$work/${2%.vrn}.log"
    win=$(frame "$log")
    ui_wait_log "$log" '^open done$' 30 || fail "$2 did not open"
    ui_wait_log "$log" '^report first cell ' 30 || fail "no cells laid out"
    read -r _ _ _ x y _ <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
    ui_focus "$win"
    n=$(lines "$log")
    xdotool mousemove --sync "$x" "$y" click 1
    after "$log" "$n" '^report cell editor ' 20
  }
  # A cell editor with a choice list shows it from Edit > Show Presets;
  # Down and Return take the second preset into the cell.
  open_name namepresets job.vrn
  grep -aq '^menu text 524 No Presets Available$' "$log" && fail "a Name cell with presets said it had none"
  n=$(lines "$log")
  menu_cmd "$win" "$log" e 524
  after "$log" "$n" '^choice list shown 3 ' 20
  grep -aq '^menu text 524 Show Presets Shift+Down Arrow$' "$log" || fail "the item did not offer the presets"
  ui_shot_around "$win" "$out/docwnd_presets.png" 0
  key Down
  key Return
  n=$(lines "$log")
  key Tab
  after "$log" "$n" '^report record stored 1 1 ' 20
  key ctrl+s
  after "$log" "$n" '^saved: ' 20
  quit "$win" "$pid"
  dump_doc "$work/job.vrn" | has -x 'f1.fld1.r1 = Framing' ||
    fail "the preset was not saved: $(dump_doc "$work/job.vrn" | grep '^f1.fld1.r')"
  # A Name that may not be typed over refuses the preset as it refuses typing.
  # Its cell editor has no list: the presets come up as a menu under it.
  open_name fixedpresets fixed.vrn
  n=$(lines "$log")
  menu_cmd "$win" "$log" e 524
  after "$log" "$n" '^presets shown 3$' 20
  ui_shot_around "$win" "$out/docwnd_presets_menu.png" 0
  key Down
  key Return
  after "$log" "$n" '^preset chosen 1$' 20
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no message for the refused preset"
  b=$(other_box "$win")
  ui_focus "$b"
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $b >/dev/null 2>&1" || fail "the message stayed"
  after "$log" "$n" '^preset refused$' 20
  quit "$win" "$pid" y
  dump_doc "$work/fixed.vrn" >"$work/fixed.dump"
  grep -qx 'f1.fld1.r1 = ACME' "$work/fixed.dump" ||
    fail "the refused preset changed the Name: $(head -c 2000 "$work/fixed.dump" | tr '\n' ';')"
  ;;

close_behind)
  reset_state
  for n in one two; do write_doc reports "$work/$n.vrn" 8; done
  typed_behind
  ui_shot "$win" "$out/docwnd_close_behind_two.png"
  # Closing two.vrn from the keyboard (No): one.vrn is in front again and
  # takes the keys: its typed number is entered by Tab and saved by Ctrl+S.
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+F4
  b=$(save_box "$win")
  ui_focus "$b"
  xdotool key n
  after "$log" "$n" '^document closed$' 20 || fail "two.vrn did not close"
  ui_focus "$win"
  key Tab
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: .*one\.vrn$' 20 || fail "one.vrn not saved"
  ui_shot "$win" "$out/docwnd_close_behind_one.png"
  quit "$win" "$first"
  dump_doc "$work/one.vrn" >"$work/one.dump"
  # The click put the caret before the cell's 1.
  grep -q '^f1.fld1.r1 = 771$' "$work/one.dump" ||
    fail "the number typed before two.vrn opened was lost: $(grep '^f1.fld1.r1 ' "$work/one.dump")"
  ;;
exit_behind)
  # Exit with the documents behind the front one holding work: one.vrn a
  # number typed into a cell, two.vrn its print preview.
  reset_state
  for n in one two three; do write_doc reports "$work/$n.vrn" 8; done
  typed_behind
  n=$(lines "$log")
  menu_cmd "$win" "$log" f 512
  after "$log" "$n" '^pge shown ' 30 || fail "no print preview"
  start three "$(winpath "$work/three.vrn")"
  finish "$pid"
  ui_wait_log "$log" '^document window: three.vrn$' 30 || fail "three.vrn did not open"
  ui_shot "$win" "$out/docwnd_exit_behind.png"
  quit "$win" "$first" y
  [ "$(count "$log" '^asked to save: ')" = 3 ] || fail "not asked for each document: $(grep -a '^asked to save: ' "$log")"
  dump_doc "$work/one.vrn" >"$work/one.dump"
  grep -q '^f1.fld1.r1 = 771$' "$work/one.dump" ||
    fail "the number typed in the window behind was lost at Exit: $(grep '^f1.fld1.r1 ' "$work/one.dump")"
  ;;
close_asks)
  reset_state
  write_doc fields "$work/job.vrn"
  start one "$(winpath "$work/job.vrn")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^document window: job.vrn$' 30 || fail "no document window"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+w
  ui_wait_log "$work/one.log" '^asked to save: job.vrn$' 30 || fail "no save question"
  b=$(save_box "$win")
  ui_shot "$b" "$out/docwnd_save_question.png"
  ui_focus "$b"
  xdotool key Escape
  ui_wait_log "$work/one.log" '^close refused$' 20 || fail "Cancel did not keep the document"
  # Save writes the document where it is.
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$work/one.log" '^saved: .*job\.vrn$' 20 || fail "Save did not save"
  dump_doc "$work/job.vrn" >"$work/job.dump"
  grep -q '^f1.fld1.r2 = -2$' "$work/job.dump" ||
    fail "the saved document lost its values: $(head -c 2000 "$work/job.dump" | tr '\n' ';')"
  file_cmd "$win" "$work/one.log" 503
  b=$(save_box "$win")
  ui_focus "$b"
  xdotool key n
  ui_wait_log "$work/one.log" '^document closed$' 20 || fail "No did not close"
  grep -aq '^save answer 3$' "$work/one.log" || fail "not answered No"
  ui_focus "$win"
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/one.log" '^menu opened [01] 0' 20 || fail "the File menu did not open"
  enabled=$(grep -a '^menu enabled ' "$work/one.log" | tail -n 1 | cut -d' ' -f3-)
  case " $enabled " in *" 503 "*) fail "Close enabled without a document: $enabled" ;; esac
  xdotool key Escape Escape
  quit "$win" "$pid"
  ;;

password)
  reset_state
  write_doc password "$work/locked.vrn"
  start one "$(winpath "$work/locked.vrn")"
  win=$(frame "$work/one.log")
  prompt=$(ui_window "Enter Password" 90) || fail "no password prompt"
  ui_focus "$prompt"
  xdotool type --delay 40 "nope"
  xdotool key Return
  msg=$(save_box "$win")
  ui_shot "$msg" "$out/docwnd_wrong_password.png"
  ui_focus "$msg"
  xdotool key Return
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "the message stayed"
  prompt=$(ui_window "Enter Password" 10) || fail "the prompt did not stay"
  grep -aq '^document window: ' "$work/one.log" && fail "opened with a wrong password"
  ui_focus "$prompt"
  xdotool key ctrl+a
  xdotool type --delay 40 "Qx3old"
  xdotool key Return
  ui_wait_log "$work/one.log" '^document window: locked.vrn$' 30 || fail "the right password did not open it"
  file_cmd "$win" "$work/one.log" 506
  ui_wait_log "$work/one.log" '^set password shown$' 20 || fail "Set Password did not open"
  ui_window "Set File Password" 30 >/dev/null || fail "no Set File Password window"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+w
  b=$(save_box "$win")
  ui_focus "$b"
  xdotool key n
  ui_wait_log "$work/one.log" '^document closed$' 20 || fail "not closed"
  varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Set File Password\$' >/dev/null" ||
    fail "Set File Password outlived its document"
  quit "$win" "$pid"
  ;;

password_undo)
  # Set File Password over the old password (its stars selected): "abc"
  # typed, then Ctrl+Z. Undo would put back the old stars and leave the
  # clear text as typed, so the field offers none: Undo is off in the Edit
  # menu, the stars stay three, and what the field shows is what the
  # confirmation asks for.
  reset_state
  write_doc password "$work/locked.vrn"
  log="$work/one.log"
  start one "$(winpath "$work/locked.vrn")"
  win=$(frame "$log")
  prompt=$(ui_window "Enter Password" 90) || fail "no password prompt"
  ui_focus "$prompt"
  xdotool type --delay 40 "Qx3old"
  key Return
  ui_wait_log "$log" '^document window: locked.vrn$' 30 || fail "the password did not open it"
  file_cmd "$win" "$log" 506
  ui_wait_log "$log" '^set password shown$' 20 || fail "Set Password did not open"
  set=$(ui_window "Set File Password" 30) || fail "no Set File Password window"
  ui_focus "$set"
  xdotool type --delay 40 "abc"
  # Ctrl+Z asks the Edit menu whether Undo is on (the frame logs the items
  # it enables) before it runs the command.
  n=$(count "$log" '^menu enabled ')
  key ctrl+z
  more_than "$log" '^menu enabled ' "$n" 20 || fail "Ctrl+Z did not consult the Edit menu"
  enabled=$(grep -a '^menu enabled ' "$log" | tail -n 1 | cut -d' ' -f3-)
  case " $enabled " in *" 515 "*) fail "Undo offered in the password field: $enabled" ;; esac
  ui_shot "$set" "$out/docwnd_password_undo.png"
  grep -aq '^command 515$' "$log" && fail "Ctrl+Z ran Undo in the password field"
  ui_focus "$set"
  key Return
  prompt=$(ui_window "Enter Password" 30) || fail "no confirmation prompt"
  ui_focus "$prompt"
  xdotool type --delay 40 "abc"
  key Return
  ui_wait_log "$log" '^set password 0 ' 20 || fail "the password shown was not the one set"
  quit "$win" "$pid"
  ;;

help_links)
  # The system's browser is a script that notes the address it is given.
  reset_state
  cat >"$work/browser.sh" <<BROWSER
#!/bin/sh
echo "\$1" >>"$work/browsed.txt"
BROWSER
  chmod +x "$work/browser.sh"
  ui_reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser.sh" /f >/dev/null 2>&1
  write_doc empty "$work/empty.vrn"
  start one "$(winpath "$work/empty.vrn")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^steps page 1$' 30 || fail "the document did not open"
  # No help file is installed: F1 and Keyboard Shortcuts say which file
  # they looked for, each in a message that Return closes.
  help_missing() {   # help_missing SHOT: the message is up; shot, then closed
    local msg
    ui_wait_log "$work/one.log" '^help not installed: .*\\Help\\VrnlHelp\.hlp$' 20 || fail "no word of the missing help file"
    msg=$(save_box "$win")
    [ -n "$1" ] && ui_shot "$msg" "$1"
    ui_focus "$msg"
    xdotool key Return
    varnel_wait_for 20 bash -c "! xdotool getwindowname $msg >/dev/null 2>&1" || fail "the message stayed"
  }
  ui_focus "$win"
  key F1
  ui_wait_log "$work/one.log" '^command 762$' 20 || fail "F1 ran no Contents"
  help_missing "$out/docwnd_help_missing.png"
  n=$(count "$work/one.log" '^help not installed: ')
  menu_cmd "$win" "$work/one.log" h 763
  more_than "$work/one.log" '^help not installed: ' "$n" 20 || fail "Keyboard Shortcuts said nothing"
  help_missing ""
  # Help > Web (its access key) > Home Page, the pop-up's first item.
  ui_focus "$win"
  n=$(count "$work/one.log" '^menu opened ')
  key alt+h
  more_than "$work/one.log" '^menu opened ' "$n" 20 || fail "the Help menu did not open"
  n=$(count "$work/one.log" '^menu help 781$')
  xdotool key w
  more_than "$work/one.log" '^menu help 781$' "$n" 10 || fail "the web pop-up did not open on Home Page"
  xdotool key Return
  ui_wait_log "$work/one.log" '^command 781$' 20 || fail "Home Page did not run"
  ui_wait_log "$work/one.log" '^help link 781 http://www.varnel.example/$' 10 || fail "no address for Home Page"
  varnel_wait_for 30 grep -qx 'http://www.varnel.example/' "$work/browsed.txt" ||
    fail "the browser was not given the home page: $(cat "$work/browsed.txt" 2>/dev/null)"
  ui_reg delete 'HKCU\Software\Wine\WineBrowser' /v Browsers /f >/dev/null 2>&1
  quit "$win" "$pid"
  ;;

idle_date)
  reset_state
  doc="$work/job.vrn"
  write_doc reports "$doc" 5
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^report shown: Schedule$' 30 || fail "no report shown"
  # No input from here on: once the delay has passed, the idle work finds
  # the front document and moves its date.
  ui_wait_log "$work/one.log" '^idle date$' 90 || fail "the front document's date was not brought to the clock"
  quit "$win" "$pid"
  ;;

held_password)
  reset_state
  log="$work/one.log"
  doc="$work/shared.vrn" copy="$work/shared copy.vrn"
  write_doc readpassword "$doc"
  write_doc fields "$work/other.vrn"
  held() { grep -aq '^held' "$work/hold.txt" 2>/dev/null; }
  ui_start_by held "$fix" hold "$(winpath "$doc")" 600 >"$work/hold.txt" 2>>"$work/hold.wine.txt"
  holder=$ui_pid
  pids+=("$holder")
  varnel_wait_for 60 held || fail "the other program does not hold the document"
  start one "$(winpath "$work/other.vrn")"
  win=$(frame "$log")
  ui_wait_log "$log" '^document window: other.vrn$' 30 || fail "no document window"
  open_named 501 "$doc"
  # The document is in use: the question to open it read-only, OK.
  varnel_wait_for 30 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' | grep -v '^$win\$')\" ]" ||
    fail "opening the held document asked nothing"
  q=$(other_box "$win")
  ui_shot "$q" "$out/docwnd_held_question.png"
  ui_focus "$q"
  key Return
  ui_wait_log "$log" '^document window: shared.vrn (Read Only)$' 30 || fail "the held document did not open read-only"
  xdotool search --onlyvisible --name '^Enter Password$' >/dev/null 2>&1 && fail "opening read-only asked for the password"
  # Save As asks for the password first; Cancel ends it with nothing written.
  n=$(count "$log" '^password dialog ')
  file_cmd "$win" "$log" 505
  varnel_wait_for 30 bash -c "xdotool search --onlyvisible --name '^(Save As|Enter Password)\$' >/dev/null 2>&1"
  xdotool search --onlyvisible --name '^Save As$' >/dev/null 2>&1 &&
    fail "Save As of the document held elsewhere did not ask for its password"
  cancel_box "Enter Password" "$out/docwnd_held_save_as_password.png"
  more_than "$log" '^password dialog ' "$n" 20 || fail "the password prompt did not end"
  varnel_wait_for 5 bash -c "xdotool search --onlyvisible --name '^Save As\$' >/dev/null 2>&1" &&
    fail "Save As went on after the password was cancelled"
  [ -e "$copy" ] && fail "a copy was written without the password"
  # Again with the password: the copy is written.
  file_cmd "$win" "$log" 505
  p=$(box "Enter Password")
  ui_focus "$p"
  xdotool type --delay 40 "Qx3old"
  key Return
  n=$(count "$log" '^saved as: ')
  name_in_save_as "$copy"
  more_than "$log" '^saved as: ' "$n" 30 || fail "Save As did not write the copy"
  quit "$win" "$pid"
  kill "$holder" 2>/dev/null
  [ -s "$copy" ] || fail "no copy written"
  # A fresh process opens the copy for changes with the password.
  start two "$(winpath "$copy")"
  log="$work/two.log"
  win=$(frame "$log")
  p=$(ui_window "Enter Password" 60) || fail "the copy did not ask for its password"
  ui_focus "$p"
  xdotool type --delay 40 "Qx3old"
  key Return
  ui_wait_log "$log" '^document window: shared copy.vrn$' 30 || fail "the copy did not open with its password"
  quit "$win" "$pid"
  ;;

claims)
  # A document whose Main File claims 65,532 records and holds values for
  # two, with calculations that read its date, one of them a sum of 900
  # terms: opening it recomputes them over every claimed record.
  # Records without values cost next to nothing, so the report must come
  # within seconds of the open (were each record evaluated, minutes); the
  # program must then still answer (Exit asks nothing of a document just
  # opened).
  reset_state
  doc="$work/claims.vrn"
  write_doc claims "$doc" 900
  start one "$(winpath "$doc")"
  ui_wait_log "$work/one.log" '^open: .*claims\.vrn$' 90 || fail "the program did not open the document"
  t0=$(date +%s%N)
  ui_wait_log "$work/one.log" '^report shown: Schedule$' 20 || fail "the document was not shown within 20 s of its open"
  echo "opened in $(( ($(date +%s%N) - t0) / 1000000 )) ms"
  win=$(frame "$work/one.log")
  grep -aq '^document window: claims.vrn$' "$work/one.log" || fail "no document window"
  grep -aq '^status pane: 2 of 65532 Records$' "$work/one.log" || fail "the claimed records are not the file's"
  quit "$win" "$pid" n
  ;;

close_under_modal)
  reset_state
  doc="$work/job.vrn"
  write_doc reports "$doc" 20
  start one "$(winpath "$doc")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  menu_cmd "$win" "$log" t 756
  ui_wait_log "$log" '^dialog opened: Work Calendar$' 30 || fail "Work Calendar did not open"
  cal=$(box 'Work Calendar')
  geo() { xdotool getwindowgeometry --shell "$1" | awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print x, y, w, h }'; }
  read -r fx fy fw _ <<<"$(geo "$win")"
  # The close box at the right end of the frame's title bar (Wine draws it).
  for try in 1 2 3; do
    xdotool mousemove --sync $((fx + fw - 12)) $((fy + 10)) click 1
    varnel_wait_for 8 grep -aq '^close refused under a modal window$' "$log" && break
  done
  grep -aq '^close refused under a modal window$' "$log" || fail "the frame's close box under Work Calendar was not refused"
  grep -aq '^asked to save: ' "$log" && fail "the document was asked to close under Work Calendar"
  kill -0 "$pid" 2>/dev/null || fail "the program ended"
  # The dialog is stacked above the frame again (xwininfo lists the root's
  # children topmost first) and drawn.
  above() {
    xwininfo -root -children | awk -v f="$(printf '0x%x' "$win")" -v c="$(printf '0x%x' "$cal")" \
      '$1 == f { sf = NR } $1 == c { sc = NR } END { exit !(sf && sc && sc < sf) }'
  }
  varnel_wait_for 20 above || fail "Work Calendar is not in front of the frame"
  ui_shot root "$out/docwnd_close_under_modal.png"
  read -r cx cy cw ch <<<"$(geo "$cal")"
  [ "$(colours "$out/docwnd_close_under_modal.png" "$cx" "$cy" "$cw" "$ch")" -gt 4 ] || fail "Work Calendar is not drawn"
  cancel_box 'Work Calendar' "$out/docwnd_close_under_modal_dialog.png"
  grep -aq '^document window: job.vrn$' "$log" || fail "no document window"
  quit "$win" "$pid"
  ;;

*)
  fail "no scenario $scenario"
  ;;
esac
exit 0
