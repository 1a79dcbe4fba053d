#!/usr/bin/env bash
# The print preview, the about box and their neighbours as a user meets
# them, in the real program under Wine on the virtual display the test run
# started: prev_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   about     Help > About over a document: the list scrolled round with the
#             arrow keys (down from line 1 and back past it to the last
#             line), an Alt-click on a credits line swaps the picture, a broken key sequence and a click on the icon close
#             the box; "DuskOwl" and the icon turn the debug mode on, menu
#             530 joins the menu bar and its commands trace the front
#             report; screenshots of the box before and after
#   about_web  Help > About, "WWW ..." clicked: the system's browser (a
#             script noting the address it is given) gets the maker's home
#             page, and the box stays open
#   preview   File > Print Preview of a report of six sheets (a screenshot):
#             the window draws no page map of its own, the page tab's map
#             goes to page 3, the top margin dragged on the
#             page moves only the top margin, Print draws each sheet as a
#             metafile page with the job's progress in the status bar, the zoom tool's cursors over the page and its
#             clicks in and out again, the context menu's Zoom In and Zoom
#             Out (a screenshot of the menu), Escape closes the preview, and the margin is
#             read back by a fresh process after saving
#   fit_weeks  a schedule of 40 weeks printed Fit to Pages two pages across
#             with the default margins: the preview drawn page by page and
#             then printed; the pages of the first sheet row, as drawn and
#             as printed (metafiles), show every week's heading once, in
#             order, and the preview's sheets are the printed ones
#   week_numbers  the same schedule whose week headings ask for the week
#             number: the first previewed page heads its weeks W1, W2, ...
#             in order (a screenshot of the preview)
#   page_tabs  the preview's palette tabs: the page tab's number typed
#             (and clamped), its tools and its page map, the print tab's
#             Print and Close (screenshots OUTDIR/prev_page_tabs*.png)
#   preview_exit  two documents each in its preview: Exit ends the program
#             cleanly
#   front_palettes  a.vrn in its preview, b.vrn showing its report: Ctrl+F6
#             to each window in turn shows that window's palette set (the
#             preview's 4 over a.vrn, the report's 2 over b.vrn; screenshots),
#             and closing b.vrn leaves a.vrn's preview with its own set
#   page_options  File > Page Options (a screenshot): with the help
#             bubbles on, Fill Page explains itself in a balloon that holds
#             every line of it (a
#             screenshot); a word in Left is
#             refused, 1.25 is stored as 125 hundredths by OK and the
#             preview uses it
#   page_options_gone  Page Options open while Report > Delete deletes its
#             report, and while File > Close (Don't Save) closes its document: it
#             closes each time; between, Page Options on the report shown
#             then stores 1.25 there; Exit then ends cleanly
#   page_options_border  a report printed as a Wall Chart: 1.25 typed in
#             Left, then a click on Show Border before leaving the field,
#             then OK: the typed margin is what is stored
#   page_options_drag  Page Options opened over the print preview, the top
#             margin then dragged on the page, then OK: the dragged margin
#             stays
#   options   Tools > Options (screenshots): a negative number of recent
#             files is refused with a message and 6 taken, the date order dd/mm/yy chosen
#             from its pop-up (the date style panel follows), the 24-hour
#             clock from its pop-up; on the Numbers page a digit as the
#             thousands separator is refused with a message, the point as
#             both separator and decimal point refused at OK, then the
#             decimal comma and the currency EUR taken, OK; a fresh process
#             shows all of them again
#   options_samples  Tools > Options: leaving General for Dates traces
#             "CurPanel = 1" before and after the page's check; the Dates
#             page's style pop-up shows today's date in each style (Short,
#             Mid, Long, as date(1) writes it) closed and open, the Times
#             page's clock pop-up the time now in 12 and 24 hours
#             (screenshots OUTDIR/prev_options_dates_samples.png and
#             prev_options_times_samples.png)
#   preview_speed  Print Preview to its first page of 6,000 and 60,000
#             records: every record paged (the time to the first page in
#             OUTDIR/prev_preview_speed.txt; the benchmark judges it)
# The documents are written at test time by the application's own code
# (docfix_prog); what happened is read from the program's log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" prev
# No printer here: the program prints onto metafile pages kept in a folder.
mkdir -p "$work/print"
export VARNEL_PRINT_DIR
VARNEL_PRINT_DIR=$(winpath "$work/print")
fix="$(dirname "$exe")/docfix_prog.exe"
write_doc() {   # write_doc KIND PATH [RECORDS]
  fixture "$fix" "$1" "$(winpath "$2")" ${3:+"$3"} || fail "no $1 document $2"
}
reset_state() {
  fresh_settings
}
# open_schedule KIND FILE RECORDS: fresh settings, a KIND document of
# RECORDS records written as $work/FILE ($doc) and opened by a first
# program (its frame $win, its log $log) showing its report "Schedule".
open_schedule() {
  reset_state
  doc="$work/$2"
  write_doc "$1" "$doc" "$3"
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  log="$work/one.log"
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
}

gone() {   # gone WINDOW: waits until the window has closed
  varnel_wait_for 20 bash -c "! xdotool getwindowname $1 >/dev/null 2>&1 || [ -z \"\$(xdotool search --onlyvisible --name '^About Varnel\$' 2>/dev/null)\" ]"
}
# open_about WINDOW LOG: Help > About; prints the box's id and sets the
# icon's centre (ix, iy) from the program's log.
# answer_box [KEY]: the question over the frame gets KEY (Return unless given).
answer_box() {
  local box
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no question box"
  box=$(other_box "$win")
  ui_focus "$box"
  key "${1:-Return}"
}
no_page_options() {   # no_page_options WHAT: the dialog has closed after WHAT
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Page Options\$' 2>/dev/null)\" ]" ||
    fail "Page Options stayed open after $1"
}
open_about() {
  local n
  n=$(count "$2" '^about shown ')
  menu_cmd "$1" "$2" h 766 >&2
  more_than "$2" '^about shown ' "$n" 20 || fail "the about box did not open"
  ui_window 'About Varnel' 20 || fail "no About window"
}
icon_centre() {   # icon_centre LOG: "X Y" of the icon's centre on the screen
  grep -a '^about shown ' "$1" | tail -n 1 | awk '{print int(($3+$5)/2), int(($4+$6)/2)}'
}
first_line() { grep -a '^about first line ' "$1" | tail -n 1 | awk '{print $4}'; }
key_in() {   # key_in LOG KEY N: presses KEY and waits for the list's N-th move
  local n
  n=$(count "$1" '^about first line ')
  xdotool key "$2"
  more_than "$1" '^about first line ' "$n" 10 || fail "$2 did not move the list"
}

