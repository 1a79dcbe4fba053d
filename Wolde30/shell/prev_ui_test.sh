#!/usr/bin/env bash
# The print preview, the about box and their neighbours as a user meets
# them, in the real program under Wine on the virtual display the test run
# started: prev_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   about     Help > About over a document: the list scrolled round with the
#             arrow keys (down from line 1 and back past it to the last
#             line), a broken key sequence and a click on the icon close
#             the box; "DuskOwl" and the icon turn the debug mode on, menu
#             530 joins the menu bar and its commands trace the front
#             report; screenshots of the box before and after
# The documents are written at test time by the application's own code
# (docfix_prog); what happened is read from the program's log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" prev
fix="$(dirname "$exe")/docfix_prog.exe"
write_doc() {   # write_doc KIND PATH [RECORDS]
  wine "$fix" "$1" "$(winpath "$2")" ${3:+"$3"} >/dev/null 2>&1 || fail "no $1 document $2"
}
reset_state() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wine reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
  rm -rf "$WINEPREFIX/drive_c/users/$(whoami)/QorSoft"
}
count() { grep -ac -- "$2" "$1"; }
more_than() {   # more_than LOG PATTERN N SECONDS: waits until more than N lines match
  varnel_wait_for "$4" bash -c "[ \$(grep -ac -- '$2' '$1') -gt $3 ]"
}
other_box() { xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | grep -v "^$1\$" | tail -n 1; }
quit() {   # quit WINDOW PID: Exit from the keyboard, Don't Save for each document it asks about
  local b t
  ui_focus "$1"
  xdotool key --clearmodifiers ctrl+q
  for t in $(seq 1 60); do
    kill -0 "$2" 2>/dev/null || break
    b=$(other_box "$1")
    if [ -n "$b" ]; then
      ui_focus "$b"
      xdotool key n
      varnel_wait_for 10 bash -c "! xdotool getwindowname $b >/dev/null 2>&1 || ! kill -0 $2 2>/dev/null"
    else
      varnel_wait_for 1 bash -c "! kill -0 $2 2>/dev/null"
    fi
  done
  finish "$2"
}
# menu_cmd WINDOW LOG KEY ID: opens a menu by its access key and runs its
# command ID from the keyboard, moving down the open menu until the status
# bar explains that item.
menu_cmd() {
  local win=$1 log=$2 key=$3 id=$4 i n
  ui_focus "$win"
  n=$(count "$log" '^menu opened ')
  xdotool key --clearmodifiers "alt+$key"
  more_than "$log" '^menu opened ' "$n" 20 || fail "the menu of alt+$key did not open"
  for i in $(seq 1 20); do
    grep -a '^menu help ' "$log" | tail -n 1 | grep -q " $id\$" && break
    n=$(count "$log" '^menu help ')
    xdotool key Down
    more_than "$log" '^menu help ' "$n" 10 || fail "no menu help for the next item"
  done
  grep -a '^menu help ' "$log" | tail -n 1 | grep -q " $id\$" || fail "item $id not reached"
  n=$(count "$log" "^command $id\$")
  xdotool key Return
  more_than "$log" "^command $id\$" "$n" 20 || fail "command $id did not run"
}
gone() {   # gone WINDOW: waits until the window has closed
  varnel_wait_for 20 bash -c "! xdotool getwindowname $1 >/dev/null 2>&1 || [ -z \"\$(xdotool search --onlyvisible --name '^About Varnel\$' 2>/dev/null)\" ]"
}
# open_about WINDOW LOG: Help > About; prints the box's id and sets the
# icon's centre (ix, iy) from the program's log.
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
  reset_state
  doc="$work/job.vrn"
  write_doc reports "$doc" 20
  start one "$(winpath "$doc")"
  win=$(frame "$work/one.log")
  log="$work/one.log"
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  box=$(open_about "$win" "$log")
  ui_focus "$box"
  sleep 0.5
  ui_shot "$box" "$out/prev_about_box.png"
  # Down moves line 2 to the top; Up twice wraps round to the last line (70).
  key_in "$log" Down
  [ "$(first_line "$log")" = 2 ] || fail "Down: first line $(first_line "$log")"
  key_in "$log" Up
  key_in "$log" Up
  [ "$(first_line "$log")" = 70 ] || fail "Up past line 1: first line $(first_line "$log"), not the last"
  key_in "$log" Down
  [ "$(first_line "$log")" = 1 ] || fail "Down past the last line: $(first_line "$log")"
  # A wrong character breaks the sequence: the icon then closes the box.
  n=$(count "$log" '^about key ')
  xdotool type --delay 60 "DusXkOwl"
  more_than "$log" '^about key ' $((n + 7)) 20 || fail "the characters did not reach the box"
  grep -a '^about key ' "$log" | tail -n 1 | grep -q ' 0$' || fail "a broken sequence still counts"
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
  grep -a '^about key ' "$log" | tail -n 1 | grep -q ' -32767$' || fail "the sequence was not completed"
  read -r ix iy <<<"$(icon_centre "$log")"
  xdotool mousemove "$ix" "$iy" click 1
  ui_wait_log "$log" '^debug mode on$' 20 || fail "the icon after the sequence did not turn the debug mode on"
  ui_wait_log "$log" '^debug menu installed$' 20 || fail "menu 530 not installed"
  ui_wait_log "$log" '^trace AboutCPan_Magic' 20 || fail "no trace of the magic"
  xdotool getwindowname "$box" >/dev/null 2>&1 || fail "the about box closed on the magic click"
  sleep 0.5
  ui_shot "$box" "$out/prev_about_debug.png"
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
*) fail "unknown scenario $scenario" ;;
esac
echo PASS
