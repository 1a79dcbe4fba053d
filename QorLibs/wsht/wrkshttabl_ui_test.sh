#!/usr/bin/env bash
# Drives the list/grid panel worksheet (wrkshttabl_prog) as a user would, on
# the display and Wine prefix the calling shell started. The worksheet shows
# table 2790 at 20,20,420,300: line height 18, a title area of 24, sectors
# "Name" (21-141) and "Value". Sector 1's right edge is dragged 31 pixels
# right (an even size plus one: 21-172); the line height dragged to 26 pulls
# the bottom up to whole lines; the title area dragged to 32 does so again.
# A double click on the border opens the sector palette: New Sector adds
# "Sector #3" as item 3, given room by sector 2's edge dragged left; a
# Shift-drag of its line puts it first, keeping its
# title; Delete on the "#" of "Name" removes the sector and its string,
# renumbering the others; the label of the first sector is typed over (its
# Backspaces edit the text); the table sheet takes the scroll bar away. Save
# writes the definition, read back as the table last logged, and the
# regenerated script lists the folder's files; Save again, with nothing
# edited, leaves every file as it was. Update draws the table again
# (the worksheet paints the table's place and its marks' margin), Strings
# ... opens the table's string list (two titles) in the string-list editor,
# and Show builds the window from the saved definition with the table where
# the model has it and 100 lines. Ended and started again on the folder, the
# worksheet opens the saved table, and Save leaves every file as it was.
# Keeps a screenshot of the worksheet with its sector palette.
# Usage: wrkshttabl_ui_test.sh WRKSHTTABL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
. "$(dirname "$0")/wrksht_ui.sh"
export TZ=UTC0
wrksht_start wrkshttabl
grep -q '^tabl 20,20,420,300 cells=21,44,404,299 title=21,21,419,45 h=18 .* sectors=21-141:1;140-404:2;$' "$log" ||
  fail "the table was not set up"

. "$(dirname "$0")/wrkshttabl_ui.sh"

# Sector 1's edge from 141 to 172: the size 151 made even is 150, plus 1.
drag 141 150 31 0
next_note tabl
expect '^tabl 20,20,420,300 cells=21,44,404,299 .* sectors=21-172:1;171-404:2;$'
# The line height from 18: the strip below the first line, 9 down gives 27,
# made even 26; the bottom comes up by 254 mod 26 = 20.
drag 250 62 0 9
next_note tabl
expect '^tabl 20,20,420,280 cells=21,44,404,279 title=21,21,419,45 h=26 excess=0 '
# The title area from 24: 10 down gives 33, made even 32; the cells (now
# 52 to 279) give back 18 more.
drag 250 44 0 10
next_note tabl
expect '^tabl 20,20,420,262 cells=21,52,404,261 title=21,21,419,53 h=26 excess=0 '

# The sector palette from a double click on the top border.
xdotool mousemove --sync $((ox + 100)) $((oy + 21)) click 1
xdotool mousemove --sync $((ox + 100)) $((oy + 21)) click --repeat 2 --delay 120 1
next_note "sector palette"
expect '^scell 3 2 '
grep -q '^item 9935 6 7 ' "$log" || fail "the palette's items were not logged"

read -r x y < <(item_centre 9935 6 7)
click_at "$x" "$y"
next_note "sector added"
expect '^strl Name|Value|Sector #3$'
expect 'sectors=21-172:1;171-[0-9]*:2;[0-9]*-404:3;$'
expect '^scell 3 3 '
# Squeezed in at the right, the new sector gets room when sector 2's edge
# is dragged left (a press on the worksheet first brings it forward).
xdotool mousemove --sync $((ox + 300)) $((oy + 200)) click 1
xdotool mousemove --sync $((ox + 320)) $((oy + 200)) click 1
ui_wait_log "$log" '^press 320,200$' 10 || fail "the worksheet took no press"
drag 400 150 -100 0
next_note tabl
expect 'sectors=21-172:1;171-300:2;299-404:3;$'

# The worksheet with its sector palette, for the record.
xdotool windowraise "$(ui_window "Sectors 2790" 10)"
ui_shot root "$out/wrkshttabl_palette.png" >/dev/null 2>&1 || fail "no screenshot"
sector_palette_front

# "Sector #3" dragged by its "#" with Shift onto the first line.
read -r x y < <(cell 1 3)
read -r x1 y1 < <(cell 1 1)
xdotool keydown shift
xdotool mousemove --sync "$x" "$y" mousedown 1
for i in 1 2 3 4; do xdotool mousemove --sync "$x" $((y + (y1 - 4 - y) * i / 4)); done
xdotool mouseup 1
xdotool keyup shift
next_note "sector moved"
expect '^strl Name|Value|Sector #3$'
expect 'sectors=[0-9-]*:3;[0-9-]*:1;[0-9-]*:2;$'

# Delete on the "#" of "Name", now line 2.
read -r x y < <(cell 1 2)
click_at "$x" "$y"
key Delete
next_note "sector deleted"
expect '^strl Value|Sector #3$'
expect 'sectors=[0-9-]*:2;[0-9-]*:1;$'
expect '^scell 3 2 '
grep -q '^scell 3 3 ' <<<"$block" && fail "the list kept a line for the deleted sector"