case $scenario in
about)
  open_schedule reports job.vrn 20
  box=$(open_about "$win" "$log")
  ui_focus "$box"
  ui_shot "$box" "$out/prev_about_box.png"
  # Down moves line 2 to the top; Up twice wraps round to the last line (70).
  key_in "$log" Down
  [ "$(first_line "$log")" = 2 ] || fail "Down: first line $(first_line "$log")"
  key_in "$log" Up
  key_in "$log" Up
  [ "$(first_line "$log")" = 70 ] || fail "Up past line 1: first line $(first_line "$log"), not the last"
  key_in "$log" Down
  [ "$(first_line "$log")" = 1 ] || fail "Down past the last line: $(first_line "$log")"
  # Line 35, the credits' 19th, swaps in picture 950 on an Alt-click.
  xdotool key --delay 40 --repeat 34 Down
  varnel_wait_for 20 bash -c "grep -a '^about first line ' '$log' | tail -n 1 | grep -q ' 35\$'" ||
    fail "the list did not reach line 35: $(first_line "$log")"
  read -r _ _ _ _ lx ly _ <<<"$(grep -a '^about shown ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  # The list's menu ("Drink a Bass") runs the same action.
  n=$(count "$log" '^about menu item ')
  m=$(count "$log" '^context menu open$')
  xdotool mousemove --sync $((lx + 20)) $((ly + 6)) click 3
  ui_wait_log "$log" '^about menu shown$' 20 || fail "no menu on the list"
  # Written as the menu's loop starts: the keys below wait in the queue for it.
  more_than "$log" '^context menu open$' "$m" 20 || fail "the menu did not appear"
  xdotool key Down Return
  more_than "$log" '^about menu item ' "$n" 20 || fail "the list's menu did not come back"
  grep -a '^about menu item ' "$log" | tail -n 1 | has ' 1$' || fail "the menu's item: $(grep -a '^about menu item ' "$log" | tail -n 1)"
  ui_wait_log "$log" '^Swap Pic 950$' 20 || fail "the menu on line 35 did not swap the picture"
  n=$(count "$log" '^Swap Pic 950$')
  xdotool mousemove $((lx + 20)) $((ly + 6)) keydown alt click 1 keyup alt
  more_than "$log" '^Swap Pic 950$' "$n" 20 || fail "Alt-click on line 35 did not swap the picture"
  # The released Alt may leave the window's menu mode on: a plain click on
  # the list ends it (and scrolls the list by one).
  n=$(count "$log" '^about first line ')
  xdotool mousemove $((lx + 20)) $((ly + 6)) click 1
  more_than "$log" '^about first line ' "$n" 20 || fail "the list does not answer a click"
  # A wrong character breaks the sequence: the icon then closes the box.
  n=$(count "$log" '^about key ')
  xdotool type --delay 60 "DusXkOwl"
  more_than "$log" '^about key ' $((n + 7)) 20 || fail "the characters did not reach the box"
  grep -a '^about key ' "$log" | tail -n 1 | has ' 0$' || fail "a broken sequence still counts"
  read -r ix iy <<<"$(icon_centre "$log")"
  xdotool mousemove "$ix" "$iy" click 1
  gone "$box" || fail "the icon without the sequence did not close the box"
  grep -aq '^debug mode on$' "$log" && fail "debug mode on without the sequence"
  # The whole sequence, then the icon: the debug mode and menu 530.
  box=$(open_about "$win" "$log")
  ui_focus "$box"
  n=$(count "$log" '^about key ')
  xdotool type --delay 60 "DuskOwl"
  more_than "$log" '^about key ' $((n + 6)) 20 || fail "the characters did not reach the box"
  grep -a '^about key ' "$log" | tail -n 1 | has ' -32767$' || fail "the sequence was not completed"
  read -r ix iy <<<"$(icon_centre "$log")"
  xdotool mousemove "$ix" "$iy" click 1
  ui_wait_log "$log" '^debug mode on$' 20 || fail "the icon after the sequence did not turn the debug mode on"
  ui_wait_log "$log" '^debug menu installed$' 20 || fail "menu 530 not installed"
  ui_wait_log "$log" '^trace AboutCPan_Magic' 20 || fail "no trace of the magic"
  xdotool getwindowname "$box" >/dev/null 2>&1 || fail "the about box closed on the magic click"
  ui_shot "$box" "$out/prev_about_debug.png"
  # "Update Registry Settings" (line 60, after the 43 credits) writes the
  # document type's keys anew: a stale value left under them goes.
  ui_reg add 'HKCR\.vrn' /v Stale /d x /f >/dev/null 2>&1 || fail "no stale value written"
  ui_focus "$box"
  xdotool key --delay 40 --repeat 59 Down
  varnel_wait_for 20 bash -c "grep -a '^about first line ' '$log' | tail -n 1 | grep -q ' 60\$'" ||
    fail "the list did not reach line 60: $(first_line "$log")"
  xdotool mousemove $((lx + 20)) $((ly + 6)) keydown alt click 1 keyup alt
  ui_wait_log "$log" '^trace Not Implimented Yet, about.cpp$' 20 || fail "the registry line ran nothing"
  reg_query 'HKCR\.vrn' /v Stale >/dev/null 2>&1 && fail "the document type's keys were not written anew"
  reg_query 'HKCR\.vrn' /ve 2>/dev/null | has 'REG_SZ' || fail "the document type's key was not written again"
  n=$(count "$log" '^about first line ')
  xdotool mousemove $((lx + 20)) $((ly + 6)) click 1
  more_than "$log" '^about first line ' "$n" 20 || fail "the list does not answer a click after Alt"
  ui_focus "$box"
  xdotool key Escape
  gone "$box" || fail "Escape did not close the about box"
  # Menu 530's commands on the front report.
  menu_cmd "$win" "$log" b 2200
  ui_wait_log "$log" '^trace Dump IMSRpt, IMSRE' 20 || fail "2200 traced nothing"
  menu_cmd "$win" "$log" b 2202
  ui_wait_log "$log" '^trace Generating: .*Schedule' 20 || fail "2202 did not regenerate the report"
  quit "$win" "$pid"
  ;;
about_web)
  # The system's browser is a script that notes the address it is given.
  reset_state
  cat >"$work/browser.sh" <<BROWSER
#!/bin/sh
echo "\$1" >>"$work/browsed.txt"
BROWSER
  chmod +x "$work/browser.sh"
  ui_reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser.sh" /f >/dev/null 2>&1
  doc="$work/job.vrn"
  write_doc reports "$doc" 5
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  log="$work/one.log"
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  box=$(open_about "$win" "$log")
  # "WWW ..." stands at 258, 293 - 371, 318 of the box, the icon at 15, 4.
  read -r ix iy <<<"$(grep -a '^about shown ' "$log" | tail -n 1 | awk '{print $3, $4}')"
  xdotool mousemove $((ix - 15 + 314)) $((iy - 4 + 305)) click 1
  varnel_wait_for 30 grep -qx 'http://www.varnel.example/' "$work/browsed.txt" ||
    fail "the browser was not given the home page: $(cat "$work/browsed.txt" 2>/dev/null)"
  xdotool getwindowname "$box" >/dev/null 2>&1 || fail "WWW ... closed the about box"
  ui_reg delete 'HKCU\Software\Wine\WineBrowser' /v Browsers /f >/dev/null 2>&1
  ui_focus "$box"
  xdotool key Escape
  gone "$box" || fail "Escape did not close the about box"
  quit "$win" "$pid"
  ;;
