#!/usr/bin/env bash
# The developer tools as a developer meets them, in the real program under
# Wine on the test run's virtual display:
#   devbug_ui_test.sh trace|pause|password|dbtbl|dbwins|dbgone VARNEL.EXE OUTDIR
# The debug mode is turned on from the about box ("DuskOwl" and a click on
# its icon), then:
#   trace: the trace window at the screen's right; Show Bug; System Info
#          until the page is full; one more line scrolls the page up by 16
#          pixels (compared on screen grabs with ImageMagick) and is drawn
#          at the bottom; Resource DLLs: Dump and DLL Properties for
#          "tovel.dll" (version and description) and for a name not
#          loaded; the report engine's menu dumps the view's rectangles.
#   pause: with the page full, Ctrl held as System Info is chosen pauses
#          the trace after its first line (a screenshot of the held page);
#          the release lets it go on; Esc pressed during a second pause
#          ends the program, once, though both keys stay down.
#   password: a password set through Set File Password and saved, typed
#          with the trace on; a fresh process in the debug mode opens the
#          document from the recent files: a wrong password is refused,
#          the right one opens it, and neither reaches the trace or the log.
#   dbtbl: D&B > New DB, CurDBTbl: a file, a field and two values typed in
#          the table viewer (the file's name then appended to), the field's
#          type changed to Integer through Format, a record deleted; the
#          DB, file and field dumps.
#   forms: the application's debug menu on a document with a form: without
#          a form shown the form dumps trace nothing; with its form view
#          shown, Dump Front Form traces the form's objects, Dump Front
#          Form FontMap its font map (its default font) and Dump Form
#          Manager its forms.
#   dbwins: the viewer's small windows: a link field's target chosen among
#          the files, a calculated field's formula typed (its values
#          dumped), a reverse link's source typed, and a value changed in
#          the record buffer and saved with Enter.
#   dbgone: the viewer's small windows outliving what they show: the
#          database closed (D&B from the frame's bar) under the field
#          format window; its OK then changes nothing and closes it.
# What happened is read from the program's log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" "devbug-$scenario"

ui_frames_by_wine

doc="$work/job.vrn"
fixture "$(dirname "$exe")/docfix_prog.exe" reports "$(winpath "$doc")" 20 || fail "no document"
if [ "$scenario" = password ]; then
  fixture "$(dirname "$exe")/docfix_prog.exe" reports "$(winpath "$work/other.vrn")" 20 ||
    fail "no second document"
fi
if [ "$scenario" = forms ]; then
  fixture "$(dirname "$exe")/imformview_prog.exe" forms "$(winpath "$doc")" 12 || fail "no form document"
fi
start one "$(winpath "$doc")"
log="$work/one.log"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"


# bug_menu RIGHTS KEYS...: Alt+B opens the application's debug menu; RIGHTS
# times Right moves on (1: the Bug menu, 2: D&B); then the keys.
bug_menu() {
  local rights=$1 n i; shift
  ui_focus "$win"
  n=$(count "$log" '^menu opened ')
  key alt+b
  more_than "$log" '^menu opened ' "$n" 20 || fail "no menu on Alt+B"
  for i in $(seq 1 "$rights"); do
    n=$(count "$log" '^menu opened ')
    xdotool key Right
    more_than "$log" '^menu opened ' "$n" 20 || fail "Right did not open the next menu"
  done
  for k in "$@"; do xdotool key "$k"; done
}
cmd() {   # cmd RIGHTS ID KEYS...: a debug menu command, waited for
  local rights=$1 id=$2 n; shift 2
  n=$(count "$log" "^command $id\$")
  bug_menu "$rights" "$@"
  more_than "$log" "^command $id\$" "$n" 20 || fail "command $id did not run"
}
traced() { grep -aq -- "^trace $1\$" "$log"; }
wait_trace() {   # wait_trace TEXT SECONDS
  varnel_wait_for "${2:-20}" bash -c "grep -aq -- '^trace $1\$' '$log'" || fail "'$1' not traced"
}

