#!/usr/bin/env bash
# Drives the picture export dialog (grphconv_prog) as a user would, on the
# display and Wine prefix the calling shell started: run 1 keeps "File on
# Disk" and clicks OK, and the PNG written is read back by pngcheck and
# ImageMagick; run 2 chooses "Clipboard" and clicks OK, and the clipboard
# holds an enhanced metafile and a DIB. Keeps a screenshot of the dialog.
# Usage: grphconv_ui_test.sh GRPHCONV_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/grphconv_prog.log"
png="$out/grphconv_export.png"
rm -f "$log" "$png"
mkdir -p "$out"

ui_frames_by_wine

ui_start "$log" -C "$(dirname "$prog")" "$prog" "Z:$log" "Z:$png"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT

centre() {   # centre TYPE NUM: the screen centre of item NUM of type TYPE of panel 715, last logged
  grep "^item 715 $1 $2 " "$log" | tail -1 | awk '{split($5, r, ","); print int((r[1] + r[3]) / 2), int((r[2] + r[4]) / 2)}'
}

ui_wait_log "$log" '^ready 1$' 60 || fail "the dialog did not open"
# The preview is drawn once the dialog shows its sample (red top-left).
preview_drawn() {
  ui_shot root "$out/grphconv_screen.png" >/dev/null 2>&1 &&
    [ "$(convert "$out/grphconv_screen.png" -format "%[hex:p{$((u_x - 30)),$((u_y - 15))}]" info: | cut -c1-6)" = FF0000 ]
}
read -r ok_x ok_y < <(centre 6 1)
read -r u_x u_y < <(centre 13 1)
[ -n "${ok_y:-}" ] || fail "no OK button in the log"
export -f preview_drawn ui_shot
export out u_x u_y
varnel_wait_for 20 preview_drawn || fail "the preview does not show the picture"
read -r l t r b < <(grep '^dlg window=' "$log" | tail -1 | sed 's/^dlg window=//; s/,/ /g')
convert "$out/grphconv_screen.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$out/picture_export_dialog.png"
rm -f "$out/grphconv_screen.png"
xdotool mousemove "$ok_x" "$ok_y" click 1
ui_wait_log "$log" '^result 1 ' 30 || fail "run 1 did not end"
grep -q '^result 1 applied=1 dest=1 err=0$' "$log" || fail "run 1: $(grep '^result 1' "$log")"
pngcheck "$png" >/dev/null || fail "pngcheck refused the export"
[ "$(identify -format '%w %h' "$png")" = "120 90" ] || fail "the PNG is not 120 x 90"

ui_wait_log "$log" '^ready 2$' 30 || fail "the second dialog did not open"
ui_settle root 5   # a click while the window still settles is lost
read -r c_x c_y < <(centre 10 1)
read -r ok_x ok_y < <(centre 6 1)
xdotool mousemove "$c_x" "$c_y" click 1
xdotool mousemove "$ok_x" "$ok_y" click 1
ui_wait_log "$log" '^result 2 ' 30 || fail "run 2 did not end"
grep -q '^result 2 applied=1 dest=2 err=0$' "$log" || fail "run 2: $(grep '^result 2' "$log")"
ui_wait_log "$log" '^scrap emf=1 dib=1$' 20 || fail "the clipboard lacks a format: $(grep '^scrap' "$log")"
ui_wait_log "$log" '^bye' 20 || fail "the program did not end"
exit 0
