#!/usr/bin/env bash
# The program as a user meets it, under Wine on the virtual display that the
# test run started: frame_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   starts_and_exits  the frame appears after the start-up steps in order;
#                     Alt+F4 quits with 0 and writes the placement
#   placement         a saved placement is restored, a moved frame comes back
#                     where it was left, a maximised one opens maximised
#   handover          a second launch hands its document to the first and
#                     ends with 0; one that cannot is told so and wakes nobody
#   handover_modal    a second launch's document that comes while Work
#                     Calendar (a modal window) is up waits: the calendar
#                     stays in front (a screenshot) and the document opens
#                     once it is cancelled
#   recent_and_menu   the recent list persists across starts and its item
#                     runs from the File menu; a screenshot of the open menu
#   recent_missing    the recent list's file holds a document since deleted,
#                     with its maximum edited to 1: its File menu item tells
#                     the user the file is missing (a screenshot), and a
#                     second launch handing over another document while
#                     that alert is up opens it; the program goes on, and
#                     the next start lists the missing one alone
#   registration      a fresh prefix's first start registers the document
#                     type (the keys of ".vrn" and its open command with the
#                     program's quoted path); a second start leaves a value
#                     added to the keys alone; a new user's first start (no
#                     user folder) writes the keys anew; the start-up action
#                     of a user without preferences is the New File chooser
#   toolbar           the frame shows its toolbar; the palette sets are saved
#                     at quit and the next start shows the toolbar again
#   toolbar_hidden    the toolbar hidden from the Tools menu stays hidden at
#                     the next start and comes back from the same item;
#                     a screenshot of the frame started without it
#   palettes_restart  a saved palette set with a palette docked on the left
#                     opens that palette at start-up; a screenshot of it
#   status_bar        the frame's status bar explains the menu item under the
#                     cursor with its help line while the menus are open and
#                     shows its parts again after; screenshots of the frame
#                     with its status bar, plain and with the menu help
#   menu_enabling     with no document open, opening the File menu enables
#                     the commands that need no window and whose work is
#                     done (the log lists the enabled ids); its Exit quits
# What happened is read from the program's own log (VARNEL_LOG). Wine draws
# the window frames itself (X11 Driver "Managed" = "N"): the bare display
# has no window manager.
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" ui
# write_doc PATH: a document of the program (one file, two records) written
# by the application's own code.
write_doc() { fixture "$(dirname "$exe")/docfix_prog.exe" fields "$(winpath "$1")" || fail "no document $1"; }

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
key='HKCU\Software\Qor Software\Varnel\3.0'

data_dir="$WINEPREFIX/drive_c/users/$(whoami)/QorSoft/Vrnl30"

# A fresh user whose preferences start the program with its menus only
# (start-up action 16), so that no New File chooser stands in front.
reset_state() {
  fresh_settings
  mkdir -p "$data_dir"
  printf '\x04\x00\x00\x00\x10\x00\x00\x00\x01\x01\x00' >"$data_dir/AppD100.ApD"
}

width() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p'; }
export -f width
shown() { grep -a '^frame shown' "$1" | tail -n 1 | cut -d' ' -f3-; }
saved() { grep -a '^placement saved' "$1" | tail -n 1 | cut -d' ' -f3-; }
log_has() { grep -aq -- "$2" "$1" || fail "'$2' not in $1"; }

set_placement() {   # set_placement LEFT TOP RIGHT BOTTOM MAX
  local hex="" v
  for v in "$1" "$2" "$3" "$4"; do hex+=$(printf '%08x' "$v" | sed 's/\(..\)\(..\)\(..\)\(..\)/\4\3\2\1/'); done
  hex+=$(printf '%02x00' "$5")
  ui_reg add "$key" /v MainWindPos /t REG_BINARY /d "$hex" /f >/dev/null 2>&1 || fail "reg add"
}

