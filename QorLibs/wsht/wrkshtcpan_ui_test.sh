#!/usr/bin/env bash
# Drives the panel worksheets of the window worksheet (wrksht_prog) as a
# user would, on the display and Wine prefix the calling shell started: on
# window 2110 (panels 2110 and 2111 side by side) the items of 2111 are
# edited in place. A check box is dragged by its body and nudged by an
# arrow, undone and redone; an edit text is dragged with Alt (its label
# stays) and another by its label (its box stays); a check box dragged
# with Ctrl leaves a copy, which one undo takes away and redo brings back;
# an item is resized by its corner handle and undone. A check box is cut
# from 2111 and pasted into 2110 at the same place relative to the panel,
# its text moving into 2110's string list. While another window holds the
# clipboard Cut deletes nothing, and a record cut short pastes nothing.
# Save writes both panels, read
# back with their items. A double click on a panel's border opens its item
# palette, whose New Item adds a button, undoably. Keeps screenshots of the
# edited panels and of the item palette.
# Usage: wrkshtcpan_ui_test.sh WRKSHT_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
. "$(dirname "$0")/wrksht_ui.sh"
wrksht_start wrkshtcpan
grep -q '^texts 2111 11$' "$log" || fail "panel 2111's texts were not read"

item() {   # item ID T.N: the item's rectangle, label point and string number in the last note
  echo "$block" | sed -n "s/^items $1.* $2=\([^;]*\);.*$/\1/p"
}
expect_item() {   # expect_item WHAT ID T.N VALUE
  next_note "$1"
  [ "$(item "$2" "$3")" = "$4" ] || fail "after $1, item $3 of $2 is '$(item "$2" "$3")', not $4"
}
expect_line() {   # expect_line LINE: a line of the last note
  grep -qx -- "$1" <<<"$block" || fail "no '$1' in: $block"
}
click() { xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1; }

ui_focus "$win" || fail "the worksheet did not take the focus"
# A first press activates the frame; the presses after it reach the worksheet.
click 100 100
click 110 100
ui_wait_log "$log" '^press 110,100$' 10 || fail "the worksheet takes no presses"

# Check box 1 of 2111 dragged by its body takes its text along; an arrow
# nudges it; undo and redo go back and forth.
drag 488 24 10 40
expect_item move 2111 9.1 474,56,522,72@491,66#3
expect_line "sel 2111 9.1"
key Right
expect_item move 2111 9.1 475,56,523,72@492,66#3
key F7
expect_item undo 2111 9.1 474,56,522,72@491,66#3
key F7
expect_item undo 2111 9.1 475,56,523,72@492,66#3

# With Alt an edit text's box moves without its label; by its label only
# the label moves.
xdotool keydown alt
drag 492 178 60 10
xdotool keyup alt
expect_item move 2111 5.5 524,178,580,198@352,182#11
drag 356 100 5 3
expect_item move 2111 5.2 464,90,520,110@357,107#8

# Ctrl leaves check box 2 in place and drags a copy with a text of its own;
# one undo takes the copy away, redo brings it back.
# The copy is made at the press; the drag goes on once it is there.
xdotool keydown ctrl
xdotool mousemove --sync $((ox + 544)) $((oy + 24)) mousedown 1
next_note duplicate
for i in 1 2 3 4; do xdotool mousemove --sync $((ox + 544)) $((oy + 24 + 150 * i / 4)); done
xdotool mouseup 1
xdotool keyup ctrl
expect_item move 2111 9.3 516,166,572,182@533,176#10
[ "$(item 2111 9.2)" = "516,16,572,32@533,26#4" ] || fail "the original moved: $(item 2111 9.2)"
expect_line "texts 2111 12"
expect_line "sel 2111 9.3"
key F7
next_note undo
[ -z "$(item 2111 9.3)" ] || fail "undo left the copy"
expect_line "texts 2111 11"
key F7
expect_item undo 2111 9.3 516,166,572,182@533,176#10
expect_line "texts 2111 12"

# The user item's bottom-right handle resizes it; undo puts it back.
drag 627 97 -20 10
expect_item size 2111 13.1 530,64,610,110@0,0#0
key F7
expect_item undo 2111 13.1 530,64,630,100@0,0#0

# Cut check box 1 from 2111 and paste it into 2110: it keeps its place
# relative to the panel and its text goes into 2110's list, after the
# texts of the items before it.
click 499 64
next_note select
expect_line "sel 2111 9.1"
key F8
next_note copy
next_note delete
[ "$(item 2111 9.1)" = "516,16,572,32@533,26#3" ] || fail "after the cut, 9.1 of 2111: $(item 2111 9.1)"
expect_line "texts 2111 11"
click 106 24
next_note select
expect_line "sel 2110 9.1"
key F6
expect_item paste 2110 9.13 135,56,183,72@152,66#22
expect_line "sel 2110 9.13"
expect_line "texts 2110 23"
[ "$(item 2110 2.1)" = "0,0,0,0@132,199#23" ] || fail "the later text did not move on: $(item 2110 2.1)"

