#!/usr/bin/env bash
# The program's icons as an independent reader sees them: ImageMagick reads
# each .ico file written by icons.py as a 16 x 16 and a 32 x 32 image of
# 16 colours; the large one is the small one with pixels doubled; each has
# a transparent corner and an opaque, non-blank middle; the resource
# scripts name every icon by its number. The resource library's icons
# (Tovel/tovelicons.py) likewise, at the sizes each of them holds.
# Usage: icons_test.sh WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$1
rm -rf "$work"
mkdir -p "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

printf '// a script of other resources\n' > "$work/other.rc"
python3 "$here/icons.py" "$work/out" "$work/other.rc"

for n in 525 526 527 380 385 388; do
  ico=$work/out/icon$n.ico
  sizes=$(identify -format '%w x %h %z bits, ' "$ico")
  [ "$sizes" = "16 x 16 4 bits, 32 x 32 4 bits, " ] || fail "icon $n: images $sizes"
  line="$n ICON \"$ico\""
  grep -qxF "$line" "$work/out/icons.rc" || fail "icons.rc does not name icon $n"
  grep -qxF "$line" "$work/other.rc" || fail "the added script does not name icon $n"
  # Halving the large image by sampling gives the small one exactly.
  convert "$ico[1]" -sample 16x16 "$work/half$n.png"
  convert "$ico[0]" "$work/small$n.png"
  diff=$(compare -metric AE "$work/half$n.png" "$work/small$n.png" null: 2>&1 || true)
  [ "$diff" = 0 ] || fail "icon $n: the 32 x 32 image is not the 16 x 16 one doubled ($diff pixels differ)"
  corner=$(convert "$ico[0]" -format '%[fx:p{0,0}.a]' info:)
  [ "$corner" = 0 ] || fail "icon $n: corner not transparent (alpha $corner)"
  middle=$(convert "$ico[0]" -crop 8x4+4+3 +repage -format '%[fx:minima.a] %k' info:)
  [ "${middle%% *}" = 1 ] || fail "icon $n: middle not opaque ($middle)"
  [ "${middle##* }" -ge 2 ] || fail "icon $n: middle is blank ($middle)"
done
grep -q '^// a script of other resources$' "$work/other.rc" || fail "the added script lost what it held"

# The resource library's nine group icons: eleven images, a 32 x 32 one in
# each and a 16 x 16 one in the two of Organize Palettes, the large one
# with a transparent corner and a drawing in its middle.
python3 "$here/../Tovel/tovelicons.py" "$work/tovel" "$work/other.rc"
images=0
for n in 203 204 3051 3052 3256 3257 4080 5070 5071; do
  ico=$work/tovel/icon$n.ico
  want="32 x 32 4 bits, "
  case $n in 5070|5071) want="16 x 16 4 bits, 32 x 32 4 bits, " ;; esac
  sizes=$(identify -format '%w x %h %z bits, ' "$ico")
  [ "$sizes" = "$want" ] || fail "library icon $n: images $sizes"
  images=$((images + $(identify "$ico" | wc -l)))
  line="$n ICON \"$ico\""
  grep -qxF "$line" "$work/tovel/tovel_icons.rc" || fail "tovel_icons.rc does not name icon $n"
  grep -qxF "$line" "$work/other.rc" || fail "the added script does not name library icon $n"
  big="$ico[$(( $(identify "$ico" | wc -l) - 1 ))]"
  corner=$(convert "$big" -format '%[fx:p{0,0}.a]' info:)
  [ "$corner" = 0 ] || fail "library icon $n: corner not transparent (alpha $corner)"
  # Drawn in the middle: opaque pixels of more than one colour there.
  middle=$(convert "$big" -crop 16x16+8+8 +repage -format '%[fx:maxima.a] %k' info:)
  [ "${middle%% *}" = 1 ] || fail "library icon $n: nothing drawn in the middle ($middle)"
  [ "${middle##* }" -ge 2 ] || fail "library icon $n: middle is blank ($middle)"
done
[ "$images" = 11 ] || fail "the library's icons hold $images images"
grep -q '^// a script of other resources$' "$work/other.rc" || fail "the added script lost what it held"
echo "icons_ico: passed"
