#!/usr/bin/env bash
# The program's start-up and its New File chooser as a user meets them,
# under Wine on the virtual display that the test run started:
# appl_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   chooser      a new user's first start shows the New File chooser (kept
#                as a screenshot) with "New File" marked chosen and a note
#                in place of its empty template list; "New from Template"
#                and "New File" pressed in turn each take the mark; Return
#                makes "Untitled 1", empty, in its
#                window on the steps page; Exit asks about it and Don't
#                Save ends the program with 0
#   template     File > New shows the chooser with a template of the user's
#                Templates folder; a double click on its line opens it
#                untitled and without its records; "New from Template" and a
#                double click on it open the selected template again
#   template_save_as  a document of records saved by Save As into the
#                user's Templates folder, still open, is the chooser's
#                template: File > New and a double click on it make an
#                untitled document, which Ctrl+S saves under a name of its
#                own; fresh processes read the new document with everything
#                of the original but its records, and the template file
#                with its records
#   template_keys  two templates in the user's folder: Down in the list
#                (it has the keys) to the second template chooses template
#                mode as a click does, and Return opens that template
#   drop         a document with a space in its name, dropped on the frame
#                by the XDND protocol from a small script, is opened
#   exit_ask     Exit with a document open asks to save it: Cancel keeps the
#                program running, Don't Save ends it with 0
#   button_beep  a button of the button bar whose command is grey beeps
#                instead of acting (the log names the beep)
#   file_menu    the File menu with a document open (a screenshot), its
#                enabled commands as the log lists them
#   delete_report  Report > Delete asks with the report's name: Cancel keeps
#                it; OK deletes it and shows the report that was second; the
#                last one gone, the steps page shows
#   maximised_export  with a document window maximised (its menu first in
#                the bar), the File menu's Export pop-up is still the entry
#                enabled by position
#   edit_tools_menus  with a report shown, the Edit menu names Cut, Copy and
#                Paste with their keys and the Tools menu's Generator item
#                says what Ctrl+J will do, and says the other after it;
#                Ctrl+J shows the tip about the Generator (a screenshot),
#                which waits for its answer;
#                opening a menu leaves no placeholder in the status bar
#                (screenshots of each open menu)
# What happened is read from the program's own log (VARNEL_LOG). Wine draws
# the window frames itself: the bare display has no window manager.
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" appl
data_dir="$WINEPREFIX/drive_c/users/$(whoami)/QorSoft/Vrnl30"

# reset_state [fresh]: no settings; without "fresh" the user's preferences
# start the program with its menus only (start-up action 16).
reset_state() {
  fresh_settings
  [ "${1:-}" = fresh ] && return
  mkdir -p "$data_dir"
  printf '\x04\x00\x00\x00\x10\x00\x00\x00\x01\x01\x00' >"$data_dir/AppD100.ApD"
}

# make_doc PATH: a document of one file with two records, written by the
# application's own code.
make_doc() { fixture "$(dirname "$exe")/docfix_prog.exe" fields "$(winpath "$1")" || fail "no document $1"; }

log_has() { grep -aq -- "$2" "$1" || fail "'$2' not in $1"; }

# answer_save FRAME KEY: the save question of a closing document gets KEY
# (y Save, n Don't Save, Escape Cancel); its box is titled with the product
# name like the frame, and is not the frame.
answer_save() {
  varnel_wait_for 30 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$1\$')\" ]" ||
    fail "no save question"
  local box
  box=$(xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | grep -v "^$1\$" | tail -n 1)
  ui_focus "$box"
  xdotool key "$2"
}

exit_cmd() {   # exit_cmd WINDOW LOG: File > Exit from the keyboard
  local n
  n=$(count "$2" '^command 514$')
  ui_focus "$1"
  local m
  m=$(count "$2" '^menu opened [01] 0')
  xdotool key --clearmodifiers alt+f
  varnel_wait_for 20 bash -c "[ \$(grep -ac '^menu opened [01] 0' '$2') -gt $m ]" || fail "the File menu did not open"
  xdotool key x
  varnel_wait_for 20 bash -c "[ \$(grep -ac '^command 514\$' '$2') -gt $n ]" || fail "Exit did not run"
}

