#!/usr/bin/env bash
# The build's version (cmake/version.cmake) from a source tree in each
# state: no git, a commit between releases, the release tag, a changed
# file at the tag (an untracked one does not count), a tag of another
# version, a tree unpacked inside another checkout, a malformed VERSION;
# and the files rewritten only when the version changes.
set -euo pipefail
script=$(cd "$(dirname "$0")" && pwd)/version.cmake
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
src="$dir/src" out="$dir/out"
# ver TREE: the version text made from TREE
ver() { cmake -DTOP="$1" -DOUT="$out" -P "$script" >/dev/null && head -n 1 "$out/version.txt"; }
want() {   # want TREE TEXT WHAT
  local got
  got=$(ver "$1") || fail "$3: the script failed"
  [ "$got" = "$2" ] || fail "$3: '$got', not '$2'"
}
g() { git -C "$src" -c user.name=Tester -c user.email=tester@example.invalid "$@"; }

mkdir -p "$src"
printf '4.5.6\n' >"$src/VERSION"
want "$src" 4.5.6-dev "no git"
grep -qx '#define VARNEL_VERSION_NUMS 4,5,6,0' "$out/varnel_version.h" || fail "the numbers: $(cat "$out/varnel_version.h")"
grep -qx '#define VARNEL_VERSION_FLAGS 0x2' "$out/varnel_version.h" || fail "a build between releases is a pre-release"

g init -q
g add VERSION
g commit -q -m first
hash=$(g rev-parse --short HEAD)
want "$src" "4.5.6-dev+$hash" "a commit without its tag"
g tag v4.5.5
want "$src" "4.5.6-dev+$hash" "the tag of another version"
g tag v4.5.6
want "$src" 4.5.6 "the release tag"
grep -qx '#define VARNEL_VERSION_FLAGS 0' "$out/varnel_version.h" || fail "the release is no pre-release"
[ "$(sed -n '/^table/,$p' "$out/version.strl")" = "$(printf 'table 100 5\n"4.5.6"')" ] ||
  fail "the about box's text: $(cat "$out/version.strl")"
touch -d '2001-01-01' "$out"/*
want "$src" 4.5.6 "the same again"
[ -z "$(find "$out" -type f -newermt 2001-01-02)" ] || fail "unchanged files were rewritten: $(find "$out" -type f -newermt 2001-01-02)"
printf 'notes\n' >"$src/untracked.txt"
want "$src" 4.5.6 "an untracked file"
printf '4.5.6\n\n' >"$src/VERSION"
want "$src" "4.5.6-dev+$hash.dirty" "a changed file at the tag"
[ -n "$(find "$out" -name version.txt -newermt 2001-01-02)" ] || fail "a new version left version.txt as it was"

# A tree without git of its own inside a checkout is not that checkout's.
mkdir "$src/inner"
printf '7.8.9\n' >"$src/inner/VERSION"
want "$src/inner" 7.8.9-dev "a tree inside another checkout"

for bad in '4.5' '4.5.6-rc1' ''; do
  printf '%s\n' "$bad" >"$dir/VERSION"
  if ver "$dir" >/dev/null 2>&1; then fail "VERSION '$bad' accepted"; fi
done
echo "version: all cases passed"
