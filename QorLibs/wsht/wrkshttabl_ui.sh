# The list/grid worksheet tests' shared helpers, sourced once the test
# program is ready ($log, $ox, $oy and $win set): notes waited for and read
# back as blocks, presses and drags in the worksheet, the sector palette
# brought to the front, and the first press that activates the frame.
# shellcheck shell=bash
n=0       # the log lines seen so far
block=""  # the lines after the last note waited for, up to its end
next_note() {   # next_note WHAT: waits for the next note of that kind and its lines
  varnel_wait_for 20 bash -c "tail -n +$((n + 1)) '$log' | grep -q '^note $1$'" || fail "no note $1 after line $n"
  local at
  at=$(tail -n +$((n + 1)) "$log" | grep -n "^note $1$" | head -1 | cut -d: -f1)
  n=$((n + at))
  varnel_wait_for 10 bash -c "tail -n +$((n + 1)) '$log' | grep -q '^end$'" || fail "note $1 did not end"
  block=$(tail -n +$((n + 1)) "$log" | sed '/^end$/q')
}
expect() {   # expect PATTERN: a line of the last note's block matches
  grep -q -- "$1" <<<"$block" || fail "not in the block: $1"$'\n'"$block"
}
drag() {   # drag X Y DX DY: a press in the worksheet's client area, moved in steps, released
  local x=$((ox + $1)) y=$((oy + $2))
  ui_drag "$x" "$y" $((x + $3)) $((y + $4)) 4
}
key() { xdotool key --clearmodifiers "$@"; }
item() {   # item RES TYPE NUM: the centre of a logged panel item on the screen
  sed -n "s/^item $1 $2 $3 //p" "$log" | tail -1 | tr , ' ' | { read -r l t r b; echo $(((l + r) / 2)) $(((t + b) / 2)); }
}
cell() {   # cell SECTOR LINE: the centre of a sector-list cell, as last logged
  echo "$block" | sed -n "s/^scell $1 $2 //p" | tail -1 | tr , ' '
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
# The sector palette, under the frame whenever the frame was raised, is
# brought up, and a press on its ID, which takes no clicks, makes it the
# front window.
palette_front() {
  local pal x y
  pal=$(ui_window "Sectors 2790" 10) || fail "no sector palette window"
  xdotool windowraise "$pal"
  ui_focus "$pal" || fail "the sector palette did not take the focus"
  read -r x y < <(item 9935 5 1)
  click_at "$x" "$y"
}

ui_focus "$win" || fail "the worksheet did not take the focus"
# A first press activates the frame; the presses after it reach the worksheet.
xdotool mousemove --sync $((ox + 300)) $((oy + 200)) click 1
xdotool mousemove --sync $((ox + 310)) $((oy + 200)) click 1
ui_wait_log "$log" '^press 310,200$' 10 || fail "the worksheet takes no presses"