preview)
  # The tools' cursors are the program's own drawings, read back by
  # ImageMagick: the hand and two magnifiers, the plus darker than the minus.
  curs="$(dirname "$exe")/../res/cursors"
  for c in 503 504 505; do
    identify "$curs/cur$c.cur" | has ' CUR 32x32 ' || fail "cursor $c is not a 32 x 32 cursor"
  done
  light() { convert "$curs/cur$1.cur" -alpha off -format '%[fx:mean]' info:; }
  awk -v p="$(light 505)" -v m="$(light 504)" 'BEGIN { exit !(p < m) }' || fail "the zoom-in cursor shows no plus"
  open_schedule reports job.vrn 100
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^pge shown ' 30 || fail "no print preview"
  # 100 records at 41 a sheet: three sheets down, the schedule two across.
  grep -a '^pge pages ' "$log" | tail -n 1 | has ' 2 3 6$' || fail "pages: $(grep -a '^pge pages ' "$log" | tail -n 1)"
  read -r ox oy pl pt pr pb bl bt br bb ml mt mr mb <<<"$(grep -a '^pge shown ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  read -r m0l m0t m0r m0b <<<"$(grep -a '^pge margins ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  ui_shot "$win" "$out/prev_preview.png"
  # The map is the page tab's: the window draws none over its desk.
  [ "$ml $mt $mr $mb" = "0 0 0 0" ] || fail "the preview window draws a page map at $ml $mt $mr $mb"
  # The page map: the first cell of its second row is page 3.
  ui_wait_log "$log" '^page tab grid at ' 20 || fail "no page map in the page tab"
  read -r ml mt mr mb <<<"$(grep -a '^page tab grid at ' "$log" | tail -n 1 | cut -d' ' -f5-)"
  cw=$(( (mr - ml) / 2 )); ch=$(( (mb - mt) / 3 ))
  xdotool mousemove $((ml + cw / 2)) $((mt + ch + ch / 2)) click 1
  ui_wait_log "$log" '^pge page 3 6$' 20 || fail "the page map did not go to page 3"
  ui_wait_log "$log" '^page tab 3 6 ' 20 || fail "the palette's page tab did not follow to page 3"
  # The top margin's handle at the paper's left edge dragged 60 pixels down.
  n=$(count "$log" '^pge margins ')
  ui_drag $((ox + pl + 4)) $((oy + bt)) $((ox + pl + 4)) $((oy + bt + 60))
  more_than "$log" '^pge margins ' "$n" 20 || fail "the margin was not dragged"
  read -r m1l m1t m1r m1b <<<"$(grep -a '^pge margins ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  [ "$m1l $m1r $m1b" = "$m0l $m0r $m0b" ] || fail "other margins moved: $m0l $m0r $m0b -> $m1l $m1r $m1b"
  [ "$m1t" -gt $((m0t + 80)) ] && [ "$m1t" -lt $((m0t + 140)) ] || fail "the top margin went from $m0t to $m1t"
  # Print: one metafile page for each of the six sheets, each drawn.
  n=$(count "$log" '^printed ')
  menu_cmd "$win" "$log" f 513
  ui_wait_log "$log" '^printed [0-9]* 0$' 30 || fail "the job did not end"
  pages=$(grep -a '^printed [0-9]* 0$' "$log" | tail -n 1 | awk '{print $2}')
  [ "$pages" = "$(grep -a '^pge pages ' "$log" | tail -n 1 | awk '{print $5}')" ] || fail "$pages pages printed"
  for p in $(seq 1 "$pages"); do
    line=$(grep -a "^printed page $p " "$log" | tail -n 1)
    [ -n "$line" ] || fail "page $p not printed"
    [ "$(echo "$line" | awk '{print $5}')" -gt 50 ] || fail "page $p holds almost nothing: $line"
  done
  # The status bar showed the job's progress, eleven drawing steps a page,
  # and it ran to the end.
  want=$((pages * 11))
  grep -aq "^print progress shown $want\$" "$log" || fail "no progress of $want shown: $(grep -a '^print progress' "$log")"
  grep -aq "^print progress ended $want\$" "$log" || fail "the progress did not reach $want: $(grep -a '^print progress' "$log")"
  # The zoom tool, chosen as the preview opens: over the page's body the
  # cursor is the magnifier with a plus; a plain click comes closer, where
  # the magnifier shows a minus, and a second click goes back to the
  # whole page.
  ui_focus "$win"
  cx=$((ox + (bl + br) / 2)) cy=$((oy + (bt + bb) / 2))
  # (The log tells a cursor when it changes: the margin's drag may have
  # left the pointer over the body already.)
  xdotool mousemove --sync $((cx + 1)) "$cy" mousemove --sync "$cx" "$cy"
  varnel_wait_for 20 bash -c "[ \"\$(grep -a '^pge cursor ' '$log' | tail -n 1)\" = 'pge cursor 505' ]" ||
    fail "not the zoom-in cursor over the page: $(grep -a '^pge cursor ' "$log" | tail -n 1)"
  n=$(count "$log" '^pge cursor ')
  z=$(count "$log" '^pge zoom ')
  xdotool click 1
  more_than "$log" '^pge zoom [1-9]' "$z" 20 || fail "a click on the page did not zoom in"
  # (The cursor follows a move of the mouse.)
  xdotool mousemove --sync $((cx + 6)) $((cy + 6))
  more_than "$log" '^pge cursor ' "$n" 20 || fail "no cursor over the page brought closer"
  [ "$(grep -a '^pge cursor ' "$log" | tail -n 1)" = 'pge cursor 504' ] || fail "not the zoom-out cursor: $(grep -a '^pge cursor ' "$log" | tail -n 1)"
  ui_shot "$win" "$out/prev_zoomed.png"
  n=$(count "$log" '^pge cursor ')
  xdotool click 1
  ui_wait_log "$log" '^pge zoom 0$' 20 || fail "a second click did not go back to the whole page"
  xdotool mousemove --sync "$cx" "$cy"
  more_than "$log" '^pge cursor ' "$n" 20 || fail "no cursor over the whole page again"
  [ "$(grep -a '^pge cursor ' "$log" | tail -n 1)" = 'pge cursor 505' ] || fail "not whole again: $(grep -a '^pge cursor ' "$log" | tail -n 1)"
  # A right click on the page: the preview's menu (a screenshot), whose
  # Zoom In comes closer at the point and Zoom Out shows the whole page.
  # ctx_item N: the menu at the page's middle, its N-th command chosen (the
  # separators are skipped by the keys).
  ctx_item() {
    local n
    n=$(lines "$log")
    ui_focus "$win"
    xdotool mousemove --sync "$cx" "$cy" click 3
    after "$log" "$n" '^context menu shown 513$' 20
    [ -n "${2:-}" ] && ui_shot root "$2"
    xdotool key --delay 80 --repeat "$1" Down
    xdotool key Return
  }
  z=$(count "$log" '^pge zoom [1-9]')
  ctx_item 6 "$out/prev_context_menu.png"
  ui_wait_log "$log" '^context menu 513 9$' 20 || fail "Zoom In was not chosen"
  more_than "$log" '^pge zoom [1-9]' "$z" 20 || fail "Zoom In did not come closer"
  z=$(count "$log" '^pge zoom 0$')
  ctx_item 7
  ui_wait_log "$log" '^context menu 513 10$' 20 || fail "Zoom Out was not chosen"
  more_than "$log" '^pge zoom 0$' "$z" 20 || fail "Zoom Out did not show the whole page"
  # Escape closes the preview; the report is shown again.
  ui_focus "$win"
  xdotool key Escape
  ui_wait_log "$log" '^overlay closed$' 20 || fail "Escape did not close the preview"
  # Saved, and read by a fresh process: the dragged margin is kept.
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: ' 30 || fail "not saved"
  quit "$win" "$pid"
  start two "$(winpath "$doc")"
  win=$(frame "$work/two.log")
  ui_wait_log "$work/two.log" '^report shown: Schedule$' 30 || fail "no report shown again"
  menu_cmd "$win" "$work/two.log" f 512
  ui_wait_log "$work/two.log" '^pge shown ' 30 || fail "no print preview again"
  read -r m2l m2t m2r m2b <<<"$(grep -a '^pge margins ' "$work/two.log" | tail -n 1 | cut -d' ' -f3-)"
  [ "$m2l $m2t $m2r $m2b" = "$m1l $m1t $m1r $m1b" ] || fail "margins after reopening: $m2l $m2t $m2r $m2b, not $m1l $m1t $m1r $m1b"
  echo "top margin $m0t -> $m1t, kept as $m2t; $pages pages printed"
  quit "$win" "$pid"
  ;;
fit_weeks)
  open_schedule fitweeks weeks.vrn 12
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^pge shown ' 30 || fail "no print preview"
  read -r across down pages <<<"$(grep -a '^pge pages ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  [ "$across" = 2 ] || fail "pages: $(grep -a '^pge pages ' "$log" | tail -n 1)"
  read -r ox oy pl pt pr pb bl bt br bb ml mt mr mb <<<"$(grep -a '^pge shown ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  # Every page drawn in turn from the page tab's map, each after the one
  # before (a drawn page lays the window out again behind the preview);
  # the preview keeps each page it draws beside the printed ones.
  ui_wait_log "$log" '^page tab grid at ' 20 || fail "no page map in the page tab"
  varnel_wait_for 20 test -s "$work/print/preview1.emf" || fail "page 1 was not drawn"
  for p in $(seq 2 "$pages"); do
    read -r ml mt mr mb <<<"$(grep -a '^page tab grid at ' "$log" | tail -n 1 | cut -d' ' -f5-)"
    cw=$(( (mr - ml) / across )); ch=$(( (mb - mt) / down ))
    col=$(( (p - 1) % across )) row=$(( (p - 1) / across ))
    xdotool mousemove $((ml + col * cw + cw / 2)) $((mt + row * ch + ch / 2)) click 1
    ui_wait_log "$log" "^pge page $p $pages\$" 20 || fail "the page map did not go to page $p"
    varnel_wait_for 20 test -s "$work/print/preview$p.emf" || fail "page $p was not drawn"
  done
  ui_shot "$win" "$out/prev_fit_weeks.png"
  n=$(count "$log" '^printed ')
  menu_cmd "$win" "$log" f 513
  ui_wait_log "$log" '^printed [0-9]* 0$' 60 || fail "the job did not end"
  [ "$(grep -a '^printed [0-9]* 0$' "$log" | tail -n 1 | awk '{print $2}')" = "$pages" ] || fail "not $pages pages printed"
  PYTHONPATH="$top/scripts" python3 - "$work/print" "$across" <<'PY' || fail "the printed pages do not show each week once"
