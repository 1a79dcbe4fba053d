#!/usr/bin/env bash
# Drives sre_prog's report view as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh): the wheel and the
# bars' arrows move 20 pixels, a page area a page, the horizontal thumb
# dragged across the schedule's days leaves a day column first, a resize
# refits the bars, the cursor over a column edge is the width cursor (501),
# and a selection's highlight is drawn while the window has the focus and
# gone while another window has it. After every move the view's origins
# must agree with a pixel walk to the bars' positions (walk=ok). Keeps
# screenshots of the report window and of the highlight.
# Usage: sre_ui_test.sh SRE_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/sre_prog.log"
rm -f "$log"
mkdir -p "$out"

# The resize below comes from outside, as a window manager's would: the
# window must be one the display manages, whatever an earlier test on this
# prefix left set.
ui_frames_restore
ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Report Test" 30) || fail "no window"
ui_focus "$win"

nums() { tr -c '0-9\n-' ' '; }
geom() {   # the last geometry line's numbers into variables
  read -r ox oy cw ch vl vt vr vb hl ht hr hb ll lt lr lb sl st sr sb ex ey _ _ cx cy vvis hvis \
    < <(grep '^geom ' "$log" | tail -n 1 | nums)
}
last_state() { grep '^state ' "$log" | tail -n 1; }
wait_state() {   # wait_state PATTERN WHAT: the last state line matches PATTERN within 20 s
  varnel_wait_for 20 bash -c "grep '^state ' '$log' | tail -n 1 | grep -Eq -- '$1'" ||
    fail "$2: $(last_state)"
  last_state | has ' walk=ok' || fail "$2: the origins disagree with the walk: $(last_state)"
}
field() { last_state | tr ' ' '\n' | grep "^$1=" | cut -d= -f2; }
geom

# A resize: the bars follow the window's right and bottom edges.
# (A resize that comes while the program is busy may be dropped: it is
# asked again.)
resized=1
for attempt in 0 1 2; do
  xdotool windowsize "$win" $((520 + 4 * attempt)) $((360 + 2 * attempt))
  xdotool mousemove $((ox + cx)) $((oy + cy + attempt))
  varnel_wait_for 10 bash -c "grep '^geom ' '$log' | tail -n 1 | grep -vq ' client=$cw,$ch '" && { resized=0; break; }
done
[ $resized -eq 0 ] || fail "the resize did not arrive"
geom
[ "$vr" -eq $((cw + 1)) ] && [ "$hb" -eq $((ch + 1)) ] ||
  fail "the bars ($vr, $hb) do not follow the client's edges ($cw, $ch)"
[ "$lr" -le $((vl + 1)) ] || fail "the lines ($lr) reach under the vertical bar ($vl) past its frame line"
last_state | has ' walk=ok' || fail "after the resize: $(last_state)"

# The wheel over the lines: one step down is 20 pixels, line 2 at the top.
xdotool mousemove $((ox + cx)) $((oy + cy)) click 5
wait_state '^state vpos=20 hpos=0 line=2/0 ' "the wheel"

# A bar's part steps while the button is held: press, wait until the view
# moved, release; the bars repeat only after half a second, so one step
# is usual, and every step is the part's size.
press() {   # press X Y FIELD: holds the button on a point until FIELD changed
  local before
  before=$(field "$3")
  xdotool mousemove $((ox + $1)) $((oy + $2)) mousedown 1
  varnel_wait_for 20 bash -c "grep '^state ' '$log' | tail -n 1 | tr ' ' '\n' | grep '^$3=' | grep -vxq '$3=$before'"
  local moved=$?
  xdotool mouseup 1
  [ $moved -eq 0 ] || fail "the part at $1,$2 did not move $3: $(last_state)"
  varnel_wait_for 10 bash -c "grep -q 'click=2 ' '$log'"
  last_state | has ' walk=ok' || fail "after the part at $1,$2: $(last_state)"
}
steps() {   # steps FROM TO STEP WHAT: TO is FROM and one or more whole STEPs
  [ $(($2 - $1)) -gt 0 ] && [ $((($2 - $1) % $3)) -eq 0 ] || fail "$4 moved $(($2 - $1)) pixels, not steps of $3"
}

