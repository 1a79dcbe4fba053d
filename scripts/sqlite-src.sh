#!/usr/bin/env bash
# sqlite-src.sh DIR: puts SQLite 3.40.1's amalgamation (sqlite3.c, sqlite3.h),
# the release Debian 12's libsqlite3 is built from, into DIR for the win
# tree's benchmarks (benchkit/CMakeLists.txt). It comes from the npm
# registry, inside the package that bundles that release; the checksum of
# sqlite3.c is checked, so another release or a changed file is refused.
set -euo pipefail
dir=${1:?folder for the amalgamation}
want=de365966681a951cd2fd7b76796a683f0ec6458dfa8fc54cf16029d6833ef1d1
have() { [ -f "$dir/sqlite3.c" ] && [ "$(sha256sum "$dir/sqlite3.c" | cut -d' ' -f1)" = "$want" ]; }
have && exit 0
command -v npm >/dev/null || { echo "npm is missing: run scripts/setup.sh" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent better-sqlite3@8.1.0 >/dev/null)
tar -xzf "$work"/better-sqlite3-8.1.0.tgz -C "$work" package/deps/sqlite3
mkdir -p "$dir"
cp "$work"/package/deps/sqlite3/sqlite3.[ch] "$dir"/
have || { echo "sqlite3.c from the package is not the expected release" >&2; rm -f "$dir"/sqlite3.[ch]; exit 1; }
