#!/usr/bin/env bash
# Drives the Rulers and Grids dialog (laygriddlg_prog) as a user would, on
# the display and Wine prefix the calling shell started. Run 1 opens on the
# Rulers page: "Show Rulers" is switched off, the Grids page chosen by its
# button, 1 (inch) typed as the vertical increment, "cm" chosen from
# "Values in:" by the keyboard (the fields then show 2.54 and 1.27) and OK
# clicked; the view's ruler and grid take all three. Run 2 opens on the Grids page: "Snap to
# Grid" is switched off, the fields stepped by their arrows (a step below 0
# is refused; the steps store and show what the pixels give), 0 typed as the horizontal increment and OK
# clicked, which is refused (the dialog stays, the field shows the stored
# value again); Cancel then leaves the view's settings as run 1 made them.
# Keeps a screenshot of the Grids page.
# Usage: laygriddlg_ui_test.sh LAYGRIDDLG_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/laygriddlg_prog.log"
rm -f "$log"
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }

x11key='HKCU\Software\Wine\X11 Driver'
ui_reg add "$x11key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
restore() { ui_reg delete "$x11key" /v Managed /f >/dev/null 2>&1; }

ui_start "$log" -C "$(dirname "$prog")" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; restore' EXIT

rect() {   # rect PANEL TYPE NUM: an item's screen rectangle, last logged
  grep "^item $1 $2 $3 " "$log" | tail -1 | awk '{gsub(",", " ", $5); print $5}'
}
centre() { read -r l t r b < <(rect "$@") && echo $(((l + r) / 2)) $(((t + b) / 2)); }
box() {   # box PANEL NUM: the box of a check box, at its left end
  read -r l t r b < <(rect "$1" 9 "$2") && echo $((l + 7)) $(((t + b) / 2))
}
# Replaces the text of an edit field of the Grids page by typing.
type_into() {
  read -r cx cy < <(centre 3662 5 "$1")
  click_at "$cx" "$cy"
  xdotool key --clearmodifiers End
  for _ in $(seq 12); do xdotool key --clearmodifiers BackSpace; done
  xdotool type --delay 40 "$2"
}

ui_wait_log "$log" '^ready 1$' 60 || fail "the dialog did not open"
win=$(ui_window "Rulers and Grids" 20) || fail "no dialog window"
ui_focus "$win" || fail "the dialog did not take the focus"
read -r x y < <(box 3661 2)
click_at "$x" "$y"
read -r x y < <(centre 3660 7 4)
click_at "$x" "$y"
type_into 2 "1"
read -r x y < <(centre 3662 12 5)
click_at "$x" "$y"
ui_wait_log "$log" '^celltext 3$' 15 || fail "the unit matrix did not open"
xdotool key --clearmodifiers Down Down Return
ui_wait_log "$log" '^units ' 15 || fail "no unit was chosen"
grep -q '^units 3 0.00|2.54|0.00|1.27$' "$log" || fail "the fields in centimetres: $(grep '^units' "$log")"
read -r x y < <(centre 3660 6 1)
click_at "$x" "$y"
ui_wait_log "$log" '^result 1 ' 30 || fail "OK did not end run 1"
grep -q '^result 1 button=1 vinc=96 hinc=48 voff=0 hoff=0 units=3 snap=1 showv=1 showh=1 rulers=0 guides=1 lock=0$' "$log" ||
  fail "run 1 did not apply: $(grep '^result 1' "$log")"

ui_wait_log "$log" '^ready 2$' 30 || fail "the second dialog did not open"
win=$(ui_window "Rulers and Grids" 20) || fail "no second dialog window"
ui_focus "$win" || fail "the second dialog did not take the focus"
read -r x y < <(box 3662 3)
click_at "$x" "$y"
stepper() {   # stepper FIELD up|down: clicks the field, then the arrow beside it
  read -r l t r b < <(rect 3662 5 "$1")
  click_at $(((l + r) / 2)) $(((t + b) / 2))
  if [ "$2" = up ]; then click_at $((r + 6)) $((t + 4)); else click_at $((r + 6)) $((t + 15)); fi
}
stepper 1 down
stepper 1 up
ui_wait_log "$log" '^changed 1 ' 15 || fail "the offset's arrow did not step"
# 0.1 cm is 3 pixels, shown as 0.08; the step down from 0 changed nothing.
[ "$(grep -m1 '^changed 1 ' "$log")" = "changed 1 0.08" ] || fail "the offset stepped to: $(grep '^changed 1 ' "$log")"
# Run 1 typed into the increment: its step is the first change after run 2 opened.
stepper 2 up
ui_wait_log "$log" '^changed 2 2\.' 15 || fail "the increment's arrow did not step"
[ "$(sed -n '/^ready 2$/,$p' "$log" | grep -m1 '^changed 2 ')" = "changed 2 2.62" ] ||
  fail "the increment stepped to: $(sed -n '/^ready 2$/,$p' "$log" | grep '^changed 2 ')"
type_into 4 "0"
read -r x y < <(centre 3660 6 1)
click_at "$x" "$y"
ui_wait_log "$log" '^refused 4 ' 30 || fail "an increment of 0 was not refused"
grep -q '^refused 4 1.27$' "$log" || fail "the refused field does not show the stored value: $(grep '^refused' "$log")"
grep -q '^result 2' "$log" && fail "the dialog closed on a refused value"
# The refused field shows the stored value again, selected (dark).
dark() {
  local m
  m=$(import -window root -crop "20x8+$1+$2" +repage -colorspace gray -format '%[fx:mean]' info: 2>/dev/null)
  awk -v m="${m:-1}" 'BEGIN { exit !(m < 0.5) }'
}
export -f dark
read -r x y < <(centre 3662 5 4)
varnel_wait_for 10 dark $((x - 10)) $((y - 4)) || fail "the refused field is not selected"
ui_shot root "$out/laygriddlg_screen.png" >/dev/null 2>&1 || fail "no screenshot"
read -r l t r b < <(sed -n 's/^dlg window=//p' "$log" | tail -1 | tr , ' ')
convert "$out/laygriddlg_screen.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$out/rulers_grids_dialog.png" ||
  fail "the screenshot was not cropped"
rm -f "$out/laygriddlg_screen.png"
read -r x y < <(centre 3660 6 2)
click_at "$x" "$y"
ui_wait_log "$log" '^result 2 ' 30 || fail "Cancel did not end run 2"
grep -q '^result 2 button=2 vinc=96 hinc=48 voff=0 hoff=0 units=3 snap=1 showv=1 showh=1 rulers=0 guides=1 lock=0$' "$log" ||
  fail "Cancel changed the view's settings: $(grep '^result 2' "$log")"
ui_wait_log "$log" '^bye' 20 || fail "the program did not end"
exit 0