more() {   # more LOG PATTERN N: the log holds more than N lines matching PATTERN
  [ "$(grep -ac -- "$2" "$1")" -gt "$3" ]
}
export -f more

# open_menu WINDOW LOG KEYS POSITIONS: opens a menu of the bar from the
# keyboard and waits for its pop-up on the screen (POSITIONS: where the menu
# may sit, one further while a document window is maximised).
open_menu() {
  local n
  ui_focus "$1"
  n=$(count "$2" "^menu opened $4 0")
  shown_ids "$work/shown.ids"
  xdotool key --clearmodifiers "$3"
  varnel_wait_for 20 more "$2" "^menu opened $4 0" "$n" || fail "the menu of $3 did not open"
  new_window "$work/shown.ids" 10 || fail "no pop-up window shown for $3"
}

# menu_help_shown LOG: the status bar explained the opened menu: its own
# entry leaves the help part blank and its items have their help lines; no
# placeholder with a position or id shows.
menu_help_shown() {
  grep -aq '^status help: ' "$1" || fail "no menu help shown"
  local bad
  bad=$(grep -a '^status help: .*looking at' "$1" | head -n 1)
  [ -z "$bad" ] || fail "opening a menu shows '$bad'"
  grep -aq '^status help: *$' "$1" || fail "the menu's own entry was not explained"
}

# report_cmd WINDOW LOG ID: runs the Report menu's command ID from the
# keyboard, moving down the open menu until the status bar explains it (the
# menu is the bar's fourth entry under a maximised document window's own).
report_cmd() {
  local win=$1 log=$2 id=$3 i n
  ui_focus "$win"
  n=$(count "$log" '^menu opened [23] 0')
  xdotool key --clearmodifiers alt+r
  varnel_wait_for 20 more "$log" '^menu opened [23] 0' "$n" || fail "the Report menu did not open"
  for i in $(seq 1 12); do
    grep -a '^menu help ' "$log" | tail -n 1 | has " $id\$" && break
    n=$(count "$log" '^menu help ')
    xdotool key Down
    varnel_wait_for 10 more "$log" '^menu help ' "$n" || fail "no menu help for the next item"
  done
  grep -a '^menu help ' "$log" | tail -n 1 | has " $id\$" || fail "item $id not reached"
  n=$(count "$log" "^command $id\$")
  xdotool key Return
  varnel_wait_for 20 more "$log" "^command $id\$" "$n" || fail "command $id did not run"
}

chooser() {   # chooser LOG: waits for the chooser and prints its id
  ui_wait_log "$1" '^new file chooser ' 30 || fail "no New File chooser"
  ui_window 'New File' 30 || fail "no New File window"
}
# luma PNG X Y: the brightness of one pixel, 0 black to 255 white
luma() { convert "$1" -crop "1x1+$2+$3" +repage -format '%[fx:int(255*luma)]' info:; }
# mode_marks LOG ON OFF: waits until mode button ON was last drawn chosen
# and OFF not, then checks on the screen that ON's round mark is filled and
# OFF's is not.
mode_marks() {
  local x y
  varnel_wait_for 10 bash -c "grep -a '^new file mark -\\?$2 ' '$1' | tail -n 1 | grep -q '^new file mark $2 ' &&
    grep -a '^new file mark -\\?$3 ' '$1' | tail -n 1 | has '^new file mark -$3 '" ||
    fail "button $2 is not the one drawn chosen"
  ui_shot root "$work/marks.png" || fail "no screenshot"
  read -r x y < <(grep -a "^new file mark $2 " "$1" | tail -n 1 | cut -d' ' -f5,6)
  [ "$(luma "$work/marks.png" "$x" "$y")" -lt 80 ] || fail "the mark of button $2 is not filled"
  read -r x y < <(grep -a "^new file mark -$3 " "$1" | tail -n 1 | cut -d' ' -f5,6)
  [ "$(luma "$work/marks.png" "$x" "$y")" -gt 170 ] || fail "the mark of button $3 is filled"
}