debug_on "$win" "$log" '^db menu installed$'

# sysinfo: the Bug menu open on System Info, its fourth item, for the
# caller to choose it; with Ctrl held, Space does (Ctrl+Return makes a line
# feed, which a menu ignores).
sysinfo() { bug_menu 1 Down Down Down; }
sysinfo_run() {
  local n
  n=$(count "$log" '^trace UApp_Unicode?: ')
  cmd 1 1005 Down Down Down Return
  more_than "$log" '^trace UApp_Unicode?: ' "$n" 20 || fail "System Info did not finish"
}

if [ "$scenario" = password ]; then
  pw='Kq7zVtw' wrong='Wr9ngXy'
  # The Set File Password dialog, typed into with the trace on: the
  # password, then again in the prompt that confirms it; Save writes it.
  menu_cmd "$win" "$log" f 506
  ui_wait_log "$log" '^set password shown$' 20 || fail "Set Password did not open"
  dlg=$(ui_window "Set File Password" 30) || fail "no Set File Password window"
  ui_focus "$dlg"
  xdotool type --delay 40 "$pw"
  key Return
  prompt=$(ui_window "Enter Password" 30) || fail "no prompt to confirm the password"
  ui_focus "$prompt"
  xdotool type --delay 40 "$pw"
  key Return
  ui_wait_log "$log" '^set password 0 0$' 20 || fail "the password was not set"
  ui_focus "$win"
  key ctrl+s
  ui_wait_log "$log" '^saved: .*job\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  # A fresh process in the debug mode opens the document from the recent
  # files: its password record is read with the trace on, and asked for.
  start two "$(winpath "$work/other.vrn")"
  log="$work/two.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown in the second process"
  debug_on "$win" "$log" '^db menu installed$'
  cmd 1 1001 s   # Show Bug: the trace window over the frame, for the screenshot
  ui_focus "$win"
  key alt+f
  ui_wait_log "$log" '^menu opened [01] 0' 20 || fail "the File menu did not open"
  xdotool key 2
  ui_wait_log "$log" '^open recent: .*job\.vrn$' 30 || fail "the recent item did not open job.vrn"
  ui_wait_log "$log" '^trace Password record read, access = 0$' 30 || fail "the password record was not traced"
  # A wrong password is told, and the prompt stays.
  prompt=$(ui_window "Enter Password" 30) || fail "no password prompt"
  ui_focus "$prompt"
  xdotool type --delay 40 "$wrong"
  ui_shot root "$out/trace_password.png"
  key Return
  box=$(ui_window Varnel 20) || fail "no message for the wrong password"
  ui_focus "$box"
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
  prompt=$(ui_window "Enter Password" 20) || fail "the prompt did not stay"
  grep -aq '^document window: job\.vrn$' "$log" && fail "the wrong password opened the document"
  ui_focus "$prompt"
  key ctrl+a
  xdotool type --delay 40 "$pw"
  key Return
  ui_wait_log "$log" '^document window: job\.vrn$' 30 || fail "the right password did not open the document"
  quit "$win" "$pid"
  # Neither password, typed with the trace on, reached the trace or the log.
  [ "$(grep -ac '^trace ' "$work/one.log")" -gt 0 ] && [ "$(grep -ac '^trace ' "$log")" -gt 0 ] ||
    fail "the trace did not reach the logs"
  for f in "$work/one.log" "$log"; do
    for p in "$pw" "$wrong"; do grep -aq -- "$p" "$f" && fail "a password reached $(basename "$f")"; done
  done
  ui_frames_restore
  echo PASS
  exit 0
fi

