#!/bin/bash
# Drives the zoom view as a user would, on the display and prefix the test
# run started: zooms in with "+", clicks the horizontal bar's right arrow
# three times and the vertical bar's down arrow twice, zooms to one to one
# with "1", keeps a screenshot, ends with Escape. Checks the program's log:
# every paint, the strips a scroll uncovered too, matched the image, and
# every click scrolled the right way.
#   zoomview_drive.sh PROGRAM.exe OUTPUT-FOLDER
set -eu
prog=$1
out=$2
. "$(dirname "$0")/../../scripts/ui-drive.sh"
mkdir -p "$out"
log="$out/zoomview.log"
rm -f "$log"
ui_start "$log" -C "$(dirname "$prog")" "$(basename "$prog")" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null || true' EXIT
ui_wait_log "$log" '^ready' 60
win=$(ui_window "Pixvane Zoom" 30) || {
  echo "shown windows: $(xdotool search --onlyvisible --name '' 2>&1 | while read -r w; do
    printf '%s=%s; ' "$w" "$(xdotool getwindowname "$w" 2>&1)"; done)" >&2
  cat "$log" >&2
  exit 1
}
# key_until KEY PATTERN: KEY pressed into the focused window until the log
# tells PATTERN once more than before; a key lost while the window took the
# focus is pressed again, and fails should both have counted.
told() { grep -c -- "$1" "$log" || :; }   # told PATTERN: how many log lines match
key_until() {
  local n i
  n=$(told "$2")
  for i in 1 2 3; do
    ui_focus "$win" || :
    xdotool key "$1"
    varnel_wait_for 5 bash -c "[ \$(grep -c -- '$2' '$log') -gt $n ]" && break
    echo "key $1 ($i) not told yet as '$2'" >&2
  done
  [ "$(told "$2")" = $((n + 1)) ] || { echo "key $1: '$2' told $(told "$2") times after $n" >&2; cat "$log" >&2; exit 1; }
}
key_until plus '^zoom 200'
ui_wait_log "$log" '^paint ok' 20
read -r _ ox oy cw ch _ bar < <(grep '^geometry' "$log" | tail -n 1 | tr -d '\r')
half=$((bar / 2))
# click_until X Y PATTERN N: a click there until the log tells PATTERN N
# times; a click lost on a loaded display is made again.
click_until() {
  local _
  for _ in 1 2 3; do
    ui_point "$1" "$2"
    xdotool click 1
    varnel_wait_for 10 bash -c "[ \$(grep -c '$3' '$log') -ge $4 ]" && return 0
    echo "click at $1 $2 not told yet as '$3' $4" >&2
  done
  return 1
}
for i in 1 2 3; do
  click_until $((ox + cw - half)) $((oy + ch + half)) '^scroll 0 2' "$i" || { echo "horizontal click $i did not scroll" >&2; exit 1; }
done
for i in 1 2; do
  click_until $((ox + cw + half)) $((oy + ch - half)) '^scroll 1 4' "$i" || { echo "vertical click $i did not scroll" >&2; exit 1; }
done
ui_wait_log "$log" '^paint ok strip' 20
ui_shot "$win" "$out/pixvane-zoom-scrolled.png"
key_until 1 '^zoom 100'
varnel_wait_for 20 bash -c "[ \$(grep -c '^paint ok' '$log') -ge 2 ]"
ui_shot "$win" "$out/pixvane-zoom-1to1.png"
key_until Escape '^bye'
ui_wait_gone $pid 20
trap - EXIT
if grep -q 'paint wrong' "$log"; then echo "a paint did not match the image" >&2; cat "$log" >&2; exit 1; fi
# Each click to the right moved the crop right, each click down moved it down.
xs=$(grep '^scroll 0 2' "$log" | tr -d '\r' | awk '{print $5}' | tr '\n' ' ')
ys=$(grep '^scroll 1 4' "$log" | tr -d '\r' | awk '{print $6}' | tr '\n' ' ')
echo "crop x after the clicks: $xs; crop y: $ys"
set -- $xs
[ "$1" -lt "$2" ] && [ "$2" -lt "$3" ] || { echo "horizontal scrolls did not move right: $xs" >&2; exit 1; }
set -- $ys
[ "$1" -lt "$2" ] || { echo "vertical scrolls did not move down: $ys" >&2; exit 1; }
echo "zoom view driven: $(grep -c '^paint' "$log") paints"
