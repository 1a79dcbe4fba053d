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
fail() { echo "FAIL: $*" >&2; for f in "$work"/*.log; do echo "== $f" >&2; cat "$f" >&2; done; exit 1; }

winpath() { echo "Z:${1//\//\\}"; }

start() {   # start NAME ARGS...: starts Varnel logging to $work/NAME.log; sets $pid
  local name=$1; shift
  VARNEL_LOG=$(winpath "$work/$name.log") wine "$exe" "$@" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
}

finish() {   # finish PID: waits for the process, fails unless it ended with 0
  local p=$1 rc
  ui_wait_gone "$p" 60 || fail "process $p did not end"
  wait "$p"; rc=$?
  [ "$rc" = 0 ] || fail "exit code $rc"
}

frame() {   # frame LOG: waits until the program runs and prints its frame's id
  ui_wait_log "$1" '^running' 90 || fail "no start in $1"
  # The title carries a maximised document window's.
  ui_window 'Varnel( - \[.*\])?' 30 || fail "no frame window"
}