if [ "$scenario" = forms ]; then
  # form_dump ID DOWNS: the command of the Wolde Forms sub-menu (the
  # fourth item of the application's debug menu), DOWNS items in.
  form_dump() {
    local k=() i
    for i in $(seq 1 "$2"); do k+=(Down); done
    cmd 0 "$1" Down Down Down Right "${k[@]}" Return
  }
  n=$(count "$log" '^trace ')
  for id in 2254 2255 2257; do form_dump $id $((id == 2257 ? 2 : id - 2254)); done
  [ "$(count "$log" '^trace ')" = "$n" ] || fail "a form dump traced without a form: $(grep -a '^trace ' "$log" | tail -n 3)"
  n=$(count "$log" '^form view shown$')
  menu_cmd "$win" "$log" o 645
  more_than "$log" '^form view shown$' "$n" 20 || fail "the form view did not show"
  form_dump 2254 0
  wait_trace 'Position, CtrlID, Type, Tab: .*'
  wait_trace 'DBTextCtrl(FileID, FldID) .*'
  form_dump 2255 1
  wait_trace 'Front Form FontMap'
  wait_trace 'Arial, 1'
  form_dump 2257 2
  wait_trace '============= Form Manager ==============='
  wait_trace 'Plan (Position, ID, MenuBreak, Showing) = 1, .*'
  quit "$win" "$pid"
  ui_frames_restore
  echo PASS
  exit 0
fi

if [ "$scenario" = pause ]; then
  # A failure with keys held lets them go first: the display's next test
  # must not start with Ctrl down.
  held_fail() { xdotool keyup Escape Control_L; fail "$@"; }
  tw=$(ui_window 'Bug' 20) || fail "no trace window"
  per=$(grep -a '^trace page ' "$log" | tail -n 1 | cut -d' ' -f3)
  # The page full, so that each line scrolls it.
  while [ "$(grep -ac '^trace ' "$log")" -lt "$per" ]; do sysinfo_run; done
  cmd 1 1001 s   # Show Bug: the trace window over the frame, for its screenshot
  # Ctrl held as System Info starts: its first line is drawn, and the
  # output waits.
  n=$(count "$log" '^trace paused$') done=$(count "$log" '^trace UApp_Unicode?: ')
  sysinfo
  xdotool keydown Control_L
  xdotool key space
  more_than "$log" '^trace paused$' "$n" 20 || held_fail "Ctrl did not pause the trace"
  ui_shot "$tw" "$out/trace_paused.png"
  grep -aq '^trace resumed$' "$log" && held_fail "the trace went on with Ctrl held"
  xdotool keyup Control_L
  ui_wait_log "$log" '^trace resumed$' 20 || fail "releasing Ctrl did not resume the trace"
  more_than "$log" '^trace UApp_Unicode?: ' "$done" 20 || fail "System Info did not go on"
  # Nothing was traced between the pause and its end.
  sed -n '/^trace paused$/,/^trace resumed$/p' "$log" | grep -a '^trace ' | has -av '^trace \(paused\|resumed\)$' &&
    fail "a line was traced during the pause"
  grep -a '^trace ' "$log" | grep -a -B1 '^trace paused$' | sed -n 1p | has -a '^trace User Name:  ' ||
    fail "the pause did not come after System Info's first line"
  # Esc pressed during a pause quits, once, though both keys stay down
  # while the rest of System Info is traced.
  sysinfo
  xdotool keydown Control_L
  xdotool key space
  more_than "$log" '^trace paused$' 1 20 || held_fail "Ctrl did not pause the trace again"
  xdotool keydown Escape
  ui_wait_log "$log" '^trace quit$' 20 || held_fail "Esc did not quit"
  ui_wait_gone "$pid" 30
  gone=$?
  xdotool keyup Escape Control_L
  [ "$gone" = 0 ] || fail "the program did not end after Esc"
  wait "$pid"
  rc=$?
  [ "$rc" = 0 ] || fail "exit code $rc"
  [ "$(count "$log" '^trace quit$')" = 1 ] || fail "quit $(count "$log" '^trace quit$') times"
  ui_frames_restore
  echo PASS
  exit 0
fi

