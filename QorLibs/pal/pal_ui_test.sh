#!/usr/bin/env bash
# Drives pal_prog's control palettes as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh): the floating
# palette "Tools" dragged by its caption into the band along the frame's
# left edge docks there and the MDI client gives way; dragged out of the
# dock by its grip it floats again, in the size and with the panel it had
# before it docked, and the MDI client grows back; the tab
# "Style" dragged out of the top palette onto "Tools" joins it; docked again
# on the left beside the top palette, the frame is kept as a screenshot; the
# frame closed with its close box saves the set, and the next start shows
# the same arrangement.
# A set file that cannot be read gives the default arrangement, and with
# "drag full windows" off a palette docks by its outline too.
# The narrowed top palette floats in its natural size, still wrapped.
# The palette menu of a right click hides the top palette (its dock closes
# and the MDI client takes the space) and shows it again.
# The mouse resting on a tab brings the help bubble with the tab's name; the
# top palette dragged narrower by its resize strip wraps its panel into
# rows, its dock grows and the MDI client gives way; a tab dragged along
# its strip marks where it would land; the floating palette closed by its
# close box is hidden and tip 100 explains it, which, turned off, stays away
# the next time.
# Every step waits for what the program writes to its log, within a limit.
# Usage: pal_ui_test.sh PAL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/pal_prog.log"
mkdir -p "$out"
rm -f "$log"

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }

x11key='HKCU\Software\Wine\X11 Driver'
ui_reg add "$x11key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# A first start has no saved sets.
find "${WINEPREFIX:-$HOME/.wine}/drive_c/users" \( -name 'WrkV*.ApD' -o -name 'AppD601.ApD' -o -name 'AppD4080.ApD' \) \
  -delete 2>/dev/null
restore() { ui_reg delete "$x11key" /v Managed /f >/dev/null 2>&1; }

pid=
start() {   # start full|outline
  ui_start "$log" "$prog" "Z:$log" "$@"
  pid=$ui_pid
  ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
}
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; restore' EXIT

state() { grep '^state ' "$log" | tail -n 1; }
# The last logged rectangle of palette N on the screen: L T R B.
pal_rect() { grep "^pal $1=" "$log" | tail -n 1 | sed 's/^pal [0-9]*=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\) .*/\1 \2 \3 \4/'; }
pal_tab() { grep "^pal $1=" "$log" | tail -n 1 | sed 's/.* tabs=\([^ ]*\).*/\1/' | tr ';' '\n' | sed -n "${2}p" | tr ',' ' '; }
pal_form() { grep "^pal $1=" "$log" | tail -n 1 | sed 's/.* form=\([0-9]*\).*/\1/'; }
pal_wnd() { grep "^pal $1=" "$log" | tail -n 1 | sed -n 's/.* wnd=//p' | tr ',' ' '; }
mdi_left() { state | sed 's/.* mdi=\([0-9-]*\),.*/\1/'; }
count() { grep -c -- "$1" "$log" || :; }   # how many lines match (0 too)
more() { [ "$(grep -c -- "$1" "$log")" -gt "$2" ]; }   # more PATTERN N: the log holds more than N such lines
# nudge_more PATTERN N DX DY: moves the held mouse by DX,DY and tells whether
# the log holds more than N such lines: a tab starts dragging only once the
# mouse moved after the program took the press
nudge_more() {
  xdotool mousemove_relative -- "$3" "$4"
  more "$1" "$2"
}
export -f more nudge_more
export log
# drag X1 Y1 X2 Y2 WANT [STARTED [DONE]]: presses, moves in steps and releases
# until the state matches WANT. The program says in its log when its drag
# loop has taken the press (STARTED, after the first step for a tab, which
# starts dragging only once moved after the press) and, for DONE, what it did before the
# button goes up. A press that only brought a window forward is tried again.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 want=$5 started=${6:-^palette drag$} done=${7:-} try i n d
  for try in 1 2 3; do
    n=$(count "$started")
    d=0
    [ -z "$done" ] || d=$(count "$done")
    xdotool mousemove "$x1" "$y1" mousedown 1
    if [ "$started" = '^tab drag$' ]; then
      varnel_wait_for 5 nudge_more "$started" "$n" $(((x2 - x1) / 24)) $(((y2 - y1) / 24))
    else
      varnel_wait_for 5 more "$started" "$n"
    fi
    if [ $? -ne 0 ]; then
      xdotool mouseup 1
      continue
    fi
    for ((i = 1; i <= 8; i++)); do xdotool mousemove $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8)); done
    [ -z "$done" ] || varnel_wait_for 10 more "$done" "$d" || { xdotool mouseup 1; fail "the drag did not end in '$done'"; }
    n=$(count "${started%$} done$")
    xdotool mouseup 1
    varnel_wait_for 10 more "${started%$} done$" "$n" || fail "the drag did not end"
    varnel_wait_for 10 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$want'" && return 0
  done
  fail "after the drag: want '$want', have '$(state)'"
}