# toolbar_item WINDOW LOG: runs Show/Hide Toolbar from the Tools menu's
# Toolbar pop-up by the keyboard, moving down until the menu help names the
# pop-up (position 6 of the Tools menu) and then into it. A pop-up has no
# help line of its own, so the status bar's text cannot tell it.
toolbar_item() {
  local win=$1 log=$2 i n
  ui_focus "$win"
  n=$(grep -ac '^menu opened 5 0' "$log")
  xdotool key --clearmodifiers alt+t
  varnel_wait_for 20 bash -c "[ \$(grep -ac '^menu opened 5 0' '$log') -gt $n ]" || fail "the Tools menu did not open"
  for i in $(seq 1 12); do
    grep -a '^menu help ' "$log" | tail -n 1 | has -x 'menu help 6' && break
    n=$(grep -ac '^status help: ' "$log")
    xdotool key Down
    varnel_wait_for 10 bash -c "[ \$(grep -ac '^status help: ' '$log') -gt $n ]" || fail "no menu help for the next item"
  done
  grep -a '^menu help ' "$log" | tail -n 1 | has -x 'menu help 6' || fail "the Toolbar pop-up was not reached"
  xdotool key Right
  ui_wait_log "$log" '^menu help 767$' 20 || fail "the Toolbar pop-up did not open on its first item"
  n=$(grep -ac '^command 767$' "$log")
  xdotool key Return
  varnel_wait_for 20 bash -c "[ \$(grep -ac '^command 767$' '$log') -gt $n ]" || fail "command 767 did not run"
}

# quit_alt_f4 WINDOW PID [LOG]: Alt+F4 quits; the New File chooser is
# cancelled first. Given the LOG of a start without a document whose
# start-up action is the chooser, the chooser is waited for: it comes up
# after the frame, and an Alt+F4 sent before it would close the chooser
# and leave the program running.
quit_alt_f4() {
  local chooser i
  if [ -n "${3:-}" ] && grep -aq '^start action 1$' "$3"; then
    ui_wait_log "$3" '^new file chooser ' 30 || fail "no New File chooser"
    chooser=$(ui_window 'New File' 30) || fail "no New File window"
  else
    chooser=$(xdotool search --onlyvisible --name '^New File$' 2>/dev/null | head -n 1)
  fi
  if [ -n "$chooser" ]; then
    # A key the chooser lost as it came up is pressed again while it stays.
    for i in 1 2 3; do
      ui_focus "$chooser"
      xdotool key Escape
      varnel_wait_for 10 bash -c "! xdotool search --onlyvisible --name '^New File\$' >/dev/null 2>&1" && break
    done
    xdotool search --onlyvisible --name '^New File$' >/dev/null 2>&1 && fail "the New File chooser did not close"
  fi
  ui_focus "$1"
  xdotool key --clearmodifiers alt+F4
  finish "$2"
}

case $scenario in
starts_and_exits)
  reset_state
  start first
  win=$(frame "$work/first.log")
  steps=$(grep -a '^step ' "$work/first.log" | cut -d' ' -f2 | tr '\n' ' ')
  want="RegisterClasses WheelMsg Frame Accels Tick Toolbox ScreenRes FilePkgs AppDataDirs ResLibs ContextMenus Init_First Dates NumFmts Regions ToolTips ScrollBars CtlPanels ScrapFmts Displays DevPaths Init_Appl "
  [ "$steps" = "$want" ] || fail "start-up steps: $steps"
  quit_alt_f4 "$win" "$pid"
  order=$(grep -a '^step ' "$work/first.log" | cut -d' ' -f2 | tail -n 5 | tr '\n' ' ')
  [ "$order" = "SavePalettes SavePlacement StopTick StopMultiLaunch PostQuit " ] || fail "quit steps: $order"
  log_has "$work/first.log" '^exit 0'
  # Asked until it answers: one CI run read no value right after the exit.
  placement_written() { reg_query "$key" /v MainWindPos 2>/dev/null | has REG_BINARY; }
  varnel_wait_for 20 placement_written || fail "no MainWindPos written"
  ;;

