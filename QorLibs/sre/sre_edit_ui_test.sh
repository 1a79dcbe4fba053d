#!/usr/bin/env bash
# Edits and selects in sre_edit_prog's report view as a user would, on the
# display and Wine prefix the calling shell started (scripts/wine-env.sh): a
# click opens an editor on a cell, text typed and then Escape leaves the
# record as it was, text typed and Return stores it (read back from the record
# through the log) and moves the editor a line down; "abc" in a number cell is
# refused with a message and kept, F9 puts back the stored value; Alt-click
# selects a line and Shift+Alt-click adds another, Down moves the selection; a
# Ctrl+Alt drag from a cell past the lines selects a rectangle of cells of
# that column while the view scrolls; a drag over three titles selects
# the three columns, a press in a cell dragged down its column ends the
# editing with a selection of its cells; the Hours column's edge dragged right
# widens it by the drag, a double click on it fits it; line 1's lower edge
# dragged down makes it taller, the top scale's first line's edge likewise,
# and a Ctrl-click in that scale inserts a scale line; a click on the sums
# row's title edits it, its editor follows the title as the window grows and
# shrinks, leaving the editor takes it; the debug menu's
# selection-table command writes nothing with the debug mode off and every
# selected cell with it on; a click on the action strip's number selects a
# line and a drag down the numbers a range of lines, a click in a type-2 cell
# is only traced, its column's edge dragged widens it, a line's lower edge
# dragged in it makes the line taller; the sums row's top
# border dragged up makes it taller and a period border dragged right widens
# the periods, a click on the row selects it. A Ctrl-click on a line inserts a
# blank line. The sums row's first day sums the hours of the records whose
# days it holds, and follows a stored value; hours typed and Tab store them
# and the calculated Total follows; a long note typed into Memo grows its
# line; text typed into the blank column Extra makes it a notepad field of
# that name holding the text. Keeps screenshots of a cell being edited, of the rectangle
# selection, of the sums title being edited, of the lines selected from the
# strip and of the sums row selected after its drags.
# Usage: sre_edit_ui_test.sh SRE_EDIT_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/sre_edit_prog.log"
rm -f "$log"
mkdir -p "$out"

# The resize of the sums title's step comes from outside, as a window
# manager's would: the window must be one the display manages, whatever an
# earlier test on this prefix left set.
ui_frames_restore
ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Report Edit Test" 30) || fail "no window"
ui_focus "$win"

last_state() { grep '^state ' "$log" | tail -n 1; }
wait_state() {   # wait_state PATTERN WHAT: the last state line matches PATTERN within 20 s
  varnel_wait_for 20 bash -c "grep '^state ' '$log' | tail -n 1 | grep -Eq -- '$1'" || fail "$2: $(last_state)"
}
field() { last_state | tr ' ' '\n' | grep "^$1=" | cut -d= -f2; }
gfield() { grep '^geom ' "$log" | tail -n 1 | tr ' ' '\n' | grep "^$1=" | cut -d= -f2; }
read -r ox oy < <(gfield origin | tr ',' ' ')
at() {   # at NAME: the screen point of a logged point of the view
  local x y
  read -r x y < <(gfield "$1" | tr ',' ' ')
  echo $((ox + x)) $((oy + y))
}
click() {   # click NAME [KEYS]: a click on a logged point, with keys held
  local x y
  read -r x y < <(at "$1")
  xdotool mousemove "$x" "$y"
  if [ -n "${2:-}" ]; then xdotool keydown $2 click 1 keyup $2; else xdotool click 1; fi
}

# The sums row's first day: Piers (40) and every third task after it (8).
wait_state ' sum1=192$' "the sums row does not hold the hours of its day's records"

# A click on Piers's title opens an editor there; typing shows in it;
# Escape drops the text: the record still holds Piers.
# (The first click may only bring the window forward: it is clicked again.)
for attempt in 1 2 3; do
  click c11
  varnel_wait_for 5 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q ' sel=7 '" && break
done
wait_state ' sel=7 n=1 first=1,1 .* edit=1 text=Piers ' "a click on a cell opened no editor"
xdotool key End
xdotool type --delay 80 'Zed'
wait_state ' edit=1 text=PiersZed ' "typing did not reach the editor"
xdotool key Escape
wait_state ' sel=0 n=0 .* edit=0 .* rec1=Piers/40 ' "Escape did not drop the edit"
grep -q '^store ' "$log" && fail "Escape stored the text: $(grep '^store ' "$log")"

