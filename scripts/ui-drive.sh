# Sourced by the tests that drive a Windows program as a user would, on the
# display and Wine prefix that scripts/wine-env.sh started: start it and its
# fixtures (a start that Wine ended before it ran is made again), find its windows,
# wait for what it writes to its log, and keep screenshots as PNG. Every wait
# polls with a time limit; nothing sleeps a fixed time.

. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

# has GREP-ARGS...: grep's answer for what comes in, read to its end. The
# tests run under pipefail, and `grep -q` stops reading at its first match:
# a writer that comes in several pieces (a document's dump, a long log)
# then ends on SIGPIPE now and then and fails the pipe, though the line
# was there.
has() { grep "$@" >/dev/null; }
export -f has   # for the waits that poll through bash -c

ui_window() {   # ui_window TITLE SECONDS: prints the id of the first visible window of that exact title
  local title=$1 limit=${2:-30}
  varnel_wait_for "$limit" ui_window_now "$title" ||
    { echo "no window titled '$title' within ${limit}s" >&2; return 1; }
  echo "$ui_window_id"
}
ui_window_now() {   # ui_window_now TITLE: true when such a window shows, its id in $ui_window_id
  ui_window_id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$ui_window_id" ]
}

ui_wait_log() {   # ui_wait_log FILE PATTERN SECONDS: waits until FILE holds a line matching PATTERN
  local file=$1 pattern=$2 limit=${3:-30}
  varnel_wait_for "$limit" grep -q -- "$pattern" "$file" 2>/dev/null ||
    { echo "'$pattern' not in $file within ${limit}s" >&2; return 1; }
}

ui_wait_gone() {   # ui_wait_gone PID SECONDS: waits until the process has ended
  local pid=$1 limit=${2:-30}
  varnel_wait_for "$limit" bash -c "! kill -0 $pid 2>/dev/null"
}

