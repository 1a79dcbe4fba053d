#!/usr/bin/env bash
# Drives fldlist_prog's field list as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh): the palette tab
# lists the database's fields without the deleted one; a press on a name
# released without moving drops nothing; a name dragged onto the target
# window is dropped there; one dragged back inside the list, or released
# outside the target, is not; a name rested on shows its field's
# description as a tool tip; the cursors show where a drop is taken, and
# ImageMagick reads the cursor files they were built from. Keeps a
# screenshot of the palette with the list beside the target.
# Usage: fldlist_ui_test.sh [CURSORS.RC] FLDLIST_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
cursors=""
if [ $# -gt 2 ]; then cursors=$1; shift; fi
prog=$1
out=$2
log="$out/fldlist_prog.log"
rm -f "$log"
mkdir -p "$out"
if [ -n "$cursors" ]; then
  for n in 503 538 539; do
    identify "$(dirname "$cursors")/cur$n.cur" | has ' CUR 32x32 ' ||
      { echo "FAIL: cursor $n is not a 32 x 32 cursor" >&2; exit 1; }
  done
fi

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }
drags() { grep -c '^drag ' "$log"; }
drops() { grep -c '^drop ' "$log"; }
wait_drag() {   # wait_drag N: waits until N drags have ended
  varnel_wait_for 20 bash -c "[ \$(grep -c '^drag ' '$log') -ge $1 ]" || fail "drag $1 did not end"
}

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready ' 60 || fail "the palette with the list did not come up"
grep -qx 'cursors 503=1 538=1 539=1' "$log" || fail "the list's cursors are missing"
grep -qx 'lines n=5 names=Name|Budget|Start|Title|Hours' "$log" || fail "the list is not the existing fields in order"
read -r cl ct cr cb lh tl tt tr tb < <(grep '^ready ' "$log" | tr -c '0-9\n-' ' ')
[ -n "${tb:-}" ] || fail "no geometry in the log"
row() { echo $((ct + ($1 - 1) * lh + lh / 2)); }
x=$((cl + 40))
glide() {   # glide X0 Y0 X1 Y1: presses at the first point, moves in steps to the second, releases
  ui_press_move "$1" "$2" "$3" "$4" 8
  # the drag polls the mouse: its feedback reaches the last point before the release
  varnel_wait_for 10 bash -c "tail -n 1 '$log' | grep -q '^feedback to=$3,$4 '" ||
    fail "the drag did not follow to $3,$4"
  xdotool mouseup 1
}

# A press released where it was pressed: no feedback, no drop; the name
# becomes the current field. The first click may only activate the palette.
xdotool mousemove $x "$(row 1)" click 1
varnel_wait_for 5 bash -c "grep -q '^drag ' '$log'" || xdotool mousemove $x "$(row 1)" click 1
wait_drag 1
n=$(drags)
grep '^drag ' "$log" | tail -n 1 | has -x 'drag feedback=0 cur=1,1' || fail "a click without moving gave feedback"
[ "$(drops)" = 0 ] || fail "a click without moving dropped"

# Budget dragged onto the target is dropped there, at the point released.
cx=$(((tl + tr) / 2)); cy=$(((tt + tb) / 2))
glide $x "$(row 2)" $cx $cy
wait_drag $((n + 1))
n=$(drags)
ui_wait_log "$log" "^drop field=Budget file=1 fld=2 at=$cx,$cy\$" 20 || fail "Budget was not dropped on the target"
grep '^drag ' "$log" | tail -n 1 | has '^drag feedback=[1-9][0-9]* cur=1,2$' || fail "the drag gave no feedback"
# The cursor tells where a drop is taken: over the target and the list, not between.
grep -q "^feedback to=$cx,$cy cursor=538\$" "$log" || fail "no drop cursor over the target"
grep -q '^feedback to=.* cursor=539$' "$log" || fail "no refusing cursor between the list and the target"

# Start dragged down the list itself, and Title released beside the
# target, are dropped nowhere.
glide $x "$(row 3)" $((x + 20)) "$(row 5)"
wait_drag $((n + 1))
n=$(drags)
glide $x "$(row 4)" $cx $((tb + 60))
wait_drag $((n + 1))
n=$(drags)
grep '^drag ' "$log" | tail -n 2 | head -n 1 | has 'cur=1,4$' || fail "the drag inside the list did not start on Start"
grep '^drag ' "$log" | tail -n 1 | has 'cur=2,1$' || fail "the drag beside the target did not start on Title"
[ "$(drops)" = 1 ] || fail "a drop inside the list or outside the target was taken"

# Resting on Hours shows its description as the tool tip.
xdotool mousemove $((x + 10)) "$(row 5)" mousemove $((x + 12)) "$(row 5)"
ui_wait_log "$log" '^tooltip shown text=Type: Long' 20 || fail "no hint for Hours"
ui_shot root "$out/fldlist_screen.png" >/dev/null 2>&1
convert "$out/fldlist_screen.png" -crop 720x320+$((cl - 30))+$((ct - 60)) +repage "$out/fldlist_palette.png" ||
  fail "no screenshot"
rm -f "$out/fldlist_screen.png"

# F9, held until the program has seen it, ends the program.
xdotool mousemove $cx $cy click 1
xdotool keydown F9
ui_wait_gone $pid 30
gone=$?
xdotool keyup F9
[ $gone = 0 ] || fail "the program did not end"
grep -qx 'bye' "$log" || fail "no clean end"
trap - EXIT
echo "fldlist_ui: passed"