# Hours of Piers: its text replaced and Return stores it and moves down.
click c12
wait_state ' sel=7 n=1 first=1,2 .* edit=1 text=40 ' "no editor on Hours"
xdotool key End BackSpace BackSpace
xdotool type --delay 80 '75'
wait_state ' edit=1 text=75 ' "typing did not replace the hours"
ui_shot "$win" "$out/sre_edit_cell.png" || fail "no screenshot"
xdotool key Return
ui_wait_log "$log" '^store 1,2 75 ok' 20 || fail "Return stored nothing"
wait_state ' sel=7 n=1 first=2,2 .* edit=1 text=120 .* rec1=Piers/75 ' "Return did not store and move down"
wait_state ' sum1=227$' "the sums row did not follow the stored hours"

# "abc" in Hours is refused with a message and stays in the editor; F9
# tries once more (refused again) and puts back the stored 120.
xdotool key End BackSpace BackSpace BackSpace
xdotool type --delay 80 'abc'
wait_state ' edit=1 text=abc ' "typing did not reach the editor"
xdotool key Return
ui_wait_log "$log" '^store 2,2 abc refused' 20 || fail "abc was not refused"
ui_wait_log "$log" '^alert ' 20 || fail "no message for the refused value"
wait_state ' sel=7 n=1 first=2,2 .* edit=1 text=abc .* rec2=Deck/120 ' "the refused value did not stay in the editor"
xdotool key F9
wait_state ' sel=7 n=1 first=2,2 .* edit=1 text=120 .* rec2=Deck/120 ' "F9 did not put back the stored value"
xdotool key Escape
wait_state ' sel=0 ' "Escape did not end editing"

# Piers's hours again: 60 and Tab store them, the editor moves right and
# the calculated Total follows (twice the hours), as does the sums row.
click c12
wait_state ' sel=7 n=1 first=1,2 .* edit=1 text=75 ' "no editor on Piers's hours"
xdotool key End BackSpace BackSpace
xdotool type --delay 80 '60'
wait_state ' edit=1 text=60 ' "typing did not replace the hours"
xdotool key Tab
ui_wait_log "$log" '^store 1,2 60 ok' 20 || fail "Tab stored nothing"
wait_state ' sel=7 n=1 first=1,[3-5] .* rec1=Piers/60 .* total1=120\.00 .* sum1=212$' \
  "Tab did not store the hours with Total following"
xdotool key Escape
wait_state ' sel=0 ' "Escape did not end editing"

# A long note typed into Memo wraps and grows line 1 as it is typed; a
# click on the blank column Extra stores it and opens an editor there.
h1=$(field line1h)
click c14
wait_state ' sel=7 n=1 first=1,4 .* edit=1 ' "no editor on Memo"
xdotool type --delay 40 'pour the deck once the piers have cured'
wait_state ' edit=1 text=pour_the_deck_once_the_piers_have_cured ' "typing did not reach the note's editor"
h=$(field line1h)
[ "$h" -gt "$h1" ] || fail "the note did not grow its line from $h1: $(last_state)"
ui_shot "$win" "$out/sre_edit_note.png" || fail "no screenshot"
click c15
wait_state ' sel=7 n=1 first=1,5 .* memo1=pour_the_deck_once_the_piers_have_cured extra=-/0/ ' \
  "leaving the note did not store it, or Extra has a field already"
# Typing into Extra and leaving it makes a notepad field named Extra.
xdotool type --delay 80 'spare'
wait_state ' edit=1 text=spare ' "typing did not reach the blank column's editor"
click c11
wait_state ' sel=7 n=1 first=1,1 .* extra=Extra/3/spare ' "the blank column did not become a notepad field holding the text"
xdotool key Escape
wait_state ' sel=0 ' "Escape did not end editing"

# Alt-click selects line 3, Shift+Alt-click adds line 5; Down moves the
# selection from the first line to the next one alone.
click c32 alt
wait_state ' sel=5 n=1 first=3,0 ' "Alt-click did not select the line"
click c52 "shift+alt"
wait_state ' sel=5 n=2 first=3,0 last=5,0 ' "Shift+Alt-click did not add the line"
xdotool key Down
wait_state ' sel=5 n=1 first=4,0 ' "Down did not move the selection"

# A Ctrl+Alt drag from Hours of line 1 to below the lines: cells of Hours
# only, the view scrolling down while the mouse stays there.
read -r x1 y1 < <(at c12)
read -r xb yb < <(at below)
xdotool mousemove "$x1" "$y1" keydown ctrl keydown alt mousedown 1
xdotool mousemove "$x1" $((y1 + 40))
sleep 0.1   # input pacing: the drag's loop sees the first move before the next
xdotool mousemove "$x1" "$yb"
varnel_wait_for 20 bash -c "grep '^state ' '$log' | tail -n 1 | grep -Eq ' vpos=[0-9]{3,} '"
scrolled=$?
xdotool mouseup 1 keyup alt keyup ctrl
[ $scrolled -eq 0 ] || fail "the drag past the lines did not scroll: $(last_state)"
wait_state ' sel=6 .* cols=2-2 ' "the drag did not select Hours cells alone"
n=$(field n)
[ "$n" -gt 10 ] || fail "the scrolling drag selected only $n cells"
[ "$(field first)" = "1,2" ] || fail "the rectangle does not start at its anchor: $(last_state)"
ui_shot "$win" "$out/sre_edit_rect.png" || fail "no screenshot"