start full
grep -q '^ready full-drag=1$' "$log" || fail "windows are not dragged whole"
ui_wait_log "$log" '^state .*recs=1:0:1:11,12;2:-1:1:13 tb' 20 || fail "not the default arrangement: $(state)"
ui_wait_log "$log" '^frame=' 20 || fail "no frame geometry"
read -r fl ft fr fb < <(grep '^frame=' "$log" | tail -n 1 | sed 's/frame=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)/\1 \2 \3 \4/')
[ "$(mdi_left)" = 0 ] || fail "the MDI client does not start at the left edge"

# menu_pick X Y DX DY WANT: a right click at X,Y opens the palette menu; a
# click DX,DY from there picks an item; until the state matches WANT.
# under X Y: the X window under that point
under() {
  local X Y SCREEN WINDOW
  xdotool mousemove "$1" "$2"
  eval "$(xdotool getmouselocation --shell)"
  echo "$WINDOW"
}
# popup X Y DX DY: a right click at X,Y, then waits until a menu covers
# X+DX,Y+DY and clicks there
popup() {
  local x=$1 y=$2 dx=$3 dy=$4 w0
  w0=$(under $((x + dx)) $((y + dy)))
  xdotool mousemove "$x" "$y" click 3
  varnel_wait_for 10 bash -c "[ \"\$(xdotool mousemove $((x + dx)) $((y + dy)) getmouselocation --shell | sed -n 's/^WINDOW=//p')\" != '$w0' ]" || return 1
  xdotool mousemove $((x + dx)) $((y + dy)) click 1
}
menu_pick() {
  local x=$1 y=$2 dx=$3 dy=$4 want=$5 try
  local w0
  w0=$(under $((x + dx)) $((y + dy)))
  for try in 1 2 3 4 5; do
    popup "$x" "$y" "$dx" "$dy" &&
      varnel_wait_for 10 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$want'" && return 0
    xdotool key Escape
    # until the menu is gone
    varnel_wait_for 10 bash -c "[ \"\$(xdotool mousemove $((x + dx)) $((y + dy)) getmouselocation --shell | sed -n 's/^WINDOW=//p')\" = '$w0' ]"
  done
  fail "after the palette menu: want '$want', have '$(state)'"
}
# On the top dock beside its palette: the first item is the tab "Format".
read -r l t r b < <(pal_rect 1)
mdi_top=$(state | sed 's/.* mdi=[0-9-]*,\([0-9-]*\),.*/\1/')
menu_pick $((r + 200)) $(((t + b) / 2)) 39 10 'top=0,0,0,0 .*recs=1:0:0:11,12;2:-1:1:13 tb'
[ "$(state | sed 's/.* mdi=[0-9-]*,\([0-9-]*\),.*/\1/')" -lt "$mdi_top" ] || fail "the MDI client did not grow: $(state)"
# On the floating palette: "Hide Tools", a separator, then "Format".
read -r l t r b < <(pal_rect 2)
menu_pick $(((l + r) / 2)) $((b - 10)) 39 36 'top=0,[0-9]*,[0-9]*,[1-9][0-9]* .*recs=1:0:1:11,12;2:-1:1:13 tb'
[ "$(state | sed 's/.* mdi=[0-9-]*,\([0-9-]*\),.*/\1/')" = "$mdi_top" ] || fail "the MDI client did not give way again: $(state)"

