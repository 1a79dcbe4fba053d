#!/usr/bin/env bash
# Drives dlg_prog as a user would, on the display and Wine prefix the calling
# shell started (scripts/wine-env.sh): typing in a field is undone in one
# step and redone with Ctrl+Z, a key after the redo joins the same run; the
# Edit menu's first item names the command; resting the mouse on a box
# brings its tool tip after a second, and leaving the window ends it; an
# alert is answered with Return; a progress dialog's Stop ends the work at
# once; a one-time tip turned off with Cancel is shown again, turned off
# with OK it stays off, also after a restart of the program; a tip of OK
# alone takes Escape as OK; the date and
# time style panels follow clicks and typing; help bubbles come on a right
# click; a full field alerts with its limit; the text entry answers Return
# with the typed text and Escape with the caller's.
# Keeps screenshots of the tool tip, the alert, the tip and the style panels.
# Usage: dlg_ui_test.sh DLG_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/dlg_prog.log"
rm -f "$log"
# The tip starts on: a run before this one in the same prefix turned it off.
find "${WINEPREFIX:-$HOME/.wine}/drive_c/users" -name 'AppD4080.ApD' -delete 2>/dev/null
mkdir -p "$out"

ui_frames_by_wine

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Dlg Test" 30) || fail "no window"
read -r ox oy fl ft fr fb bl bt br bb < <(sed -n 's/^ready origin=\([0-9-]*\),\([0-9-]*\) field=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\) tipbox=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)$/\1 \2 \3 \4 \5 \6 \7 \8 \9/p;' "$log" | head -1)
bb=$(sed -n 's/^ready .*tipbox=[0-9-]*,[0-9-]*,[0-9-]*,\([0-9-]*\)$/\1/p' "$log")
[ -n "${bb:-}" ] || fail "no geometry in the log"
grep -qx 'menu=&Undo\\tCtrl+Z' "$log" || fail "the Undo item is not plain before any command"

ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win"
xdotool mousemove $((ox + fl + 10)) $((oy + (ft + fb) / 2)) click 1
xdotool type --delay 50 abc
ui_wait_log "$log" '^text=abc undo=1$' 20 || fail "typing did not reach the field"
ui_wait_log "$log" '^menu=&Undo Typing\\tCtrl+Z$' 10 || fail "the Undo item does not name the typing"
[ "$(grep -c '^text=' "$log")" -eq 3 ] || fail "one log line per key expected"

last_text() { grep '^text=' "$log" | tail -n 1; }
expect_last() {   # expect_last TEXT UNDOSTATE WHY
  varnel_wait_for 10 bash -c "[ \"\$(grep '^text=' '$log' | tail -n 1)\" = 'text=$1 undo=$2' ]" ||
    fail "$3: last is '$(last_text)'"
}
xdotool key ctrl+z
expect_last "" 2 "one undo takes back the whole run"
ui_wait_log "$log" '^menu=&Redo Typing\\tCtrl+Z$' 10 || fail "the item does not offer Redo"
xdotool key ctrl+z
expect_last abc 1 "redo brings the run back"
xdotool type d
expect_last abcd 1 "a key after the redo"
xdotool key ctrl+z
expect_last "" 2 "the key after the redo belongs to the same run"
xdotool key ctrl+z
expect_last abcd 1 "redo of the whole run"

# The tool tip: the mouse rests on the box; the tip comes after more than a
# second, below the box, and goes when the mouse leaves the window.
xdotool mousemove $((ox + bl + 20)) $((oy + bt + 12))
ui_wait_log "$log" '^tooltip shown' 20 || fail "no tool tip"
ms=$(sed -n 's/^tooltip shown ms=\([0-9]*\) .*/\1/p' "$log" | head -n 1)
[ "$ms" -gt 1000 ] && [ "$ms" -lt 4000 ] || fail "the tool tip came after $ms ms"
read -r tl tt tr tb < <(sed -n 's/^tooltip shown ms=[0-9]* at=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)$/\1 \2 \3 \4/p' "$log" | head -n 1)
[ "$tt" -eq $((oy + bb + 5)) ] && [ "$tl" -eq $((ox + (bl + br) / 2)) ] || fail "the tip is not at the box's first corner: $tl,$tt"
tip=$(xdotool search --onlyvisible --class ZeppelinWnd 2>/dev/null | head -n 1)
ui_shot root "$out/dlg_tooltip_screen.png" || fail "no screenshot"
convert "$out/dlg_tooltip_screen.png" -crop "$((tr - ox + 40))x$((tb - oy + 40))+$((ox - 20))+$((oy - 20))" +repage \
  "$out/dlg_tooltip.png" 2>/dev/null || fail "no crop"