import datetime, glob, os, struct, sys
from emf_texts import texts
def number(path): return int(''.join(c for c in os.path.basename(path) if c.isdigit()) or 0)
first = datetime.date(2026, 1, 4)   # the Sunday starting the week of 5 January
want = [str((first + datetime.timedelta(weeks=i)).day) for i in range(40)]
bad, sheets = False, {}
for kind in ('preview', 'page'):
    pages = sorted(glob.glob(os.path.join(sys.argv[1], kind + '*.emf')), key=number)
    # A sheet's top heading: its weeks' day numbers after the column title
    # "n", up to the first month name ("Mar '26").
    shown, sheets[kind] = [], []
    for path in pages[:int(sys.argv[2])]:
        t = texts(path)
        if 'n' not in t: sys.exit('%s shows no column title: %r' % (os.path.basename(path), t[:40]))
        weeks = t[t.index('n') + 1:]
        weeks = weeks[:next(i for i, w in enumerate(weeks) if "'" in w)]
        print('%s: %s' % (os.path.basename(path), ' '.join(weeks)))
        sheets[kind].append(weeks)
        # A week cut by the sheet's edge shows its heading on both sheets.
        shown += weeks[1:] if shown and weeks and shown[-1] == weeks[0] else weeks
    if shown != want:
        print('%s pages show the weeks %s\nnot %s' % (kind, ' '.join(shown), ' '.join(want)))
        bad = True
# The preview shows each sheet as it prints.
if sheets['preview'] != sheets['page']:
    print('the preview does not show the printed sheets')
    bad = True
sys.exit(1 if bad else 0)
PY
  quit "$win" "$pid"
  ;;
week_numbers)
  open_schedule weeknums weeknums.vrn 12
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^pge shown ' 30 || fail "no print preview"
  varnel_wait_for 20 test -s "$work/print/preview1.emf" || fail "page 1 was not drawn"
  ui_shot "$win" "$out/prev_week_numbers.png"
  PYTHONPATH="$top/scripts" python3 - "$work/print/preview1.emf" <<'PY' || fail "the week headings do not show the week numbers"
import sys
from emf_texts import texts
t = texts(sys.argv[1])
if 'n' not in t: sys.exit('no column title: %r' % t[:40])
# The weeks from the Sunday of 4 January 2026, week 1 of that year, up to
# the first month name ("Feb '26").
weeks = t[t.index('n') + 1:]
weeks = weeks[:next((i for i, w in enumerate(weeks) if "'" in w), len(weeks))]
print('page 1 weeks: %s' % ' '.join(weeks))
want = ['W%d' % (i + 1) for i in range(len(weeks))]
if len(weeks) < 4 or weeks != want: sys.exit('weeks %s, not %s' % (' '.join(weeks), ' '.join(want)))
PY
  quit "$win" "$pid"
  ;;