# The first sector's label typed over; its Backspaces edit the text.
read -r x y < <(cell 3 1)
click_at "$x" "$y"
key End
key --repeat 9 BackSpace
xdotool type --delay 40 "Total"
key Return
next_note "sector title"
expect '^strl Value|Total$'
expect 'sectors=[0-9-]*:2;[0-9-]*:1;$'

# The table sheet: HasSBar (line 3) set to 0, then OK.
read -r x y < <(item_centre 9935 6 3)
click_at "$x" "$y"
next_note "sheet opened"
key Down
key Down
xdotool type --delay 40 "0"
read -r x y < <(item_centre 9925 6 1)
click_at "$x" "$y"
next_note "table sheet"
expect ' sbar=-32767 '

# Save from the sector palette, brought back over the frame that took the
# front when the sheet closed: the definition read back is the table.
sector_palette_front
read -r x y < <(item_centre 9935 6 1)
click_at "$x" "$y"
next_note save
expect '^saved wnd 2790 utils=2790$'
want=$(echo "$block" | sed -n 's/^tabl //p')
got=$(echo "$block" | sed -n 's/^saved tabl //p')
[ -n "$want" ] && [ "$want" = "$got" ] || fail "saved: $got"$'\n'"want: $want"
rz="$res/$(basename "$res").rz"
[ -f "$rz" ] || fail "no resource script in $res: $(ls "$res")"
for f in "$res"/*; do
  [ "$f" = "$rz" ] && continue
  grep -qF "$(basename "$f")" "$rz" || fail "the script does not list $(basename "$f")"
done
# Saved again with nothing edited, every file stays as it was.
rm -rf "$out/wrkshttabl_saved"
cp -r "$res" "$out/wrkshttabl_saved"
sector_palette_front
read -r x y < <(item_centre 9935 6 1)
click_at "$x" "$y"
next_note save
diff -rq "$out/wrkshttabl_saved" "$res" >/dev/null || fail "a Save with nothing edited changed: $(diff -rq "$out/wrkshttabl_saved" "$res")"

read -r l t r b < <(echo "$want" | sed -n 's/^\([0-9,]*\) .*$/\1/p' | tr , ' ')
sector_palette_front
ui_settle root || fail "the screen did not settle"
painted=$(grep -c '^painted ' "$log")
read -r x y < <(item_centre 9935 6 5)
click_at "$x" "$y"
want_paint="^painted $((l - 2)),$((t - 2)),$((r + 2)),$((b + 2))$"
varnel_wait_for 10 bash -c "tail -n +$((painted + 1)) <(grep '^painted ' '$log') | grep -q '$want_paint'" ||
  fail "Update did not draw the table again: $(grep '^painted ' "$log" | tail -3)"

sector_palette_front
read -r x y < <(item_centre 9935 6 4)
click_at "$x" "$y"
ui_wait_log "$log.trace" '^strledit shown 7 2 ' 20 || fail "Strings ... opened no editor of the two titles"

# Last: the window shown is modal, as a new definition is made.
sector_palette_front
read -r x y < <(item_centre 9935 6 6)
click_at "$x" "$y"
ui_wait_log "$log" "^shown 2790 utils=2790@$l,$t,$r,$b lines=100$" 20 || fail "Show did not build the saved window"

# Ended and started again on the same folder, the worksheet opens the saved
# window as it is, and Save with nothing edited leaves every file as it was.
# The second run keeps its clock an hour ahead of the first, as a Save made
# later would, so that the script's date-and-time line would tell.
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
rm -rf "$out/wrkshttabl_saved"
cp -r "$res" "$out/wrkshttabl_saved"
log="$out/wrkshttabl_again.log"
rm -f "$log" "$log.trace"
TZ=UTC-1 ui_start "$log" -C "$(dirname "$prog")" "$prog" "Z:$log" "Z:$res"
pid=$ui_pid
ui_wait_log "$log" '^ready ' 60 || fail "the worksheet did not open again"
read -r ox oy < <(sed -n 's/^ready origin=\([0-9-]*\),\([0-9-]*\).*$/\1 \2/p' "$log")
n=0
next_note start
expect "^tabl $l,$t,$r,$b "
win=$(ui_window "Varnel" 20) || fail "no frame window"
ui_focus "$win" || fail "the worksheet did not take the focus"
xdotool mousemove --sync $((ox + 300)) $((oy + 200)) click 1
xdotool mousemove --sync $((ox + 100)) $((oy + t + 1)) click 1
xdotool mousemove --sync $((ox + 100)) $((oy + t + 1)) click --repeat 2 --delay 120 1
next_note "sector palette"
sector_palette_front
read -r x y < <(item_centre 9935 6 1)
click_at "$x" "$y"
next_note save
diff -rq "$out/wrkshttabl_saved" "$res" >/dev/null ||
  fail "Save after a restart changed: $(diff -rq "$out/wrkshttabl_saved" "$res")"
exit 0
