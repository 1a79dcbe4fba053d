#!/usr/bin/env bash
# Drives tabl_prog's two list/grid panels as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh): the grid
# scrolls with the wheel and with its scroll bar's arrow and page area; a
# cell clicked, typed into and committed with Return stores its text, one
# typed into and left with Escape keeps the old text; a Ctrl-click on the
# upper half of a line inserts a line there; two quick clicks on one
# selected cell are a double click, on two cells they are not; resting the
# mouse on a cell brings up its hint, and a cell of the mapped sector
# reports its map's item, and a right click on a cell with a help bubble
# shows it; on the palette list a line dragged by its drag
# column moves, and one dragged below the list scrolls it and lands past the
# first page, also in a list of 2,500 lines; in one of 4,000 a cell edited
# keeps its editor on it when the wheel scrolls far away and back; Escape
# after typing into the extra line, or after emptying the last line, leaves
# the line count as it was. Keeps screenshots of the grid with its hint and
# icon title, while a cell is edited, of the palette list after the drag,
# of the long grid's edited cell after scrolling back, and of the grid
# after Escape.
# Usage: tabl_ui_test.sh TABL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/tabl_prog.log"
rm -f "$log"
mkdir -p "$out"

last() { grep "^$1 first=" "$log" | tail -n 1; }
want_state() {   # want_state PANEL REGEX: waits until the panel's last state matches
  varnel_wait_for 20 bash -c "grep '^$1 first=' '$log' | tail -n 1 | grep -q -- '$2'" ||
    fail "$1: want '$2', last '$(last "$1")'"
}

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready pal' 60 || fail "the program did not start"
nums() { grep "^ready $1 " "$log" | tr -c '0-9\n-' ' '; }   # the numbers of a panel's ready line, in order
read -r gx gy gl gt gr gb bl bt br bb glh page < <(nums grid)
read -r px py pl pt pr pb _ _ _ _ plh ppage < <(nums pal)
[ -n "${bb:-}" ] && [ -n "${pb:-}" ] && [ -n "$glh" ] || fail "no geometry in the log"
want_state grid 'first=1 lines=200 cur=0'

# Screen points: a cell of the grid by sector x offset and shown line row.
gy_row() { echo $((gy + gt + ($1 - 1) * glh + glh / 2)); }
sec1_x=$((gx + gl + 40))
sec2_x=$((gx + gl + 160))

# The wheel: three lines a notch down, then back up. A click on the inert
# column first makes the window the active one, as the wheel needs.
xdotool mousemove $((gx + gr - 10)) "$(gy_row 5)" click 1
xdotool mousemove $sec1_x "$(gy_row 5)"
xdotool click 5
want_state grid 'first=4 '
xdotool click 5
want_state grid 'first=7 '
xdotool click 4 click 4
want_state grid 'first=1 '

# Hints: a cell of the second sector reports its sector's entry of the hint
# map; resting on a name cell brings up that cell's own hint.
xdotool mousemove $sec2_x "$(gy_row 4)" sleep 0.2 mousemove $((sec2_x + 2)) "$(gy_row 4)"
ui_wait_log "$log" '^hint list=9901 item=3 text=$' 20 || fail "the mapped sector reported no map item"
xdotool mousemove $sec1_x "$(gy_row 3)" sleep 0.2 mousemove $((sec1_x + 2)) "$(gy_row 3)"
ui_wait_log "$log" '^tooltip shown text=The name of item 3$' 20 || fail "no hint over the name cell"
ui_shot root "$out/tabl_screen.png" >/dev/null 2>&1
convert "$out/tabl_screen.png" -crop 400x380+$((gx - 6))+$((gy - 30)) +repage "$out/tabl_grid_hint.png" ||
  fail "no screenshot"
rm -f "$out/tabl_screen.png"

