# Sourced by the scripts that run Windows programs: starts one Xvfb on a free
# display (unless one is given) and one fresh Wine prefix, and stops both by
# their own ids when the calling script exits, pass or fail.

export WINEDEBUG=-all
# Wine names Unix files in the locale's character set: without a UTF-8
# locale (a minimal root or container sets none) a path or an argument
# with letters outside ASCII cannot be passed, so C.UTF-8, which every
# Debian system has, stands in.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  export LC_ALL=C.UTF-8
fi
export WINEDLLOVERRIDES="mscoree,mshtml="

varnel_wine_stop() {
  varnel_lanes_stop
  if [ -n "${VARNEL_WINEPREFIX:-}" ]; then
    WINEPREFIX="$VARNEL_WINEPREFIX" wineserver -k >/dev/null 2>&1 || true
    varnel_holds_stop
    rm -rf "$VARNEL_WINEPREFIX"
  fi
  if [ -n "${VARNEL_XVFB_PID:-}" ]; then
    kill "$VARNEL_XVFB_PID" >/dev/null 2>&1 || true
    wait "$VARNEL_XVFB_PID" 2>/dev/null || true
  fi
}

# varnel_wait_for SECONDS COMMAND...: polls until it succeeds. Each test
# names the time a loaded machine should need; the limit kept is that times
# VARNEL_WAIT_SCALE (2 unless set), since a run that shares two cores with
# four Wine lanes has made a program miss a 10 s wait it meets in one. A wait
# that succeeds costs no more for it; only a failure is slower to show.
varnel_wait_for() {
  local limit=$(($1 * ${VARNEL_WAIT_SCALE:-2})); shift
  local end=$((SECONDS + limit)) start=$SECONDS
  until "$@"; do
    if [ $SECONDS -ge $end ]; then
      [ -z "${VARNEL_WAIT_LOG:-}" ] || varnel_wait_note "ran out after $((SECONDS - start))s" "$@"
      return 1
    fi
    sleep 0.2
  done
  [ -z "${VARNEL_WAIT_LOG:-}" ] || [ $((SECONDS - start)) -le 5 ] ||
    varnel_wait_note "met after $((SECONDS - start))s" "$@"
}
# varnel_wait_note WHAT COMMAND...: with VARNEL_WAIT_LOG set, a wait that ran
# out or took long, its callers and the test, appended to that file: how a
# run finds the waits that cost it most.
varnel_wait_note() {
  local what=$1 i where=""; shift
  for ((i = 1; i < ${#BASH_SOURCE[@]} && i < 5; i++)); do
    where="$where ${BASH_SOURCE[i]##*/}:${BASH_LINENO[i - 1]}"
  done
  printf '%s %s test=[%s] at=[%s] wait=%s\n' "$(date +%T)" "$what" \
    "$(tr '\0' '\n' </proc/$$/cmdline | sed 's#.*/##' | head -n 4 | tr '\n' ' ')" "${where# }" "$(echo "$*" | cut -c1-160)" >>"$VARNEL_WAIT_LOG"
}

# varnel_xvfb: a virtual display on a number the server itself finds free
# (two runs started at once, or a run in a chroot, which sees other
# sockets, never pick the same); sets xvfb_pid and xvfb_num.
varnel_xvfb() {
  local f
  f=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$f" >/dev/null 2>&1 &
  xvfb_pid=$!
  varnel_wait_for 30 test -s "$f" || { echo "Xvfb did not start" >&2; rm -f "$f"; return 1; }
  xvfb_num=$(tr -dc 0-9 <"$f")
  rm -f "$f"
}

varnel_wine_start() {
  trap varnel_wine_stop EXIT
  if [ -z "${DISPLAY:-}" ] || [ "${VARNEL_OWN_DISPLAY:-0}" = 1 ]; then
    varnel_xvfb || return 1
    VARNEL_XVFB_PID=$xvfb_pid
    export DISPLAY=":$xvfb_num"
  fi
  VARNEL_WINEPREFIX=$(mktemp -d /tmp/varnel-wine.XXXXXX)
  export WINEPREFIX="$VARNEL_WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  # No window manager runs on a display started here. Wine waits up to two
  # seconds for one to take each window it hides or moves out of the way;
  # told that none manages its windows, it places and hides them itself.
  if [ -n "${VARNEL_XVFB_PID:-}" ]; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  fi
  wineserver -w >/dev/null 2>&1 || true
  [ "${VARNEL_WINE_KEEP:-1}" = 1 ] && varnel_wine_keep "$WINEPREFIX"
  return 0
}

# varnel_wine_keep PREFIX: the prefix's Wine server started to stay up, with
# its services, until the run stops it. Started this way, outside any pipe
# a test reads, the server and services hold no test's output open: a
# `$(wine ...)` returns when its program ends instead of waiting for the
# server to time out, and every program skips the server's start. Lanes
# are copied from the prefix before it is kept (a running server holds the
# registry in memory).
#
# Wine also ends its desktop process a second after the last program that
# used the desktop ends, and starts it again with the next one: about
# 1.4 CPU-s and a second of every test's start. A console interpreter left
# waiting on input keeps the desktop in use for the whole run; the desktop
# itself is started here by a program that makes a hidden window and ends,
# so that it holds /dev/null and no test's output open (a desktop started
# by a test would keep CTest waiting for that test's output to close).
varnel_wine_keep() {
  local prefix=$1
  WINEPREFIX="$prefix" wineserver -p </dev/null >/dev/null 2>&1
  # The first program starts the services; it is run to its end here.
  WINEPREFIX="$prefix" wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  [ "${VARNEL_WINE_HOLD:-1}" = 1 ] || return 0
  local fifo="$prefix/desktop-hold"
  rm -f "$fifo"
  mkfifo "$fifo" || return 0
  WINEPREFIX="$prefix" wine cmd <"$fifo" >/dev/null 2>&1 &
  # The interpreter's input stays open, and it waits, while this writer lives.
  sleep 1000000 >"$fifo" 2>/dev/null </dev/null &
  VARNEL_HOLD_PIDS="${VARNEL_HOLD_PIDS:-} $!"
  WINEPREFIX="$prefix" wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 || true
}

# varnel_holds_stop: the desktop holds of varnel_wine_keep ended (the
# interpreter reads the end of its input; the server's end ends it anyway).
varnel_holds_stop() {
  local p
  for p in ${VARNEL_HOLD_PIDS:-}; do
    kill "$p" >/dev/null 2>&1 || true
  done
  VARNEL_HOLD_PIDS=""
}

# varnel_lanes_start N: N more displays, each with a Wine prefix of its own
# copied from the run's fresh one, for window tests to run side by side
# (scripts/ui-lane.sh). Writes each lane's settings and CTest's resource
# file ($VARNEL_LANES/resources.json); stopped with the run's own.
varnel_lanes_start() {
  local count=$1 i n spec=""
  VARNEL_LANES=$(mktemp -d /tmp/varnel-lanes.XXXXXX)
  export VARNEL_LANES
  VARNEL_LANE_PIDS=""
  for ((i = 0; i < count; i++)); do
    varnel_xvfb || return 1
    VARNEL_LANE_PIDS="$VARNEL_LANE_PIDS $xvfb_pid"
    n=$xvfb_num
    cp -a "$WINEPREFIX" "$VARNEL_LANES/prefix$i" || return 1
    printf 'export DISPLAY=:%s\nexport WINEPREFIX=%s\n' "$n" "$VARNEL_LANES/prefix$i" >"$VARNEL_LANES/$i.env"
    [ "${VARNEL_WINE_KEEP:-1}" = 1 ] && DISPLAY=":$n" varnel_wine_keep "$VARNEL_LANES/prefix$i"
    spec="$spec${spec:+, }{\"id\": \"$i\", \"slots\": 1}"
  done
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"displays": [%s]}]}\n' "$spec" >"$VARNEL_LANES/resources.json"
}

varnel_lanes_stop() {
  [ -n "${VARNEL_LANES:-}" ] || return 0
  local p
  for p in "$VARNEL_LANES"/prefix*; do
    [ -d "$p" ] && WINEPREFIX="$p" wineserver -k >/dev/null 2>&1
  done
  varnel_holds_stop
  for p in ${VARNEL_LANE_PIDS:-}; do
    kill "$p" >/dev/null 2>&1 || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$VARNEL_LANES"
  VARNEL_LANES=""
}
