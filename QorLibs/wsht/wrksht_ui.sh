# The worksheet tests' shared steps, sourced by each script after
# ui-drive.sh with $prog (the test program) and $out (the output folder)
# set.
# - wrksht_start NAME [ARGS...] runs the program on the display and Wine
#   prefix the calling shell started, with the log $log ("$out/NAME.log",
#   the framework's traces beside it in "$log.trace") and a fresh
#   edited-resource folder $res ("$out/NAME_res"), ARGS after them. It
#   returns once the program is ready, with $ox, $oy the worksheet's client
#   origin on the screen and $win the frame window. The program is ended,
#   and any key a drag held let go, when the script exits.
# - next_note WHAT waits for the program's next note of that kind and keeps
#   its lines up to "end" in $block; a worksheet utility logged as not
#   where its model is fails the test.
# - drag, key and click_at press and type; item_centre finds a logged
#   panel item; centre and palette_front find and bring up the worksheet's
#   palette (window 9920).
# shellcheck shell=bash disable=SC2154
wrksht_start() {
  log="$out/$1.log"
  res="$out/$1_res"
  shift
  rm -rf "$log" "$log.trace" "$res"
  mkdir -p "$out" "$res"
  ui_frames_by_wine
  ui_start "$log" -C "$(dirname "$prog")" "$prog" "Z:$log" "Z:$res" "$@"
  pid=$ui_pid
  trap 'xdotool keyup shift ctrl alt 2>/dev/null; kill $pid 2>/dev/null; ui_frames_restore' EXIT
  ui_wait_log "$log" '^ready ' 60 || fail "the worksheet did not open"
  read -r ox oy < <(sed -n 's/^ready origin=\([0-9-]*\),\([0-9-]*\).*$/\1 \2/p' "$log")
  win=$(ui_window "Varnel" 20) || fail "no frame window"
}

n=0       # the log lines seen so far
block=""  # the lines after the last note waited for, up to its end
next_note() {   # next_note WHAT
  local note="^note $1\\( .*\\)\\?$" at
  varnel_wait_for 20 bash -c "tail -n +$((n + 1)) '$log' | grep -q '$note'" || fail "no note $1 after line $n"
  at=$(tail -n +$((n + 1)) "$log" | grep -n "$note" | head -1 | cut -d: -f1)
  n=$((n + at))
  varnel_wait_for 10 bash -c "tail -n +$((n + 1)) '$log' | grep -q '^end$'" || fail "note $1 did not end"
  block=$(tail -n +$((n + 1)) "$log" | sed '/^end$/q')
  grep -q '^mismatch' <<<"$block" && fail "a worksheet utility is not where its model is: $block"
  return 0
}

drag() {   # drag X Y DX DY: a press in the worksheet's client area, moved in steps, released
  local x=$((ox + $1)) y=$((oy + $2))
  ui_drag "$x" "$y" $((x + $3)) $((y + $4)) 4
}
key() { xdotool key --clearmodifiers "$@"; }
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }

item_centre() {   # item_centre RES TYPE NUM: the centre of a logged panel item on the screen
  sed -n "s/^item $1 $2 $3 //p" "$log" | tail -1 | tr , ' ' | { read -r l t r b; echo $(((l + r) / 2)) $(((t + b) / 2)); }
}
centre() { item_centre 9920 "$@"; }   # centre TYPE NUM: an item of the worksheet's palette
# The palette, under the frame whenever the frame was raised, is brought up,
# and a press on its "ID:" label, which does nothing else, makes it the
# front window.
palette_front() {
  local pal x y
  pal=$(ui_window "Worksheet" 10) || { ui_shot root "$out/wrksht_nopal.png"; fail "no palette window"; }
  xdotool windowraise "$pal"
  ui_focus "$pal" || fail "the palette did not take the focus"
  read -r x y < <(centre 5 1)
  click_at $((x - 60)) "$y"
}
