#!/usr/bin/env bash
# Runs the first-screen benchmark under Wine: docopen_bench_test.sh DOCOPEN_PROG.EXE OUTDIR.
# Keeps its figures in OUTDIR/docopen_figures.txt; fails when a round did
# not show the report, or when the first screen took more than a second
# (four times the aim of 250 ms, room for a loaded machine).
set -uo pipefail
prog=$1 out=$2
. "$(dirname "$0")/../../scripts/ui-drive.sh"
work=$(mktemp -d /tmp/varnel-docopen.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
ui_wine_log=/dev/null
fixture_out "$prog" "Z:${work//\//\\}" 60000 >"$out/docopen_figures.txt"
rc=$?
cat "$out/docopen_figures.txt"
[ "$rc" = 0 ] || { echo "FAIL: exit $rc" >&2; exit 1; }
ms=$(sed -n 's/^first screen ms //p' "$out/docopen_figures.txt")
[ -n "$ms" ] && awk -v m="$ms" 'BEGIN { exit !(m < 1000) }' || { echo "FAIL: first screen $ms ms" >&2; exit 1; }
