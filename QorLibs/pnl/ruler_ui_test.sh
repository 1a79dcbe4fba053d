#!/usr/bin/env bash
# Drives ruler_prog's page view as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh): a horizontal guide
# dragged out of the top ruler and a vertical one out of the left ruler land
# where they are released; a guide dragged on the page moves; one dragged
# off the page is gone. A double click on the top ruler opens the Rulers and
# Grids dialog: a guide colour and pattern and the grid's vertical colour
# and pattern ("none", solid) are picked from their pop-ups with the keys
# and applied with OK; the view holds them and redraws its guide dotted in
# the new colour and its vertical grid lines solid. "Properties" of the
# ruler's context menu, which checks the unit in force and "Lock Guides"
# when the guides are locked, sets the unit and locks the guides, and its
# "Properties" opens the dialog again; a colour picked there and Cancel
# change nothing. A double click on the left ruler opens it as well: any
# pattern but the first makes the vertical grid lines dotted. A double
# click in the corner square resets the zero.
# Moving the mouse over the page moves the cross marks in both rulers
# (inverted pixels); moving it onto a ruler or out of the window erases
# them. A press in the corner square dragged onto the page and released
# sets the zero there, snapped to a guide within 5 pixels, the marks
# following it.
# Keeps screenshots of the rulers with their guides, of the dialog with the
# pattern pop-up open, of the view with the applied settings and of the
# cross marks, and of the view without its guides.
# Usage: ruler_ui_test.sh RULER_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/ruler_prog.log"
rm -f "$log"
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }
want() { ui_wait_log "$log" "^guides $1\$" 20 || fail "want guides '$1', last '$(grep '^guides' "$log" | tail -n 1)'"; }

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Ruler Test" 30) || fail "no window"
read -r ox oy < <(sed -n 's/^ready origin=\([0-9-]*\),\([0-9-]*\) .*/\1 \2/p' "$log")
[ -n "${oy:-}" ] || fail "no geometry in the log"

drag_once() {   # drag_once X1 Y1 X2 Y2: press, move in steps, release (window coordinates)
  ui_drag $((ox + $1)) $((oy + $2)) $((ox + $3)) $((oy + $4)) 8
}
# A drag the program never saw (its press went to activating the window,
# which another program's window had taken) is made again.
drag() {
  local n
  n=$(grep -c '^guides' "$log")
  drag_once "$@"
  varnel_wait_for 5 bash -c "[ \$(grep -c '^guides' '$log') -gt $n ]" && return 0
  ui_focus "$win" >/dev/null 2>&1
  drag_once "$@"
}

# A click on the page activates the window and changes nothing.
n=$(grep -c '^guides' "$log")
xdotool mousemove $((ox + 300)) $((oy + 300)) click 1
varnel_wait_for 10 bash -c "[ \$(grep -c '^guides' '$log') -gt $n ]" ||
  xdotool mousemove $((ox + 300)) $((oy + 300)) click 1
want '0'

# The cross marks follow a guide drag: they are where it was released.
marks_after() { grep -A3 "^guides $1\$" "$log" | has -x "track $2" || fail "the marks after guides '$1'"; }
drag 200 10 200 150 && want '1 1:110'            # out of the top ruler: y 150 is 110 below the page top
marks_after '1 1:110' 200,150
drag 10 200 250 200 && want '2 1:110 0:210'      # out of the left ruler
marks_after '2 1:110 0:210' 250,200
ui_shot "$win" "$out/ruler_guides.png" || fail "no screenshot"
drag 300 150 300 250 && want '2 0:210 1:210'     # moved on the page: taken out and put back at the end
drag 250 300 10 300 && want '1 1:210'            # dragged off the page: gone

# The cross marks follow the mouse over the page.
pixel() {   # pixel X Y: the screen's colour there, as RRGGBB
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tail -n 1
}
nil=-32767
last_track() { grep '^track' "$log" | tail -n 1; }
want_track() {   # want_track X,Y: the marks are last logged there
  varnel_wait_for 20 bash -c "[ \"\$(grep '^track' '$log' | tail -n 1)\" = 'track $1' ]" ||
    fail "want track $1, last '$(last_track)'"
}
inverse() { printf '%06X' $((0xFFFFFF ^ 0x$1)); }
move() { xdotool mousemove --sync $((ox + $1)) $((oy + $2)); }
move 300 200 && want_track 300,200
move 350 260 && want_track 350,260
# The top ruler's column x = 350 is inverted above the arrow head, x = 345 is not;
# the left ruler's row y = 260 likewise.
bg=$(pixel $((ox + 345)) $((oy + 2)))
marks_drawn() {
  [ "$(pixel $((ox + 350)) $((oy + 2)))" = "$(inverse "$bg")" ] &&
    [ "$(pixel $((ox + 2)) $((oy + 260)))" = "$(inverse "$bg")" ] &&
    [ "$(pixel $((ox + 2)) $((oy + 255)))" = "$bg" ]
}
marks_gone() { [ "$(pixel $((ox + 350)) $((oy + 2)))" = "$bg" ] && [ "$(pixel $((ox + 2)) $((oy + 260)))" = "$bg" ]; }
export -f marks_drawn marks_gone pixel inverse
export ox oy bg
varnel_wait_for 10 marks_drawn || fail "no marks at 350,260: $(pixel $((ox + 350)) $((oy + 2))) on $bg"
ui_shot "$win" "$out/ruler_marks.png" || fail "no screenshot of the marks"
move 300 10 && want_track $nil,$nil               # onto the top ruler
varnel_wait_for 10 marks_gone || fail "the marks stayed on the rulers"
move 350 260 && want_track 350,260
xdotool mousemove --sync $((ox + 700)) $((oy + 260))   # out of the window
want_track $nil,$nil
varnel_wait_for 10 marks_gone || fail "the marks stayed after the mouse left"

