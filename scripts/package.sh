#!/usr/bin/env bash
# Makes the release a Windows user installs, from a built win tree
# (scripts/build.sh win): dist/Varnel-<version>-win64.zip, the version
# being the build's (build/win/version/version.txt, from the VERSION file;
# cmake/version.cmake). The zip holds what a user runs, at its top level so
# that it unzips into any folder, and nothing else (no test program,
# fixture or build file):
#   Varnel.exe        the program
#   pixvane.dll       the imaging library, which the program loads when it
#                     first reads, writes or shows a picture
#   tarrowin.dll      the imaging library's LZW plug-in (GIF, LZW-compressed
#                     TIFF), which the library loads from beside itself
#   Bin/Tovel.dll     the resource library, loaded at start-up
#   Bin/Ssceam.tlx    the spelling checker's lexicon and its list of
#   Bin/Ssceam2.clx   automatic changes, read when spelling starts
# No templates ship: the New File chooser lists the user's own. The
# program and its libraries ship without the line tables the build keeps
# for backtraces (a third of their size). A zip made before is replaced
# only once the new one is complete.
# usage: package.sh [BUILD_DIR [OUT_DIR]]   (build/win and dist by default)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/win}
out=${2:-$top/dist}
files=(Varnel.exe pixvane.dll tarrowin.dll Bin/Tovel.dll Bin/Ssceam.tlx Bin/Ssceam2.clx)

[ -s "$build/version/version.txt" ] || { echo "no version in $build: build the win tree first (scripts/build.sh win)" >&2; exit 1; }
version=$(head -n 1 "$build/version/version.txt")
for f in "${files[@]}"; do
  [ -f "$build/bin/$f" ] || { echo "missing from the build: $build/bin/$f" >&2; exit 1; }
done
mkdir -p "$out"
zip="$out/Varnel-$version-win64.zip"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
for f in "${files[@]}"; do
  mkdir -p "$stage/$(dirname "$f")"
  case "$f" in
    *.exe | *.dll) x86_64-w64-mingw32-strip --strip-debug -o "$stage/$f" "$build/bin/$f" ;;
    *) cp "$build/bin/$f" "$stage/$f" ;;
  esac
  touch -r "$build/bin/$f" "$stage/$f"
done
python3 - "$stage" "$zip" "${files[@]}" <<'PY'
import os, sys, zipfile
src, dest, names = sys.argv[1], sys.argv[2], sys.argv[3:]
part = dest + '.part'
try:
    with zipfile.ZipFile(part, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for d in sorted({os.path.dirname(n) for n in names} - {''}):
            z.write(os.path.join(src, d), d + '/')
        for n in names:
            z.write(os.path.join(src, n), n)
    os.replace(part, dest)
finally:
    if os.path.exists(part):
        os.remove(part)
PY
echo "$zip: $(stat -c %s "$zip") bytes"
python3 -m zipfile -l "$zip"
