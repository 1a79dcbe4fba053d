#!/usr/bin/env bash
# Drives formedit_prog's form editor as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh): a click and a
# Shift-click select two objects, Align Left lines them up and Undo and
# Redo swap it back and forth; a drag moves an object, a Shift drag keeps
# its row, Ctrl at the drop duplicates; the arrows nudge; Delete deletes and
# Undo brings it back; a rubber band selects; the kept rectangle tool draws
# two rectangles; a handle resizes, and with snapping on takes its corner
# to the grid; Copy and Paste add a copy, a hostile
# record placed by a second process pastes nothing, and a picture placed by
# one pastes as an image object. Keeps a screenshot of
# the editor with a selection and the grid.
# Usage: formedit_ui_test.sh FORMEDIT_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/formedit_prog.log"
rm -f "$log"
mkdir -p "$out"

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Form Editor Test" 30) || fail "no window"
read -r ox oy _ < <(grep '^ready' "$log" | sed 's/ frame=.*//' | tr -c '0-9\n-' ' ')
read -r fl ft fr fb < <(grep '^ready' "$log" | sed 's/.*frame=//; s/ view=.*//' | tr -c '0-9\n-' ' ')
[ -n "${fb:-}" ] || fail "no geometry in the log"
last_state() { grep '^state ' "$log" | tail -n 1; }
state_is() { varnel_wait_for "${2:-15}" bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$1'"; }
# obj ID: the object's window rectangle "L T R B" in the last state.
obj() { last_state | sed 's/.*objs=//' | tr ';' '\n' | grep "^$1@" | sed 's/^[0-9]*@//' | tr ',' ' '; }
count() { last_state | sed 's/.* n=\([0-9]*\) .*/\1/'; }
center() { read -r l t r b < <(obj "$1"); echo $((ox + (l + r) / 2)) $((oy + (t + b) / 2)); }
# drag X Y DX DY [KEY_AT_DROP] [follows]: a press, moves in steps, the
# release; a move or a band (follows=1) is released only after its
# feedback reached the last point, since the drag polls the mouse.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 key=${5:-} follows=${6:-0}
  xdotool mousemove "$x" "$y" mousedown 1
  for s in 1 2 3 4 5 6; do xdotool mousemove $((x + dx * s / 6)) $((y + dy * s / 6)); done
  [ -n "$key" ] && xdotool keydown "$key"
  if [ "$follows" = 1 ]; then
    varnel_wait_for 10 bash -c "grep '^feedback' '$log' | tail -n 1 | grep -q '^feedback to=$((x + dx - ox)),$((y + dy - oy))\$'" ||
      fail "the drag did not follow to $((x + dx - ox)),$((y + dy - oy))"
  fi
  xdotool mousemove $((x + dx)) $((y + dy)) mouseup 1
  [ -n "$key" ] && xdotool keyup "$key"
  return 0
}

ui_focus "$win"
state_is ' n=4 ' || fail "no first state: $(last_state)"
read -r l1 t1 r1 b1 < <(obj 1)
read -r l2 t2 r2 b2 < <(obj 2)

# A click selects, a Shift-click adds.
read -r x y < <(center 1)
xdotool mousemove "$x" "$y" click 1
state_is 'sel=2:1 ' || fail "the click selected nothing: $(last_state)"
read -r x y < <(center 2)
xdotool keydown shift mousemove "$x" "$y" click 1 keyup shift
state_is 'sel=2:1,2 ' || fail "Shift-click did not add: $(last_state)"

# Align Left, then Undo and Redo back and forth.
xdotool key F4
state_is "2@$l1,$t2," || fail "Align Left did not line up: $(last_state)"
for round in 1 2 3; do
  xdotool key F7
  state_is "2@$l2,$t2,$r2,$b2;" || fail "Undo did not bring the object back ($round): $(last_state)"
  xdotool key F7
  state_is "2@$l1,$t2," || fail "Redo did not align again ($round): $(last_state)"
done

# A drag moves the circle by the mouse's way.
read -r l3 t3 r3 b3 < <(obj 3)
read -r x y < <(center 3)
drag "$x" "$y" 40 30 "" 1
state_is "3@$((l3 + 40)),$((t3 + 30)),$((r3 + 40)),$((b3 + 30));" || fail "the drag did not move: $(last_state)"
# With Shift the row is kept.
read -r x y < <(center 3)
xdotool keydown shift
drag "$x" "$y" 50 6 "" 1
xdotool keyup shift
state_is "3@$((l3 + 90)),$((t3 + 30))," || fail "the Shift drag left its row: $(last_state)"
# Ctrl at the drop duplicates; the circle stays.
read -r x y < <(center 3)
drag "$x" "$y" 0 90 ctrl 1
state_is ' n=5 ' || fail "Ctrl at the drop made no copy: $(last_state)"
state_is "3@$((l3 + 90)),$((t3 + 30))," || fail "the duplicated object moved: $(last_state)"