click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
rect() {   # rect PANEL TYPE NUM: a dialog item's screen rectangle, last logged
  grep "^item $1 $2 $3 " "$log" | tail -1 | awk '{gsub(",", " ", $5); print $5}'
}
centre() { read -r l t r b < <(rect "$@") && echo $(((l + r) / 2)) $(((t + b) / 2)); }
count() { grep -c "^$1" "$log"; }
# Opens pop-up matrix NUM of panel PANEL by a click and waits for its window.
open_matrix() {
  local n x y
  n=$(count popup)
  read -r x y < <(centre "$1" 12 "$2")
  click_at "$x" "$y"
  varnel_wait_for 10 bash -c "[ \$(grep -c '^popup' '$log') -gt $n ]" || fail "matrix $1 $2 did not open"
}
pick() { open_matrix "$1" "$2"; shift 2; xdotool key --clearmodifiers "$@"; }
want_state() {   # want_state N STATE: the Nth state line reads STATE
  varnel_wait_for 30 bash -c "[ \$(grep -c '^state' '$log') -ge $1 ]" || fail "no state line $1"
  [ "$(grep '^state' "$log" | sed -n "$1p")" = "state $2" ] || fail "state $1 is '$(grep '^state' "$log" | sed -n "$1p")'"
}

# The ruler's dialog, opened by a double click on the top ruler.
xdotool mousemove --sync $((ox + 300)) $((oy + 10)) click --repeat 2 --delay 80 1
if ! ui_wait_log "$log" '^dialog 1$' 10 2>/dev/null; then   # the first click went to activating the window
  ui_focus "$win" >/dev/null 2>&1
  xdotool mousemove --sync $((ox + 300)) $((oy + 10)) click --repeat 2 --delay 80 1
fi
ui_wait_log "$log" '^dialog 1$' 30 || fail "a double click on the ruler did not open the dialog"
states=$(count state)
dlg=$(ui_window "Rulers and Grids" 20) || fail "no dialog window"
ui_focus "$dlg" || fail "the dialog did not take the focus"
pick 3661 1 Right Up Up Return         # the guide colour: from red (cell 3) to blue (cell 5)
open_matrix 3661 2                     # the guide pattern, open over the dialog
read -r l t r b < <(sed -n 's/^dlg window=//p' "$log" | tail -n 1 | tr , ' ')
read -r pl pt pr pb < <(sed -n 's/^popup //p' "$log" | tail -n 1 | tr , ' ')
[ "$pb" -gt "$b" ] && b=$pb
ui_shot root "$out/ruler_screen.png" || fail "no screenshot"
convert "$out/ruler_screen.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$out/rulers_grids_popup.png" ||
  fail "the screenshot was not cropped"
rm -f "$out/ruler_screen.png"
xdotool key --clearmodifiers Down Return   # the second pattern of the menus
read -r x y < <(centre 3660 7 4)           # the Grids page
click_at "$x" "$y"
pick 3662 1 Left Return                # vertical lines: from light grey (cell 9) to blue (cell 5)
pick 3662 2 Left Left Left Left Up Return   # vertical pattern: from dotted to the first cell, solid
read -r x y < <(centre 3660 6 1)           # OK
click_at "$x" "$y"
want_state $((states + 1)) 'color=4 pat=13 units=1 rulers=1 lock=0 vcolor=4 vpat=0 hcolor=8 hpat=502'
ui_wait_log "$log" '^drawn color=4 pat=13 vcolor=4 vpat=0 update=' 20 || fail "the view was not redrawn"
# The horizontal guide at y 250 dotted in blue from its first pixel (x 20);
# the vertical grid line at x 328 solid blue.
check_pixels() {
  [ "$(pixel $((ox + 300)) $((oy + 250)))" = 0000FF ] && [ "$(pixel $((ox + 301)) $((oy + 250)))" = FFFFFF ] &&
    [ "$(pixel $((ox + 328)) $((oy + 300)))" = 0000FF ] && [ "$(pixel $((ox + 328)) $((oy + 301)))" = 0000FF ]
}
export -f check_pixels pixel
export ox oy
varnel_wait_for 10 check_pixels ||
  fail "guide and grid pixels: $(pixel $((ox + 300)) $((oy + 250))) $(pixel $((ox + 301)) $((oy + 250))) $(pixel $((ox + 328)) $((oy + 300)))"