case $scenario in
chooser)
  reset_state fresh
  start one
  win=$(frame "$work/one.log")
  log_has "$work/one.log" '^start action run 1$'
  box=$(chooser "$work/one.log")
  log_has "$work/one.log" '^new file chooser 0$'
  ui_focus "$box"
  ui_shot "$box" "$out/appl_chooser.png"
  # "New File" shows itself chosen; the empty list shows a note where its
  # lines would be: text, and none of the lines' rules.
  mode_marks "$work/one.log" 1 2
  read -r l t r b < <(grep -a '^new file chooser note ' "$work/one.log" | tail -n 1 | cut -d' ' -f6-)
  [ -n "$b" ] || fail "the empty template list has no note"
  convert "$work/marks.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage -colorspace gray "$work/note.png"
  rows=$(convert "$work/note.png" -scale "1x$((b - t))!" -format '%[fx:int(255*minima)]' info:)
  [ "$rows" -gt 120 ] || fail "the empty template list still draws its lines (a row of brightness $rows)"
  dark=$(convert "$work/note.png" -threshold 50% -negate -format '%[fx:int(w*h*mean)]' info:)
  [ "$dark" -gt 100 ] || fail "the empty template list's note has no text ($dark dark pixels)"
  # "New from Template" then shows itself chosen, and "New File" again.
  eval "$(xdotool getwindowgeometry --shell "$box")"
  title=$((HEIGHT - 265))
  xdotool mousemove --window "$box" 96 $((title + 57)) click 1
  ui_wait_log "$work/one.log" '^template mode$' 20 || fail "the template button did not switch the mode"
  mode_marks "$work/one.log" 2 1
  ui_shot "$box" "$out/appl_chooser_template_mode.png"
  xdotool mousemove --window "$box" 96 $((title + 27)) click 1
  ui_wait_log "$work/one.log" '^new file mode$' 20 || fail "the New File button did not switch the mode"
  mode_marks "$work/one.log" 1 2
  xdotool key Return
  ui_wait_log "$work/one.log" '^new document: Untitled 1$' 20 || fail "Return made no document"
  log_has "$work/one.log" '^new file chooser: new file$'
  log_has "$work/one.log" '^records 0$'
  # It opens in its window on the steps page, step 1 next.
  ui_wait_log "$work/one.log" '^document window: Untitled 1$' 20 || fail "no window for Untitled 1"
  ui_wait_log "$work/one.log" '^steps page 1$' 20 || fail "no steps page with step 1 next"
  ui_window 'Varnel - \[Untitled 1\]' 20 >/dev/null || fail "Untitled 1 is not maximised"
  xdotool search --onlyvisible --name '^New File$' >/dev/null 2>&1 && fail "the chooser stayed"
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" n
  finish "$pid"
  log_has "$work/one.log" '^save answer 3$'
  ;;
template)
  reset_state
  mkdir -p "$data_dir/Templates"
  make_doc "$data_dir/Templates/Job Setup.vrn"
  start one
  win=$(frame "$work/one.log")
  # File > New shows the chooser with the template on line 1.
  ui_focus "$win"
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/one.log" '^menu opened 0 0' 20 || fail "the File menu did not open"
  xdotool key n
  box=$(chooser "$work/one.log")
  log_has "$work/one.log" '^command 500$'
  log_has "$work/one.log" '^new file chooser 1$'
  ui_focus "$box"
  ui_shot "$box" "$out/appl_chooser_template.png"
  # The list's first line lies 102 pixels below the client area's top,
  # which is under Wine's title bar (the window's height less the client's).
  eval "$(xdotool getwindowgeometry --shell "$box")"
  title=$((HEIGHT - 265))
  xdotool mousemove --window "$box" 120 $((title + 102 + 9)) click --repeat 2 --delay 60 1
  ui_wait_log "$work/one.log" '^new document: Untitled 1$' 20 || fail "the double click made no document"
  log_has "$work/one.log" '^open template: .*Templates\\Job Setup.vrn$'
  log_has "$work/one.log" '^records 0$'
  # "New from Template", then a double click on it (the button pressed
  # last) accepts the chooser with the selected template.
  xdotool key --clearmodifiers ctrl+n
  box=$(chooser "$work/one.log")
  ui_focus "$box"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  title=$((HEIGHT - 265))
  xdotool mousemove --window "$box" 96 $((title + 57)) click 1
  ui_wait_log "$work/one.log" '^template mode$' 20 || fail "the template button did not switch the mode"
  n=$(count "$work/one.log" '^new document: ')
  xdotool mousemove --window "$box" 96 $((title + 57)) click --repeat 2 --delay 60 1
  varnel_wait_for 20 bash -c "[ \$(grep -ac '^new document: ' '$work/one.log') -gt $n ]" ||
    fail "the double click on the pressed button did not accept"
  log_has "$work/one.log" '^new document: Untitled 2$'
  [ "$(grep -ac '^open template: ' "$work/one.log")" = 2 ] || fail "the second document is not the template"
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" n
  answer_save "$win" n
  finish "$pid"
  ;;