if [ "$scenario" = trace ]; then
  tw=$(ui_window 'Bug' 20) || fail "no trace window"
  read -r per l t r b <<<"$(grep -a '^trace page ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  [ "$l" -ge 690 ] && [ "$t" -ge 25 ] || fail "the trace window is not at the screen's right: $l $t"
  [ "$per" -eq $(((b - t) / 16)) ] || fail "lines per page $per for a page $t-$b"
  cmd 1 1001 s   # Show Bug
  # System Info until the page is full.
  while [ "$(grep -ac '^trace ' "$log")" -lt $((per + 4)) ]; do
    n=$(count "$log" '^trace Percent memory in use: ')
    cmd 1 1005 Down Down Down Return
    more_than "$log" '^trace Percent memory in use: ' "$n" 20 || fail "System Info traced nothing"
  done
  for want in 'User Name:  .*' 'Version# = [0-9]*' 'Physical memory (total,available)k: [0-9]*, [0-9]*' \
              'Virtual memory (total,available)k: [0-9]*, [0-9]*' 'UApp_Unicode?: [01]'; do
    wait_trace "$want"
  done
  ui_focus "$win"
  # The page before and after one more line (Set Marker).
  h=$((b - t))
  grab() { import -window root png:- | convert - -crop "$((r - l))x${h}+${l}+${t}" +repage "png:$1"; }
  # The page once the menus' leftovers are drawn again: two grabs alike.
  grab_stable() {
    local i
    grab "$1"
    for i in $(seq 1 40); do
      grab "$work/again.png"
      [ "$(compare -metric AE "$1" "$work/again.png" null: 2>&1)" = 0 ] && return 0
      mv "$work/again.png" "$1"
    done
    fail "the trace window kept changing"
  }
  grab_stable "$work/before.png"
  n=$(count "$log" '^trace =\{66\}$')
  before=$(count "$log" '^trace ')
  cmd 1 1003 Down Down Return
  more_than "$log" '^trace =\{66\}$' "$n" 20 || fail "Set Marker traced nothing"
  grab_stable "$work/after.png"
  ui_shot "$tw" "$out/trace_window.png"
  added=$(($(count "$log" '^trace ') - before))
  keep=$(((per - 1 - added) * 16))
  convert "$work/before.png" -crop "$((r - l))x${keep}+0+$((16 * added))" +repage "$work/b.png"
  convert "$work/after.png" -crop "$((r - l))x${keep}+0+0" +repage "$work/a.png"
  diff=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1) || true
  [ "${diff%% *}" = 0 ] || fail "the page did not move up by $((16 * added)) pixels ($diff pixels differ)"
  # The new line is drawn on the bottom line.
  ink=$(convert "$work/after.png" -crop "$((r - l))x16+0+$(((per - 1) * 16))" +repage -threshold 50% \
        -negate -format '%[fx:round(mean*w*h)]' info:)
  [ "$ink" -gt 50 ] || fail "nothing drawn on the bottom line ($ink dark pixels)"
  # Resource DLLs: Up from the first item reaches the last menu item.
  cmd 1 1059 Up Right Return
  wait_trace 'DLL: <[Tt]ovel.dll>'
  dll_props() {
    local n
    n=$(count "$log" '^dll name asked$')
    cmd 1 1060 Up Right Down Return
    more_than "$log" '^dll name asked$' "$n" 20 || fail "no name asked"
    varnel_wait_for 10 bash -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" != $win ]" || fail "no name dialog"
    xdotool type --delay 40 "$1"
    key Return
  }
  dll_props tovel.dll
  wait_trace '\*\*\* ModuleName: <tovel.dll>'
  wait_trace 'Version: 100'
  wait_trace '<Tovel Resources>'
  dll_props nope.dll
  wait_trace 'Module not found: <nope.dll>'
  # The report engine's menu, the fourth from Alt+B: SRE > SRE Rects dumps
  # the report view's rectangles.
  n=$(count "$log" '^trace ViewRect = ')
  cmd 3 2168 Down Down Right Down Return
  more_than "$log" '^trace ViewRect = ' "$n" 20 || fail "SRE Rects traced nothing"
  quit "$win" "$pid"
  ui_frames_restore
  echo PASS
  exit 0
