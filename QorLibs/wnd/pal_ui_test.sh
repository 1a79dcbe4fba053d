#!/usr/bin/env bash
# Drives pal_prog's control palettes as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh): the floating
# palette "Tools" dragged by its caption into the band along the frame's
# left edge docks there and the MDI client gives way; dragged out of the
# dock by its grip it floats again and the MDI client grows back; the tab
# "Style" dragged out of the top palette onto "Tools" joins it; docked again
# on the left beside the top palette, the frame is kept as a screenshot; the
# frame closed with its close box saves the set, and the next start shows
# the same arrangement.
# A set file that cannot be read gives the default arrangement, and with
# "drag full windows" off a palette docks by its outline too.
# The palette menu of a right click hides the top palette (its dock closes
# and the MDI client takes the space) and shows it again.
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
wine reg add "$x11key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# A first start has no saved sets.
find "${WINEPREFIX:-$HOME/.wine}/drive_c/users" \( -name 'WrkV*.ApD' -o -name 'AppD601.ApD' \) -delete 2>/dev/null
restore() { wine reg delete "$x11key" /v Managed /f >/dev/null 2>&1; }

pid=
start() {   # start full|outline
  wine "$prog" "Z:$log" "$@" &
  pid=$!
  ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
}
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; restore' EXIT

state() { grep '^state ' "$log" | tail -n 1; }
# The last logged rectangle of palette N on the screen: L T R B.
pal_rect() { grep "^pal $1=" "$log" | tail -n 1 | sed 's/^pal [0-9]*=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\) .*/\1 \2 \3 \4/'; }
pal_tab() { grep "^pal $1=" "$log" | tail -n 1 | sed 's/.* tabs=\([^ ]*\).*/\1/' | tr ';' '\n' | sed -n "${2}p" | tr ',' ' '; }
pal_form() { grep "^pal $1=" "$log" | tail -n 1 | sed 's/.* form=//'; }
mdi_left() { state | sed 's/.* mdi=\([0-9-]*\),.*/\1/'; }
# drag X1 Y1 X2 Y2 WANT: presses, moves in steps and releases until the
# state matches WANT (a press that only brought a window forward is tried again)
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 want=$5 try i
  for try in 1 2 3; do
    xdotool mousemove "$x1" "$y1" mousedown 1
    sleep 0.2
    for i in 1 2 3 4 5 6 7 8; do
      xdotool mousemove $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
      sleep 0.1
    done
    xdotool mouseup 1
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
  sleep 0.2
  xdotool mousemove $((x + dx)) $((y + dy)) click 1
}
menu_pick() {
  local x=$1 y=$2 dx=$3 dy=$4 want=$5 try
  for try in 1 2 3 4 5; do
    sleep 0.5
    popup "$x" "$y" "$dx" "$dy" &&
      varnel_wait_for 10 bash -c "grep '^state ' '$log' | tail -n 1 | grep -q -- '$want'" && return 0
    xdotool key Escape
    sleep 0.5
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

# The floating palette by its caption into the band along the left edge.
read -r l t r b < <(pal_rect 2)
drag $(((l + r) / 2)) $((t - 8)) $((fl + 10)) $(((ft + fb) / 2)) 'left=0,[0-9]*,[1-9][0-9]*,.*recs=1:0:1:11,12;2:2:1:13 tb'
varnel_wait_for 10 bash -c "grep -q '^pal 2=$fl,' '$log'" || fail "the docked palette is not logged"
[ "$(pal_form 2)" = 2 ] || fail "the paged tab does not show its tall panel on the left"
wl=$(state | sed 's/.* left=0,[0-9]*,\([0-9]*\),.*/\1/')
[ "$(mdi_left)" = "$wl" ] || fail "the MDI client does not begin where the left dock ends: $(state)"

# Out of the dock by its grip, across the dock: it floats, the client grows back.
varnel_wait_for 10 bash -c "grep -q '^pal 2=$fl,' '$log'" || fail "the docked palette is not logged"
read -r l t r b < <(pal_rect 2)
drag $((l + 30)) $((t + 5)) $((r + 300)) $((t + 200)) 'left=0,0,0,0 recs=1:0:1:11,12;2:-1:1:13 tb'
[ "$(mdi_left)" = 0 ] || fail "the MDI client did not grow back: $(state)"

# The tab "Style" of the top palette onto the floating palette.
read -r l t r b < <(pal_rect 2)
read -r sx sy < <(pal_tab 1 2)
drag "$sx" "$sy" $(((l + r) / 2)) $(((t + b) / 2)) 'recs=1:0:1:11;2:-1:1:13,12 tb'

# Docked on the left again, beside the top palette: the screenshot.
read -r l t r b < <(pal_rect 2)
drag $(((l + r) / 2)) $((t - 8)) $((fl + 10)) $(((ft + fb) / 2)) 'recs=1:0:1:11;2:2:1:13,12 tb'
frame=$(ui_window Varnel 30) || fail "no frame"
sleep 0.5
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
    if popup $((tr - 60)) $(((tt + tb) / 2)) 40 28 && dlg=$(ui_window 'Customize Toolbar' 10); then
      xdotool windowfocus "$dlg" 2>/dev/null
      sleep 0.3
      for k in "${keys[@]}"; do xdotool key "$k"; sleep 0.3; done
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
drag $(((l + r) / 2)) $((t - 8)) $((fl + 10)) $(((ft + fb) / 2)) 'left=0,[0-9]*,[1-9][0-9]*,.*recs=1:0:1:11,12;2:2:1:13 tb'
frame=$(ui_window Varnel 30) || fail "no frame"
close_frame "$frame"
ui_wait_gone $pid 30 || fail "the program did not end"
pid=
trap - EXIT
restore
echo "pal_ui: passed"