# Scroll back to the top (Home), then drag Hours's right edge 40 pixels right.
xdotool key Home
wait_state ' vpos=0 ' "Home did not scroll to the top"
w0=$(field hoursw)
read -r ex ey < <(at edge2)
xdotool mousemove "$ex" "$ey" mousedown 1
for d in 5 15 25 40; do xdotool mousemove $((ex + d)) "$ey"; sleep 0.05; done
xdotool mouseup 1
wait_state " hoursw=$((w0 + 40)) " "the edge drag did not widen Hours by 40 from $w0"
# A double click on the edge fits Hours to its widest value, narrower than
# it was at first ("300" and the other hours are short).
read -r ex ey < <(at edge2)
xdotool mousemove "$ex" "$ey" click --repeat 2 --delay 80 1
varnel_wait_for 20 bash -c "[ \$(grep '^state ' '$log' | tail -n 1 | tr ' ' '\n' | grep '^hoursw=' | cut -d= -f2) -lt $w0 ]" ||
  fail "a double click on the edge did not fit Hours: $(last_state)"

# Line 1's lower edge dragged 15 pixels down makes it 15 taller; line 2
# keeps its height.
h1=$(field line1h)
h2=$(field line2h)
drag_down() {   # drag_down NAME PIXELS: a held button from a logged point
  local x y d
  read -r x y < <(at "$1")
  xdotool mousemove "$x" "$y" mousedown 1
  for d in 2 $(($2 / 2)) "$2"; do xdotool mousemove "$x" $((y + d)); sleep 0.05; done
  xdotool mouseup 1
}
drag_down lineedge1 15
wait_state " line1h=$((h1 + 15)) line2h=$h2 " "the line edge drag did not make line 1 $((h1 + 15)) high"

# The top scale's first line: its lower edge dragged 6 pixels down, then a
# Ctrl-click inside it inserts a scale line.
s1=$(field tscale1h)
n=$(field tscales)
drag_down scaleedge1 6
wait_state " tscale1h=$((s1 + 6)) " "the scale line's edge drag did not make it $((s1 + 6)) high"
read -r x y < <(at scaleedge1)
xdotool mousemove "$x" $((y - 5)) keydown ctrl click 1 keyup ctrl
wait_state " tscales=$((n + 1)) " "a Ctrl-click in the scale did not insert a scale line"

# The debug menu's selection table: nothing written while the developer
# debug mode is off; with it on, the type and every selected cell.
n=$(field n)
xdotool key F7
ui_wait_log "$log" '^dumped 1$' 20 || fail "the debug command found no view"
grep -q '^bug ' "$log" && fail "the trace wrote while the debug mode is off: $(grep '^bug ' "$log" | head -n 3)"
xdotool key F6 F7
ui_wait_log "$log" '^bug SelType, SelActCNum, SelCellLNum = 6, ' 20 || fail "no selection dump"
ui_wait_log "$log" "^bug BlockSize, NumLines, SizeLine = [0-9]*, $n, 8\$" 20 || fail "no table header for $n cells"
varnel_wait_for 20 bash -c "[ \$(grep -c '^bug  *Line #' '$log') -eq $n ]" ||
  fail "the dump holds $(grep -c '^bug  *Line #' "$log") lines, not $n"

# The sums row's left title: a click opens an editor on it, the text typed
# replaces it, and a click on a cell leaves it, the title taken.
click sumtitle1
wait_state ' sel=12 n=1 first=1,1 .* edit=1 text=Untitled ' "a click on the sums title opened no editor"
xdotool key End
for i in 1 2 3 4 5 6 7 8; do xdotool key BackSpace; done
xdotool type --delay 80 'Load'
wait_state ' sel=12 .* edit=1 text=Load ' "typing did not reach the title's editor"
ui_shot "$win" "$out/sre_edit_title.png" || fail "no screenshot"
# The sums band sits at the view's bottom: the window made taller moves it,
# and the title's editor goes with it, the typing kept; and back again.
# (A resize that comes while the program is busy may be dropped: it is
# asked again.)
eval "$(xdotool getwindowgeometry --shell "$win")"
for grow in 60 0; do
  before=$(gfield sumtitle1)
  moved=1
  for attempt in 0 1 2; do
    xdotool windowsize "$win" "$WIDTH" $((HEIGHT + grow + attempt))
    varnel_wait_for 10 bash -c "grep '^geom ' '$log' | tail -n 1 | grep -vq ' sumtitle1=$before '" && { moved=0; break; }
  done
  [ $moved -eq 0 ] || fail "the window's resize did not move the sums band"
  [ "$(gfield titlete)" = "$(gfield sumtitle1)" ] ||
    fail "the title's editor at $(gfield titlete) stayed behind its title at $(gfield sumtitle1)"
  wait_state ' sel=12 .* edit=1 text=Load ' "the resize lost the title's typing"