placement)
  reset_state
  set_placement 100 80 740 560 0
  start one
  win=$(frame "$work/one.log")
  [ "$(shown "$work/one.log")" = "100 80 740 560 0" ] || fail "shown at $(shown "$work/one.log")"
  # The user drags the frame by its title bar, then quits.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove $((X + 200)) $((Y + 10)) mousedown 1 mousemove $((X + 230)) $((Y + 30)) \
    mousemove $((X + 260)) $((Y + 50)) mouseup 1
  varnel_wait_for 10 bash -c "[ \"\$(xdotool getwindowgeometry --shell $win | grep ^X=)\" != 'X=$X' ]" ||
    fail "the frame did not move"
  quit_alt_f4 "$win" "$pid"
  moved=$(saved "$work/one.log")
  [ -n "$moved" ] && [ "$moved" != "100 80 740 560 0" ] || fail "saved after the move: '$moved'"
  start two
  win=$(frame "$work/two.log")
  [ "$(shown "$work/two.log")" = "$moved" ] || fail "restored at $(shown "$work/two.log"), left at $moved"
  quit_alt_f4 "$win" "$pid"
  set_placement 50 40 650 500 1
  start three
  win=$(frame "$work/three.log")
  [ "$(shown "$work/three.log")" = "50 40 650 500 1" ] || fail "maximised shown as $(shown "$work/three.log")"
  quit_alt_f4 "$win" "$pid"
  [ "$(saved "$work/three.log")" = "50 40 650 500 1" ] || fail "maximised saved as $(saved "$work/three.log")"
  ;;

recent_missing)
  reset_state
  gone="$work/gone.vrn" other="$work/other.vrn"
  write_doc "$gone"
  write_doc "$other"
  start one "$(winpath "$gone")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^open done$' 30 || fail "not opened"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+q
  answer_save "$win" n
  finish "$pid"
  rm -f "$gone"
  # The saved list: maximum (16-bit), count (32-bit), the entries.
  list="$data_dir/AppD400.ApD"
  [ -s "$list" ] || fail "no recent list saved"
  printf '\x01\x00' | dd of="$list" bs=1 seek=0 conv=notrunc status=none
  start two
  win=$(frame "$work/two.log")
  first=$pid
  log_has "$work/two.log" "^recent path: $(winpath "$gone" | sed 's/\\/\\\\/g')\$"
  ui_focus "$win"
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/two.log" '^menu opened 0 0' 20 || fail "the File menu did not open"
  xdotool key 1
  ui_wait_log "$work/two.log" '^command 51$' 30 || fail "the recent item did not run"
  varnel_wait_for 30 bash -c "xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -vq '^$win\$'" ||
    fail "no word that the file is missing"
  box=$(other_box "$win")
  ui_shot "$box" "$out/frame_recent_missing.png"
  start three "$(winpath "$other")"
  finish "$pid"
  log_has "$work/three.log" '^handed over'
  ui_wait_log "$work/two.log" "^open: $(winpath "$other" | sed 's/\\/\\\\/g')\$" 30 || fail "the hand-over was not opened"
  ui_wait_log "$work/two.log" '^open done$' 30 || fail "the handed-over document did not open"
  [ -n "$(other_box "$win")" ] || fail "the alert went"
  box=$(other_box "$win")
  # The frame, brought forward by the hand-over, covers the alert.
  # Its OK button, centred 24 pixels above its bottom, takes a click.
  xdotool windowraise "$box"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT - 24)) click 1
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" ||
    { ui_shot root "$out/frame_recent_missing_stayed.png"; fail "the alert stayed"; }
  kill -0 "$first" 2>/dev/null || fail "the program ended"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+q
  answer_save "$win" n
  finish "$first"
  start four
  win=$(frame "$work/four.log")
  [ "$(grep -ac '^recent path: ' "$work/four.log")" = 1 ] || fail "recent list: $(grep -a '^recent path: ' "$work/four.log")"
  log_has "$work/four.log" "^recent path: $(winpath "$gone" | sed 's/\\/\\\\/g')\$"
  ui_focus "$win"
  xdotool key --clearmodifiers alt+F4
  finish "$pid"
  ;;