# The scroll bar, pressed and released as soon as it moved: the down arrow
# steps one line, the page area below the thumb a page (the lines per page),
# the up arrow one line back. A held part repeats after half a second, which
# a loaded machine may reach before the release arrives: the first step
# is the one checked, and the next press waits until the click has ended.
cur_first() { last grid | sed 's/^grid first=\([0-9]*\) .*/\1/'; }
press() {   # press Y STEP: holds the button on the bar at Y until the view scrolled
  local before n c ok got
  before=$(cur_first)
  n=$(grep -c '^grid first=' "$log")
  c=$(grep -c '^grid click ended$' "$log")
  xdotool mousemove $((gx + (bl + br) / 2)) "$1" mousedown 1
  varnel_wait_for 20 bash -c "[ \$(grep -c '^grid first=' '$log') -gt $n ]"
  ok=$?
  xdotool mouseup 1
  [ $ok = 0 ] || fail "the bar did not scroll from $before: $(last grid)"
  varnel_wait_for 20 bash -c "[ \$(grep -c '^grid click ended$' '$log') -gt $c ]" || fail "the press on the bar did not end"
  got=$(grep '^grid first=' "$log" | sed -n "$((n + 1))p" | sed 's/^grid first=\([0-9]*\) .*/\1/')
  [ "$got" = $((before + $2)) ] || fail "the bar's first step went from $before to $got, not by $2"
}
press $((gy + bb - 6)) 1
press $((gy + bb - 40)) "$page"
press $((gy + bt + 6)) -1
first=$(cur_first)

# In-place editing: a click opens the cell with the caret, End and typing
# change it, Return stores it.
line=$((first + 1))
xdotool mousemove $sec1_x "$(gy_row 2)" click 1
want_state grid "cur=1,1,1,$line"
xdotool key End
xdotool type --delay 60 ' beam'
want_state grid "cur=1,1,1,$line edit=Item $line beam"
ui_shot root "$out/tabl_screen.png" >/dev/null 2>&1
convert "$out/tabl_screen.png" -crop 340x340+$((gx - 6))+$((gy - 30)) +repage "$out/tabl_grid_editing.png" ||
  fail "no screenshot"
rm -f "$out/tabl_screen.png"
xdotool key Return
ui_wait_log "$log" "^grid text $line=Item $line beam|" 20 || fail "Return did not store the text"
want_state grid "cur=0,"

# Escape puts the old text back and stores nothing.
xdotool mousemove $sec1_x "$(gy_row 4)" click 1
want_state grid "cur=1,1,1,$((first + 3))"
xdotool key End
xdotool type --delay 60 'zz'
want_state grid "edit=Item $((first + 3))zz"
xdotool key Escape
want_state grid "cur=0,"
grep -q "^grid text $((first + 3))=" "$log" && fail "Escape stored the text"

# A right click opens a cell with all its text selected: typing replaces it.
xdotool mousemove $sec1_x "$(gy_row 3)" click 3
want_state grid "cur=1,1,1,$((first + 2))"
xdotool type --delay 60 'X'
want_state grid "cur=1,1,1,$((first + 2)) edit=X\$"
xdotool key Escape
want_state grid "cur=0,"

# The ID column takes numbers of at most 6 characters: a letter is refused,
# a digit taken.
xdotool mousemove $sec2_x "$(gy_row 6)" click 1
want_state grid "cur=1,2,1,$((first + 5))"
xdotool key End; for i in $(seq 1 12); do xdotool key BackSpace; done
xdotool type --delay 60 'q7'
want_state grid "cur=1,2,1,$((first + 5)) edit=7\$"
xdotool key Escape
want_state grid "cur=0,"

# Ctrl-click on the upper half of a line inserts a line before it.
y=$((gy + gt + 5 * glh + 3))
xdotool mousemove $sec1_x $y keydown ctrl click 1 keyup ctrl
ui_wait_log "$log" "^grid inserted at=$((first + 5))\$" 20 || fail "Ctrl-click inserted no line"
want_state grid 'lines=201 '

# A right click on a cell of the last sector shows its help bubble at once,
# though bubbles are off.
xdotool mousemove $((gx + gr - 10)) "$(gy_row 9)" click 3
ui_wait_log "$log" '^bubble list=9901 item=5 forced=1$' 20 || fail "the right click showed no help bubble"