template_save_as)
  reset_state
  mkdir -p "$data_dir/Templates"
  fix="$(dirname "$exe")/docfix_prog.exe"
  doc="$work/job.vrn"
  kit="$data_dir/Templates/Job Kit.vrn"
  fixture "$fix" presets "$(winpath "$doc")" 3 || fail "no document $doc"
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^open done$' 30 || fail "not opened"
  menu_cmd "$win" "$work/one.log" f 505
  dlg=$(ui_window 'Save As' 30) || fail "no Save As dialog"
  ui_focus "$dlg"
  xdotool key ctrl+a
  # The folder as the program knows it, under the user's profile.
  xdotool type --delay 30 "C:\\users\\$(whoami)\\QorSoft\\Vrnl30\\Templates\\Job Kit.vrn"
  ui_shot "$dlg" "$out/appl_template_save_as.png"
  xdotool key Return
  ui_wait_log "$work/one.log" '^saved as: .*Templates\\Job Kit.vrn$' 30 ||
    { ui_shot root "$out/appl_template_save_as_failed.png"; fail "not saved into the Templates folder"; }
  # File > New lists it; a double click on its line opens it as a template.
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+n
  box=$(chooser "$work/one.log")
  log_has "$work/one.log" '^new file chooser 1$'
  ui_focus "$box"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  title=$((HEIGHT - 265))
  xdotool mousemove --window "$box" 120 $((title + 102 + 9)) click --repeat 2 --delay 60 1
  ui_wait_log "$work/one.log" '^new document: Untitled 1$' 30 || fail "the template made no document"
  log_has "$work/one.log" '^open template: .*Templates\\Job Kit.vrn$'
  grep -a '^records ' "$work/one.log" | tail -n 1 | has '^records 0$' || fail "the template's records came along"
  ui_wait_log "$work/one.log" '^document window: Untitled 1$' 30 || fail "no window for Untitled 1"
  # Ctrl+S asks for a name of its own.
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  dlg=$(ui_window 'Save As' 30) || fail "Ctrl+S on the untitled document asked for no name"
  ui_focus "$dlg"
  xdotool key ctrl+a
  xdotool type --delay 30 "$(winpath "$work/new job.vrn")"
  xdotool key Return
  ui_wait_log "$work/one.log" '^saved: .*new job.vrn$' 30 || fail "the untitled document was not saved"
  # Exit asks about each document; Don't Save leaves the files as saved.
  quit "$win" "$pid" n
  # The template file holds what was saved into it, records and all.
  dump_doc "$doc" >"$work/job.txt"
  dump_doc "$kit" >"$work/kit.txt"
  grep -q '^f1.fld1.r3 = 3$' "$work/job.txt" || fail "the document's dump: $(head -n 5 "$work/job.txt")"
  diff "$work/job.txt" "$work/kit.txt" >&2 || fail "the template differs from the document saved into it"
  # The new document: everything but the records and the reports' lines.
  sed -E -e '/^f[0-9]+\.fld[0-9]+\.r[0-9]+(\.[a-z]+)? = /d' -e 's/^(f[0-9]+\.recs) = .*/\1 = 0/' \
    -e 's/^(report[0-9]+ lines) =.*/\1 =/' -e '/^report[0-9]+ line 1 height = /d' \
    -e 's/^(report[0-9]+ lines height) = .*/\1 = 0/' "$work/job.txt" >"$work/want.txt"
  dump_doc "$work/new job.vrn" >"$work/new.txt"
  diff "$work/want.txt" "$work/new.txt" >&2 || fail "the new document is not the template without its records"
  ;;