fi

# ---- dbtbl ----
db_cmd() { cmd 2 "$@"; }   # D&B is two menus on from Alt+B
if [ "$scenario" = dbgone ]; then
  # Without a document, a click on the frame's bar leaves D&B's database
  # the current one (a document window it activated would be).
  ui_focus "$win"
  n=$(count "$log" '^document closed$')
  key ctrl+w
  ui_wait_log "$log" '^asked to save: job.vrn$' 20 || fail "no question on Close"
  box=$(other_box "$win")
  [ -n "$box" ] && ui_focus "$box"
  key n
  more_than "$log" '^document closed$' "$n" 20 || fail "the document did not close"
fi
db_cmd 2001 n
db_cmd 2009 c
ui_wait_log "$log" '^dbtbl shown ' 20 || fail "no table viewer"
read -r ox oy fl ft fr fb dl dt dr db vl vt vr vb <<<"$(grep -a '^dbtbl shown ' "$log" | tail -n 1 | cut -d' ' -f3-)"
tv=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1)
line_y() { echo $(($1 + ($2 - 1) * 16 + 8)); }   # line_y TOP LINE
click() { xdotool mousemove "$1" "$2" click 1; }
typed() {   # typed TEXT PATTERN: types into the cell being edited, Return, waits for PATTERN
  local n
  n=$(count "$log" "$2")
  xdotool type --delay 40 "$1"
  key Return
  more_than "$log" "$2" "$n" 20 || fail "'$1' was not taken ($2)"
}