# The selected column: two quick clicks on one cell are a double click; a
# quick second click on the next line is not.
read -r _ _ _ _ s3l s3r _ < <(grep '^sectors grid ' "$log" | tr -c '0-9\n' ' ')
sec3_x=$((gx + (s3l + s3r) / 2))
xdotool mousemove $sec3_x "$(gy_row 8)" click --repeat 2 --delay 80 1
ui_wait_log "$log" "^grid clicked 3,1,$((first + 7)) count=2\$" 20 || fail "two clicks on one cell were no double click"
xdotool mousemove $sec3_x "$(gy_row 10)" sleep 1 click 1 mousemove $sec3_x "$(gy_row 11)" click 1
ui_wait_log "$log" "^grid clicked 3,1,$((first + 10)) " 20 || fail "the second cell was not clicked"
grep -q "^grid clicked 3,1,$((first + 10)) count=1\$" "$log" ||
  fail "a quick click on another cell counted as a double click: $(grep "^grid clicked 3,1,$((first + 10))" "$log")"

# The palette list: line 2 dragged by its name column below line 5 moves to 5.
prow() { echo $((py + pt + ($1 - 1) * plh + plh / 2)); }
x=$((px + pl + 120))
# A click on the visible column of line 1 activates the window and selects that cell.
xdotool mousemove $((pr + px - 20)) "$(prow 1)" click 1
varnel_wait_for 5 bash -c "grep -q '^pal first=.* cur=2,3,1,1' '$log'" ||
  xdotool mousemove $((pr + px - 20)) "$(prow 1)" click 1
want_state pal 'cur=2,3,1,1'
xdotool mousemove $x "$(prow 2)" mousedown 1
for d in 10 25 40 55 $((3 * plh + 4)); do xdotool mousemove $x $(($(prow 2) + d)); sleep 0.05; done
xdotool mouseup 1
ui_wait_log "$log" '^pal moved from=2 to=5$' 20 || fail "the line was not moved"
ui_wait_log "$log" '^pal text 5=Palette 2|Palette 2.2|Palette 2.3|' 20 || fail "the moved line is not at 5"
want_state pal 'cur=2,3,1,5'   # the column current before the drag, on the moved line
ui_shot root "$out/tabl_screen.png" >/dev/null 2>&1
convert "$out/tabl_screen.png" -crop 380x360+$((px - 6))+$((py - 30)) +repage "$out/tabl_palette_dragged.png" ||
  fail "no screenshot"
rm -f "$out/tabl_screen.png"

# A line dragged below the list's bottom scrolls it while the mouse rests
# there; released over the last shown line it lands past the first page.
xdotool mousemove $x "$(prow 2)" mousedown 1
for d in 10 30 60 100 160 220; do xdotool mousemove $x $(($(prow 2) + d)); sleep 0.05; done
xdotool mousemove $x $((py + pb + 12))
varnel_wait_for 20 bash -c "grep '^pal first=' '$log' | tail -n 1 | grep -q '^pal first=\([5-9]\|[1-9][0-9]\) '" ||
  { xdotool mouseup 1; fail "the list did not scroll while a line was dragged below it: $(last pal)"; }
xdotool mousemove $x "$(prow $((ppage - 1)))" sleep 0.2 mouseup 1
varnel_wait_for 20 bash -c "[ \$(grep -c '^pal moved from=2 to=' '$log') -ge 2 ]" ||
  fail "the line dragged past the page was not moved"
to=$(grep '^pal moved from=2 to=' "$log" | tail -n 1 | sed 's/.*to=//')
[ "$to" -gt "$ppage" ] || fail "the line landed at $to, within the first page of $ppage"

# A list taller than 32,767 pixels: with 2,500 lines in the palette list,
# line 2 dragged below line 5 still moves to 5.
moves=$(grep -c '^pal moved from=2 to=5$' "$log")
xdotool key F8
want_state pal 'first=1 lines=2500 cur=0,'
xdotool mousemove $((pr + px - 20)) "$(prow 1)" click 1
want_state pal 'first=1 lines=2500 cur=2,3,1,1'
xdotool mousemove $x "$(prow 2)" mousedown 1
for d in 10 25 40 55 $((3 * plh + 4)); do xdotool mousemove $x $(($(prow 2) + d)); sleep 0.05; done
xdotool mouseup 1
varnel_wait_for 20 bash -c "[ \$(grep -c '^pal moved from=2 to=5\$' '$log') -gt $moves ]" ||
  fail "a line of the long list was not moved: $(last pal)"