# The mouse resting on the tab "Style" of the top palette: its help bubble.
read -r sx sy < <(pal_tab 1 2)
n=$(count '^bubble shown')
xdotool mousemove $((sx - 2)) "$sy"
xdotool mousemove "$sx" "$sy"
varnel_wait_for 10 more '^bubble shown' "$n" || fail "no help bubble over the tab"
grep '^bubble shown' "$log" | tail -n 1 | has -x 'bubble shown text=Style' || fail "the bubble does not name the tab: $(grep '^bubble shown' "$log" | tail -n 1)"
read -r l t r b < <(pal_rect 1)
ui_shot root "$out/pal_screen.png" &&
  convert "$out/pal_screen.png" -crop "360x160+$((l - 10))+$((t - 10))" +repage "$out/pal_tab_bubble.png" || fail "no screenshot"
xdotool mousemove $((fl + 400)) $((fb - 40))

# The tab "Format" dragged over "Style" marks the gap after it; back on
# itself the mark goes, and released there nothing moves.
read -r fx fy < <(pal_tab 1 1)
n=$(count '^tab drag$')
m=$(count '^tab mark [0-9]')
e=$(count '^tab mark$')
xdotool mousemove "$fx" "$fy" mousedown 1
varnel_wait_for 5 nudge_more '^tab drag$' "$n" 6 0 || { xdotool mouseup 1; fail "the tab drag did not start"; }
xdotool mousemove "$sx" "$sy"
varnel_wait_for 10 more '^tab mark [0-9]' "$m" || { xdotool mouseup 1; fail "no insertion mark over the last tab"; }
read -r ml mt mr mb < <(grep '^tab mark [0-9]' "$log" | tail -n 1 | sed 's/^tab mark //')
read -r l t r b < <(pal_rect 1)
[ "$ml" -ge "$sx" ] && [ "$mr" -lt "$r" ] && [ "$mt" -ge "$t" ] && [ "$mb" -le "$b" ] ||
  { xdotool mouseup 1; fail "the mark $ml $mt $mr $mb is not at the last tab's right edge (palette $l $t $r $b)"; }
ui_shot root "$out/pal_screen.png" || { xdotool mouseup 1; fail "no screenshot"; }
convert "$out/pal_screen.png" -crop "$((r - l + 20))x$((b - t + 20))+$((l - 10))+$((t - 10))" +repage "$out/pal_tab_mark.png"
mv "$out/pal_screen.png" "$out/pal_screen_mark.png"
xdotool mousemove "$fx" "$fy"
varnel_wait_for 10 more '^tab mark$' "$e" || { xdotool mouseup 1; fail "the mark stayed over the dragged tab itself"; }
n=$(count '^tab drag done$')
xdotool mouseup 1
varnel_wait_for 10 more '^tab drag done$' "$n" || fail "the tab drag did not end"
ui_wait_log "$log" '^state .*recs=1:0:1:11,12;2:-1:1:13 tb' 10 || fail "dropped on itself, the tab moved: $(state)"
# The mark was on the screen: its frame differs from the strip as it is now.
ui_shot root "$out/pal_screen.png" || fail "no screenshot"
for f in pal_screen_mark pal_screen; do
  convert "$out/$f.png" -crop "$((mr - ml))x$((mb - mt))+$ml+$mt" +repage "$out/$f.crop.png" || fail "no crop"
done
changed=$(compare -metric AE "$out/pal_screen_mark.crop.png" "$out/pal_screen.crop.png" null: 2>&1 || :)
echo "insertion mark: $changed pixels differ"
rm -f "$out"/pal_screen*.png
[ "${changed%% *}" -gt 20 ] 2>/dev/null || fail "no insertion mark on the screen ($changed pixels differ)"

# The top palette's resize strip (its right edge, "Format" being resizable
# there) dragged 40 pixels to the left: the panel wraps, the dock grows.
read -r l t r b < <(pal_rect 1)
top_bottom() { state | sed 's/.* top=[0-9-]*,[0-9-]*,[0-9-]*,\([0-9-]*\) .*/\1/'; }
mdi_top() { state | sed 's/.* mdi=[0-9-]*,\([0-9-]*\),.*/\1/'; }
tb0=$(top_bottom)
drag $((r - 3)) $(((t + b) / 2)) $((r - 43)) $(((t + b) / 2)) 'recs=1:0:1:11,12;2:-1:1:13 tb' '^resize drag$' \
  '^palette resized [0-9]* '"$((b - t + 36))"'$'