# While another window holds the clipboard, Cut copies nothing and so
# deletes nothing; a record cut short pastes nothing.
key F3
ui_wait_log "$log" '^clipboard held yes$' 10 || fail "the clipboard was not held"
key F8
next_note "copy failed"
key F3
ui_wait_log "$log" '^clipboard released$' 10 || fail "the clipboard was not released"
# A deletion would have been noted at once, before the clipboard went back.
tail -n +$((n + 1)) "$log" | sed '/^clipboard released$/q' | has '^note delete ' &&
  fail "Cut deleted what it could not copy"
key F4
ui_wait_log "$log" '^short record put$' 10 || fail "the short record was not put"
key F6
next_note "paste refused"
expect_line "sel 2110 9.13"
[ "$(echo "$block" | grep -c '^items 2110 ')" -eq 1 ] && [ -z "$(item 2110 9.14)" ] && [ -z "$(item 2110 6.1)" ] ||
  fail "the short record pasted something: $block"
expect_line "texts 2110 23"

# Save writes both panels; read back, they hold the edited items.
pal=$(ui_window "Worksheet" 10) || fail "no palette window"
xdotool windowraise "$pal"
ui_focus "$pal" || fail "the palette did not take the focus"
read -r x y < <(centre 5 1)
xdotool mousemove --sync $((x - 60)) "$y" click 1
read -r x y < <(centre 6 1)
xdotool mousemove --sync "$x" "$y" click 1
next_note save
ui_wait_log "$log" '^saved items 2111 ' 20 || fail "nothing was read back"
saved=$(grep '^saved items 2110 ' "$log")
grep -q ' 9.13=135,56,183,72@152,66#22;' <<<"$saved" || fail "the saved 2110: $saved"
saved=$(grep '^saved items 2111 ' "$log")
for want in 5.5=524,178,580,198@352,182#11 5.2=464,90,520,110@357,107#7 9.2=516,166,572,182@533,176#9 \
  13.1=530,64,630,100@0,0#0; do
  grep -q " $want;" <<<"$saved" || fail "the saved 2111 lacks $want: $saved"
done

# A double click on 2111's border opens its item palette; New Item's
# "Butt" (cell 6) adds a button centred in the panel with its type's name
# as its text, which undo takes away and redo brings back.
# Save was pressed on the worksheet's palette, which stays open: the press
# that makes the frame active again, between the two panels where a press
# does nothing else, is the frame's own (the program eats it).
xdotool windowraise "$win"
ui_focus "$win" || fail "the worksheet did not come back"
click 321 100
xdotool mousemove --sync $((ox + 638)) $((oy + 100)) click --repeat 2 --delay 100 1
next_note palette
ui_wait_log "$log" '^cells ' 10 || fail "the palette's items were not logged"
read -r cw ch < <(sed -n 's/^cells //p' "$log" | tail -1 | tr , ' ')
read -r l t r b < <(sed -n 's/^item 9930 12 1 //p' "$log" | tail -1 | tr , ' ')
[ -n "$b" ] && [ "$ch" -gt 0 ] || fail "no New Item matrix: $l $t $r $b, cells $cw x $ch"
# Pressed on its box and released over cell 6, in the list that opens below.
xdotool mousemove --sync $((l + 20)) $((t + 8)) mousedown 1
xdotool mousemove --sync $((l + 1 + cw / 2)) $((b - 1 + 5 * ch + ch / 2))
xdotool mousemove --sync $((l + 2 + cw / 2)) $((b - 1 + 5 * ch + ch / 2))
xdotool mouseup 1
expect_item "new item" 2111 6.1 452,97,527,122@0,0#8
expect_line "sel 2111 6.1"
expect_line "texts 2111 12"
read -r l t r b < <(sed -n 's/^dlg window=//p' "$log" | tail -1 | tr , ' ')
ui_shot root "$out/wrkshtcpan_screen.png" >/dev/null 2>&1 || fail "no screenshot"
convert "$out/wrkshtcpan_screen.png" -crop "$((r - l + 8))x$((b - t + 8))+$((l - 4))+$((t - 4))" +repage \
  "$out/wrkshtcpan_palette.png" || fail "the palette was not cropped"
# A press on the worksheet's title bar brings it forward for the keys.
xdotool mousemove --sync $((ox + 300)) $((oy - 10)) click 1
key F7
next_note undo
[ -z "$(item 2111 6.1)" ] || fail "undo left the new button"
expect_line "texts 2111 11"
key F7
expect_item undo 2111 6.1 452,97,527,122@0,0#8

# The two panels with their items as edited.
xdotool windowraise "$win"
ui_focus "$win" || fail "the worksheet did not come back"
ui_shot root "$out/wrkshtcpan_screen.png" >/dev/null 2>&1 || fail "no screenshot"
convert "$out/wrkshtcpan_screen.png" -crop "660x240+$((ox - 10))+$((oy - 10))" +repage "$out/wrkshtcpan_panels.png" ||
  fail "the screenshot was not cropped"
rm -f "$out/wrkshtcpan_screen.png"

exit 0