want_state pal 'first=1 lines=2500 cur=2,3,1,5'

# A cell being edited in a list of 4,000 lines keeps its editor on it when
# the wheel scrolls the list 2,100 lines (37,800 pixels) away and back.
xdotool mousemove $((gx + gr - 10)) "$(gy_row 2)" click 1
xdotool key F6
want_state grid 'first=1 lines=4000 cur=0,'
xdotool mousemove $sec1_x "$(gy_row 2)" click 1
want_state grid 'first=1 lines=4000 cur=1,1,1,2'
xdotool key End
xdotool type --delay 60 'zz'
want_state grid 'cur=1,1,1,2 edit=Item 2zz$'
ui_wait_log "$log" '^grid editor top=\([0-9]*\) cell=\1$' 20 || fail "the editor is not on its cell"
# 700 notches take a while on a loaded machine.
wheeled() { varnel_wait_for 120 bash -c "grep '^grid first=' '$log' | tail -n 1 | grep -q '^grid first=$1 lines=4000 cur=1,1,1,2 '" ||
  fail "the wheel did not bring the first line to $1: $(last grid)"; }
xdotool click --repeat 700 --delay 5 5
wheeled 2101
xdotool click --repeat 700 --delay 5 4
wheeled 1
want_state grid 'first=1 lines=4000 cur=1,1,1,2 edit=Item 2zz$'
varnel_wait_for 20 bash -c "grep '^grid editor ' '$log' | tail -n 1 | grep -q '^grid editor top=\([0-9]*\) cell=\1\$'" ||
  fail "after scrolling away and back the editor is not on its cell: $(grep '^grid editor ' "$log" | tail -n 1)"
ui_shot root "$out/tabl_screen.png" >/dev/null 2>&1
convert "$out/tabl_screen.png" -crop 340x140+$((gx - 6))+$((gy - 30)) +repage "$out/tabl_grid_long_edit.png" ||
  fail "no screenshot"
rm -f "$out/tabl_screen.png"
xdotool key Escape
want_state grid 'cur=0,'

# Escape gives back the line count with the text: typing into the extra
# line and then Escape adds no line; emptying the last line and then Escape
# keeps it. F7 gives the grid 5 lines, the extra line being the sixth.
xdotool mousemove $((gx + gr - 10)) "$(gy_row 2)" click 1
xdotool key F7
want_state grid 'first=1 lines=5 cur=0,'
xdotool mousemove $sec1_x "$(gy_row 6)" click 1
want_state grid 'lines=5 cur=1,1,1,6'
xdotool type --delay 60 'new'
want_state grid 'lines=6 cur=1,1,1,6 edit=new$'
xdotool key Escape
want_state grid 'lines=5 cur=0,'
xdotool mousemove $sec1_x "$(gy_row 5)" click 3
want_state grid 'lines=5 cur=1,1,1,5 edit=Item 5$'
xdotool key BackSpace
want_state grid 'lines=4 cur=1,1,1,5 edit=$'
xdotool key Escape
want_state grid 'lines=5 cur=0,'
grep -q '^grid text [56]=' "$log" && fail "Escape stored a text: $(grep '^grid text [56]=' "$log")"
xdotool mousemove $((gx + gr - 10)) "$(gy_row 9)"
ui_shot root "$out/tabl_screen.png" >/dev/null 2>&1
convert "$out/tabl_screen.png" -crop 340x240+$((gx - 6))+$((gy - 30)) +repage "$out/tabl_grid_escaped.png" ||
  fail "no screenshot"
rm -f "$out/tabl_screen.png"

xdotool key F9
ui_wait_gone $pid 30 || fail "the program did not end"
grep -qx 'bye' "$log" || fail "no clean end"
trap - EXIT
echo "tabl_ui: passed"
