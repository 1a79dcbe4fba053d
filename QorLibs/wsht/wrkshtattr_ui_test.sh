#!/usr/bin/env bash
# Drives the window worksheet's attribute sheets and utility list
# (wrkshtattr_prog) as a user would, on the display and Wine prefix the
# calling shell started. The worksheet opens on window 2110 (panels 2110
# and 2111) with every definition marked in a fresh edited-resource folder.
# - "Attr. ..." opens the window's sheet (12 lines): "WSz" typed 5 sets both
#   size bits; "WTyp0" typed "abc" is refused and OK keeps the sheet open;
#   7 is then taken and OK closes it. Save: the definition read back has
#   the size bits.
# - F2 opens the sheet of static text 2 of panel 2110 (13 lines):
#   "UseTextBox" typed 1 gives it a rectangle and alignment 1; saved and
#   read back with them.
# - The list's "Util ID" of line 2: 0 is refused, 306 brings in panel 306
#   in place of 2111. New Util "CPan" appends a panel whose ID cell opens;
#   2998 typed renumbers it. Line 1 Shift-dragged onto line 2 swaps the
#   two panels. Show ... builds the window from what it saved, the new
#   panel too (renumbered, it was entered in the edited-resource table).
# - Before the drag, F3 opens panel 2110's sheet: "ReturnButtNum" typed 2.
#   The item sheet open again closes when 2111 typed as line 1's Util ID
#   replaces 2110.
# Keeps screenshots of the window sheet, the item sheet and the palette.
# Usage: wrkshtattr_ui_test.sh WRKSHTATTR_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
. "$(dirname "$0")/wrksht_ui.sh"
wrksht_start wrkshtattr

# Waits for a log line matching PATTERN after the lines seen so far.
after() {   # after PATTERN SECONDS
  varnel_wait_for "$2" bash -c "tail -n +$((n + 1)) '$log' | grep -q -- '$1'" || return 1
  n=$((n + $(tail -n +$((n + 1)) "$log" | grep -n -- "$1" | head -1 | cut -d: -f1)))
}
sheet_opened() {   # sheet_opened LINES: the sheet's value column, line height, OK
  after "^sheet $1 " 20 || fail "no sheet of $1 lines"
  local s
  s=$(sed -n "${n}p" "$log")
  read -r vx vy < <(echo "$s" | sed 's/.* value1=\([0-9-]*\),\([0-9-]*\) .*/\1 \2/')
  read -r okx oky < <(echo "$s" | sed 's/.* ok=\([0-9-]*\),\([0-9-]*\) .*/\1 \2/')
  lh=$(echo "$s" | sed 's/.* line=\([0-9]*\) .*/\1/')
  frame=$(echo "$s" | sed 's/.* frame=//')
}
enter_value() {   # enter_value LINE TEXT: the line's value cell pressed, emptied and typed
  click_at "$vx" $((vy + ($1 - 1) * lh))
  key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  [ -n "$2" ] && xdotool type --delay 30 "$2"
}
shot_sheet() {   # shot_sheet NAME: the sheet's window cut out of the screen
  local l t r b
  read -r l t r b < <(echo "$frame" | tr , ' ')
  ui_shot root "$out/wrkshtattr_screen.png" >/dev/null 2>&1 || fail "no screenshot"
  convert "$out/wrkshtattr_screen.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$out/$1" ||
    fail "the screenshot was not cropped"
  rm -f "$out/wrkshtattr_screen.png"
}

grep -q '^model style=0 ' "$log" || fail "the model's flags: $(grep '^model' "$log")"

# ---- the window's sheet ----
palette_front
read -r x y < <(centre 6 4)
click_at "$x" "$y"
sheet_opened 12
enter_value 4 5
enter_value 9 abc
click_at "$okx" "$oky"
after '^trace Attribute entry refused - line 9' 20 || fail "abc was not refused"
grep -q '^model style=12 ' "$log" || fail "WSz did not set both size bits: $(grep '^model' "$log")"
enter_value 9 7
shot_sheet wrkshtattr_wnd_sheet.png
click_at "$okx" "$oky"
after '^sheet closed' 20 || fail "OK did not close the sheet"
grep -q '^model style=12 .* wtyp=7 ' "$log" || fail "WTyp0: $(grep '^model' "$log")"
[ "$(grep -c '^sheet closed' "$log")" -eq 1 ] || fail "the refused entry closed the sheet"

palette_front
read -r x y < <(centre 6 1)
click_at "$x" "$y"
after '^saved wnd ' 20 || fail "nothing was saved"
grep -q '^saved wnd 2110 style=12 ' "$log" || fail "the saved window: $(grep '^saved wnd' "$log")"

