# Sourced by the tests that drive a Windows program as a user would, on the
# display and Wine prefix that scripts/wine-env.sh started: find its windows,
# wait for what it writes to its log, and keep screenshots as PNG. Every wait
# polls with a time limit; nothing sleeps a fixed time.

. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

ui_window() {   # ui_window TITLE SECONDS: prints the id of the first visible window of that exact title
  local title=$1 limit=${2:-30} id=""
  local end=$((SECONDS + limit))
  while [ -z "$id" ]; do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    [ $SECONDS -ge $end ] && { echo "no window titled '$title' within ${limit}s" >&2; return 1; }
    sleep 0.2
  done
  echo "$id"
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

ui_focus() {   # ui_focus WINDOW: raises and focuses a window, and waits until it has the focus
  xdotool windowactivate "$1" 2>/dev/null || xdotool windowfocus "$1"
  varnel_wait_for 10 bash -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $1 ] || [ \"\$(xdotool getactivewindow 2>/dev/null)\" = $1 ]"
}

ui_shot() {   # ui_shot WINDOW|root OUT.png: keeps a screenshot of a window, or of the whole screen
  local win=$1 out=$2
  mkdir -p "$(dirname "$out")"
  if [ "$win" = root ]; then import -window root "png:$out"; else import -window "$win" -frame "png:$out"; fi
}

# A script's failure: the message, then the program's log ($log). A script
# with other things to show defines its own fail after sourcing this file.
fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }

# No window manager runs on the test display: Wine draws the window frames
# itself, so that the screenshots show the captions a user sees. The prefix
# gets its setting back through ui_frames_restore.
ui_frames_by_wine() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

ui_frames_restore() {
  wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1
}
