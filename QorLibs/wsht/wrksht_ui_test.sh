#!/usr/bin/env bash
# Drives the window worksheet (wrksht_prog) as a user would, on the display
# and Wine prefix the calling shell started. The worksheet opens on window
# 2110 (panels 2110 and 2111 side by side) with every definition marked in
# a fresh edited-resource folder. Panel 2110 is shrunk by its bottom-right
# handle, moved by a drag on its border and nudged by the arrows (two
# right, one down); undo takes the last nudge back and redo puts it again;
# its bottom handle stretches it down only. Panel 2111 is nudged and
# deleted, and undo then changes nothing. Save writes the definitions:
# read back, the window lists 2110 alone, the panel has its new place with
# its items moved along, and the regenerated script lists both files.
# Keeps a screenshot of the saved worksheet with its palette.
# Usage: wrksht_ui_test.sh WRKSHT_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
. "$(dirname "$0")/wrksht_ui.sh"
wrksht_start wrksht
grep -q '^util 1 2110 0,0,340,220 items=22 last=196,116,330,160$' "$log" || fail "panel 2110 was not read"
grep -q '^util 2 2111 340,0,640,220 items=12 ' "$log" || fail "panel 2111 was not read"

lines=""  # the utility lines of the last note waited for
util_note() {   # util_note WHAT: the next note of that kind, its utility lines in $lines
  next_note "$1"
  lines=$(grep '^util ' <<<"$block")
}
expect_rect() {   # expect_rect WHAT ID L,T,R,B: the next note of WHAT puts utility ID there
  util_note "$1"
  grep -q "^util [0-9]* $2 $3 " <<<"$lines" || fail "after $1, $2 is not at $3: $lines"
}

ui_focus "$win" || fail "the worksheet did not take the focus"
# A first press inside a panel activates the frame (and, taken, drags an
# empty band); the presses after it reach the worksheet.
xdotool mousemove --sync $((ox + 100)) $((oy + 100)) click 1
xdotool mousemove --sync $((ox + 110)) $((oy + 100)) click 1
ui_wait_log "$log" '^press 110,100$' 10 || fail "the worksheet takes no presses"
# The bottom-right handle of 2110 (its lower right pixel) shrinks it.
drag 339 219 -60 -40
expect_rect rect 2110 0,0,280,180
# A press on the top border between the handles moves it.
drag 100 1 20 15
expect_rect rect 2110 20,15,300,195
key Right
expect_rect rect 2110 21,15,301,195
key Right
expect_rect rect 2110 22,15,302,195
key Down
expect_rect rect 2110 22,16,302,196
grep -q '^note rect undo=1$' "$log" || fail "a nudge left no undo"
key F7
expect_rect undo 2110 22,15,302,195
key F7
expect_rect undo 2110 22,16,302,196
# Undo and redo select the panel again but are no double click: its item
# palette stays shut, and the worksheet keeps the presses that follow.
grep -q '^note palette ' "$log" && fail "undo opened the panel's item palette"
# The bottom handle, at the middle of the lower edge, stretches it down only.
drag 162 195 25 14
expect_rect rect 2110 22,16,302,210

# 2111: selected on its right border, nudged (the undo command now points
# at it), deleted while the palette is open; undo then has nothing to do.
drag 638 100 0 0
key Left
expect_rect rect 2111 339,0,639,220
key Delete
util_note remove
key F7
util_note undo
[ "$(echo "$lines" | wc -l)" -eq 1 ] && grep -q '^util 1 2110 22,16,302,210 ' <<<"$lines" ||
  fail "undo after the delete: $lines"

palette_front
read -r x y < <(centre 6 1)
xdotool mousemove --sync "$x" "$y" click 1
util_note save
ui_wait_log "$log" '^saved util 2110 ' 20 || fail "nothing was read back"
grep -q '^saved wnd 2110 utils=2110$' "$log" || fail "the saved window: $(grep '^saved wnd' "$log")"
# Moved by (22, 16) from its first place, its last item went along.
grep -q '^saved util 2110 22,16,302,210 items=22 last=218,132,352,176$' "$log" ||
  fail "the saved panel: $(grep '^saved util' "$log")"
rz="$res/$(basename "$res").rz"   # the script is named after its folder
[ -f "$rz" ] || fail "no resource script in $res: $(ls "$res")"
for f in "$res"/*; do
  [ "$f" = "$rz" ] && continue
  grep -qF "$(basename "$f")" "$rz" || fail "the script does not list $(basename "$f")"
done
[ "$(ls "$res" | wc -l)" -ge 3 ] || fail "the folder holds: $(ls "$res")"

# The worksheet as saved, with its palette raised over the frame.
xdotool windowraise "$(ui_window "Worksheet" 10)"
ui_shot root "$out/wrksht_screen.png" >/dev/null 2>&1 || fail "no screenshot"
read -r l t r b < <(sed -n 's/^dlg window=//p' "$log" | tail -1 | tr , ' ')
convert "$out/wrksht_screen.png" -crop "$((r + 8))x$((b + 8))+0+0" +repage "$out/wrksht_palette.png" ||
  fail "the screenshot was not cropped"
rm -f "$out/wrksht_screen.png"

exit 0