if [ "$scenario" = dbwins ] || [ "$scenario" = dbgone ]; then
  button() { click $((ox + $1)) $((oy + 20)); }   # button X: OK 44, Delete 124, Format 204, Link 284
  opened() {   # opened ID: waits for window ID and reads its client rectangle into wl wt wr wb
    more_than "$log" "^dbtbl window $1 " "$2" 20 || fail "window $1 did not open"
    read -r wl wt wr wb <<<"$(grep -a "^dbtbl window $1 " "$log" | tail -n 1 | cut -d' ' -f4-)"
  }
  with_shift() { xdotool keydown shift; "$@"; xdotool keyup shift; }
  retype() {   # retype LINE TYPE: the field on LINE becomes TYPE through Format
    local n first tl tt tr tb
    click $((dl + 30)) "$(line_y "$dt" "$1")"
    n=$(count "$log" '^dbtbl window 185 ')
    button 204
    opened 185 "$n"
    read -r first tl tt tr tb <<<"$(grep -a '^dbtbl types ' "$log" | tail -n 1 | cut -d' ' -f3-)"
    # The wheel scrolls three lines a notch, up to the last page.
    rows=$(((tb - tt) / 16)) notches=0
    while [ $(($2 - first + 1)) -gt "$rows" ]; do
      notches=$((notches + 1)) first=$((first + 3))
      [ "$first" -gt $((19 - rows + 1)) ] && first=$((19 - rows + 1))
    done
    xdotool mousemove $((tl + 30)) $((tt + 30))
    [ "$notches" -gt 0 ] && xdotool click --repeat "$notches" --delay 100 5
    n=$(count "$log" '^dbtbl type chosen ')
    click $((tl + 30)) "$(line_y "$tt" $(($2 - first + 1)))"
    more_than "$log" '^dbtbl type chosen ' "$n" 20 || fail "no type chosen"
    grep -a '^dbtbl type chosen ' "$log" | tail -n 1 | has " $2\$" ||
      fail "type $2 wanted: $(grep -a '^dbtbl type chosen ' "$log" | tail -n 1)"
    n=$(count "$log" '^dbtbl field changed ')
    click $((wl + 272)) $((wt + 52))
    more_than "$log" '^dbtbl field changed ' "$n" 20 || fail "OK did not change field $1"
    grep -a '^dbtbl field changed ' "$log" | tail -n 1 | has " $2\$" ||
      fail "not type $2: $(grep -a '^dbtbl field changed ' "$log" | tail -n 1)"
  }
  if [ "$scenario" = dbgone ]; then
    # D&B's place in the menu bar: the menu CurDBTbl was chosen from.
    dbpos=$(grep -a '^menu opened ' "$log" | tail -n 1 | cut -d' ' -f3)
    ids() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort; }
    # new_id FILE: the window shown since FILE listed them (a tip that
    # came up with it is narrower than 200 pixels)
    new_id() {
      local w WIDTH HEIGHT X Y SCREEN WINDOW
      for w in $(ids | comm -13 "$1" -); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$WIDTH" -ge 200 ] && echo "$w" && return
      done
    }
    # db_click_cmd ID: D&B's item ID, its menu opened by a click on the
    # frame's bar, as the window in front takes the keys.
    db_click_cmd() {
      local id=$1 n i X Y WIDTH HEIGHT SCREEN WINDOW
      eval "$(xdotool getwindowgeometry --shell "$win")"
      n=$(count "$log" '^menu opened ')
      xdotool mousemove $((X + 15)) $((Y + 32)) click 1
      more_than "$log" '^menu opened ' "$n" 20 || fail "no menu opened by a click on the bar"
      for i in $(seq 1 20); do
        grep -a '^menu opened ' "$log" | tail -n 1 | has "^menu opened $dbpos 0\$" && break
        n=$(count "$log" '^menu opened ')
        xdotool key Right
        more_than "$log" '^menu opened ' "$n" 10 || fail "Right opened no menu"
      done
      menu_down_to "$log" "$id"
      n=$(count "$log" "^command $id\$")
      xdotool key Return
      more_than "$log" "^command $id\$" "$n" 20 || fail "command $id did not run"
    }
    gone() {   # gone WINDOW: waits until the window is closed or the program ended
      varnel_wait_for 20 bash -c "! kill -0 $pid 2>/dev/null || ! xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -qx $1"
    }
    alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended: $1"; }
    # press X Y: a click that acts, made again when the first only brought
    # its window forward or gave it the activation.
    press() {
      local n
      n=$(count "$log" '^press taken ')
      click "$1" "$2"
      if more_than "$log" '^press taken ' "$n" 3; then click "$1" "$2"; fi
    }
    # A second database: the field format window stays up while Close DB
    # closes it; OK then changes nothing and closes it. OK hides the viewer
    # first, for the keys to reach the frame's menus.
    press $((ox + 44)) $((oy + 20))
    varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -xq $tv" ||
      fail "OK did not close the viewer"
    db_cmd 2001 n
    n=$(count "$log" '^dbtbl shown ')
    db_cmd 2009 c
    more_than "$log" '^dbtbl shown ' "$n" 20 || fail "no table viewer on the second database"
    press $((fl + 30)) "$(line_y "$ft" 1)"
    typed Jobs '^dbtbl file 1 1$'
    click $((fl + 30)) "$(line_y "$ft" 1)"
    click $((dl + 30)) "$(line_y "$dt" 1)"
    typed Cost '^dbtbl field 1 1$'
    click $((dl + 30)) "$(line_y "$dt" 1)"
    ids >"$work/ids"
    n=$(count "$log" '^dbtbl window 185 ')
    button 204
    opened 185 "$n"
    w185=$(new_id "$work/ids")
    [ -n "$w185" ] || fail "no field format window found"
    db_click_cmd 2003
    alive "Close DB under the field format window"
    n=$(count "$log" '^dbtbl field changed ')
    press $((wl + 272)) $((wt + 52))
    gone "$w185" || fail "OK left the field format window up"
    alive "OK in the field format window of a closed database"
    [ "$(count "$log" '^dbtbl field changed ')" -eq "$n" ] ||
      fail "a field of a closed database changed: $(grep -a '^dbtbl field changed ' "$log" | tail -n 1)"
    press $((ox + 44)) $((oy + 20))
    varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -xq $tv" ||
      fail "OK did not close the viewer"
    db_cmd 2041 Down Down Down Down Down Down Down Right Return
    wait_trace wDBMgr
    quit "$win" "$pid"
    ui_frames_restore
    echo PASS
    exit 0
  fi
  # Two files, Jobs and Clients; in Jobs the fields Cost (an Integer),
  # Client and Total, and two costs.
  click $((fl + 30)) "$(line_y "$ft" 1)"
  typed Jobs '^dbtbl file 1 1$'
  click $((fl + 30)) "$(line_y "$ft" 2)"
  typed Clients '^dbtbl file 2 2$'
  click $((fl + 30)) "$(line_y "$ft" 1)"
  line=1
  for f in Cost Client Total; do
    click $((dl + 30)) "$(line_y "$dt" $line)"
    typed "$f" "^dbtbl field $line $line\$"
    line=$((line + 1))
  done
  retype 1 6
  click $((vl + 30)) "$(line_y "$vt" 1)"
  typed 12 '^dbtbl value 1 1$'
  click $((vl + 30)) "$(line_y "$vt" 2)"
  typed 30 '^dbtbl value 2 2$'
  # Client becomes a link; Link shows the files and a click on Clients
  # makes it the target (window 187).
  retype 2 13
  n=$(count "$log" '^dbtbl window 187 ')
  button 284
  opened 187 "$n"
  read -r gl gt gr gb <<<"$(grep -a '^dbtbl targets ' "$log" | tail -n 1 | cut -d' ' -f3-)"
  click $((gl + 30)) "$(line_y "$gt" 2)"
  ui_wait_log "$log" '^dbtbl link target 2 2$' 20 || fail "Clients was not made the link's target"
  # Total becomes a calculation; Shift+Format edits its formula (178).
  retype 3 16
  n=$(count "$log" '^dbtbl window 178 ')
  with_shift button 204
  opened 178 "$n"
  xdotool type --delay 40 '[Cost] * 2'
  ui_shot root "$out/formula_window.png"
  click $((wl + 272)) $((wt + 62))
  ui_wait_log "$log" '^dbtbl formula 3 1$' 20 || fail "the formula was not taken"
  # In Clients a reverse link whose source is Jobs' Client field (188).
  click $((fl + 30)) "$(line_y "$ft" 2)"
  click $((dl + 30)) "$(line_y "$dt" 1)"
  typed Jobs '^dbtbl field 1 1$'
  retype 1 15
  n=$(count "$log" '^dbtbl window 188 ')
  button 284
  opened 188 "$n"
  for at in 56:1 152:2; do
    click $((wl + ${at%%:*})) $((wt + 26))
    key End BackSpace BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 40 "${at##*:}"
  done
  click $((wl + 112)) $((wt + 70))
  ui_wait_log "$log" '^dbtbl reverse link 1 2$' 20 || fail "the reverse link's source was not set"
  # The record buffer (176, 177) on Jobs' record 2: Cost typed, Enter saves.
  click $((fl + 30)) "$(line_y "$ft" 1)"
  click $((dl + 30)) "$(line_y "$dt" 1)"
  click $((vl + 30)) "$(line_y "$vt" 2)"
  n=$(count "$log" '^dbtbl window 176 ')
  with_shift button 284
  opened 176 "$n"
  key End BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 99
  ui_shot root "$out/record_buffer.png"
  click $((wl + 192)) $((wt + 296))
  ui_wait_log "$log" '^dbtbl record buffer saved 1 2$' 20 || fail "Enter did not save the record buffer"
  # Total, dumped once the viewer is closed: twice the costs 12 and 99.
  click $((dl + 30)) "$(line_y "$dt" 3)"
  button 44
  varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -xq $tv" || fail "OK did not close the viewer"
  n=$(count "$log" '^trace 198\.00$')
  db_cmd 2063 Down Down Down Down Down Down Down Down Down Down Right Down Down Return
  more_than "$log" '^trace 198\.00$' "$n" 20 || fail "Total of record 2 is not twice 99"
  wait_trace '24\.00'
  wait_trace Calculation
  quit "$win" "$pid"
  ui_frames_restore
  echo PASS
  exit 0
