#!/usr/bin/env bash
# The toolbar's button bitmap as an independent reader sees it: ImageMagick
# reads a 640 x 16 strip of 16 colours; the kept file is what the script
# writes now; no picture a button shows is empty (all background).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bmp=$here/toolbar.bmp
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

info=$(identify -format '%m %w %h %z' "$bmp")
[ "$info" = "BMP3 640 16 4" ] || fail "not a 640 x 16 strip of 4-bit pixels: $info"
identify "$bmp" | grep -q ' 16c ' || fail "not a palette of 16 colours: $(identify "$bmp")"

python3 "$here/toolbarbmp.py" "$tmp/again.bmp"
cmp -s "$bmp" "$tmp/again.bmp" || fail "toolbar.bmp is not what toolbarbmp.py writes; run it again"

# Pictures 829 and 830 belong to no button; every other one draws something.
for i in $(seq 0 39); do
  [ "$i" = 29 ] || [ "$i" = 30 ] && continue
  n=$(convert "$bmp" -crop "16x16+$((16 * i))+0" +repage -format '%k' info:)
  [ "$n" -ge 2 ] || fail "picture $((800 + i)) is empty"
done
echo "toolbar_bmp: passed"