# ui_focus WINDOW: raises and focuses a window, and waits until it has the
# focus. On a loaded machine a window just shown may not yet take a request
# (Wine is still placing it), and a request it missed is never made again:
# so it is asked again every few seconds, for up to 30 s.
ui_focus() {
  local end=$((SECONDS + 30))
  while :; do
    xdotool windowactivate "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null
    varnel_wait_for 3 ui_has_focus "$1" && return 0
    [ $SECONDS -lt $end ] || return 1
  done
}
ui_has_focus() {   # ui_has_focus WINDOW: true when it holds the focus or is the active window
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] || [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# xdotool ARGS...: the tool as given, except for a `mousemove --sync X Y`
# to the spot where the pointer already stands: xdotool's wait for the
# pointer to get there only ends when it gives up, 15 seconds later, so
# such a move is left out and the commands chained after it (a click, a
# press) run at once, a press kept apart from a double click. Every script
# that sources this file, and every `bash -c` it starts, drives the
# pointer through it.
xdotool() {
  if [ "${1:-}" = mousemove ] && [ "${2:-}" = --sync ] && [ $# -ge 4 ] && ui_pointer_at "$3" "$4"; then
    [ -z "${VARNEL_WAIT_LOG:-}" ] || varnel_wait_note "pointer already at $3 $4" mousemove --sync
    shift 4
    [ $# -eq 0 ] && return
    # A press chained after it may follow a press on the same spot: kept
    # more than the double-click time (500 ms) apart, it stays a press of
    # its own, as a hand's second press would (input pacing, not a wait
    # for the program).
    case " $* " in *" click "* | *" mousedown "*) sleep 0.6 ;; esac
    command xdotool "$@"
    return
  fi
  command xdotool "$@"
}
ui_pointer_at() {   # ui_pointer_at X Y: true when the pointer stands there
  [ "$(command xdotool getmouselocation --shell 2>/dev/null | sed -n '1,2p' | tr '\n' ' ')" = "X=$1 Y=$2 " ]
}
export -f xdotool ui_pointer_at varnel_wait_note

# ui_point X Y: the pointer to (X, Y), waiting until it is there (nothing
# when it is there already: see xdotool above).
ui_point() {
  xdotool mousemove --sync "$1" "$2"
}
# ui_press_move X1 Y1 X2 Y2 [STEPS]: a press at (X1, Y1) and the pointer
# moved to (X2, Y2) in STEPS even steps (6 unless given), the button held.
# The steps are paced as a hand moves, so that a program tracking the mouse
# by polling sees the press held and each point on the way.
ui_press_move() {
  xdotool mousemove --sync "$1" "$2" mousedown 1
  ui_move_held "$@"
}
# ui_move_held X1 Y1 X2 Y2 [STEPS]: the pointer, its button already held at
# (X1, Y1), moved to (X2, Y2) as ui_press_move moves it.
ui_move_held() {
  local x1=$1 y1=$2 x2=$3 y2=$4 n=${5:-6} i
  for i in $(seq 1 "$n"); do
    xdotool mousemove --sync $((x1 + (x2 - x1) * i / n)) $((y1 + (y2 - y1) * i / n))
    sleep 0.05   # input pacing, not a wait for the program
  done
}
ui_drag() {   # ui_drag X1 Y1 X2 Y2 [STEPS]: ui_press_move, then the release
  ui_press_move "$@"
  xdotool mouseup 1
}

# ui_move_aside WINDOW: the window dragged by its title bar 480 pixels right
# and 360 down, as a user moves a dialog off what it covers. A press that
# only brings the window forward, or a drag Wine's move loop started too
# late to follow, leaves it in place: the drag is made again, up to three
# times. False when it never moved.
ui_move_aside() {
  local w=$1 X Y WIDTH HEIGHT SCREEN x0 try
  x0=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^X=//p')
  for try in 1 2 3; do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    ui_focus "$w"
    ui_point $((X + 60)) $((Y + 8))
    xdotool mousedown 1
    ui_move_held $((X + 60)) $((Y + 8)) $((X + 540)) $((Y + 368)) 8
    xdotool mouseup 1
    varnel_wait_for 10 bash -c "[ \$(xdotool getwindowgeometry --shell $w | sed -n 's/^X=//p') -gt $((x0 + 300)) ]" &&
      return 0
    echo "drag $try of window $w left it at $(xdotool getwindowgeometry --shell "$w" | tr '\n' ' ')" >&2
  done
  return 1
}

ui_grab() {   # ui_grab WINDOW|root FORMAT:FILE: one grab of a window with its frame, or of the screen
  if [ "$1" = root ]; then import -window root "$2"; else import -window "$1" -frame "$2"; fi
}

# ui_settle WINDOW|root [SECONDS]: polls until two grabs in a row differ by
# no more than a blinking caret (a few dozen pixels): the window has
# stopped painting. Gives up after SECONDS (5 unless given).
ui_settle() {
  local win=$1 limit=${2:-5} a b end rc=1 n
  a=$(mktemp) b=$(mktemp)
  end=$((SECONDS + limit))
  ui_raw_grab "$win" >"$a"
  while [ $SECONDS -lt $end ]; do
    sleep 0.2   # the polling interval
    ui_raw_grab "$win" >"$b"
    [ -s "$b" ] || break   # the window is gone
    if [ "$(stat -c %s "$a")" = "$(stat -c %s "$b")" ]; then
      n=$(cmp -l "$a" "$b" 2>/dev/null | head -n 301 | wc -l)
      if [ "$n" -le 300 ]; then rc=0; break; fi
    fi
    mv "$b" "$a"
    b=$(mktemp)
  done
  rm -f "$a" "$b"
  [ $rc = 0 ] || [ -z "${VARNEL_WAIT_LOG:-}" ] || varnel_wait_note "settle ran out after ${limit}s" ui_settle "$win"
  return $rc
}
ui_raw_grab() {   # ui_raw_grab WINDOW|root: the pixels as an X window dump on stdout
  if [ "$1" = root ]; then xwd -silent -root 2>/dev/null; else xwd -silent -frame -id "$1" 2>/dev/null; fi
}

# ui_shot WINDOW|root OUT.png: keeps a screenshot of a window, or of the
# whole screen, once its painting has stopped (a blinking caret or a
# window still drawing gives up after a few seconds and takes it as it is).
ui_shot() {
  local win=$1 out=$2
  mkdir -p "$(dirname "$out")"
  ui_settle "$win" 5
  ui_grab "$win" "png:$out"
}

# ui_shot_around WINDOW OUT.png [MARGIN]: a settled screenshot of the
# screen around a window (20 pixels unless given), so that pop-ups and the
# frame drawn by Wine show too.
ui_shot_around() {
  local win=$1 out=$2 m=${3:-20} X Y WIDTH HEIGHT tmp
  mkdir -p "$(dirname "$out")"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  ui_settle root 5
  tmp=$(mktemp --suffix=.png)
  ui_grab root "png:$tmp" || { rm -f "$tmp"; return 1; }
  convert "$tmp" -crop "$((WIDTH + 2 * m))x$((HEIGHT + 2 * m))+$((X - m))+$((Y - m))" +repage "png:$out"
  local rc=$?
  rm -f "$tmp"
  return $rc
}

# A script's failure: the message, then the program's log ($log). A script
# with other things to show defines its own fail after sourcing this file.
# The message comes again after the log, where a log cut short in the
# middle still shows it.
fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; echo "FAIL: $*" >&2; exit 1; }

# No window manager runs on the test display: Wine draws the window frames
# itself, so that the screenshots show the captions a user sees. The prefix
# gets its setting back through ui_frames_restore.
ui_frames_by_wine() {
  ui_reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

ui_frames_restore() {
  ui_reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1
}

# Starting a Windows program. A loaded machine has had Wine end a program
# before it ran at all: no log, no output, no word from Wine. Every start
# of a test goes through these helpers, which make such a start once more;
# a program that fails for its own reasons fails again the same way.
# What Wine says of a fixture goes to $ui_wine_log (the error output
# unless a script names a file). A program's output is read from a file,
# never through a pipe, which the Wine server started with the program may
# hold open long after the program ended.

# fixture PROGRAM ARGS...: a program that writes or checks something, run
# under Wine with its output thrown away; run once more when it failed.
fixture() { fixture_run "$@" >/dev/null 2>>"${ui_wine_log:-/dev/stderr}"; }

# fixture_run PROGRAM ARGS...: fixture, with the program's output and
# Wine's where the caller sends its own.
fixture_run() {
  local rc tries
  for tries in 1 2; do
    rc=0
    wine "$@" || rc=$?
    [ "$rc" = 0 ] && return 0
    echo "note: wine ${1##*/} ${2:-} ended with $rc; run once more" >&2
  done
  return "$rc"
}

# fixture_out PROGRAM ARGS...: what such a program printed, without the
# carriage returns; run once more when it failed or printed nothing.
# Returns the program's status.
fixture_out() {
  local out rc tries tmp
  tmp=$(mktemp)
  for tries in 1 2; do
    rc=0
    wine "$@" >"$tmp" 2>>"${ui_wine_log:-/dev/stderr}" || rc=$?
    out=$(tr -d '\r' <"$tmp")
    [ "$rc" = 0 ] && [ -n "$out" ] && break
    echo "note: wine ${1##*/} ${2:-} ended with $rc, printing ${#out} bytes; run once more" >&2
  done
  rm -f "$tmp"
  [ -n "$out" ] && printf '%s\n' "$out"
  return "$rc"
}

# ui_start LOG [-C FOLDER] PROGRAM ARGS...: PROGRAM started under Wine in
# the background (in FOLDER when given), its output where the caller sends
# its own; sets ui_pid, a child of the calling shell that it may wait for.
# The start counts as made once LOG appears or changes (a program opens its
# log first); one that ended with LOG untouched is made once more. Made
# in a subshell, the start keeps ui_pid and the child to that subshell.
ui_start() {
  ui_start_log=$1
  ui_start_mark=$(ui_log_mark "$1")
  shift
  ui_start_by ui_log_moved "$@"
}
ui_log_mark() { stat -c '%i %s %.9Y' "$1" 2>/dev/null || echo none; }
ui_log_moved() { [ "$(ui_log_mark "$ui_start_log")" != "$ui_start_mark" ]; }

# ui_start_by CHECK [-C FOLDER] PROGRAM ARGS...: ui_start for a program
# without a log, whose start the command CHECK recognises (a window it
# shows, a file it writes). Waits for CHECK or the end of the program, at
# most 60 seconds, then returns; sets ui_pid.
ui_start_by() {
  local check=$1 dir="" tries rc
  shift
  if [ "$1" = -C ]; then dir=$2; shift 2; fi
  for tries in 1 2; do
    if [ -n "$dir" ]; then
      (cd "$dir" && exec wine "$@") &
    else
      wine "$@" &
    fi
    ui_pid=$!
    varnel_wait_for 60 ui_started "$check" "$ui_pid" || :
    if "$check" || kill -0 "$ui_pid" 2>/dev/null; then return 0; fi
    rc=0
    wait "$ui_pid" || rc=$?
    [ "$tries" = 1 ] && echo "note: Wine ended ${1##*/} with $rc before it started; started again" >&2
  done
  return 0
}
ui_started() { "$1" || ! kill -0 "$2" 2>/dev/null; }

# ui_reg ARGS...: `wine reg ARGS`, run again when Wine ended it before it
# ran: reg then says nothing at all, where it always answers something
# ("reg: ..." or the keys it read), and a setting a test counted on being
# gone stays from the test before. Prints reg's answer; returns its status.
ui_reg() {
  local out rc tries tmp
  tmp=$(mktemp)
  for tries in 1 2 3; do
    rc=0
    wine reg "$@" >"$tmp" 2>&1 || rc=$?
    out=$(tr -d '\r' <"$tmp")
    case "$out" in *HKEY_* | *"reg: "*)
      rm -f "$tmp"
      printf '%s\n' "$out"
      return "$rc" ;;
    esac
    echo "note: wine reg $* gave no answer; asked again" >&2
  done
  rm -f "$tmp"
  return 1
}
