#!/usr/bin/env bash
# Drives the picture export dialog (grphconv_prog) as a user would, on the
# display and Wine prefix the calling shell started: run 1 keeps "File on
# Disk" and clicks OK, and the PNG written is read back by pngcheck and
# ImageMagick; run 2 chooses "Clipboard" and clicks OK, and the clipboard
# holds an enhanced metafile and a DIB; run 3 previews a page's picture,
# framed in red in its place on the paper the preview frames in black, and
# Escape closes it without exporting. Keeps screenshots of the dialog.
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
ui_wait_log "$log" '^ready 3$' 30 || fail "the third dialog did not open"
# The paper (240 by 360) fitted into the preview (the user item inset by
# 5) and centred; the picture's place (60, 90, 180, 180) on it, framed one
# pixel outside. Each frame is looked for within a pixel of where it falls.
read -r il it ir ib < <(grep "^item 715 13 1 " "$log" | tail -1 | awk '{gsub(",", " ", $5); print $5}')
export il it ir ib
page_previewed() {
  ui_shot root "$out/grphconv_screen.png" >/dev/null 2>&1 &&
    convert "$out/grphconv_screen.png" "$out/grphconv_screen.ppm" &&
    python3 - "$out/grphconv_screen.ppm" <<'PY'
import os, re, sys
data = open(sys.argv[1], 'rb').read()
head = re.match(rb'P6\s+(\d+)\s+(\d+)\s+\d+\s', data)
w, h = int(head.group(1)), int(head.group(2))
px = data[head.end():]
def at(x, y):
    i = 3 * (y * w + x)
    return tuple(px[i:i + 3])
l, t, r, b = (int(os.environ[k]) for k in ('il', 'it', 'ir', 'ib'))
l, t, r, b = l + 5, t + 5, r - 5, b - 5
s = min((r - l) / 240, (b - t) / 360)
sw, sh = 240 * s, 360 * s
sl, st = l + ((r - l) - sw) / 2, t + ((b - t) - sh) / 2
def near(x, y, colour, dx, dy):
    return any(at(int(round(x)) + k * dx, int(round(y)) + k * dy) == colour for k in (-1, 0, 1))
black, red = (0, 0, 0), (255, 0, 0)
# The paper's left and top edges, beside the picture.
ok = near(sl, st + sh * 0.05, black, 1, 0) and near(sl + sw * 0.05, st, black, 0, 1)
# The picture's frame: right and bottom edges, by its lower right quarter.
pr, pb = sl + 180 * s, st + 180 * s
ok = ok and near(pr, st + 160 * s, red, 1, 0) and near(sl + 160 * s, pb, red, 0, 1)
# Inside the paper but outside the picture: no picture drawn there.
ok = ok and at(int(sl + 30 * s), int(st + 300 * s)) not in (black, red)
sys.exit(0 if ok else 1)
PY
}
export -f page_previewed ui_shot
varnel_wait_for 20 page_previewed || fail "the preview does not show the page's picture in its place on the paper"
read -r l t r b < <(grep '^dlg window=' "$log" | tail -1 | sed 's/^dlg window=//; s/,/ /g')
convert "$out/grphconv_screen.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$out/picture_export_page_preview.png"
rm -f "$out/grphconv_screen.png" "$out/grphconv_screen.ppm"
ui_settle root 5
xdotool key Escape
ui_wait_log "$log" '^result 3 ' 30 || fail "run 3 did not end"
grep -q '^result 3 applied=0 ' "$log" || fail "Escape exported: $(grep '^result 3' "$log")"
ui_wait_log "$log" '^bye' 20 || fail "the program did not end"
exit 0