page_tabs)
  # The preview's palette tabs: the page tab shows page 1 of the six sheets
  # with its total; a typed page opens it, one past the last opens the
  # last; the hand and zoom buttons choose the tools; a click in the page
  # map opens the page under it; the print tab's Close ends the preview.
  reset_state
  doc="$work/tabs.vrn"
  write_doc reports "$doc" 100
  start tabs "$(winpath "$doc")"
  log="$work/tabs.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^pge shown ' 30 || fail "no print preview"
  ui_wait_log "$log" '^page tab 1 6 1 0 1$' 20 || fail "the page tab does not show page 1 of 6 with the zoom tool"
  ui_wait_log "$log" '^page tab total shown 1 6$' 20 || fail "no total of 6 shown"
  ui_wait_log "$log" '^print tab report 1$' 20 || fail "the print tab did not see a report page"
  at() { grep -a "^$1 at " "$log" | tail -n 1 | sed "s/^$1 at //"; }
  centre() { read -r l t r b <<<"$(at "$1")"; echo "$(((l + r) / 2)) $(((t + b) / 2))"; }
  type_page() {   # type_page TEXT: a new page number typed into the field and confirmed
    read -r x y <<<"$(centre 'page tab number')"
    xdotool mousemove --sync "$x" "$y" click 1
    xdotool key --delay 30 End BackSpace BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 50 "$1"
    xdotool key Return
  }
  ui_shot root "$out/prev_page_tabs.png"
  type_page 4
  ui_wait_log "$log" '^page tab typed 4 4$' 20 || fail "the typed page was not taken"
  ui_wait_log "$log" '^pge page 4 6$' 20 || fail "the preview did not go to page 4"
  ui_wait_log "$log" '^page tab 4 6 ' 20 || fail "the page tab does not show page 4"
  type_page 99
  ui_wait_log "$log" '^page tab typed 99 6$' 20 || fail "99 was not clamped to the last page"
  ui_wait_log "$log" '^pge page 6 6$' 20 || fail "the preview did not go to the last page"
  # The tools: the hand, then the zoom again, each shown in the log.
  read -r x y <<<"$(centre 'page tab hand')"
  xdotool mousemove --sync "$x" "$y" click 1
  ui_wait_log "$log" '^pge tool 0$' 20 || fail "the hand button did not choose the hand"
  ui_wait_log "$log" '^page tab 6 6 0 ' 20 || fail "the page tab does not show the hand chosen"
  read -r x y <<<"$(centre 'page tab zoom')"
  xdotool mousemove --sync "$x" "$y" click 1
  ui_wait_log "$log" '^pge tool 1$' 20 || fail "the zoom button did not choose the zoom tool"
  # The map: two pages across, three down; the first cell of the second
  # row is page 3.
  read -r l t r b <<<"$(at 'page tab grid')"
  cw=$(((r - l) / 2)) ch=$(((b - t) / 3))
  xdotool mousemove --sync $((l + cw / 2)) $((t + ch + ch / 2)) click 1
  ui_wait_log "$log" '^page tab map click 3$' 20 || fail "the map click did not name page 3"
  ui_wait_log "$log" '^pge page 3 6$' 20 || fail "the map click did not open page 3"
  ui_shot root "$out/prev_page_tabs_3.png"
  # Print on the print tab prints the six sheets.
  read -r x y <<<"$(centre 'print tab print')"
  xdotool mousemove --sync "$x" "$y" click 1
  ui_wait_log "$log" '^print tab button 1$' 20 || fail "Print was not pressed"
  ui_wait_log "$log" '^printed 6 0$' 30 || fail "Print on the print tab did not print the six sheets"
  # Close on the print tab ends the preview.
  read -r l t r b <<<"$(at 'print tab print')"
  xdotool mousemove --sync $((l + 160 + 20)) $(((t + b) / 2)) click 1
  ui_wait_log "$log" '^print tab button 5$' 20 || fail "Close was not pressed"
  ui_wait_log "$log" '^overlay closed$' 20 || fail "Close did not end the preview"
  quit "$win" "$pid"
  ;;
preview_exit)
  # Two documents, each in its preview; Exit closes both without a fault.
  reset_state
  write_doc reports "$work/a.vrn" 30
  write_doc reports "$work/b.vrn" 30
  start one "$(winpath "$work/a.vrn")"
  first=$pid
  win=$(frame "$work/one.log")
  log="$work/one.log"
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^pge shown ' 30 || fail "no print preview of a.vrn"
  start second "$(winpath "$work/b.vrn")"
  finish "$pid"
  ui_wait_log "$log" '^document window: b.vrn$' 30 || fail "b.vrn not opened"
  win=$(frame "$log")
  n=$(count "$log" '^pge shown ')
  menu_cmd "$win" "$log" f 512
  more_than "$log" '^pge shown ' "$n" 30 || fail "no print preview of b.vrn"
  quit "$win" "$first"
  ;;
front_palettes)
  # The palette set follows the front window: switching windows and
  # closing one each show the set of the view now in front.
  reset_state
  write_doc reports "$work/a.vrn" 30
  write_doc reports "$work/b.vrn" 12
  start one "$(winpath "$work/a.vrn")"
  first=$pid
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^palette set 4 2$' 30 || fail "no preview set over a.vrn"
  n=$(lines "$log")
  start second "$(winpath "$work/b.vrn")"
  finish "$pid"
  ui_wait_log "$log" '^document window: b.vrn$' 30 || fail "b.vrn not opened"
  after "$log" "$n" '^palette set 2 3$' 30 || fail "b.vrn's report did not bring the report set"
  last_set() { grep -a '^palette set ' "$log" | tail -n 1; }
  switch() {   # switch SET SHOT: Ctrl+F6, then the set named SET comes in front
    local n
    n=$(lines "$log")
    ui_focus "$win"
    key ctrl+F6
    after "$log" "$n" "^palette set $1\$" 30 || fail "Ctrl+F6 did not bring set $1 (last: $(last_set))"
    ui_shot root "$out/prev_front_palettes_$2.png"
  }
  switch '4 2' a_preview
  switch '2 3' b_report
  switch '4 2' a_preview_again
  [ "$(last_set)" = "palette set 4 2" ] || fail "the set moved on: $(last_set)"
  # b.vrn in front again, then closed: a.vrn's preview comes back with its set.
  switch '2 3' b_report_again
  n=$(lines "$log")
  menu_cmd "$win" "$log" f 503
  answer_box n
  after "$log" "$n" '^document closed$' 30
  after "$log" "$n" '^palette set 4 2$' 30 || fail "closing b.vrn left set $(last_set) over a.vrn's preview"
  quit "$win" "$first"
  ;;