rm -f "$out/dlg_tooltip_screen.png"
xdotool mousemove 5 5
ui_wait_log "$log" '^tooltip hidden' 20 || fail "the tool tip stayed"

ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win"
xdotool mousemove $((ox + fl + 10)) $((oy + (ft + fb) / 2)) click 1

# rect_of NAME KEY: the rectangle KEY (wnd, butt1, check1, ...) of the last "NAME open" line
rect_of() { grep "^$1 open" "$log" | tail -n 1 | tr ' ' '\n' | sed -n "s/^$2=//p" | tr ',' ' '; }
click_in() {   # click_in L T R B: a click in the middle
  xdotool mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2)) click 1
}
opened() { [ "$(grep -c "^$1 open" "$log")" -ge "$2" ]; }
export -f opened
export log

# An alert, answered with Return.
xdotool key F2
varnel_wait_for 20 opened alert 1 || fail "no alert"
read -r al at ar ab < <(rect_of alert wnd)
ui_shot root "$out/dlg_screen.png" || fail "no screenshot"
convert "$out/dlg_screen.png" -crop "$((ar - al))x$((ab - at))+$al+$at" +repage "$out/dlg_alert.png" || fail "no crop"
# The message and the OK button are both on the screen: dark pixels in each.
read -r kl kt kr kb < <(rect_of alert butt1)
dark() {   # dark L T R B: how many pixels of the screenshot's area are darker than mid-grey
  convert "$out/dlg_screen.png" -crop "$(($3 - $1))x$(($4 - $2))+$1+$2" +repage -colorspace Gray -threshold 50% \
    -negate -format '%[fx:round(mean*w*h)]' info:
}
[ "$(dark "$kl" "$kt" "$kr" "$kb")" -gt 20 ] || fail "the OK button is not drawn"
[ "$(dark $((al + 10)) $((at + 10)) $((ar - 10)) $((kt - 4)))" -gt 100 ] || fail "the message is not drawn"
rm -f "$out/dlg_screen.png"
# Its title bar names the product, as the message boxes' do.
grep -q '^alert open wnd=[0-9,-]* title="Varnel" ' "$log" || fail "the alert is not titled Varnel: $(grep '^alert open' "$log")"
xdotool key Return
ui_wait_log "$log" '^alert result=1$' 20 || fail "Return did not answer the alert with OK"

# A progress dialog: Stop ends the work long before its 1,000 steps.
xdotool key F3
varnel_wait_for 20 opened progress 1 || fail "no progress dialog"
read -r sl st sr sb < <(rect_of progress butt1)
[ -n "${sb:-}" ] || fail "the progress dialog shows no Stop button"
click_in "$sl" "$st" "$sr" "$sb"
ui_wait_log "$log" '^progress cancelled at=' 20 || fail "Stop did not cancel the work"
at=$(sed -n 's/^progress cancelled at=\([0-9]*\)$/\1/p' "$log")
[ "$at" -lt 1000 ] || fail "the work ran to its end"
ui_wait_log "$log" '^progress closed open=0$' 20 || fail "the progress dialog stayed"