# ---- the item's sheet ----
ui_focus "$win" || fail "the worksheet did not take the focus"
click_at $((ox + 300)) $((oy + 200))
key F2
sheet_opened 13
before=$(grep '^stext2 ' "$log" | tail -1)
enter_value 12 1
shot_sheet wrkshtattr_item_sheet.png
click_at "$okx" "$oky"
after '^sheet closed' 20 || fail "OK did not close the item sheet"
box=$(grep '^stext2 ' "$log" | tail -1)
grep -q ' box=1 align=1 ' <<<"$box" || fail "the text box: $before -> $box"
grep -q '^stext2 0,0,0,0 ' <<<"$box" && fail "the text box has no rectangle: $box"
palette_front
read -r x y < <(centre 6 1)
click_at "$x" "$y"
after '^saved util 2110 ' 20 || fail "the panel was not saved"
rect=$(echo "$box" | sed 's/^stext2 \([^ ]*\) .*/\1/')
tail -n +"$n" "$log" | has "^saved util 2110 stext2=$rect box=1$" ||
  fail "the saved item: $(grep '^saved util' "$log" | tail -1), the model's $rect"

# ---- the utility list: bring in, renumber, New Util, Show ... ----
read -r cx cy < <(sed -n 's/^list .* idcell2=\([0-9-]*\),\([0-9-]*\)$/\1 \2/p' "$log")
palette_front
click_at "$cx" "$cy"
key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 30 0
key Return
after '^trace Invalid UtilID!' 20 || fail "0 was taken as a Util ID"
key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 30 306
key Return
after '^trace Bringing in existing Util - Type = 20' 20 || fail "306 was not brought in"
after '^utils 2110@[^;]*;306@0,0,320,200;$' 20 || fail "the model after 306: $(grep '^utils' "$log" | tail -1)"

read -r x y < <(centre 12 2)
click_at "$x" "$y"
# The matrix drops its cells below its box; "CPan" is the first.
click_at "$x" $((y + 18))
after '^note add' 20 || fail "New Util added nothing"
grep -q '^utils 2110@[^;]*;306@[^;]*;0@' "$log" || fail "the new panel: $(grep '^utils' "$log" | tail -1)"
key End BackSpace
xdotool type --delay 30 2998
key Return
after '^utils 2110@[^;]*;306@[^;]*;2998@' 20 || fail "the new panel was not renumbered"

read -r c1x c1y < <(sed -n 's/^list .* idcell1=\([0-9-]*\),\([0-9-]*\) .*$/\1 \2/p' "$log")

# ---- the panel's sheet, and a sheet closed with what it edits ----
ui_focus "$win" || fail "the worksheet did not take the focus"
click_at $((ox + 300)) $((oy + 200))
key F3
sheet_opened 5
enter_value 3 2
click_at "$okx" "$oky"
after '^sheet closed' 20 || fail "OK did not close the panel's sheet"
grep -q '^pan next=0 prev=0 ret=2 enter=0 cancel=0$' "$log" || fail "ReturnButtNum: $(grep '^pan' "$log" | tail -1)"
# The item's sheet open while its panel is replaced (2111 typed as line
# 1's Util ID) closes with it.
ui_focus "$win" || fail "the worksheet did not take the focus"
click_at $((ox + 300)) $((oy + 200))
key F2
sheet_opened 13
palette_front
click_at "$c1x" "$c1y"
key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 30 2111
key Return
after '^sheet closed' 20 || fail "the item's sheet outlived its panel"
grep -q '^utils 2111@340,0,640,220;306@[^;]*;2998@' "$log" || fail "2111 was not brought in: $(grep '^utils' "$log" | tail -1)"

# Line 1 dragged with Shift onto line 2 swaps the two panels.
dy=$((cy - c1y + 4))   # into the lower half of line 2
palette_front
xdotool mousemove --sync "$c1x" "$c1y" keydown shift mousedown 1
for i in 1 2 3 4; do xdotool mousemove --sync "$c1x" $((c1y + dy * i / 4)); done
xdotool mouseup 1 keyup shift
after '^note swap' 20 || fail "the Shift drag swapped nothing"
grep -q '^utils 306@0,0,320,200;2111@340,0,640,220;2998@' "$log" || fail "after the swap: $(grep '^utils' "$log" | tail -1)"

palette_front
read -r x y < <(centre 6 3)
click_at "$x" "$y"
after '^shown 2110 utils=306@0,0,320,200;2111@340,0,640,220;2998@220,10,420,210;$' 30 || fail "Show ...: $(grep '^shown' "$log")"

# The palette after all this: "New Util:" on the matrix's face.
frame=$(sed -n 's/^dlg window=//p' "$log" | tail -1)
xdotool windowraise "$(ui_window "Worksheet" 10)"
shot_sheet wrkshtattr_palette.png
exit 0