# Arrows nudge the selection.
read -r x y < <(center 1)
xdotool mousemove "$x" "$y" click 1
state_is 'sel=2:1 ' || fail "no selection to nudge: $(last_state)"
read -r a1 b1_ _ < <(obj 1)
xdotool key Right Right Right Down
state_is "1@$((a1 + 3)),$((b1_ + 1))," || fail "the arrows did not nudge: $(last_state)"

# Delete, then Undo brings it back at its place.
read -r k1 k2 k3 k4 < <(obj 1)
xdotool key Delete
state_is ' n=4 ' || fail "Delete left the object: $(last_state)"
xdotool key F7
state_is ' n=5 ' || fail "Undo did not re-create it: $(last_state)"
last_state | has "@$k1,$k2,$k3,$k4;" || fail "the re-created object is not in its place: $(last_state)"

# A rubber band around the second rectangle selects it alone.
read -r l t r b < <(obj 2)
drag $((ox + l - 8)) $((oy + t - 8)) $((r - l + 16)) $((b - t + 16)) "" 1
state_is 'sel=2:[0-9]* ' || fail "the band selected nothing or more: $(last_state)"

# The kept rectangle tool draws two rectangles.
xdotool key F2
state_is 'tool=6 ' || fail "the tool was not taken: $(last_state)"
drag $((ox + fl + 300)) $((oy + ft + 380)) 60 40
state_is ' n=6 ' || fail "the tool drew nothing: $(last_state)"
drag $((ox + fl + 300)) $((oy + ft + 440)) 60 30
state_is ' n=7 ' || fail "the kept tool did not draw again: $(last_state)"
state_is 'tool=6 ' || fail "the tool was not kept: $(last_state)"
xdotool key F3

# The bottom-right handle resizes. The band that selects the object leaves
# the handle outside it, so the press there is no double click.
read -r l t r b < <(obj 2)
drag $((ox + l - 8)) $((oy + t - 8)) 18 $((b - t + 16)) "" 1
state_is 'sel=2:2 ' || fail "the band did not select the second rectangle: $(last_state)"
drag $((ox + r - 1)) $((oy + b - 1)) 20 10
# The object's own resize loop reports no feedback: the size follows the
# mouse as far as the loop saw it before the release.
grown() { read -r a b2 c d < <(obj 2); [ "$a" = "$l" ] && [ "$b2" = "$t" ] && [ "$c" -gt "$r" ] && [ "$d" -gt "$b" ]; }
varnel_wait_for 15 bash -c "$(declare -f last_state obj grown); log='$log' l=$l t=$t r=$r b=$b; grown" ||
  fail "the handle did not resize: $(last_state)"

# Copy and Paste add a copy; a hostile record pastes nothing.
xdotool key F5
ui_wait_log "$log" '^copy=1' 15 || fail "Copy failed"
n=$(count)
xdotool key F6
ui_wait_log "$log" '^paste=1' 15 || fail "Paste failed"
state_is " n=$((n + 1)) " || fail "Paste added nothing: $(last_state)"
ui_shot "$win" "$out/formedit_selection.png" || fail "no screenshot"
fixture_run "$prog" --hostile || fail "the hostile record was not placed"
n=$(count)
xdotool key F6
ui_wait_log "$log" '^paste=0' 15 || fail "the hostile record was pasted"
last_state | has " n=$n " || fail "the hostile paste changed the form: $(last_state)"
# Another program's picture pastes as an image object of its size; Undo
# takes it away again.
fixture_run "$prog" --picture || fail "the picture was not placed"
n=$(count)
p=$(grep -c '^paste=1' "$log")
xdotool key F6
varnel_wait_for 15 bash -c "[ \$(grep -c '^paste=1' '$log') -gt $p ]" || fail "the picture was not pasted"
state_is " n=$((n + 1)) " || fail "the picture added nothing: $(last_state)"
IFS=, read -r pl pt pr pb <<<"$(last_state | sed 's/.* objs=//' | tr ';' '\n' | grep . | tail -n 1 | cut -d@ -f2)"
# A bitmap's picture frame runs one pixel past its last column and row.
[ $((pr - pl)) = 41 ] && [ $((pb - pt)) = 31 ] || fail "the image object is not the picture's size: $(last_state)"
ui_shot "$win" "$out/formedit_pasted_picture.png"
xdotool key F7
state_is " n=$n " || fail "Undo left the pasted picture: $(last_state)"

