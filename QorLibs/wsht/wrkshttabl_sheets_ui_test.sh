#!/usr/bin/env bash
# Drives the list/grid panel worksheet (wrkshttabl_prog) through its sector
# list and sector sheets, on the display and Wine prefix the calling shell
# started. Table 2790 has sectors "Name" and "Value". Resized by a handle,
# and the resize undone, it keeps to whole lines. On the sector palette
# a Ctrl-click between the lines inserts no line (each line is a sector); a
# double click on the "#" of "Value" opens its sheet, where MaxChars (line
# 7) typed as 40 is stored and kept after OK. With sheets open on both
# sectors, "Name" is deleted: its sheet closes and the other follows its
# sector, now number 1. Closed and opened again, the palette lists the one
# sector left. Save then writes the changed entry length.
# Usage: wrkshttabl_sheets_ui_test.sh WRKSHTTABL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
. "$(dirname "$0")/wrksht_ui.sh"
wrksht_start wrkshttabl_sheets

. "$(dirname "$0")/wrkshttabl_ui.sh"

# The bottom-right handle pulled up 37 pixels: the table is fitted to whole
# lines of 18 (the cells 44 to 261), and so is the undo, back to 300 less 2.
drag 419 299 0 -37
next_note rect
expect '^tabl 20,20,420,262 cells=21,44,404,261 title=21,21,419,45 h=18 excess=0 '
grep -q '^mismatch' <<<"$block" && fail "the worksheet utility is not where its table is: $block"
key F7
next_note undo
expect '^tabl 20,20,420,298 cells=21,44,404,297 title=21,21,419,45 h=18 excess=0 '
grep -q '^mismatch' <<<"$block" && fail "the worksheet utility is not where its table is: $block"

# The sector palette from a double click on the top border.
xdotool mousemove --sync $((ox + 100)) $((oy + 21)) click 1
xdotool mousemove --sync $((ox + 100)) $((oy + 21)) click --repeat 2 --delay 120 1
next_note "sector palette"
expect '^scell 1 2 '
expect '^sheets$'

# Ctrl-click on the edge between the two lines: no line is inserted, as
# the next note's list shows.
sector_palette_front
read -r x y1 < <(cell 1 1)
read -r x y2 < <(cell 1 2)
xdotool keydown ctrl mousemove --sync "$x" $(((y1 + y2) / 2)) click 1 keyup ctrl
read -r x y < <(cell 1 2)
xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 120 1
next_note "sheet opened"
expect '^sheets 2$'
grep -q '^scell 1 3 ' <<<"$block" && fail "a Ctrl-click inserted a line"$'\n'"$block"

# MaxChars of "Value": the sheet opens on line 1's value; six lines down.
key --repeat 6 --delay 60 Down
xdotool type --delay 40 "40"
read -r x y < <(item_centre 9925 6 1)
click_at "$x" "$y"
next_note "sector sheet"
expect ' maxlen=32000,40, sectors='

# Sheets on both sectors; "Name" deleted takes its own sheet along and
# "Value"'s follows it to number 1.
sector_palette_front
read -r x y < <(cell 1 1)
xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 120 1
next_note "sheet opened"
expect '^sheets 1$'   # the sheet closed by OK is gone
sector_palette_front
read -r x y < <(cell 1 2)
xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 120 1
next_note "sheet opened"
expect '^sheets 1 2$'
sector_palette_front
read -r x y < <(cell 1 1)
click_at "$x" "$y"
key Delete
next_note "sector deleted"
expect '^strl Value$'
expect ' maxlen=40, sectors=[0-9-]*:1;$'
expect '^sheets 1$'

# Close, then a double click on the border opens a fresh palette on the
# table as it now is.
sector_palette_front
read -r x y < <(item_centre 9935 6 2)
click_at "$x" "$y"
varnel_wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Sectors 2790$' >/dev/null" ||
  fail "Close left the sector palette open"
xdotool mousemove --sync $((ox + 300)) $((oy + 200)) click 1
xdotool mousemove --sync $((ox + 330)) $((oy + 200)) click 1
ui_wait_log "$log" '^press 330,200$' 10 || fail "the worksheet took no press"
xdotool mousemove --sync $((ox + 100)) $((oy + 21)) click 1
xdotool mousemove --sync $((ox + 100)) $((oy + 21)) click --repeat 2 --delay 120 1
next_note "sector palette"
expect '^scell 1 1 '
grep -q '^scell 1 2 ' <<<"$block" && fail "the new palette lists a deleted sector"

sector_palette_front
read -r x y < <(item_centre 9935 6 1)
click_at "$x" "$y"
next_note save
want=$(echo "$block" | sed -n 's/^tabl //p')
got=$(echo "$block" | sed -n 's/^saved tabl //p')
[ -n "$want" ] && [ "$want" = "$got" ] || fail "saved: $got"$'\n'"want: $want"
exit 0