done
click c32
wait_state ' sel=7 .* title1=Load title3=Right ' "leaving the title's editor did not take the title"
xdotool key Escape
wait_state ' sel=0 ' "Escape did not end editing"

drag_by() {   # drag_by NAME DX DY: a held button from a logged point, moved in steps
  local x y i
  read -r x y < <(at "$1")
  xdotool mousemove "$x" "$y" mousedown 1
  for i in 1 2 3 4; do xdotool mousemove $((x + $2 * i / 4)) $((y + $3 * i / 4)); sleep 0.05; done
  xdotool mouseup 1
}

# The action strip: a click on line 4's number selects line 4; a drag down
# the numbers from line 2 to line 6 selects the lines between.
click a41
wait_state ' sel=5 n=1 first=4,0 ' "a click on the strip's number did not select its line"
read -r x2 y2 < <(at a21)
read -r x6 y6 < <(at a61)
drag_by a21 0 $((y6 - y2))
wait_state ' sel=5 n=5 first=2,0 last=6,0 ' "a drag over the strip's numbers did not select lines 2 to 6"
ui_shot "$win" "$out/sre_edit_strip.png" || fail "no screenshot"
# A click in a cell of action type 2, which the framework's strip leaves to
# the application, only traces its type; the lines stay selected.
click a42
ui_wait_log "$log" '^bug ActnCell.Type: *2$' 20 || fail "the type-2 cell's click was not traced"
wait_state ' sel=5 n=5 first=2,0 last=6,0 ' "a click on a type-2 cell changed the selection"
# The strip's first column's edge in the heading dragged 10 right widens
# the strip by 10.
a0=$(field actnw)
drag_by actnedge1 10 0
wait_state " actnw=$((a0 + 10)) " "the strip's column edge drag did not widen it by 10 from $a0"

# The sums row: its top border dragged 10 up makes it 10 higher; a period
# border dragged 8 right makes the schedule's periods 8 wider; a click in
# the row selects it.
h0=$(field sumh1)
drag_by sumtop1 0 -10
wait_state " sumh1=$((h0 + 10)) " "the sums row's border drag did not make it $((h0 + 10)) high"
u0=$(field unitw)
drag_by period1 8 0
wait_state " unitw=$((u0 + 8)) " "the period border drag did not make the periods $((u0 + 8)) wide"
click sumrow1
wait_state ' sel=11 n=1 first=1,0 ' "a click on the sums row did not select it"
ui_shot "$win" "$out/sre_edit_sums.png" || fail "no screenshot"

# A drag over the titles from column 1's to column 3's selects the three
# columns.
read -r x1 y1 < <(at hdg1)
read -r x3 y3 < <(at hdg3)
drag_by hdg1 $((x3 - x1)) 0
wait_state ' sel=1 n=3 .* cols=1-3 ' "a drag over the titles did not select columns 1 to 3"

# A press on Piers's hours opens its editor; dragged on down the column to
# line 5 it ends the editing and selects the cells between.
read -r x1 y1 < <(at c12)
read -r x5 y5 < <(at c52)
drag_by c12 0 $((y5 - y1))
wait_state ' sel=6 n=5 first=1,2 last=5,2 .* edit=0 ' "a drag out of the edited cell did not select cells of its column"

# Line 1's lower edge in the action strip dragged 12 down makes line 1 12
# taller, as the same edge in the lines does.
h1=$(field line1h)
h2=$(field line2h)
read -r xs ys < <(at a21)
read -r xe ye < <(at lineedge1)
xdotool mousemove "$xs" "$ye" mousedown 1
for d in 2 6 12; do xdotool mousemove "$xs" $((ye + d)); sleep 0.05; done
xdotool mouseup 1
wait_state " line1h=$((h1 + 12)) line2h=$h2 " "the strip's line edge drag did not make line 1 $((h1 + 12)) high"

# A Ctrl-click in the upper half of line 3 inserts a blank line there: Bore
# moves down a line.
n0=$(field nlines)
read -r x y < <(at c32)
xdotool mousemove "$x" $((y - 3)) keydown ctrl click 1 keyup ctrl
wait_state " nlines=$((n0 + 1)) line3rec=0 " "a Ctrl-click on line 3 did not insert a blank line there"
xdotool key F8
ui_wait_log "$log" '^bye' 20 || fail "the program did not end"
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT
echo "sre_edit_ui: passed"