page_options_gone)
  open_schedule reports job.vrn 20
  # Page Options open on Schedule, then Report > Delete deletes Schedule:
  # the dialog closes with its report.
  menu_cmd "$win" "$log" f 510
  ui_wait_log "$log" '^page options shown ' 30 || fail "Page Options did not open"
  n=$(lines "$log")
  menu_click_cmd "$win" "$log" 113 532   # Report > Delete
  answer_box
  after "$log" "$n" '^report deleted: Schedule$' 20
  after "$log" "$n" '^page options closing: its report is gone or no longer shown$' 20
  no_page_options "a deleted report"
  # Again on Costs, shown now: 1.25 typed in Left, OK stores it there.
  after "$log" "$n" '^report shown: Costs$' 20
  menu_cmd "$win" "$log" f 510
  more_than "$log" '^page options shown ' 1 30 || fail "Page Options did not open on Costs"
  box=$(ui_window 'Page Options' 20) || fail "no Page Options window"
  ui_focus "$box"
  xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 "1.25"
  xdotool key Tab
  read -r px py _ <<<"$(grep -a '^page options shown ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  xdotool mousemove $((px + 412)) $((py + 400)) click 1
  ui_wait_log "$log" '^page options applied 0 125 ' 20 || fail "Page Options not applied on Costs"
  no_page_options "OK"
  # Page Options open, File > Close and Don't Save: the dialog goes with its
  # document, and the program goes on to a clean Exit.
  menu_cmd "$win" "$log" f 510
  more_than "$log" '^page options shown ' 2 30 || fail "Page Options did not open a third time"
  n=$(lines "$log")
  menu_click_cmd "$win" "$log" 35 503    # File > Close
  answer_box n
  after "$log" "$n" '^page options closing: its report is gone or no longer shown$' 20
  no_page_options "a closed document"
  quit "$win" "$pid"
  ;;
page_options)
  open_schedule reports job.vrn 100
  # With the help bubbles on (Shift+F1) the page's items explain themselves.
  ui_focus "$win"
  n=$(lines "$log")
  key shift+F1
  after "$log" "$n" '^command 765$' 20
  menu_cmd "$win" "$log" f 510
  ui_wait_log "$log" '^page options shown ' 30 || fail "Page Options did not open"
  box=$(ui_window 'Page Options' 20) || fail "no Page Options window"
  ui_focus "$box"
  ui_shot "$box" "$out/prev_page_options.png"
  read -r px py _ <<<"$(grep -a '^page options shown ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  n=$(lines "$log")
  xdotool mousemove --sync $((px + 240)) $((py + 92)) mousemove --sync $((px + 242)) $((py + 90))
  after "$log" "$n" '^bubble shown: Check this box to fill the rest of each page with blank record rows\.$' 20
  # Every line of it fits inside the window, the last one too.
  after "$log" "$n" '^bubble drawn: ' 20
  read -r bw bh th <<<"$(tail -n +$((n + 1)) "$log" | grep -a '^bubble drawn: ' | head -n 1 | cut -d' ' -f3-)"
  [ "$th" -le "$bh" ] || fail "the balloon's text takes $th pixels at its width of $bw, the window has $bh"
  ui_shot root "$out/prev_page_options_balloon.png"
  ui_focus "$box"
  # The focus starts in Left with its text selected: a word is refused with
  # a message and the focus stays; then 1.25 inches is taken.
  xdotool type --delay 40 "abc"
  xdotool key Tab
  ui_wait_log "$log" '^page options refused 1 1$' 20 || fail "a word was taken as a margin"
  others="xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$'"
  varnel_wait_for 20 bash -c "[ -n \"\$($others)\" ]" || fail "no message for a word as a margin"
  mb=$(other_box "$win")
  ui_shot "$mb" "$out/prev_page_options_refused.png"
  ui_focus "$mb"
  xdotool key Return
  varnel_wait_for 20 bash -c "[ -z \"\$($others)\" ]" || fail "the message did not go"
  ui_focus "$box"
  xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 "1.25"
  xdotool key Tab
  # OK: the shown format's left margin is 125 hundredths.
  read -r px py _ <<<"$(grep -a '^page options shown ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  xdotool mousemove $((px + 412)) $((py + 400)) click 1
  ui_wait_log "$log" '^page options applied 0 125 ' 20 || fail "Page Options not applied: $(grep -a '^page options' "$log" | tail -n 1)"
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Page Options\$' 2>/dev/null)\" ]" || fail "OK did not close the dialog"
  # The preview lays its pages out with it.
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^pge margins 125 ' 30 || fail "the preview does not use the new margin"
  quit "$win" "$pid"
  ;;
page_options_border)
  open_schedule wallchart job.vrn 20
  menu_cmd "$win" "$log" f 510
  ui_wait_log "$log" '^page options shown ' 30 || fail "Page Options did not open"
  box=$(ui_window 'Page Options' 20) || fail "no Page Options window"
  ui_focus "$box"
  read -r px py _ <<<"$(grep -a '^page options shown ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  # The focus starts in Left with its text selected; the typing is not
  # left before Show Border is clicked.
  xdotool type --delay 40 "1.25"
  xdotool mousemove $((px + 230)) $((py + 186)) click 1
  xdotool mousemove $((px + 412)) $((py + 400)) click 1
  ui_wait_log "$log" '^page options applied ' 20 || fail "Page Options not applied"
  applied=$(grep -a '^page options applied ' "$log" | tail -n 1)
  echo "$applied" | has '^page options applied 1 125 ' || fail "the typed margin was lost: $applied"
  quit "$win" "$pid" n
  ;;