varnel_wait_for 10 bash -c "[ \$(grep '^state ' '$log' | tail -n 1 | sed 's/.* top=[0-9-]*,[0-9-]*,[0-9-]*,\([0-9-]*\) .*/\1/') -gt $tb0 ]" ||
  fail "the top dock did not grow: $(state)"
[ "$(mdi_top)" = "$(top_bottom)" ] || fail "the MDI client does not begin where the top dock ends: $(state)"
read -r l2 t2 r2 b2 < <(pal_rect 1)
[ $((b2 - t2)) -gt $((b - t)) ] && [ "$l2" = "$l" ] || fail "the palette did not wrap in place: $l $t $r $b -> $l2 $t2 $r2 $b2"

# The floating palette closed by its close box: hidden, and tip 100 says
# how to bring it back; ticked off, it stays away the next time. The
# palette menu shows the palette again (its third tab item, "Tools").
# Under Wine's unmanaged windows a click on the frame can leave a floating
# palette below it, where no user could reach its close box: its X window
# (the one with the palette window's geometry) is raised first.
close_box() {   # the close box Wine draws at the right end of palette N's small caption
  local wl wt wr wb id X Y WIDTH HEIGHT SCREEN WINDOW
  read -r wl wt wr wb < <(pal_wnd "$1")
  [ -n "${wb:-}" ] || fail "palette $1 has no floating window"
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    if [ "$X,$Y,$WIDTH,$HEIGHT" = "$wl,$wt,$((wr - wl)),$((wb - wt))" ]; then
      xdotool windowraise "$id"
      varnel_wait_for 5 bash -c "[ \"\$(xdotool mousemove $((wr - 13)) $((wt + 10)) getmouselocation --shell | sed -n 's/^WINDOW=//p')\" = $id ]"
      break
    fi
  done
  xdotool mousemove $((wr - 13)) $((wt + 10)) click 1
}
read -r l t r b < <(pal_rect 2)
n=$(count '^tip open')
close_box 2
varnel_wait_for 20 more '^tip open' "$n" || fail "no tip after the close box"
grep -q '^state .*recs=1:0:1:11,12;2:-1:0:13 tb' "$log" || fail "the palette's record is not hidden: $(state)"
tipline=$(grep '^tip open' "$log" | tail -n 1)
read -r cl ct cr cb < <(echo "$tipline" | tr ' ' '\n' | sed -n 's/^check1=//p' | tr ',' ' ')
read -r kl kt kr kb < <(echo "$tipline" | tr ' ' '\n' | sed -n 's/^butt1=//p' | tr ',' ' ')
read -r wl wt wr wb < <(echo "$tipline" | tr ' ' '\n' | sed -n 's/^wnd=//p' | tr ',' ' ')
[ -n "${cb:-}" ] && [ -n "${kb:-}" ] || fail "the tip lacks its check box or OK: $tipline"
# The tip's text is drawn: dark pixels inside its box, below the title.
tip_text_drawn() {
  ui_shot root "$out/pal_screen.png" &&
    convert "$out/pal_screen.png" -crop "$((wr - wl))x$((wb - wt))+$wl+$wt" +repage "$out/pal_tip.png" &&
    [ "$(convert "$out/pal_tip.png" -crop "$((wr - wl - 40))x$((ct - wt - 60))+20+40" +repage -colorspace Gray \
      -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)" -gt 500 ]
}
export -f tip_text_drawn ui_shot
export out wl wt wr wb ct
varnel_wait_for 10 tip_text_drawn || fail "the tip shows no text"
rm -f "$out/pal_screen.png"
xdotool mousemove $(((cl + cr) / 2)) $(((ct + cb) / 2)) click 1
xdotool mousemove $(((kl + kr) / 2)) $(((kt + kb) / 2)) click 1
ui_wait_log "$log" '^tip 100 result=1$' 20 || fail "OK did not end the tip"
read -r l1 t1 r1 b1 < <(pal_rect 1)
menu_pick $((r1 + 200)) $(((t1 + b1) / 2)) 39 46 'recs=1:0:1:11,12;2:-1:1:13 tb'
varnel_wait_for 10 bash -c "grep '^pal 2=' '$log' | tail -n 1 | grep -q '^pal 2=$l,$t,'" || fail "the palette did not come back where it was"
n=$(count '^tip 100 off$')
close_box 2
varnel_wait_for 20 more '^tip 100 off$' "$n" || fail "the tip turned off came again, or the close box was missed"
ui_wait_log "$log" '^state .*recs=1:0:1:11,12;2:-1:0:13 tb' 10 || fail "not hidden the second time: $(state)"
menu_pick $((r1 + 200)) $(((t1 + b1) / 2)) 39 46 'recs=1:0:1:11,12;2:-1:1:13 tb'