template_keys)
  reset_state
  mkdir -p "$data_dir/Templates"
  make_doc "$data_dir/Templates/A Job.vrn"
  make_doc "$data_dir/Templates/B Job.vrn"
  start one
  win=$(frame "$work/one.log")
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+n
  box=$(chooser "$work/one.log")
  log_has "$work/one.log" '^new file chooser 2$'
  ui_focus "$box"
  # Line 1 is selected, "New File" pressed and the list has the keys:
  # Down picks the second template, as a click on it would.
  xdotool key --clearmodifiers Down
  ui_wait_log "$work/one.log" '^template mode$' 20 || fail "choosing a template by the keys left the New File mode"
  xdotool key --clearmodifiers Return
  ui_wait_log "$work/one.log" '^new document: Untitled 1$' 20 || fail "Return made no document"
  log_has "$work/one.log" '^open template: .*Templates\\B Job.vrn$'
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" n
  finish "$pid"
  ;;
drop)
  reset_state
  doc="$work/drop me.vrn"
  make_doc "$doc"
  start one
  win=$(frame "$work/one.log")
  eval "$(xdotool getwindowgeometry --shell "$win")"
  python3 "$here/appl_xdnd.py" "$win" $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) "$doc" >/dev/null ||
    fail "the drop was not taken"
  ui_wait_log "$work/one.log" "^dropped: $(winpath "$doc" | sed 's/\\/\\\\/g')\$" 20 || fail "no drop"
  ui_wait_log "$work/one.log" '^open done$' 20 || fail "the dropped document did not open"
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" n
  finish "$pid"
  ;;
exit_ask)
  reset_state
  doc="$work/job.vrn"
  make_doc "$doc"
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^open done$' 30 || fail "not opened"
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" Escape
  ui_wait_log "$work/one.log" '^quit refused: a document stays open$' 20 || fail "Cancel did not keep it running"
  log_has "$work/one.log" '^save answer 1$'
  kill -0 "$pid" 2>/dev/null || fail "the program ended after Cancel"
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" n
  finish "$pid"
  log_has "$work/one.log" '^exit 0$'
  ;;
button_beep)
  reset_state
  start one
  win=$(frame "$work/one.log")
  log_has "$work/one.log" '^toolbar$'
  # The third button, Save, under the menu bar: no document, so File >
  # Save is grey.
  ui_focus "$win"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" 62 58 click 1
  ui_wait_log "$work/one.log" '^button action 3$' 20 || fail "the Save button did not run"
  ui_wait_log "$work/one.log" '^button beep 3$' 20 || fail "no beep for the grey command"
  grep -aq '^command 504' "$work/one.log" && fail "the grey Save ran"
  exit_cmd "$win" "$work/one.log"
  finish "$pid"
  ;;
file_menu)
  reset_state
  doc="$work/job.vrn"
  make_doc "$doc"
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^open done$' 30 || fail "not opened"
  ui_focus "$win"
  shown_ids "$work/shown.ids"
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/one.log" '^menu opened [01] 0' 20 || fail "the File menu did not open"
  new_window "$work/shown.ids" 10 || fail "no pop-up window shown"
  ui_shot root "$out/appl_file_menu.png"
  got=$(grep -a '^menu enabled ' "$work/one.log" | tail -n 1 | cut -d' ' -f3-)
  for id in 500 514; do
    case " $got " in *" $id "*) ;; *) fail "$id not enabled with a document: '$got'" ;; esac
  done
  xdotool key Escape Escape
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" n
  finish "$pid"
  ;;
maximised_export)
  reset_state
  doc="$work/reports.vrn"
  fixture "$(dirname "$exe")/docfix_prog.exe" reports "$(winpath "$doc")" 5 || fail "no document"
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^open done$' 30 || fail "not opened"
  ui_window 'Varnel - \[reports.vrn\]' 20 >/dev/null || fail "the document window is not maximised"
  export_at=$(grep -a '^export submenu at ' "$work/one.log" | cut -d' ' -f4-)
  [ "$export_at" = "0 10" ] || fail "the Export pop-up was found at '$export_at'"
  ui_focus "$win"
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/one.log" '^menu opened 1 0' 20 || fail "the File menu did not open second in the bar"
  ui_wait_log "$work/one.log" '^export submenu 1 10 on holds$' 20 || fail "enabling by position missed the Export pop-up"
  ui_shot root "$out/appl_file_menu_maximised.png"
  xdotool key Escape Escape
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" n
  finish "$pid"
  ;;