# The one-time tip: ticked and cancelled, it comes again; ticked and OK, it is off.
xdotool key F4
varnel_wait_for 20 opened tip 1 || fail "no tip"
# Its title bar names the tip, as the tip's own heading does.
ui_window "Sorting" 10 >/dev/null || fail "the tip's window is not titled Sorting"
read -r cl ct cr cb < <(rect_of tip check1)
read -r bl1 bt1 br1 bb1 < <(rect_of tip butt1)
read -r bl2 bt2 br2 bb2 < <(rect_of tip butt2)
[ -n "${bb2:-}" ] && [ -n "${cb:-}" ] || fail "the tip lacks its check box or Cancel"
click_in "$cl" "$ct" "$cr" "$cb"
read -r tl tt tr tb < <(rect_of tip wnd)
ui_shot root "$out/dlg_screen.png" || fail "no screenshot"
convert "$out/dlg_screen.png" -crop "$((tr - tl))x$((tb - tt))+$tl+$tt" +repage "$out/dlg_tip.png" || fail "no crop"
# The title is drawn in the title bar, left of its close box, not only carried by the window.
[ "$(dark $((tl + 4)) $((tt + 3)) $((tr - 30)) $((tt + 17)))" -gt 20 ] || fail "the tip's title bar shows no title"
# A tip that names no picture shows the tips' own icon, a yellow bulb: the
# panel's pale yellow is not pure yellow.
bulb=$(convert "$out/dlg_tip.png" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
  -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$bulb" -gt 50 ] || fail "the tip shows no icon ($bulb yellow pixels)"
rm -f "$out/dlg_screen.png"
click_in "$bl2" "$bt2" "$br2" "$bb2"
ui_wait_log "$log" '^tip result=0$' 20 || fail "Cancel did not end the tip"
xdotool key F4
varnel_wait_for 20 opened tip 2 || fail "a cancelled tip was stored as off"
read -r cl ct cr cb < <(rect_of tip check1)
read -r bl1 bt1 br1 bb1 < <(rect_of tip butt1)
click_in "$cl" "$ct" "$cr" "$cb"
click_in "$bl1" "$bt1" "$br1" "$bb1"
ui_wait_log "$log" '^tip result=1$' 20 || fail "OK did not end the tip"
xdotool key F4
ui_wait_log "$log" '^tip off$' 20 || fail "the tip turned off was shown again"

# A tip of OK alone (Cancel hidden): Escape presses OK, as in a message box
# of one button; left unticked, the tip comes again.
xdotool key F11
varnel_wait_for 20 opened onetip 1 || fail "no tip of one button"
grep '^onetip open' "$log" | tail -n 1 | grep -q ' butt2=' && fail "the tip of one button shows Cancel"
read -r tl tt tr tb < <(rect_of onetip wnd)
ui_shot root "$out/dlg_screen.png" || fail "no screenshot"
convert "$out/dlg_screen.png" -crop "$((tr - tl))x$((tb - tt))+$tl+$tt" +repage "$out/dlg_onetip.png" || fail "no crop"
rm -f "$out/dlg_screen.png"
xdotool key Escape
ui_wait_log "$log" '^onetip result=1$' 20 || fail "Escape did not answer the tip of one button"
xdotool key F11
varnel_wait_for 20 opened onetip 2 || fail "a tip answered unticked was stored as off"
xdotool key Return
varnel_wait_for 20 bash -c "[ \$(grep -c '^onetip result=1$' '$log') -eq 2 ]" || fail "Return did not answer the tip of one button"

# The date and time style panels: a click on the checked month box hides
# the month and disables the separator after it; another month kind clears
# the first; a separator keeps two characters; 24 hours shows its own text.
xdotool key F5
ui_wait_log "$log" '^styles open' 20 || fail "no style panels"
read -r wl wt wr wb < <(rect_of styles wnd)
ui_shot root "$out/dlg_screen.png" || fail "no screenshot"
convert "$out/dlg_screen.png" -crop "$((wr - wl))x$((wb - wt))+$wl+$wt" +repage "$out/dlg_styles.png" || fail "no crop"
rm -f "$out/dlg_screen.png"
grep -q '^dstl w=0 m=4 d=1 y=2 sep= | |,  boxes=940 follow=0,1,1,1$' "$log" || fail "the date style is not shown as given"
grep -q '^tstl clock=1 mins=2 digits=1 texts=:|am|pm|am|h shown=1,1,1,1,0$' "$log" || fail "the time style is not shown as given"
last_dstl() { grep '^dstl' "$log" | tail -n 1; }
expect_dstl() {   # expect_dstl LINE WHY
  varnel_wait_for 10 bash -c "[ \"\$(grep '^dstl' '$log' | tail -n 1)\" = '$1' ]" || fail "$2: last is '$(last_dstl)'"
}
click_in $(rect_of styles check7)
expect_dstl 'dstl w=0 m=0 d=1 y=2 sep= | |,  boxes=900 follow=0,0,1,1' "unchecking the month"
click_in $(rect_of styles check8)
expect_dstl 'dstl w=0 m=5 d=1 y=2 sep= | |,  boxes=980 follow=0,1,1,1' "the full month"
click_in $(rect_of styles check7)
expect_dstl 'dstl w=0 m=4 d=1 y=2 sep= | |,  boxes=940 follow=0,1,1,1' "the short month clears the full one"
click_in $(rect_of styles etext2)
xdotool key End BackSpace
xdotool type --delay 50 '/-x'
expect_dstl 'dstl w=0 m=4 d=1 y=2 sep= |/-|,  boxes=940 follow=0,1,1,1' "a separator of two characters"
xdotool key F6
ui_wait_log "$log" '^tstl clock=2 mins=2 digits=1 texts=:|am|pm|am|h shown=1,0,0,0,1$' 10 || fail "24 hours does not show its text alone"
xdotool key F8
ui_wait_log "$log" '^styles closed$' 10 || fail "the style window stayed"

# The first click may only activate the window again.
clicks=$(grep -c '^field click' "$log")
click_field() {
  xdotool mousemove $((ox + fl + 10)) $((oy + (ft + fb) / 2)) click 1
  [ "$(grep -c '^field click' "$log")" -gt "$clicks" ]
}
export -f click_field
export ox oy fl ft fb clicks
varnel_wait_for 10 click_field || fail "the window does not take clicks again"

# Help bubbles: with bubbles switched off, a right click on a control that
# has one shows it at once, near the mouse; a key ends it.
xdotool key F7
varnel_wait_for 20 opened organize 1 || fail "no Organize Palettes dialog"
read -r ol ot or ob < <(rect_of organize butt1)
[ -n "${ob:-}" ] || fail "the dialog has no OK button"
mx=$(((ol + or) / 2)); my=$(((ot + ob) / 2))
xdotool mousemove "$mx" "$my" click 3
ui_wait_log "$log" '^bubble shown .* text=Applies the changes and closes the dialog\.$' 20 || fail "no bubble on a right click"
read -r ul ut ur ub < <(sed -n 's/^bubble shown at=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\) .*/\1 \2 \3 \4/p' "$log" | head -n 1)
# A 43-character text gets lines of 20 characters of the font's average
# width, never under five pixels a character: at least 101 pixels, and
# narrower than 20 of the font's widest.
bw=$((ur - ul))
[ "$bw" -ge 101 ] && [ "$bw" -le 181 ] || fail "a 43-character text gets lines of 20 characters: $bw pixels"
# Below the 21 x 21 square around the mouse, from its middle.
[ "$ul" -eq "$mx" ] && [ "$ut" -eq $((my + 16)) ] || fail "the bubble is not at the first corner: $ul,$ut"
read -r dl dt dr db < <(rect_of organize wnd)
ui_shot root "$out/dlg_screen.png" || fail "no screenshot"
convert "$out/dlg_screen.png" -crop "$(( (ur > dr ? ur : dr) - dl + 10))x$(( (ub > db ? ub : db) - dt + 10))+$dl+$dt" +repage \
  "$out/dlg_bubble.png" || fail "no crop"
rm -f "$out/dlg_screen.png"
xdotool key shift
ui_wait_log "$log" '^bubble hidden$' 20 || fail "a key did not end the bubble"
read -r cl2 ct2 cr2 cb2 < <(rect_of organize butt2)
click_in "$cl2" "$ct2" "$cr2" "$cb2"

clicks=$(grep -c '^field click' "$log")
export clicks
varnel_wait_for 10 click_field || fail "the window does not take clicks after the dialog"

# The field's limit: the third refused character in a row brings the
# too-many-characters alert with the limit; Escape ends it.
# The field holds "abcd": 56 more characters fill it.
xdotool type --delay 20 "$(printf 'x%.0s' $(seq 1 56))"
field_len() { grep '^text=' "$log" | tail -n 1 | sed 's/^text=\(.*\) undo=[0-9]$/\1/' | tr -d '\n' | wc -c; }
export -f field_len
varnel_wait_for 20 bash -c '[ "$(field_len)" -eq 60 ]' || fail "the field did not fill to 60 characters: $(field_len)"
xdotool type --delay 50 yyy
varnel_wait_for 20 opened toolong 1 || fail "no alert after three refused characters"
grep -q '^toolong open .*message="Too many characters.  Maximum is 60."$' "$log" || fail "the alert does not name the limit"
xdotool key Escape
clicks=$(grep -c '^field click' "$log")
export clicks
varnel_wait_for 10 click_field || fail "the window does not take clicks after the alert"

# Text entry: the text typed replaces the selected one and Return answers
# OK with it; Escape answers Cancel and leaves the caller's text.
xdotool key F9
varnel_wait_for 20 opened asktext 1 || fail "no text entry"
xdotool type --delay 50 'North wing'
xdotool key Return
ui_wait_log "$log" '^asked ok=1 text=North wing$' 20 || fail "Return did not answer with the typed text"
xdotool key F9
varnel_wait_for 20 opened asktext 2 || fail "no second text entry"
xdotool type --delay 50 'Gone'
xdotool key Escape
ui_wait_log "$log" '^asked ok=0 text=Site 4$' 20 || fail "Escape did not cancel"
clicks=$(grep -c '^field click' "$log")
export clicks
varnel_wait_for 10 click_field || fail "the window does not take clicks after the text entry"
xdotool key Escape
ui_wait_log "$log" '^bye' 20 || fail "the program did not end"
ui_wait_gone "$pid" 20

# After a restart the tip stays off.
mv "$log" "$out/dlg_prog_first.log"
ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
ui_wait_log "$log" '^ready' 60 || fail "the program did not start again"
win=$(ui_window "Dlg Test" 30) || fail "no window after the restart"
ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win"
xdotool mousemove $((ox + fl + 10)) $((oy + (ft + fb) / 2)) click 1
xdotool key F4
ui_wait_log "$log" '^tip off$' 20 || fail "the tip came back after a restart"
xdotool key Escape
ui_wait_log "$log" '^bye' 20 || fail "the program did not end"
ui_wait_gone "$pid" 20
echo "dlg_ui: passed"