# The floating palette by its caption into the band along the left edge.
read -r l t r b < <(pal_rect 2)
floated="$((r - l))x$((b - t)) form=$(pal_form 2)"
drag $(((l + r) / 2)) $((t - 8)) $((fl + 10)) $(((ft + fb) / 2)) 'left=0,[0-9]*,[1-9][0-9]*,.*recs=1:0:1:11,12;2:2:1:13 tb' \
  '^palette drag$' '^palette docks'
varnel_wait_for 10 bash -c "grep -q '^pal 2=$fl,' '$log'" || fail "the docked palette is not logged"
[ "$(pal_form 2)" = 2 ] || fail "the paged tab does not show its tall panel on the left"
wl=$(state | sed 's/.* left=0,[0-9]*,\([0-9]*\),.*/\1/')
[ "$(mdi_left)" = "$wl" ] || fail "the MDI client does not begin where the left dock ends: $(state)"

# Out of the dock by its grip, across the dock: it floats, the client grows back.
varnel_wait_for 10 bash -c "grep -q '^pal 2=$fl,' '$log'" || fail "the docked palette is not logged"
read -r l t r b < <(pal_rect 2)
drag $((l + 30)) $((t + 5)) $((r + 300)) $((t + 200)) 'left=0,0,0,0 recs=1:0:1:11,12;2:-1:1:13 tb' '^palette drag$' \
  '^palette floats$'
[ "$(mdi_left)" = 0 ] || fail "the MDI client did not grow back: $(state)"
# It floats again as it floated before it docked: same size, same panel.
read -r l t r b < <(pal_rect 2)
[ "$((r - l))x$((b - t)) form=$(pal_form 2)" = "$floated" ] ||
  fail "floating again $((r - l))x$((b - t)) form=$(pal_form 2), before docking $floated"

# The tab "Style" of the top palette onto the floating palette.
read -r l t r b < <(pal_rect 2)
read -r sx sy < <(pal_tab 1 2)
drag "$sx" "$sy" $(((l + r) / 2)) $(((t + b) / 2)) 'recs=1:0:1:11;2:-1:1:13,12 tb' '^tab drag$'

# Docked on the left again, beside the top palette: the screenshot.
read -r l t r b < <(pal_rect 2)
drag $(((l + r) / 2)) $((t - 8)) $((fl + 10)) $(((ft + fb) / 2)) 'recs=1:0:1:11;2:2:1:13,12 tb' '^palette drag$' \
  '^palette docks'
frame=$(ui_window Varnel 30) || fail "no frame"
varnel_wait_for 10 bash -c "grep '^pal 2=' '$log' | tail -n 1 | grep -q '^pal 2=$fl,'" || fail "the docked palette is not logged"
ui_shot "$frame" "$out/pal_frame_docked.png" || fail "no screenshot"
before=$(state | sed 's/^state //')

# The frame's close box ends the program, which saves the sets; the next
# start shows them.
close_frame() {   # the close box Wine draws at the caption's right end
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + WIDTH - 15)) $((Y + 12)) click 1
}
close_frame "$frame"
ui_wait_gone $pid 30 || fail "the program did not end"
grep -qx 'bye' "$log" || fail "no clean end"
pid=
: >"$log"   # only this run's lines
start full
varnel_wait_for 20 bash -c "[ \"\$(grep '^state ' '$log' | tail -n 1 | sed 's/^state //')\" = '$before' ]" ||
  fail "after the restart: want '$before', have '$(state)'"
frame=$(ui_window Varnel 30) || fail "no frame"