ui_shot "$(ui_window "Ruler Test" 30)" "$out/ruler_applied.png" || fail "no screenshot of the applied settings"

# The context menu of the left ruler: the unit in force checked; a unit and
# "Lock Guides" chosen from it.
win=$(ui_window "Ruler Test" 30) || fail "no window after the dialog"
menu_item() {   # menu_item N: opens the menu on the left ruler, checks its marks, clicks item N
  local n l t r b
  n=$(count 'menu items')
  xdotool mousemove --sync $((ox + 10)) $((oy + 300)) click 3
  varnel_wait_for 20 bash -c "[ \$(grep -c '^menu items' '$log') -gt $n ]" || fail "no context menu"
  [ "$(grep '^menu items' "$log" | tail -n 1)" = "menu items=9 checked=$2" ] ||
    fail "the menu: $(grep '^menu items' "$log" | tail -n 1), want checked=$2"
  read -r l t r b < <(grep "^menuitem $1 " "$log" | tail -n 1 | awk '{gsub(",", " ", $3); print $3}')
  click_at $(((l + r) / 2)) $(((t + b) / 2))
}
states=$(count state)
menu_item 4 3                            # Centimeters; inches checked
want_state $((states + 1)) 'color=4 pat=13 units=3 rulers=1 lock=0 vcolor=4 vpat=0 hcolor=8 hpat=502'
menu_item 7 4                            # Lock Guides; centimetres checked
want_state $((states + 2)) 'color=4 pat=13 units=3 rulers=1 lock=1 vcolor=4 vpat=0 hcolor=8 hpat=502'

# "Properties" of the same menu; Cancel keeps everything.
menu_item 9 4,7
ui_wait_log "$log" '^dialog 2$' 30 || fail "Properties did not open the dialog"
states=$(count state)
dlg=$(ui_window "Rulers and Grids" 20) || fail "no second dialog window"
ui_focus "$dlg" || fail "the second dialog did not take the focus"
pick 3661 1 Down Return                # cyan
read -r x y < <(centre 3660 6 2)           # Cancel
click_at "$x" "$y"
want_state $((states + 1)) 'color=4 pat=13 units=3 rulers=1 lock=1 vcolor=4 vpat=0 hcolor=8 hpat=502'

# A double click on the left ruler opens the dialog too; a pattern other
# than the first makes the vertical grid lines dotted again.
win=$(ui_window "Ruler Test" 30) || fail "no window after the second dialog"
xdotool mousemove --sync $((ox + 10)) $((oy + 200)) click --repeat 2 --delay 80 1
if ! ui_wait_log "$log" '^dialog 3$' 10 2>/dev/null; then
  ui_focus "$win" >/dev/null 2>&1
  xdotool mousemove --sync $((ox + 10)) $((oy + 200)) click --repeat 2 --delay 80 1
fi
ui_wait_log "$log" '^dialog 3$' 30 || fail "a double click on the left ruler did not open the dialog"
states=$(count state)
dlg=$(ui_window "Rulers and Grids" 20) || fail "no third dialog window"
ui_focus "$dlg" || fail "the third dialog did not take the focus"
read -r x y < <(centre 3660 7 4)
click_at "$x" "$y"
pick 3662 2 Down Return                # the second pattern
read -r x y < <(centre 3660 6 1)
click_at "$x" "$y"
want_state $((states + 1)) 'color=4 pat=13 units=3 rulers=1 lock=1 vcolor=4 vpat=501 hcolor=8 hpat=502'

# A press in the corner square dragged onto the page sets the zero where it
# is released: y 247 snaps to the guide at y 250; the marks are there when
# the press ends (the next mouse move takes them back to the mouse).
drag 10 10 200 247
ui_wait_log "$log" '^zero 160,210$' 20 || fail "the zero after a corner drag: $(grep '^zero' "$log" | tail -n 1)"
grep -A2 '^zero 160,210$' "$log" | has -x 'track 200,250' || fail "the marks after a corner drag"

# A double click in the corner square puts the zero back at the rulers'
# inner edges (its first click moved it to the corner).
xdotool mousemove --sync $((ox + 10)) $((oy + 10)) click --repeat 2 --delay 80 1
ui_wait_log "$log" '^zero 20,20$' 20 || fail "the zero after a double click in the corner: $(grep '^zero' "$log" | tail -n 1)"

# Delete removes the guide: only its line (y 250 across the page side of
# the view, a pixel either side) is painted again, not the view.
ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win"
drawn=$(grep -c '^drawn ' "$log")
xdotool key Delete
want '0'
varnel_wait_for 20 bash -c "[ \$(grep -c '^drawn ' '$log') -gt $drawn ]" || fail "nothing painted after Delete"
grep '^drawn ' "$log" | tail -n 1 | has ' update=19,249,521,252$' ||
  fail "Delete painted more than the guide's line: $(grep '^drawn ' "$log" | tail -n 1)"
ui_shot "$win" "$out/ruler_cleared.png" || fail "no screenshot"

xdotool key Escape
ui_wait_gone $pid 30 || fail "the program did not end"
grep -qx 'bye' "$log" || fail "no clean end"
trap - EXIT
echo "ruler_ui: passed"
