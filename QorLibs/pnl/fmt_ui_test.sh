#!/usr/bin/env bash
# Drives the format lists' "Other ..." dialogs as a user would, on the
# display and Wine prefix the calling shell started (scripts/wine-env.sh):
# the size dialog shows the size 11, refuses 0 (its text is put back) and
# takes 14; the spacing dialog opens empty for a leading of one and a half
# and takes 3; the font dialog takes the font double-clicked, then the font
# reached by Down and taken by Return. Values and
# marks are read back from the program's log; screenshots of the size and
# spacing dialogs, each with its icon, go to the output folder. Then the "Text Attributes" dialog on a
# 10-point plain black style: 12 points, italic and colour 6 are picked from
# their matrices (each marked once chosen) and OK gives the caller that
# style; picked again and cancelled, the style stays as it was. A
# screenshot of the dialog goes to the output folder.
# Usage: fmt_ui_test.sh FMT_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/fmt_prog.log"
mkdir -p "$out"
rm -f "$log"

key() { xdotool key --clearmodifiers "$@"; }
focus() {
  local win
  win=$(ui_window "$1" 20) || fail "no window '$1'"
  ui_focus "$win" || fail "'$1' did not take the focus"
}

ui_frames_by_wine
ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT

ui_wait_log "$log" '^field ' 60 || fail "the size dialog did not open"
focus "Other..."
IFS=, read -r l t r b <<<"$(sed -n 's/^field //p' "$log" | tail -n 1)"
import -window root -crop "280x150+$((l - 160))+$((t - 50))" +repage "png:$out/fmt_number_dialog.png" ||
  fail "no screenshot of the number dialog"