handover)
  reset_state
  doc="$work/job one.vrn"
  write_doc "$doc"
  start first
  win=$(frame "$work/first.log")
  first=$pid
  start second "$(winpath "$doc")"
  finish "$pid"
  log_has "$work/second.log" '^handed over'
  ui_wait_log "$work/first.log" "^open: $(winpath "$doc" | sed 's/\\/\\\\/g')\$" 30 || fail "the first did not open it"
  # Without arguments the first only comes forward, restored when the user
  # had minimised it (from its system menu).
  ui_focus "$win"
  xdotool key --clearmodifiers alt+space
  ui_wait_log "$work/first.log" '^menu opened 0 1' 20 || fail "no system menu"
  xdotool key n
  varnel_wait_for 20 bash -c "[ \$(width $win) -lt 300 ]" || fail "the frame did not minimise"
  start third
  finish "$pid"
  varnel_wait_for 30 bash -c "[ \$(grep -ac '^hand-over received' '$work/first.log') = 2 ]" || fail "second wake-up"
  varnel_wait_for 30 bash -c "[ \$(width $win) -gt 300 ]" || fail "the frame was not restored"
  # A command line that cannot be handed over whole is not cut: the user is
  # told, and the first instance receives nothing.
  long="$work/$(printf 'x%.0s' $(seq 1 600)).vrn"
  start fourth "$(winpath "$long")"
  ui_wait_log "$work/fourth.log" '^hand-over failed' 30 || fail "no alert for the long line"
  box=$(varnel_wait_for 30 xdotool search --onlyvisible --pid "$pid" >/dev/null && xdotool search --onlyvisible --pid "$pid" | head -n 1)
  [ -n "$box" ] || box=$(xdotool getactivewindow)
  ui_shot "$box" "$out/frame_handover_alert.png"
  ui_focus "$box"
  xdotool key Return
  finish "$pid"
  [ "$(grep -ac '^hand-over received' "$work/first.log")" = 2 ] || fail "the failed hand-over woke the first"
  log_has "$work/first.log" '^open done$'
  ui_focus "$win"
  xdotool key --clearmodifiers alt+F4
  answer_save "$win" n
  finish "$first"
  ;;

recent_and_menu)
  reset_state
  doc="$work/job.vrn"
  write_doc "$doc"
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  ui_wait_log "$work/one.log" '^open done$' 30 || fail "not opened"
  # Exit through the File menu from the keyboard; the open document's save
  # question is answered Don't Save.
  ui_focus "$win"
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/one.log" '^menu opened [01] 0' 20 || fail "the File menu did not open"
  xdotool key x
  answer_save "$win" n
  finish "$pid"
  log_has "$work/one.log" '^command 514'
  start two
  win=$(frame "$work/two.log")
  log_has "$work/two.log" "^recent path: $(winpath "$doc" | sed 's/\\/\\\\/g')\$"
  ui_focus "$win"
  shown_ids "$work/shown.ids"
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/two.log" '^menu opened 0 0' 20 || fail "the File menu did not open"
  new_window "$work/shown.ids" 10 || fail "no pop-up window shown"
  ui_shot root "$out/frame_file_menu.png"
  xdotool key 1
  ui_wait_log "$work/two.log" '^command 51$' 30 || fail "the recent item did not run"
  log_has "$work/two.log" '^open recent: '
  ui_wait_log "$work/two.log" '^document window: ' 30 || fail "the recent item did not open its document"
  # Ctrl+Q is Exit's accelerator; the document's save question comes first.
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+q
  answer_save "$win" n
  finish "$pid"
  ;;
