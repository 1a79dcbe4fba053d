#!/usr/bin/env bash
# Keys in a 60,000-record report under Wine: keybench_test.sh KEYBENCH_PROG.EXE OUTDIR.
# Runs the program (five rounds of each key), keeps its figures in
# OUTDIR/key_figures.txt and fails when a key did not do its work: a letter
# not shown in the cell's editor, a Tab that did not store the typed text
# in its record or open the next cell, a Page Down that did not scroll.
# The times are not judged here: a loaded machine's say nothing of the code.
set -uo pipefail
prog=$1 out=$2
. "$(dirname "$0")/../../scripts/ui-drive.sh"
work=$(mktemp -d /tmp/varnel-keybench.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
ui_wine_log="$work/err.txt" fixture_out "$prog" "Z:${work//\//\\}" 60000 5 >"$out/key_figures.txt"
rc=$?
cat "$out/key_figures.txt"
if [ "$rc" != 0 ]; then
  tr -d '\r' <"$work/err.txt" | grep keybench_prog >&2
  echo "FAIL: keybench_prog answered $rc" >&2
  exit 1
fi
grep -qx "stored 5" "$out/key_figures.txt" || { echo "FAIL: the Tab stores were not read back" >&2; exit 1; }
exit 0
