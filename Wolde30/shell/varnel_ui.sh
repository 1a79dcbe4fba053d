# The helpers the program's user tests share, sourced after
# scripts/ui-drive.sh with a tag naming the test: a work folder (removed
# at exit with the programs still running killed), fail with the logs,
# Windows paths, and starting, finding and ending the program ($exe).
# shellcheck shell=bash
work=$(mktemp -d /tmp/varnel-$1.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
# show_logs: the program's logs, and the last lines of what Wine said of
# each start, on the error output.
show_logs() {
  local f
  for f in "$work"/*.log; do [ -e "$f" ] && { echo "== $f" >&2; cat "$f" >&2; }; done
  for f in "$work"/*.wine.txt; do [ -s "$f" ] && { echo "== $f (last lines)" >&2; tail -n 40 "$f" >&2; }; done
}
# The message comes again after the logs, where output cut short in the
# middle still shows it.
fail() { echo "FAIL: $*" >&2; show_logs; echo "FAIL: $*" >&2; exit 1; }

winpath() { echo "Z:${1//\//\\}"; }
# fresh_settings: the program's registry key and settings folder removed, so
# that a run starts as on a new machine, with Wine drawing the frames.
fresh_settings() {
  ui_frames_by_wine
  ui_reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
  rm -rf "$WINEPREFIX/drive_c/users/$(whoami)/QorSoft"
}

# The Generator's one-time tip (3) comes up each time a report's Generator
# is switched. A run has it turned off, as the tip's box lets a user do,
# once the program has made its settings folder (made earlier, the folder
# would hide a first start); a scenario that meets the tip calls tips_on.
tips_quiet=1
tip_file() { echo "$WINEPREFIX/drive_c/users/$(whoami)/QorSoft/Vrnl30/AppD4080.ApD"; }
tips_on() { tips_quiet=0; rm -f "$(tip_file)"; }
generator_tip_off() {
  local f
  f=$(tip_file)
  varnel_wait_for 60 test -d "$(dirname "$f")" || return 0
  # The list of tips turned off: header 2, table type 10, version 1, one id.
  [ -e "$f" ] || printf '\x02\x00\x00\x00\x0a\x00\x01\x00\x01\x00\x00\x00\x03\x00' >"$f"
}

start() {   # start NAME ARGS...: starts Varnel logging to $work/NAME.log; sets $pid
  local name=$1; shift
  local log="$work/$name.log"
  # The program opens its log before anything else (ui_start).
  VARNEL_LOG=$(winpath "$log") ui_start "$log" "$exe" "$@" >>"$work/$name.wine.txt" 2>&1
  pid=$ui_pid
  pids+=("$pid")
  [ "$tips_quiet" = 1 ] && { generator_tip_off >/dev/null 2>&1 & }
  return 0
}

# The fixtures (fixture, fixture_out: scripts/ui-drive.sh) tell what they
# or Wine said in a file that show_logs prints.
ui_wine_log="$work/fixture.wine.txt"
# dump_doc PATH: the document's dump by the fixture program $fix.
dump_doc() { fixture_out "$fix" dump "$(winpath "$1")"; }

reg_query() {   # reg_query ARGS...: what `wine reg query ARGS` tells (ui_reg); fails unless it read a key
  local out
  out=$(ui_reg query "$@")
  printf '%s\n' "$out"
  case "$out" in *HKEY_*) return 0 ;; *) return 1 ;; esac
}

finish() {   # finish PID: waits for the process, fails unless it ended with 0
  local p=$1 rc
  ui_wait_gone "$p" 60 || fail "process $p did not end"
  wait "$p"; rc=$?
  [ "$rc" = 0 ] || fail "exit code $rc"
}

frame() {   # frame LOG: waits until the program runs and prints its frame's id
  ui_wait_log "$1" '^running' 90 ||
    fail "no start in $1: the program $(kill -0 "$pid" 2>/dev/null && echo "still runs" || echo "has ended")"
  # The title carries a maximised document window's.
  ui_window 'Varnel( - \[.*\])?' 30 || fail "no frame window"
}

# Pop-ups: the windows shown now kept in a file, then a wait for one that
# was not among them. Counting windows instead would miss a menu whose
# opening hid a tool tip left up by the pointer.
shown_ids() { xdotool search --onlyvisible --name '' 2>/dev/null | sort >"$1"; }
new_window() {   # new_window IDS_FILE SECONDS
  varnel_wait_for "$2" bash -c "xdotool search --onlyvisible --name '' 2>/dev/null | sort | comm -13 '$1' - | grep -q ."
}

# Keys, log counts and waits, the program's message boxes and Exit, as most
# of the user tests drive them (a script may define its own after sourcing).
key() { xdotool key --clearmodifiers "$@"; }
lines() { wc -l <"$1"; }
count() { grep -ac -- "$2" "$1"; }
more_than() {   # more_than LOG PATTERN N SECONDS: waits until more than N lines match
  varnel_wait_for "$4" bash -c "[ \$(grep -ac -- '$2' '$1') -gt $3 ]"
}
after() {   # after LOG N PATTERN SECONDS: waits for a match past the log's first N lines
  varnel_wait_for "$4" bash -c "tail -n +$(($2 + 1)) '$1' | grep -aq -- '$3'" || fail "'$3' not logged"
}
# A message box or question: titled with the product name, like the frame
# (whose own title may carry a maximised document's), but not WINDOW.
other_box() { xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | grep -v "^$1\$" | tail -n 1; }
# box_key BOX KEY LOG N PATTERN: KEY pressed in the box BOX until LOG tells
# PATTERN past its first N lines. A box just shown has now and then lost
# its first key on a loaded display: the key is pressed again, at most
# three times, and only while the box is still up ten seconds after the
# key before, with nothing logged.
box_key() {
  local box=$1 k=$2 log=$3 n=$4 pat=$5 i
  box_answered() { tail -n +$(($3 + 1)) "$2" | grep -aq -- "$4" || ! xdotool getwindowname "$1" >/dev/null 2>&1; }
  for i in 1 2 3; do
    ui_focus "$box"
    key "$k"
    varnel_wait_for 5 box_answered "$box" "$log" "$n" "$pat" && break
    echo "key $k $i: box $box still up, '$pat' not logged" >&2
  done
  after "$log" "$n" "$pat" 20
}
quit() {   # quit WINDOW PID [KEY]: Exit from the keyboard, KEY (n: Don't Save, y: Save) for each question
  local b t answer=${3:-n}
  ui_focus "$1"
  key ctrl+q
  for t in $(seq 1 60); do
    kill -0 "$2" 2>/dev/null || break
    b=$(other_box "$1")
    if [ -n "$b" ]; then
      ui_focus "$b"
      key "$answer"
      varnel_wait_for 10 bash -c "! xdotool getwindowname $b >/dev/null 2>&1 || ! kill -0 $2 2>/dev/null"
    else
      varnel_wait_for 1 bash -c "! kill -0 $2 2>/dev/null"
    fi
  done
  finish "$2"
}
show_tab() {   # show_tab ITEM PATTERN: the left dock's menu (a right click on its empty part) shows tab ITEM (1 = Generator) until $log has PATTERN
  local i
  for i in 1 2 3; do
    xdotool mousemove --sync 60 300 click 3
    xdotool mousemove --sync 100 $((300 + 17 * $1 - 7)) click 1
    ui_wait_log "$log" "$2" 5 && return
  done
  fail "the menu did not show tab $1"
}
# menu_down_to LOG ID: in the open menu, moves down until the status bar
# explains item ID.
menu_down_to() {
  local log=$1 id=$2 i n
  for i in $(seq 1 20); do
    grep -a '^menu help ' "$log" | tail -n 1 | grep -q " $id\$" && break
    n=$(count "$log" '^menu help ')
    xdotool key Down
    more_than "$log" '^menu help ' "$n" 10 || fail "no menu help for the next item"
  done
  grep -a '^menu help ' "$log" | tail -n 1 | grep -q " $id\$" || fail "item $id not reached"
}
# menu_walk WINDOW LOG KEY ID: opens the menu of access key KEY from the
# keyboard and moves down it until the status bar explains item ID.
menu_walk() {
  local win=$1 log=$2 acc=$3 id=$4 n
  ui_focus "$win"
  n=$(count "$log" '^menu opened ')
  key "alt+$acc"
  more_than "$log" '^menu opened ' "$n" 20 || fail "the menu of alt+$acc did not open"
  menu_down_to "$log" "$id"
}
menu_cmd() {   # menu_cmd WINDOW LOG KEY ID: runs the item and waits until command ID ran
  local n
  menu_walk "$@"
  n=$(count "$2" "^command $4\$")
  xdotool key Return
  more_than "$2" "^command $4\$" "$n" 20 || fail "command $4 did not run"
}
# menu_click_cmd WINDOW LOG X ID [BAR]: opens the menu whose title lies X
# pixels into the frame's menu bar by a click (with a modeless dialog in
# front the keys go to the dialog, not to the bar), walks down to item ID
# and runs it. BAR is the bar's middle below the window's top: 32 where
# Wine draws the title bar (the default), 10 where the system frames it.
menu_click_cmd() {
  local win=$1 log=$2 x=$3 id=$4 bar=${5:-32} i n geo
  geo=$(xdotool getwindowgeometry --shell "$win" | tr '\n' ' ')
  n=$(count "$log" '^menu opened ')
  xdotool mousemove $(($(sed 's/.*X=\([0-9]*\).*/\1/' <<<"$geo") + x)) $(($(sed 's/.*Y=\([0-9]*\).*/\1/' <<<"$geo") + bar)) click 1
  more_than "$log" '^menu opened ' "$n" 20 || fail "the menu at $x did not open"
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
# Where a dialog's items lie, from the test program that opens the same
# window definition and logs its items' rectangles (beside the program).
# geometry PROG TITLE LOG ARGS...: runs the program until its window is up
# and prints the window's top left corner.
geometry() {
  local prog=$1 title=$2 glog=$3 gpid w X Y WIDTH HEIGHT SCREEN WINDOW
  shift 3
  ui_start "$glog" "$(dirname "$exe")/$prog" "$@" >/dev/null 2>&1
  gpid=$ui_pid
  pids+=("$gpid")
  ui_wait_log "$glog" '^ready' 60 || fail "$prog did not start"
  w=$(ui_window "$title" 20) || fail "no $title window in $prog"
  eval "$(xdotool getwindowgeometry --shell "$w")"
  kill "$gpid" 2>/dev/null
  ui_wait_gone "$gpid" 30
  echo "$X $Y"
}
# rel GEO X Y PREFIX: the centre of a logged rectangle relative to the window
rel() {
  grep -a "^$4 " "$1" | tail -n 1 | awk -v x="$2" -v y="$3" '{split($NF, r, ","); print int((r[1] + r[3]) / 2) - x, int((r[2] + r[4]) / 2) - y}'
}
# at WINDOW "DX DY" WHAT [TEXT]: a click at an offset of the window, and
# TEXT typed in the same call, with no wait after the click
at() {
  local dx dy X Y WIDTH HEIGHT SCREEN WINDOW
  read -r dx dy <<<"$2"
  [ -n "$dy" ] || fail "no place for $3"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  if [ -n "${4:-}" ]; then
    xdotool mousemove --sync $((X + dx)) $((Y + dy)) click 1 type --delay 0 "$4"
  else
    xdotool mousemove --sync $((X + dx)) $((Y + dy)) click 1
  fi
}
debug_on() {   # debug_on WINDOW LOG PATTERN: Help > About, "DuskOwl" typed and a
  # click on the icon turn the debug mode on; waits for PATTERN in the log
  # (the menu the mode installs) and closes the box with Escape.
  local win=$1 log=$2 pat=$3 n ix iy box
  menu_walk "$win" "$log" h 766
  key Return
  ui_wait_log "$log" '^about shown ' 20 || fail "the about box did not open"
  box=$(ui_window 'About Varnel' 20) || fail "no About window"
  ui_focus "$box"
  n=$(count "$log" '^about key ')
  xdotool type --delay 60 "DuskOwl"
  more_than "$log" '^about key ' $((n + 6)) 20 || fail "the characters did not reach the box"
  read -r ix iy <<<"$(grep -a '^about shown ' "$log" | tail -n 1 | awk '{print int(($3+$5)/2), int(($4+$6)/2)}')"
  xdotool mousemove "$ix" "$iy" click 1
  ui_wait_log "$log" "$pat" 20 || fail "the debug mode's menus were not installed"
  # The mode shows its trace window and adds its menus behind the box
  # meanwhile, and on a loaded display the box has lost the Escape after
  # that: the focus is asked for again, and the Escape pressed again while
  # the box stays.
  for n in 1 2 3; do
    ui_focus "$box"
    key Escape
    varnel_wait_for 5 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" && return 0
    echo "Escape $n: the about box stays (focus on $(xdotool getwindowfocus 2>/dev/null))" >&2
  done
  fail "the about box stayed"
}

# dialog_places LOG READY TITLE PROGRAM ARGS...: runs a test program that
# shows one of the program's dialogs and writes where its items and cells
# lie to LOG (in $geo), waits for READY there, keeps the dialog's origin
# in $gx $gy and ends the test program. rel_item and rel_cell then give an
# item's or a cell's place relative to that origin, which finds it in the
# same dialog opened by the program.
dialog_places() {
  local ready=$2 title=$3 gpid gdlg
  geo=$1   # the caller names it in ARGS too
  shift 3
  ui_frames_by_wine
  ui_start "$geo" "$@" >/dev/null 2>&1
  gpid=$ui_pid
  pids+=("$gpid")
  ui_wait_log "$geo" "$ready" 60 || fail "the test program did not start"
  gdlg=$(ui_window "$title" 20) || fail "no $title window in the test program"
  eval "$(xdotool getwindowgeometry --shell "$gdlg")"
  gx=$X gy=$Y
  kill "$gpid" 2>/dev/null
  ui_wait_gone "$gpid" 30
}
rel_item() { grep -a "^item $1 " "$geo" | tail -n 1 | awk -v x="$gx" -v y="$gy" '{split($5, r, ","); print int((r[1] + r[3]) / 2) - x, int((r[2] + r[4]) / 2) - y}'; }
rel_cell() { grep -a "^cell $1 " "$geo" | tail -n 1 | awk -v x="$gx" -v y="$gy" '{split($5, p, ","); print p[1] - x, p[2] - y}'; }
# open_fixture KIND FILE REPORT [ARGS...]: a fixture document of KIND (with
# docfix_prog's ARGS) written to FILE and opened by the program as "one",
# until REPORT is shown and the open is done; sets $log and $win.
open_fixture() {
  local kind=$1 file=$2 report=$3
  shift 3
  fixture "$fix" "$kind" "$(winpath "$file")" "$@" || fail "no document"
  start one "$(winpath "$file")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" "^report shown: $report\$" 30 || fail "no report shown"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
}