status_bar)
  reset_state
  start one
  win=$(frame "$work/one.log")
  log_has "$work/one.log" '^status bar$'
  ui_focus "$win"
  ui_shot "$win" "$out/frame_statusbar.png"
  # Browsing the File menu: its first item, Open, is explained in one part.
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/one.log" '^menu opened 0 0' 20 || fail "the File menu did not open"
  xdotool key Down
  ui_wait_log "$work/one.log" '^menu help 50[0-9]$' 20 || fail "no menu help"
  id=$(grep -a '^menu help ' "$work/one.log" | tail -n 1 | cut -d' ' -f3)
  help=$(grep -a '^status help: ' "$work/one.log" | tail -n 1 | cut -d' ' -f3-)
  case "$id:$help" in
  "500:Creates a new, default file." | "501:Opens an existing file.") ;;
  *) fail "menu help of $id: '$help'" ;;
  esac
  ui_shot root "$out/frame_statusbar_menuhelp.png"
  xdotool key Escape Escape Escape
  ui_wait_log "$work/one.log" '^status normal$' 20 || fail "the normal parts did not come back"
  quit_alt_f4 "$win" "$pid"
  ;;
menu_enabling)
  reset_state
  start one
  win=$(frame "$work/one.log")
  ui_focus "$win"
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$work/one.log" '^menu opened 0 0' 20 || fail "the File menu did not open"
  want="500 501 502 514 758 762 763 764 765 766 767 768 779 780 781 782 783 784 785"
  got=$(grep -a '^menu enabled ' "$work/one.log" | tail -n 1 | cut -d' ' -f3-)
  [ "$got" = "$want" ] || fail "enabled: '$got'"
  xdotool key x
  finish "$pid"
  log_has "$work/one.log" '^command 514'
  ;;
registration)
  reset_state
  rm -f "$data_dir/AppD100.ApD"
  ui_reg delete 'HKCR\.vrn' /f >/dev/null 2>&1
  ui_reg delete 'HKCR\Varnel.File' /f >/dev/null 2>&1
  start one
  win=$(frame "$work/one.log")
  log_has "$work/one.log" '^file type registered$'
  log_has "$work/one.log" '^start action 1$'
  quit_alt_f4 "$win" "$pid" "$work/one.log"
  reg_query 'HKCR\.vrn' /ve 2>/dev/null | has 'Varnel\.File' || fail "no .vrn key"
  reg_query 'HKCR\.vrn\ShellNew' /v NullFile 2>/dev/null | has NullFile || fail "no ShellNew"
  reg_query 'HKCR\Varnel.File' /ve 2>/dev/null | has 'Varnel Document' || fail "no type name"
  reg_query 'HKCR\Varnel.File\DefaultIcon' /ve 2>/dev/null | has 'Varnel\.exe,1' || fail "no icon"
  cmd=$(reg_query 'HKCR\Varnel.File\shell\open\command' /ve 2>/dev/null | tr -d '\r' | grep REG_SZ)
  grep -q '"[A-Za-z]:\\.*Varnel\.exe" %1$' <<<"$cmd" || fail "open command: $cmd"
  ui_reg add 'HKCR\.vrn' /v Marker /d kept /f >/dev/null 2>&1 || fail "reg add"
  start two
  win=$(frame "$work/two.log")
  log_has "$work/two.log" '^file type kept$'
  quit_alt_f4 "$win" "$pid" "$work/two.log"
  reg_query 'HKCR\.vrn' /v Marker 2>/dev/null | has kept || fail "the second start lost the marker"
  # A new user: no folder of the program's data yet.
  rm -rf "$WINEPREFIX/drive_c/users/$(whoami)/QorSoft"
  start three
  win=$(frame "$work/three.log")
  log_has "$work/three.log" '^file type registered$'
  quit_alt_f4 "$win" "$pid" "$work/three.log"
  reg_query 'HKCR\.vrn' /v Marker >/dev/null 2>&1 && fail "the first start kept the marker"
  reg_query 'HKCR\.vrn' /ve 2>/dev/null | has 'Varnel\.File' || fail "no .vrn key after the rewrite"
  reg_query 'HKCR\Varnel.File\shell\open\command' /ve 2>/dev/null | has 'Varnel\.exe" %1' ||
    fail "no open command after the rewrite"
  ;;