fi

# A file typed on the file table's empty first line; its name clicked
# opens with its text, so End and a letter append to it.
click $((fl + 30)) "$(line_y "$ft" 1)"
typed Jobs '^dbtbl file 1 1$'
click $((fl + 30)) "$(line_y "$ft" 1)"
key End
typed X '^dbtbl file 1 1$'
click $((fl + 30)) "$(line_y "$ft" 1)"
# A field on the field table's empty line.
click $((dl + 30)) "$(line_y "$dt" 1)"
typed Cost '^dbtbl field 1 1$'
click $((dl + 30)) "$(line_y "$dt" 1)"
# Two values on the value table's lines.
click $((vl + 30)) "$(line_y "$vt" 1)"
typed 12 '^dbtbl value 1 1$'
click $((vl + 30)) "$(line_y "$vt" 2)"
typed 30 '^dbtbl value 2 2$'
click $((vl + 30)) "$(line_y "$vt" 3)"
typed 7 '^dbtbl value 3 3$'
ui_shot root "$out/table_viewer_full.png"
# Format: the field's type becomes Integer (type 6).
click $((dl + 30)) "$(line_y "$dt" 1)"
n=$(count "$log" '^dbtbl window 185 ')
click $((ox + 204)) $((oy + 20))
more_than "$log" '^dbtbl window 185 ' "$n" 20 || fail "the field format window did not open"
read -r first tl tt tr tb <<<"$(grep -a '^dbtbl types ' "$log" | tail -n 1 | cut -d' ' -f3-)"
read -r wl wt wr wb <<<"$(grep -a '^dbtbl window 185 ' "$log" | tail -n 1 | cut -d' ' -f4-)"
click $((tl + 30)) "$(line_y "$tt" $((6 - first + 1)))"
n=$(count "$log" '^dbtbl field changed ')
click $((wl + 272)) $((wt + 52))
more_than "$log" '^dbtbl field changed ' "$n" 20 || fail "OK did not change the field"
grep -a '^dbtbl field changed ' "$log" | tail -n 1 | has ' 6$' || fail "not an Integer: $(grep -a '^dbtbl field changed ' "$log" | tail -n 1)"
# Record 1 deleted through the value table.
click $((dl + 30)) "$(line_y "$dt" 1)"
click $((vl + 30)) "$(line_y "$vt" 1)"
n=$(count "$log" '^dbtbl record deleted ')
click $((ox + 124)) $((oy + 20))
more_than "$log" '^dbtbl record deleted ' "$n" 20 || fail "Delete did not delete the record"
wait_trace 'DBCPan_Delete_Record - RecID = 1, 1'
ui_shot "$tv" "$out/table_viewer.png"
# OK hides the viewer; the dumps still follow what it showed.
click $((ox + 44)) $((oy + 20))
varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -xq $tv" || fail "OK did not close the viewer"
# The dumps: the database made is in the manager; the current one is the
# document's again (its window became active); the file and field dumps
# follow the viewer.
db_cmd 2042 Down Down Down Down Down Down Down Right Down Return
wait_trace 'Untitled 65'
db_cmd 2045 Down Down Down Down Down Down Down Down Right Return
wait_trace '     Main File'
wait_trace "$(printf '%080d' 0 | tr 0 -)"
db_cmd 2054 Down Down Down Down Down Down Down Down Down Right Return
wait_trace 'JobsX'
wait_trace 'RecSrv - LastID = 3'
n=$(count "$log" '^trace 30$')
db_cmd 2063 Down Down Down Down Down Down Down Down Down Down Right Down Down Return
more_than "$log" '^trace 30$' "$n" 20 || fail "Field.Values did not show 30"
wait_trace 'Cost'
wait_trace 'Integer'
traced 12 && fail "the deleted record's 12 is still there"
quit "$win" "$pid"
ui_frames_restore
echo PASS