# The vertical bar's lower arrow and the horizontal bar's right arrow.
press $(((vl + vr) / 2)) $((vb - 8)) vpos
steps 20 "$(field vpos)" 20 "the down arrow"
v1=$(field vpos)
press $((hr - 8)) $(((ht + hb) / 2)) hpos
steps 0 "$(field hpos)" 20 "the right arrow"

# The page area below the thumb: one visible height, made even, a step.
page=$((vvis + vvis % 2))
press $(((vl + vr) / 2)) $((vb - 40)) vpos
steps "$v1" "$(field vpos)" "$page" "the page area"

# The horizontal thumb dragged right across the days: a day column comes
# first, cut by less than a day's width.
read -r tx ty < <(field hthumb | tr ',' ' ')
presses=$(grep -c '^press 1$' "$log")
xdotool mousemove $((ox + tx)) $((oy + ty)) mousedown 1
varnel_wait_for 20 bash -c "[ \$(grep -c '^press 1\$' '$log') -gt $presses ]" ||
  { xdotool mouseup 1; fail "the press on the thumb did not arrive"; }
# (Under Wine the bar reads the button's state between moves, which a
# slow drag may see released: the moves follow each other closely.)
for d in 10 40 80 120 160; do xdotool mousemove $((ox + tx + d)) $((oy + ty)); sleep 0.05; done
xdotool mouseup 1
ui_wait_log "$log" '^clicked 1$' 20 || fail "the drag did not end"
varnel_wait_for 20 bash -c "grep '^state ' '$log' | tail -n 1 | grep -Eq ' hpos=[0-9]{3,} '" ||
  fail "the thumb drag did not scroll: $(last_state)"
wait_state ' kind=2 ' "the thumb drag left no day column first"
read -r col off < <(field col | tr '/' ' ')
[ "$off" -lt 16 ] || fail "the first day is cut by $off pixels"
[ "$col" -gt 3 ] || fail "the first column $col is not past the first day"

ui_shot root "$out/sre_screen.png" || fail "no screenshot"
ui_shot "$win" "$out/sre_report_window.png" || fail "no screenshot"

# The I-beam over a cell, then the width cursor over a column's right edge
# in the heading. The program chooses the cursor when it is idle after a
# move, so the pointer keeps moving by a pixel there until it has.
hover() {   # hover X Y CURSOR WHAT
  local i
  for i in $(seq 1 100); do
    xdotool mousemove $((ox + $1)) $((oy + $2 + i % 2))
    last_state | has " cursor=$3 " && return 0
    sleep 0.2
  done
  fail "$4: $(last_state)"
}
# The cell's point is the one logged for the view as the scrolling left
# it: how far the held bars went decides where the lines' edges lie.
geom
hover "$cx" "$cy" 32513 "no I-beam over a cell"
hover "$ex" "$ey" 501 "no width cursor over the column edge"

# A selection's highlight: drawn while the window has the focus, gone while
# the other window has it, back when the focus returns.
pixel() {   # pixel X Y: the screen's colour there, as ImageMagick reads it
  ui_shot root "$out/sre_probe.png" >/dev/null || fail "no screenshot"
  convert "$out/sre_probe.png" -format '%[fx:int(255*(r+g+b)/3)]' -crop "1x1+$1+$2" +repage info:
}
xdotool key F5
wait_state ' sel=6 focus=1 ' "F5 selected nothing"
read -r fx fy < <(field frame | tr ',' ' ')
lit=$(pixel $((ox + fx)) $((oy + fy)))
cp "$out/sre_probe.png" "$out/sre_highlight.png"
[ "$lit" -lt 100 ] || fail "no highlight on the selected cell's frame (grey $lit)"
other=$(ui_window "Other Window" 10) || fail "no other window"
# A user clicks into the other window.
eval "$(xdotool getwindowgeometry --shell "$other")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_state ' sel=6 focus=0 ' "the highlight stayed while another window has the focus"
gone=$(pixel $((ox + fx)) $((oy + fy)))
[ "$gone" -gt 200 ] || fail "the highlight is still drawn (grey $gone)"
xdotool mousemove $((ox + cx)) $((oy + cy)) click 1
wait_state ' sel=6 focus=1 ' "the highlight did not come back with the focus"

xdotool key F9
ui_wait_log "$log" '^bye' 20 || fail "the program did not end"
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT
echo "sre_ui: passed"