# Left of the field's label the dialog's icon: a size shows letters, a
# spacing lines and a blue arrow, both with blue in them.
blue() {   # blue SHOT: the blue pixels of the number dialog's icon
  convert "$1" -crop 50x48+10+26 +repage -fill black +opaque '#000080' -fill white -opaque '#000080' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
[ "$(blue "$out/fmt_number_dialog.png")" -gt 10 ] || fail "the size dialog shows no icon"
xdotool type --delay 40 "0"
key Return
xdotool type --delay 40 "14"
key Return
ui_wait_log "$log" '^size 14$' 20 || fail "the size was not taken"
grep -qx 'marks size 6' "$log" || fail "14 points is not marked: $(grep '^marks size' "$log")"

ui_wait_log "$log" '^asked 2$' 20 || fail "the spacing dialog did not open"
varnel_wait_for 20 bash -c "[ \$(grep -c '^field ' '$log') -ge 2 ]" || fail "no spacing field"
focus "Other..."
IFS=, read -r l t r b <<<"$(sed -n 's/^field //p' "$log" | tail -n 1)"
import -window root -crop "280x150+$((l - 160))+$((t - 50))" +repage "png:$out/fmt_spacing_dialog.png" ||
  fail "no screenshot of the spacing dialog"
[ "$(blue "$out/fmt_spacing_dialog.png")" -gt 10 ] || fail "the spacing dialog shows no icon"
xdotool type --delay 40 "3"
key Return
ui_wait_log "$log" '^leading 3$' 20 || fail "the spacing was not taken"
grep -qx 'marks leading 4' "$log" || fail "the other spacing is not marked"

ui_wait_log "$log" '^row ' 20 || fail "the font dialog did not open"
focus "Font"
IFS=, read -r l t r b <<<"$(sed -n 's/^row //p' "$log" | tail -n 1)"
import -window root -crop "320x270+$((l - 24))+$((t - 50))" +repage "png:$out/fmt_font_dialog.png" ||
  fail "no screenshot of the font dialog"
xdotool mousemove --sync $(((l + r) / 2)) $((t + (b - t) + (b - t) / 2 + 1)) click --repeat 2 --delay 80 1
ui_wait_log "$log" '^font 2 of ' 20 || fail "the double-clicked font was not taken"
grep -qx 'marks font 2' "$log" || fail "the chosen font's item is not marked"
# Asked again, Down moves from the font chosen to the next and Return takes
# the font reached, as a click on it would.
varnel_wait_for 20 bash -c "[ \$(grep -c '^row ' '$log') -ge 2 ]" || fail "the font dialog did not open again"
focus "Font"
key Down
key Return
ui_wait_log "$log" '^font 3 of ' 20 || fail "Down then Return took $(grep '^font ' "$log" | tail -n 1), not font 3"
xy() { sed -n "s/^$1 //p" "$log" | tail -n 1 | tr , ' '; }
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
# Opens matrix M from its box and clicks cell C; waits for the shown style.
pick() {
  local n p
  n=$(grep -c '^shown ' "$log")
  p=$(grep -c '^popup$' "$log")
  click_at $(xy "box $1")
  varnel_wait_for 20 bash -c "[ \$(grep -c '^popup$' '$log') -gt $p ]" || fail "matrix $1 did not open"
  click_at $(xy "cell $1 $2")
  varnel_wait_for 20 bash -c "[ \$(grep -c '^shown ' '$log') -gt $n ]" || fail "matrix $1 cell $2 made no change"
}
ui_wait_log "$log" '^attr open 1$' 20 || fail "the text attributes dialog did not open"
ui_wait_log "$log" '^shown ' 20 || fail "the dialog showed no style"
focus "Text Attributes"
IFS=, read -r l t r b <<<"$(sed -n 's/^wnd //p' "$log" | tail -n 1)"
import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage "png:$out/fmt_text_attr_open.png" ||
  fail "no screenshot of the opened text attributes dialog"
grep -qx 'marked 2 4' "$log" || fail "10 points is not marked: $(grep '^marked 2' "$log")"
pick 2 5
grep -qx 'shown size=12 style=0 color=0' "$log" || fail "12 points was not taken: $(grep '^shown' "$log" | tail -n 1)"
pick 3 3
pick 6 6
grep -qx 'shown size=12 style=2 color=5' "$log" || fail "italic and colour 6 were not taken: $(grep '^shown' "$log" | tail -n 1)"
[ "$(grep '^marked ' "$log" | tail -n 3 | tr '\n' '|')" = 'marked 2 5|marked 3 3|marked 6 6|' ] ||
  fail "the chosen cells are not the marked ones"
IFS=, read -r l t r b <<<"$(sed -n 's/^wnd //p' "$log" | tail -n 1)"
import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage "png:$out/fmt_text_attr_dialog.png" ||
  fail "no screenshot of the text attributes dialog"
# The example is drawn in the chosen colour (palette 5, cyan); before any
# choice it had none of it.
cyan() { convert "$1" -crop 360x80+30+165 +repage -fill black +opaque 'rgb(0,255,255)' -format '%[fx:mean>0.001]' info:; }
[ "$(cyan "$out/fmt_text_attr_open.png")" = 0 ] || fail "the example was cyan before the colour was chosen"
[ "$(cyan "$out/fmt_text_attr_dialog.png")" = 1 ] || fail "the example is not drawn in the chosen colour"
click_at $(xy "butt 1")
ui_wait_log "$log" '^attr ok=1 size=12 style=2 color=5 align=-1$' 20 || fail "OK did not give the chosen style"

ui_wait_log "$log" '^attr open 2$' 20 || fail "the second dialog did not open"
ui_wait_log "$log" '^shown size=10 ' 20 || fail "the second dialog showed no style"
focus "Text Attributes"
pick 2 8
click_at $(xy "butt 2")
ui_wait_log "$log" '^attr ok=0 size=10 style=0 color=0 align=-1$' 20 || fail "Cancel changed the style"
ui_wait_log "$log" '^bye$' 20 || fail "the program did not end"
ui_wait_gone "$pid" 20 || fail "the program did not exit"
echo "fmt_ui: passed"
