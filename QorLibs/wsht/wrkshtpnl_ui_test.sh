#!/usr/bin/env bash
# Drives the item palette of a multi-page panel (wrksht_prog on window
# 3660: panel 3660 with three buttons, four punch buttons and pages 3661
# and 3662) as a user would, on the display and Wine prefix the calling
# shell started. A double click on the panel's border opens its palette,
# whose list shows the seven items and then "Pnl #1" and "Pnl #2"; a double
# click on "Pnl #2" opens that page's sheet. Punch button 3 ("Rulers")
# dragged with Shift below punch button 4 ("Grids") takes number 4 with
# its text, the texts changing places in the panel's list; a punch button
# dropped among the buttons changes nothing. Save keeps the palette open,
# and Strings ... opens the panel's string list in the string-list editor. On page 3662 a rubber band
# through both group frames selects the items it meets and neither frame. Keeps a screenshot of the palette (its New Item face, the page
# lines) and of the band's selection.
# Usage: wrkshtpnl_ui_test.sh WRKSHT_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
. "$(dirname "$0")/wrksht_ui.sh"
wrksht_start wrkshtpnl 3660
grep -q '^util 1 3660 0,0,440,280 items=7 ' "$log" || fail "panel 3660 was not read"

expect_line() {   # expect_line LINE: a line of the last note
  grep -qx -- "$1" <<<"$block" || fail "no '$1' in: $block"
}
expect_iline() {   # expect_iline N TEXTS: the item list's line N in the last note
  grep -qxF -- "iline $1 $(iline "$1" | tr ' ' ,) $2" <<<"$block" || fail "line $1 is not $2: $block"
}
iline() {   # iline N: the centre of line N's "Type" cell in the last note
  sed -n "s/^iline $1 \([0-9-]*\),\([0-9-]*\) .*$/\1 \2/p" <<<"$block"
}
shift_drag() {   # shift_drag X Y X2 Y2: a press with Shift, moved in steps, released
  xdotool keydown shift
  xdotool mousemove --sync "$1" "$2" mousedown 1
  for i in 1 2 3 4; do xdotool mousemove --sync "$1" $(($2 + ($4 - $2) * i / 4)); done
  xdotool mouseup 1
  xdotool keyup shift
}
item_list_front() {   # the item palette raised and a press on its "ID:" label
  local pal x y
  pal=$(ui_window "Items" 10) || fail "no item palette"
  xdotool windowraise "$pal"
  ui_focus "$pal" || fail "the item palette did not take the focus"
  read -r x y < <(sed -n 's/^item 9930 5 1 //p' "$log" | tail -1 | tr , ' ' |
    { read -r l t r b; echo $((l - 20)) $(((t + b) / 2)); })
  click_at "$x" "$y"
}

ui_focus "$win" || fail "the worksheet did not take the focus"
# A first press activates the frame; the presses after it reach the worksheet.
click_at $((ox + 300)) $((oy + 278))
click_at $((ox + 310)) $((oy + 278))
ui_wait_log "$log" '^press 310,278$' 10 || fail "the worksheet takes no presses"
# The double click on the bottom border opens the palette.
xdotool mousemove --sync $((ox + 300)) $((oy + 278)) click --repeat 2 --delay 100 1
next_note palette
expect_iline 7 "PunchB|4|X|X|5|Grids"
expect_iline 8 "Pnl #1|||||"
expect_iline 9 "Pnl #2|||||"
grep -q '^iline 10 ' <<<"$block" && fail "a line after the pages: $block"
ui_shot_around "$(ui_window "Items" 10)" "$out/wrkshtpnl_palette.png" 10 >/dev/null 2>&1 || fail "no screenshot"

# "Rulers" (line 6) below "Grids" (the lower half of line 7).
read -r x6 y6 < <(iline 6)
read -r x7 y7 < <(iline 7)
read -r x2 y2 < <(iline 2)
read -r x4 y4 < <(iline 4)
item_list_front
shift_drag "$x6" "$y6" "$x7" $((y7 + 5))
next_note reorder
expect_iline 6 "PunchB|3|X|X|4|Grids"
expect_iline 7 "PunchB|4|X|X|5|Rulers"
grep -q '^items 3660 .* 7.3=-1,22,79,46@-1,37#4; 7.4=-1,-1,79,23@-1,14#5;$' <<<"$block" ||
  fail "the records did not move with their texts: $block"
expect_line "texts 3660 5"
# Punch button 1 dropped among the buttons: nothing moves. A double click
# on "Pnl #2" then opens the page's sheet, and no reorder came between.
shift_drag "$x4" "$y4" "$x2" $((y2 - 4))
at=$n
xdotool mousemove --sync "$x2" $((y4 + 5 * (y7 - y6))) click --repeat 2 --delay 100 1
ui_wait_log "$log" '^sheet [0-9]* ' 20 || fail "no sheet for page 2"
tail -n +$((at + 1)) "$log" | has '^note reorder' && fail "a punch button moved among the buttons"

# Save keeps the palette open; its Strings ... then opens the panel's five
# texts in the string-list editor.
item_list_front
read -r x y < <(item_centre 9930 6 1)
click_at "$x" "$y"
next_note save
ui_wait_log "$log" '^saved wnd 3660 utils=3660,3661,3662$' 10 || fail "the window was not saved"
item_list_front
read -r x y < <(item_centre 9930 6 4)
click_at "$x" "$y"
ui_wait_log "$log.trace" '^strledit shown 7 5 ' 20 || fail "Strings ... opened no editor of the panel's texts"

# A band on page 3662 from inside its left frame (150,100) to below both
# frames (300,180) meets both without holding either: only the items whose
# boxes or labels it meets are taken, the check boxes, the matrices and the
# user item, whose labels reach left to 276.
xdotool windowraise "$win"
ui_focus "$win" || fail "the worksheet did not come back"
click_at $((ox + 40)) $((oy + 150))
drag 150 100 150 80
next_note band
expect_line "sel 3662 9.1,9.2,9.3,12.1,12.2,12.3,12.4,13.1"
ui_settle root || fail "the screen did not settle"
ui_shot root "$out/wrkshtpnl_screen.png" >/dev/null 2>&1 || fail "no screenshot"
convert "$out/wrkshtpnl_screen.png" -crop "460x300+$((ox - 10))+$((oy - 10))" +repage "$out/wrkshtpnl_band.png" ||
  fail "the screenshot was not cropped"
rm -f "$out/wrkshtpnl_screen.png"
exit 0