page_options_drag)
  open_schedule reports job.vrn 100
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^pge shown ' 30 || fail "no print preview"
  read -r ox oy pl pt pr pb bl bt br bb _ <<<"$(grep -a '^pge shown ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  read -r m0l m0t m0r m0b <<<"$(grep -a '^pge margins ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  menu_cmd "$win" "$log" f 510
  ui_wait_log "$log" '^page options shown ' 30 || fail "Page Options did not open"
  box=$(ui_window 'Page Options' 20) || fail "no Page Options window"
  # The dialog is dragged by its title to the screen's lower right, off
  # the page's left edge (the program moves it, so it takes its clicks
  # there).
  eval "$(xdotool getwindowgeometry --shell "$box")"
  x0=$X y0=$Y
  read -r px py _ <<<"$(grep -a '^page options shown ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  ui_drag $((px + 150)) $(((y0 + py) / 2)) $((px + 800)) $(((y0 + py) / 2 + 530))
  varnel_wait_for 20 bash -c "xdotool getwindowgeometry '$box' | grep -q 'Position: [89][0-9][0-9],'" ||
    fail "Page Options was not moved by its title"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  px=$((px + X - x0)) py=$((py + Y - y0))
  # Back in the frame as a user comes back: its first press only
  # activates it (here on the desk beside the paper). Then the top
  # margin's handle at the paper's left edge dragged 60 pixels down.
  ui_focus "$win"
  n=$(count "$log" '^press taken by activation$')
  xdotool mousemove --sync $((ox + pl / 2)) $((oy + bb / 2)) click 1
  more_than "$log" '^press taken by activation$' "$n" 20 || fail "the frame took no first press"
  n=$(count "$log" '^pge margins ')
  ui_drag $((ox + pl + 4)) $((oy + bt)) $((ox + pl + 4)) $((oy + bt + 60))
  more_than "$log" '^pge margins ' "$n" 20 || fail "the margin was not dragged"
  read -r m1l m1t m1r m1b <<<"$(grep -a '^pge margins ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  [ "$m1t" -gt "$m0t" ] || fail "the top margin went from $m0t to $m1t"
  # OK in the dialog, nothing changed there: the dragged margin stays. Its
  # first press, on an empty place of the panel, brings it forward.
  n=$(count "$log" '^press taken to bring a window forward$')
  xdotool mousemove --sync $((px + 100)) $((py + 340)) click 1
  more_than "$log" '^press taken to bring a window forward$' "$n" 20 || fail "Page Options did not come forward"
  xdotool mousemove --sync $((px + 412)) $((py + 400)) click 1
  ui_wait_log "$log" '^page options applied ' 20 || fail "Page Options not applied"
  applied=$(grep -a '^page options applied ' "$log" | tail -n 1)
  echo "$applied" | has "^page options applied 0 $m1l $m1t $m1r $m1b " ||
    fail "the dragged margins $m1l $m1t $m1r $m1b became: $applied"
  quit "$win" "$pid" n
  ;;
options)
  open_schedule reports job.vrn 20
  menu_cmd "$win" "$log" t 758
  ui_wait_log "$log" '^options shown ' 30 || fail "Options did not open"
  read -r ol ot _ _ order0 _ <<<"$(grep -a '^options shown ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  [ "$order0" = 0 ] || fail "the first date order is $order0"
  box=$(ui_window 'Options' 20) || fail "no Options window"
  ui_shot "$box" "$out/prev_options.png"
  # refused PATTERN SHOT: the message a page gave, kept as SHOT and dismissed.
  refused() {
    local mb any="xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$'"
    ui_wait_log "$log" "$1" 20 || fail "not refused: $1"
    varnel_wait_for 20 bash -c "[ -n \"\$($any)\" ]" || fail "no message for $1"
    mb=$(other_box "$win")
    ui_shot "$mb" "$out/$2"
    ui_focus "$mb"
    xdotool key Return
    varnel_wait_for 20 bash -c "[ -z \"\$($any)\" ]" || fail "the message did not go"
    ui_focus "$box"
  }
  # General: a number of recent files the list cannot keep (none, more
  # than 32, a negative one) is refused with a message as OK leaves the
  # field, and nothing is applied; 6 is taken.
  for n in 0 33 -1; do
    xdotool mousemove $((ol + 285)) $((ot + 232)) click 1
    xdotool key End BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 40 -- "$n"
    m=$(count "$log" '^options recent files refused$')
    xdotool mousemove $((ol + 356)) $((ot + 326)) click 1
    more_than "$log" '^options recent files refused$' "$m" 20 || fail "$n recent files not refused"
    refused '^options recent files refused$' prev_options_recent_refused.png
    grep -aq '^options applied ' "$log" && fail "applied with $n recent files"
  done
  xdotool mousemove $((ol + 285)) $((ot + 232)) click 1
  xdotool key End BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 "6"
  # pick PANEL KEYS...: opens the page's pop-up and moves by keys, then Return.
  pick() {
    local p=$1 x y n
    shift
    read -r _ _ _ _ x y <<<"$(grep -a "^options pop-up at $p " "$log" | tail -n 1)"
    [ -n "$y" ] || fail "no pop-up of $p logged"
    n=$(count "$log" '^Key Result: ')
    m=$(count "$log" '^pop-up list open$')
    xdotool mousemove "$x" "$y" click 1
    more_than "$log" '^pop-up list open$' "$m" 15 || fail "the pop-up of $p did not open"
    xdotool key --clearmodifiers "$@" Return
    more_than "$log" '^Key Result: ' "$n" 15 || fail "the pop-up of $p did not choose"
  }
  # Dates (leaving General takes the count): the order dd/mm/yy from its
  # pop-up reaches the style shown in the date style panel.
  xdotool mousemove $((ol + 44)) $((ot + 34)) click 1
  pick 753 Down
  ui_wait_log "$log" '^options date style 0 1 ' 20 || fail "the order did not reach the style panel"
  ui_shot "$box" "$out/prev_options_dates.png"
  # Times: the 24-hour clock from its pop-up, then OK.
  xdotool mousemove $((ol + 44)) $((ot + 57)) click 1
  pick 755 Down
  ui_shot "$box" "$out/prev_options_times.png"
  # Numbers: a digit as the thousands separator is refused as it is left;
  # the point as separator while it is still the decimal point is refused
  # at OK, which applies nothing; the decimal comma then lets OK apply both.
  # sym_field N TEXT: edit text N of the page emptied and TEXT typed.
  sym_field() {
    xdotool mousemove $((ol + 300)) $((ot + 34 + ($1 - 1) * 28)) click 1
    xdotool key End BackSpace BackSpace BackSpace BackSpace
    [ -n "$2" ] && xdotool type --delay 40 -- "$2"
  }
  xdotool mousemove $((ol + 44)) $((ot + 80)) click 1
  sym_field 2 5
  xdotool mousemove $((ol + 300)) $((ot + 34)) click 1
  refused '^options number symbols refused 2 2$' prev_options_refused.png
  sym_field 2 .
  xdotool mousemove $((ol + 356)) $((ot + 326)) click 1
  refused '^options number symbols refused 0 2$' prev_options_refused.png
  grep -aq '^options applied ' "$log" && fail "applied with the point as both symbols"
  sym_field 1 ,
  # The example follows the currency symbol as it is typed, before the
  # field is left: on the screen, its line differs once "EUR" is typed.
  sym_field 4 ""
  ui_wait_log "$log" '^options number example 1\.234,56   7;8$' 20 ||
    fail "the example does not follow the emptied symbol: $(grep -a '^options number example' "$log" | tail -n 1)"
  ui_shot "$box" "$work/numbers_nosym.png"
  xdotool type --delay 40 EUR
  ui_wait_log "$log" '^options number example EUR1\.234,56   7;8$' 20 ||
    fail "the example does not follow the currency symbol: $(grep -a '^options number example' "$log" | tail -n 1)"
  ui_shot "$box" "$out/prev_options_numbers.png"
  for f in "$work/numbers_nosym.png" "$out/prev_options_numbers.png"; do
    convert "$f" -crop 300x24+110+166 +repage "$f.example.png"
  done
  diff=$(compare -metric AE "$work/numbers_nosym.png.example.png" "$out/prev_options_numbers.png.example.png" null: 2>&1)
  [ "${diff%% *}" != 0 ] || fail "the example on the screen did not change as EUR was typed"
  rm -f "$out/prev_options_numbers.png.example.png"
  xdotool mousemove $((ol + 356)) $((ot + 326)) click 1
  ui_wait_log "$log" '^options number symbols applied \[,\]\[\.\]\[;\]\[EUR\]$' 20 ||
    fail "the symbols not applied: $(grep -a '^options number' "$log" | tail -n 3)"
  ui_wait_log "$log" '^Recent files = 6$' 20 || fail "6 recent files not taken"
  ui_wait_log "$log" '^options applied 1 6 ' 20 || fail "Options not applied: $(grep -a '^options' "$log" | tail -n 1)"
  quit "$win" "$pid"
  # A fresh process reads the new order and count back.
  start two "$(winpath "$doc")"
  win=$(frame "$work/two.log")
  ui_wait_log "$work/two.log" '^report shown: Schedule$' 30 || fail "no report shown again"
  menu_cmd "$win" "$work/two.log" t 758
  ui_wait_log "$work/two.log" '^options shown [0-9-]* [0-9-]* [0-9-]* [0-9-]* 1 6 [0-9]* 2$' 30 ||
    fail "after a restart: $(grep -a '^options shown ' "$work/two.log" | tail -n 1)"
  grep -aq '^options number symbols \[,\]\[\.\]\[;\]\[EUR\]$' "$work/two.log" ||
    fail "the symbols after a restart: $(grep -a '^options number symbols' "$work/two.log")"
  box=$(ui_window 'Options' 20) || fail "no Options window again"
  ui_focus "$box"
  xdotool key Escape
  quit "$win" "$pid"
  # The settings made here are not left to the scenarios after it.
  reset_state
  ;;