toolbar)
  # The frame carries the toolbar above the MDI client from the start, and
  # again after a restart with the palette sets it saved at quit.
  reset_state
  start one
  win=$(frame "$work/one.log")
  log_has "$work/one.log" '^dock manager$'
  log_has "$work/one.log" '^toolbar$'
  ui_focus "$win"
  ui_shot "$win" "$out/frame_toolbar.png"
  quit_alt_f4 "$win" "$pid"
  find "$WINEPREFIX/drive_c/users" -name 'WrkV1.ApD' | has . || fail "the palette set was not saved"
  start two
  win=$(frame "$work/two.log")
  log_has "$work/two.log" '^toolbar$'
  quit_alt_f4 "$win" "$pid"
  ;;
toolbar_hidden)
  reset_state
  start one
  win=$(frame "$work/one.log")
  log_has "$work/one.log" '^toolbar$'
  toolbar_item "$win" "$work/one.log"
  ui_wait_log "$work/one.log" '^toolbar hidden$' 20 || fail "the toolbar was not hidden"
  quit_alt_f4 "$win" "$pid"
  start two
  win=$(frame "$work/two.log")
  log_has "$work/two.log" '^toolbar hidden$'
  grep -aq '^toolbar$' "$work/two.log" && fail "the toolbar came back at the start"
  ui_focus "$win"
  ui_shot "$win" "$out/frame_toolbar_hidden.png"
  toolbar_item "$win" "$work/two.log"
  ui_wait_log "$work/two.log" '^toolbar$' 20 || fail "the toolbar was not shown again"
  quit_alt_f4 "$win" "$pid"
  ;;
palettes_restart)
  # The set file written at quit is replaced by one that holds one palette
  # (tab 1, docked on the left, shown; toolbar shown) in the same place.
  reset_state
  start one
  win=$(frame "$work/one.log")
  log_has "$work/one.log" '^palettes open 0$'
  quit_alt_f4 "$win" "$pid"
  set_file=$(find "$WINEPREFIX/drive_c/users" -name 'WrkV1.ApD' | head -n 1)
  [ -n "$set_file" ] || fail "the palette set was not saved"
  hex="02000000 0a00 0200 01000000 00000000 00000000 01000000 01000000 01000000 00000000 01"
  hex+=" ff7f 01000000 0100 0180 0100 0200 0000 0000 0000 0000 01 $(printf '0000 %.0s' $(seq 1 8))"
  printf "$(echo "$hex" | sed 's/ //g; s/../\\x&/g')" >"$set_file"
  start two
  win=$(frame "$work/two.log")
  log_has "$work/two.log" '^palettes open 1$'
  log_has "$work/two.log" '^toolbar$'
  ui_focus "$win"
  ui_shot "$win" "$out/frame_palette_restart.png"
  quit_alt_f4 "$win" "$pid"
  ;;
handover_modal)
  reset_state
  for n in job two; do
    fixture "$(dirname "$exe")/docfix_prog.exe" reports "$(winpath "$work/$n.vrn")" 8 || fail "no document $n.vrn"
  done
  start one "$(winpath "$work/job.vrn")"
  win=$(frame "$work/one.log")
  first=$pid
  log="$work/one.log"
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  menu_cmd "$win" "$log" t 756
  ui_wait_log "$log" '^dialog opened: Work Calendar$' 30 || fail "Work Calendar did not open"
  start second "$(winpath "$work/two.vrn")"
  finish "$pid"
  ui_wait_log "$log" '^hand-over waits for the modal window$' 30 || fail "the hand-over did not wait for Work Calendar"
  ! grep -aq '^document window: two.vrn$' "$log" || fail "two.vrn opened over Work Calendar"
  cal=$(ui_window 'Work Calendar' 10) || fail "Work Calendar is not shown"
  ui_shot root "$out/frame_handover_modal.png"
  ui_focus "$cal"
  xdotool key Escape
  ui_wait_log "$log" '^document window: two.vrn$' 30 || fail "two.vrn did not open once Work Calendar closed"
  log_has "$log" "^hand-over received: .*two.vrn"
  quit "$win" "$first"
  [ "$(grep -ac '^asked to save: ' "$log")" = 2 ] || fail "not asked for both documents"
  ;;
*)
  fail "no scenario $scenario"
  ;;
esac
echo "ok: $scenario"