delete_report)
  reset_state
  doc="$work/reports.vrn"
  fixture "$(dirname "$exe")/docfix_prog.exe" reports "$(winpath "$doc")" 5 || fail "no document"
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^report shown: Schedule$' 30 || fail "Schedule not shown"
  report_cmd "$win" "$work/one.log" 532
  answer_save "$win" Escape
  varnel_wait_for 10 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "the question stayed"
  grep -aq '^report deleted: ' "$work/one.log" && fail "Cancel deleted the report"
  report_cmd "$win" "$work/one.log" 532
  answer_save "$win" Return
  ui_wait_log "$work/one.log" '^report deleted: Schedule$' 20 || fail "Schedule not deleted"
  ui_wait_log "$work/one.log" '^report shown: Costs$' 20 || fail "the second report not shown"
  for name in Costs Log; do
    report_cmd "$win" "$work/one.log" 532
    answer_save "$win" Return
    ui_wait_log "$work/one.log" "^report deleted: $name\$" 20 || fail "$name not deleted"
  done
  ui_wait_log "$work/one.log" '^report shown: Log$' 20 || fail "Log not shown after Costs"
  ui_wait_log "$work/one.log" '^steps page ' 20 || fail "no steps page once the reports are gone"
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" n
  finish "$pid"
  ;;
edit_tools_menus)
  reset_state
  tips_on
  doc="$work/reports.vrn"
  fixture "$(dirname "$exe")/docfix_prog.exe" reports "$(winpath "$doc")" 5 || fail "no document"
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^report shown: Schedule$' 30 || fail "Schedule not shown"
  open_menu "$win" "$work/one.log" alt+e '[12]'
  for want in '516 Cut Ctrl+X' '517 Copy Ctrl+C' '518 Paste Ctrl+V' '519 Clear' '520 Delete' '521 Insert'; do
    grep -aq "^menu text $want\( Records\)\?\$" "$work/one.log" || fail "no Edit item '$want'"
  done
  menu_help_shown "$work/one.log"
  ui_shot root "$out/appl_edit_menu.png"
  xdotool key Escape Escape
  open_menu "$win" "$work/one.log" alt+t '[56]'
  first=$(grep -a '^menu text 753 ' "$work/one.log" | tail -n 1 | cut -d' ' -f4-)
  case "$first" in
  'Turn Generator Off Ctrl+J') then='Turn Generator On Ctrl+J' state=off ;;
  'Turn Generator On Ctrl+J') then='Turn Generator Off Ctrl+J' state=on ;;
  *) fail "the Generator item reads '$first'" ;;
  esac
  menu_help_shown "$work/one.log"
  ui_shot root "$out/appl_tools_menu.png"
  xdotool key Escape Escape
  n=$(count "$work/one.log" "^generator $state\$")
  ui_focus "$win"
  shown_ids "$work/shown.txt"
  xdotool key --clearmodifiers ctrl+j
  ui_wait_log "$work/one.log" '^tip 3$' 20 || fail "switching the Generator asked for no tip"
  # The tip explains the Generator until the user answers it.
  new_window "$work/shown.txt" 20 || fail "switching the Generator showed no tip"
  tip=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort | comm -13 "$work/shown.txt" - | tail -n 1)
  ! grep -aq '^tip 3 answered' "$work/one.log" || fail "the tip was answered before it was seen"
  ui_shot "$tip" "$out/appl_generator_tip.png"
  ui_focus "$tip"
  xdotool key Return
  ui_wait_log "$work/one.log" '^tip 3 answered 1$' 20 || fail "the Generator tip was not answered"
  varnel_wait_for 20 more "$work/one.log" "^generator $state\$" "$n" || fail "Ctrl+J did not turn the Generator $state"
  open_menu "$win" "$work/one.log" alt+t '[56]'
  got=$(grep -a '^menu text 753 ' "$work/one.log" | tail -n 1 | cut -d' ' -f4-)
  [ "$got" = "$then" ] || fail "after Ctrl+J the Generator item reads '$got'"
  ui_shot root "$out/appl_tools_menu_after.png"
  xdotool key Escape Escape
  exit_cmd "$win" "$work/one.log"
  answer_save "$win" n
  finish "$pid"
  ;;
*)
  fail "no scenario $scenario"
  ;;
esac
echo "ok: $scenario"
