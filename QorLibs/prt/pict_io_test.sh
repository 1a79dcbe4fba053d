#!/usr/bin/env bash
# Pictures through files under Wine: JPEG and PNG made by real tools are
# imported and drawn; every export type is read back by a real tool.
set -euo pipefail
prog=${1:?pict_prog.exe}
. "$(dirname "$0")/../../scripts/ui-drive.sh"
work=$(mktemp -d /tmp/pict-io.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail=0
check() { if eval "$2" >/dev/null 2>&1; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi; }

# A 64 x 48 sample: red, green, blue and yellow quadrants.
convert -size 32x24 xc:'#FF0000' xc:'#00C000' +append "$work/top.ppm"
convert -size 32x24 xc:'#0000FF' xc:'#FFFF00' +append "$work/bot.ppm"
convert "$work/top.ppm" "$work/bot.ppm" -append "$work/sample.ppm"
cjpeg -quality 95 "$work/sample.ppm" > "$work/sample.jpg"
convert "$work/sample.ppm" "$work/sample.png"

win() { ui_wine_log=/dev/null fixture_out "$prog" "$@"; }   # a run that prints what it did
for f in sample.jpg sample.png; do
  out=$(win import "Z:$work/$f" || true)
  echo "$out"
  check "$f imported as a DIB of 64 x 48" "grep -q 'import ok kind 3 bounds 0 0 65 49' <<< \"\$out\""
  q=$(sed -n 's/^quadrants //p' <<< "$out")
  # Each quadrant's colour within a JPEG's error of the original.
  check "$f drawn with its four colours" "python3 - \"$q\" <<'PY'
import sys
want = [0xFF0000, 0x00C000, 0x0000FF, 0xFFFF00]
got = [int(v, 16) for v in sys.argv[1].split()]
ok = len(got) == 4 and all(all(abs(((g >> s) & 255) - ((w >> s) & 255)) < 24 for s in (0, 8, 16)) for g, w in zip(got, want))
sys.exit(0 if ok else 1)
PY"
  check "$f left no temporary file" "grep -q 'temp gone' <<< \"\$out\""
done

# The same files chosen in the Open dialog, typed in as a user would; and
# the dialog cancelled with Escape, which imports nothing.
open_shown() { xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1; }
through_dialog() {   # through_dialog [PATH]: the program's answer after PATH typed in its Open dialog, or Escape
  ui_start_by open_shown "$prog" dialog - > "$work/dialog.txt" 2>/dev/null
  local pid=$ui_pid id try
  if id=$(ui_window Open 30); then
    # The dialog may take the keys only once it has filled its lists: the
    # name field is cleared and the keys given again until it closes.
    for try in 1 2 3 4 5; do
      xdotool windowfocus --sync "$id" 2>/dev/null || true
      if [ $# -gt 0 ]; then
        xdotool key --clearmodifiers End shift+Home BackSpace
        xdotool type --delay 20 "$1"
        xdotool key Return
      else
        xdotool key Escape
      fi
      ui_wait_gone $pid 5 && break
    done
  fi
  ui_wait_gone $pid 30 || kill $pid 2>/dev/null
  wait $pid 2>/dev/null || true
  tr -d '\r' < "$work/dialog.txt"
}
for f in sample.jpg sample.png; do
  out=$(through_dialog "Z:${work//\//\\}\\$f")
  echo "$out"
  check "$f imported through the Open dialog" "grep -q 'dialog ok kind 3 bounds 0 0 65 49' <<< \"\$out\""
done
out=$(through_dialog)
echo "$out"
check "a cancelled Open dialog imports nothing" "grep -q 'dialog refused kind 0 ' <<< \"\$out\""

mkdir -p "$work/out"
win export "Z:$work/out" || fail=1
o=$work/out
check "BMP read by ImageMagick as 64 x 48" "[ \"\$(identify -format '%w %h' $o/out.bmp)\" = '64 48' ]"
check "JPEG decoded by djpeg" "djpeg -pnm $o/out.jpg > $work/j.ppm && [ \"\$(identify -format '%w %h' $work/j.ppm)\" = '64 48' ]"
check "JPEG at quality 99 without a quality file" "[ \"\$(identify -format '%Q' $o/out.jpg)\" = 99 ]"
check "JPEG keeps full colour (24 bits)" "identify -format '%[channels]' $o/out.jpg | has srgb"
check "PNG passes pngcheck" "pngcheck $o/out.png"
check "PNG is 256 colours or fewer" "pngcheck -v $o/out.png | has 'palette'"
check "TIFF read by tiffinfo" "tiffinfo $o/out.tif | has 'Image Width: 64 Image Length: 48'"
check "PICT read by ImageMagick" "[ \"\$(identify -format '%w %h' $o/out.pct)\" = '64 48' ]"
# The four quadrants come back in their colours (within a JPEG's error).
quads() {   # quads FILE: the colours at the quadrants' middles, as ImageMagick reads them
  local f=$1
  for p in 16,12 48,12 16,36 48,36; do convert "$f" -format "%[hex:p{$p}] " info: 2>/dev/null | cut -c1-6; done | tr '\n' ' '
}
same_quads() {
  python3 - "$(quads "$1")" "$2" <<'PY'
import sys
want = [0xFF0000, 0x00C000, 0x0000FF, 0xFFFF00]
got = [int(v, 16) for v in sys.argv[1].split()]
tol = int(sys.argv[2])
sys.exit(0 if len(got) == 4 and all(all(abs(((g >> s) & 255) - ((w >> s) & 255)) <= tol for s in (0, 8, 16)) for g, w in zip(got, want)) else 1)
PY
}
for f in out.bmp out.png out.pct debug.gif; do check "$f has the four colours" "same_quads $o/$f 0"; done
# TIFF through libtiff's own reader: the library writes colour-map entries
# as value x 256, which libtiff reads back exactly and ImageMagick one lower.
check "out.tif has the four colours (tiff2rgba)" "tiff2rgba $o/out.tif $work/rgba.tif && same_quads $work/rgba.tif 0"
check "out.jpg has the four colours" "same_quads $o/out.jpg 24"
check "no GIF outside the debug mode" "[ ! -e $o/out.gif ]"
check "GIF in the debug mode" "[ \"\$(identify -format '%w %h' $o/debug.gif)\" = '64 48' ]"
# The box is the picture's own bounds, which the metafile's extents carry in
# hundredths of a millimetre, truncated: 64 x 48 may come back one less.
check "WMF starts with the placeable key and checksums to 0" "python3 - $o/out.wmf <<'PY'
import struct, sys
b = open(sys.argv[1], 'rb').read()
w = struct.unpack('<11H', b[:22])
x = 0
for v in w: x ^= v
sys.exit(0 if b[:4] == bytes([0xD7, 0xCD, 0xC6, 0x9A]) and w[5] in (63, 64) and w[6] in (47, 48) and w[7] == 96 and x == 0 and len(b) > 22 + 18 else 1)
PY"
check "EMF has its header record and signature" "python3 - $o/out.emf <<'PY'
import struct, sys
b = open(sys.argv[1], 'rb').read()
t, size = struct.unpack('<II', b[:8])
sys.exit(0 if t == 1 and b[40:44] == b' EMF' and struct.unpack('<I', b[48:52])[0] == len(b) else 1)
PY"
# The program's own exports come back in through its own import.
for f in out.wmf out.emf out.bmp; do
  out=$(win import "Z:$o/$f" || true)
  check "$f imported back" "grep -q 'import ok' <<< \"\$out\""
done
fixture_run "$prog" quality "Z:$work/out" 2>/dev/null || fail=1
check "JPEG at the quality of the application-data file (75)" "[ \"\$(identify -format '%Q' $o/out75.jpg)\" = 75 ]"
fixture_run "$prog" hostile "Z:$work" 2>/dev/null || fail=1
# A disk that fills while a bitmap is written over an existing file: here a
# file may not grow past 4 KiB (the signal such a write raises is ignored,
# so the write fails as on a full disk); the previous file is kept.
mkdir -p "$work/full"
out=$(trap '' XFSZ; ulimit -f 4; win overfull "Z:$work/full" 2>&1) || true
echo "$out"
check "a bitmap export that fails part-way keeps the previous file" "! grep -q FAILED <<< \"\$out\" && grep -q '^overfull keep.bmp ' <<< \"\$out\""
check "the previous file is there, byte for byte" "[ \"\$(cat $work/full/keep.bmp)\" = 'the previous picture' ]"
exit $fail