# The toolbar's Customize dialog, from the toolbar's context menu.
grep -q '^state .* tb=23/9 saved=0$' "$log" || fail "not the default toolbar: $(state)"
read -r tl tt tr tb < <(grep '^toolbar=' "$log" | tail -n 1 | sed 's/toolbar=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)/\1 \2 \3 \4/')
customize() {   # customize KEYS... WANT: opens the dialog, types the keys, closes it
  local want=${*: -1} keys=("${@:1:$#-1}") try dlg k
  for try in 1 2 3; do
    if popup $((tr - 60)) $(((tt + tb) / 2)) 40 28 && dlg=$(ui_window 'Customize Toolbar' 10) && ui_focus "$dlg"; then
      for k in "${keys[@]}"; do xdotool key "$k"; done
      xdotool key alt+c
      varnel_wait_for 10 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$want'" && return 0
    else
      xdotool key Escape
    fi
  done
  fail "after Customize: want '$want', have '$(state)'"
}
# The last of the current buttons is "Spell Check" (the list's own end
# marker follows it): Up selects it, Remove takes it off.
customize alt+t Up alt+r ' tb=22/9 saved=1$'
customize alt+e ' tb=23/9 saved=0$'
ui_shot "$frame" "$out/pal_frame_toolbar.png" || fail "no screenshot"

# The top palette, narrowed so that its panel wraps, dragged down out of its
# dock by its grip floats in its natural size: the same content, its panel
# still wrapped, under a tab strip instead of beside its grip and resize
# strip (18 pixels higher, 23 + 6 narrower).
read -r l t r b < <(pal_rect 1)
drag $((l + 5)) $(((t + b) / 2)) $((l + 5)) $((t + 260)) 'top=0,0,0,0 .*recs=1:-1:1:11;2:2:1:13,12 tb' '^palette drag$' \
  '^palette floats$'
read -r l2 t2 r2 b2 < <(pal_rect 1)
[ "$((r2 - l2))x$((b2 - t2))" = "$((r - l - 29))x$((b - t + 18))" ] ||
  fail "floating $((r2 - l2))x$((b2 - t2)), docked $((r - l))x$((b - t)): not its natural size"
# Its panel moved with it: 5 pixels inside its left edge, below the strip.
read -r pl pt pr pb < <(grep '^pal 1=' "$log" | tail -n 1 | sed 's/.* pnl=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\).*/\1 \2 \3 \4/')
[ "$pl" = $((l2 + 5)) ] && [ "$pt" = $((t2 + 18 + 5)) ] && [ "$pr" -le "$r2" ] && [ "$pb" -le "$b2" ] ||
  fail "the panel $pl $pt $pr $pb is not in the floating palette $l2 $t2 $r2 $b2"
xdotool mousemove $((fl + 400)) $((fb - 40))   # no help bubble over it
ui_shot root "$out/pal_screen.png" &&
  convert "$out/pal_screen.png" -crop "$((r2 - l2 + 60))x$((b2 - t2 + 60))+$((l2 - 30))+$((t2 - 40))" +repage \
    "$out/pal_floated_natural.png" && rm -f "$out/pal_screen.png" || fail "no screenshot"

close_frame "$frame"
ui_wait_gone $pid 30 || fail "the program did not end"
pid=

# A set file that cannot be read is left aside: the defaults come back.
# This run drags with an outline: the window stays until the release.
setfile=$(find "${WINEPREFIX:-$HOME/.wine}/drive_c/users" -name 'WrkV2.ApD' | head -n 1)
[ -n "$setfile" ] || fail "no saved set"
printf '\x02\x00\x00\x00\x0a\x00\x02\x00\xff\xff\xff\x7f' >"$setfile"
: >"$log"   # only this run's lines
start outline
grep -q '^ready full-drag=0$' "$log" || fail "the outline drag is not on"
ui_wait_log "$log" '^state .*recs=1:0:1:11,12;2:-1:1:13 tb' 20 || fail "not the defaults after a bad file: $(state)"
ui_wait_log "$log" '^pal 2=' 20 || fail "no floating palette"
read -r l t r b < <(pal_rect 2)
drag $(((l + r) / 2)) $((t - 8)) $((fl + 10)) $(((ft + fb) / 2)) 'left=0,[0-9]*,[1-9][0-9]*,.*recs=1:0:1:11,12;2:2:1:13 tb' \
  '^palette drag$' '^palette docks'
frame=$(ui_window Varnel 30) || fail "no frame"
close_frame "$frame"
ui_wait_gone $pid 30 || fail "the program did not end"
pid=
trap - EXIT
restore
echo "pal_ui: passed"
