# Shared steps of the field windows' user tests, sourced after
# scripts/ui-drive.sh. The calling script sets log (its test program's log,
# where rectangles are logged as "PREFIX left,top,right,bottom") and, for
# trace_count, trace (the program's trace file).

key() { xdotool key --clearmodifiers "$@"; }
click() { xdotool mousemove --sync "$1" "$2" click 1; }
# The centre of a logged rectangle: centre PREFIX (e.g. "item 6 1", "line 2").
centre() {
  local r
  r=$(sed -n "s/^$1 //p" "$log" | tail -n 1)
  [ -n "$r" ] || fail "no '$1' in the log"
  IFS=, read -r l t rr b <<<"$r"
  echo "$(((l + rr) / 2)) $(((t + b) / 2))"
}
press() { local x y; read -r x y < <(centre "$1"); click "$x" "$y"; }
# Waits until the trace holds COUNT lines matching PATTERN.
trace_count() {   # trace_count PATTERN COUNT SECONDS
  varnel_wait_for "$3" bash -c "[ \$(grep -c -- '$1' '$trace' 2>/dev/null) -ge $2 ]"
}