options_samples)
  open_schedule reports job.vrn 5
  menu_cmd "$win" "$log" t 758
  ui_wait_log "$log" '^options shown ' 30 || fail "Options did not open"
  read -r ol ot _ <<<"$(grep -a '^options shown ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  box=$(ui_window 'Options' 20) || fail "no Options window"
  # sample PANEL MATRIX CELL TEXT: the cell was drawn showing TEXT.
  sample() {
    ui_wait_log "$log" "^options sample $1 $2 $3 $4\$" 20 ||
      fail "cell $3 of $1 does not show '$4': $(grep -a "^options sample $1 $2 $3 " "$log" | tail -n 1)"
  }
  # open_popup X Y: a click opens the pop-up list, which stays open.
  open_popup() {
    local m
    m=$(count "$log" '^pop-up list open$')
    xdotool mousemove --sync "$1" "$2" click 1
    more_than "$log" '^pop-up list open$' "$m" 15 || fail "the pop-up at $1 $2 did not open"
  }
  close_popup() {
    local n
    n=$(count "$log" '^Key Result: ')
    xdotool key --clearmodifiers Escape
    more_than "$log" '^Key Result: ' "$n" 15 || fail "the pop-up did not close"
  }
  # Dates: leaving General is checked with the page traced before and after.
  n=$(lines "$log")
  xdotool mousemove --sync $((ol + 44)) $((ot + 34)) click 1
  after "$log" "$n" '^options date style \|^CurPanel = ' 20
  [ "$(tail -n +$((n + 1)) "$log" | grep -ac '^CurPanel = 1$')" = 2 ] ||
    fail "leaving General: $(tail -n +$((n + 1)) "$log" | grep -a '^CurPanel')"
  export LC_ALL=C
  day() { date +"$1" | sed 's/  */ /g'; }
  sample 753 2 1 "Short:  $(day '%-m/%-d/%y')"
  read -r _ _ _ _ sx sy <<<"$(grep -a '^options styles pop-up at ' "$log" | tail -n 1)"
  [ -n "$sy" ] || fail "no place of the styles' pop-up"
  open_popup "$sx" "$sy"
  sample 753 2 2 "Mid:  $(day '%B %-d, %Y')"
  sample 753 2 3 "Long:  $(day '%A, %B %-d, %Y')"
  ui_shot_around "$box" "$out/prev_options_dates_samples.png" 200
  close_popup
  # Times: the time now by the 12- and 24-hour clock (either side of a
  # minute's turn).
  times12="$(date +'%-I:%M %p')|" times24="$(date +'%-H:%M') hr|"
  xdotool mousemove --sync $((ol + 44)) $((ot + 57)) click 1
  read -r _ _ _ _ tx ty <<<"$(grep -a '^options pop-up at 755 ' "$log" | tail -n 1)"
  ui_wait_log "$log" '^options sample 755 1 1 ' 20 || fail "the clock pop-up shows no time"
  open_popup "$tx" "$ty"
  ui_wait_log "$log" '^options sample 755 1 2 ' 20 || fail "the 24-hour cell shows no time"
  times12+="$(date +'%-I:%M %p')" times24+="$(date +'%-H:%M') hr"
  got12=$(grep -a '^options sample 755 1 1 ' "$log" | tail -n 1 | cut -d' ' -f6-)
  got24=$(grep -a '^options sample 755 1 2 ' "$log" | tail -n 1 | cut -d' ' -f6-)
  grep -Eq "^12 Hour:  ($times12)\$" <<<"$got12" || fail "12-hour cell: '$got12', not one of $times12"
  grep -Eq "^24 Hour:  ($times24)\$" <<<"$got24" || fail "24-hour cell: '$got24', not one of $times24"
  ui_shot_around "$box" "$out/prev_options_times_samples.png" 200
  close_popup
  ui_focus "$box"
  xdotool key Escape
  quit "$win" "$pid"
  ;;
preview_speed)
  # Print Preview to its first page on the screen, 6,000 and 60,000 records.
  for n in 6000 60000; do
    reset_state
    doc="$work/big$n.vrn"
    write_doc reports "$doc" "$n"
    start "big$n" "$(winpath "$doc")"
    win=$(frame "$work/big$n.log")
    ui_wait_log "$work/big$n.log" '^report shown: Schedule$' 120 || fail "no report shown"
    menu_cmd "$win" "$work/big$n.log" f 512
    ui_wait_log "$work/big$n.log" '^pge first page ms ' 60 || fail "no print preview of $n records"
    ms=$(grep -a '^pge first page ms ' "$work/big$n.log" | tail -n 1 | awk '{print $5}')
    pages=$(grep -a '^pge pages ' "$work/big$n.log" | tail -n 1 | awk '{print $5}')
    echo "records=$n first_page_ms=$ms pages=$pages" | tee -a "$out/prev_preview_speed.txt"
    eval "pages$n=$pages"
    quit "$win" "$pid"
  done
  # Speed is the benchmark's (shell/progbench_ui.sh); here every record is paged.
  [ "${pages6000:-0}" -gt 1 ] && [ "${pages60000:-0}" -ge $((pages6000 * 9)) ] ||
    fail "60,000 records in ${pages60000:-?} pages, 6,000 in ${pages6000:-?}"
  ;;
*) fail "unknown scenario $scenario" ;;
esac
echo PASS