# A static text drawn with the text tool is typed in place; a click on
# the empty page stores it. Typed empty again, it goes.
xdotool key F11
state_is 'tool=3 ' || fail "the text tool was not taken: $(last_state)"
n=$(count)
drag $((ox + fl + 40)) $((oy + ft + 230)) 150 24
state_is "sel=4:$((n + 1)) " || fail "the new static text is not typed in: $(last_state)"
xdotool type --delay 30 "Levels"
state_is 'te="Levels"' || fail "the typing did not arrive: $(last_state)"
xdotool mousemove $((ox + fl + 250)) $((oy + ft + 20)) click 1
state_is "sel=1: .*texts=Site Diary|Levels|" || fail "the text was not stored: $(last_state)"
read -r tl tt tr tb < <(obj $((n + 1)))
xdotool key F11
xdotool mousemove $((ox + (tl + tr) / 2)) $((oy + (tt + tb) / 2)) click 1
state_is "sel=4:" || fail "a click with the text tool did not edit the text: $(last_state)"
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
state_is 'te=""' || fail "the text was not emptied: $(last_state)"
xdotool mousemove $((ox + fl + 250)) $((oy + ft + 20)) click 1
state_is " n=$n texts=Site Diary| " || fail "the emptied text stayed: $(last_state)"

# The menu off an object: Delete, then Undo brings it back.
xdotool key F3
state_is 'tool=1 ' || fail "the arrow was not taken: $(last_state)"
n=$(count)
read -r x y < <(center 3)
xdotool mousemove "$x" "$y" click 3
ui_wait_log "$log" '^menu popup' 15 || fail "no menu off the object"
xdotool key Down Down Return
state_is " n=$((n - 1)) " || fail "the menu's Delete deleted nothing: $(last_state)"
xdotool key F7
state_is " n=$n " || fail "Undo did not bring the object back: $(last_state)"

# The page's menu: Locate Form > Fit To Page gives the form the printable
# area; Undo puts it back.
frame0=$(last_state | sed 's/.* frame=\([0-9,-]*\) .*/\1/')
pops=$(grep -c '^menu popup' "$log")
xdotool mousemove $((ox + 600)) $((oy + 300)) click 3
varnel_wait_for 15 bash -c "[ \$(grep -c '^menu popup' '$log') -gt $pops ]" || fail "no page menu"
xdotool key Down Down Down Right Down Down Return
varnel_wait_for 15 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q 'sel=3:1 .*undo=1 ' && ! grep '^state ' '$log' | tail -n 1 | grep -q ' frame=$frame0 '" ||
  fail "Fit To Page did not move the form: $(last_state)"
xdotool key F7
state_is " frame=$frame0 " || fail "Undo did not put the form back: $(last_state)"

# The page's menu: Grids > Grid Properties opens the rulers and grids
# dialog on its grid page; Cancel leaves the form as it was.
pops=$(grep -c '^menu popup' "$log")
xdotool mousemove $((ox + 600)) $((oy + 300)) click 3
varnel_wait_for 15 bash -c "[ \$(grep -c '^menu popup' '$log') -gt $pops ]" || fail "no page menu for the grid"
xdotool key Down Down Down Down Down Down Right Down Down Return
ui_wait_log "$log.trace" '^grid dialog page 2$' 15 || fail "Grid Properties did not open the grid page"
dlg=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -v "^$win\$" | tail -n 1)
[ -n "$dlg" ] && ui_shot "$dlg" "$out/formedit_grid_properties.png"
xdotool key Escape
ui_wait_log "$log.trace" '^grid dialog closed ' 15 || fail "the grid dialog did not close"
state_is " frame=$frame0 " || fail "the grid dialog moved the form: $(last_state)"

# With snapping on, a handle drags its corner onto the grid, as a move
# drags an object there. Every point the loop may have seen last lies
# within the snapping distance of one grid crossing.
read -r l t r b < <(obj 2)
drag $((ox + l - 8)) $((oy + t - 8)) 18 $((b - t + 16)) "" 1
state_is 'sel=2:2 ' || fail "the band did not select the second rectangle again: $(last_state)"
xdotool key F12
ui_wait_log "$log" '^snap=1 cross=' 15 || fail "snapping was not turned on"
IFS=, read -r gx gy <<<"$(grep '^snap=1 cross=' "$log" | tail -n 1 | sed 's/.*cross=//')"
[ "${gx:-0}" -gt 0 ] && [ "${gy:-0}" -gt 0 ] || fail "no grid crossing beyond the object: $gx,$gy"
x0=$((ox + r - 1))
y0=$((oy + b - 1))
xdotool mousemove "$x0" "$y0" mousedown 1
for s in 1 2 3 4 5 6; do xdotool mousemove $((x0 + (ox + gx - 4 - x0) * s / 6)) $((y0 + (oy + gy - 4 - y0) * s / 6)); done
for k in 1 2 3; do xdotool mousemove $((ox + gx - 3)) $((oy + gy - 3)) mousemove $((ox + gx - 2)) $((oy + gy - 2)); done
varnel_wait_for 10 bash -c "grep '^feedback' '$log' | tail -n 1 | grep -q '^feedback to=$((gx - 2)),$((gy - 2))\$'" || true
xdotool mouseup 1
state_is "2@$l,$t,\($gx\|$((gx + 1))\),\($gy\|$((gy + 1))\);" ||
  fail "the handle's corner did not snap to the grid at $gx,$gy: $(last_state)"

# Escape closes the editor's window.
xdotool key Escape
ui_wait_log "$log" '^bye' 30 || fail "Escape did not close"
echo "PASS"
