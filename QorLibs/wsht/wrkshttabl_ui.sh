# The list/grid worksheet tests' own helpers, sourced after wrksht_ui.sh
# once the test program is ready: lines of the last note's block, the
# palette's items and the sector list's cells found, the sector palette
# brought to the front, and the first press that activates the frame.
# shellcheck shell=bash
expect() {   # expect PATTERN: a line of the last note's block matches
  grep -q -- "$1" <<<"$block" || fail "not in the block: $1"$'\n'"$block"
}
cell() {   # cell SECTOR LINE: the centre of a sector-list cell, as last logged
  echo "$block" | sed -n "s/^scell $1 $2 //p" | tail -1 | tr , ' '
}
# The sector palette, under the frame whenever the frame was raised, is
# brought up, and a press on its ID, which takes no clicks, makes it the
# front window.
sector_palette_front() {
  local pal x y
  pal=$(ui_window "Sectors 2790" 10) || fail "no sector palette window"
  xdotool windowraise "$pal"
  ui_focus "$pal" || fail "the sector palette did not take the focus"
  read -r x y < <(item_centre 9935 5 1)
  click_at "$x" "$y"
}

ui_focus "$win" || fail "the worksheet did not take the focus"
# A first press activates the frame; the presses after it reach the worksheet.
xdotool mousemove --sync $((ox + 300)) $((oy + 200)) click 1
xdotool mousemove --sync $((ox + 310)) $((oy + 200)) click 1
ui_wait_log "$log" '^press 310,200$' 10 || fail "the worksheet takes no presses"
