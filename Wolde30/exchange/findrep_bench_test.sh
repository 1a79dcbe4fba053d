#!/usr/bin/env bash
# Times Find Again and Replace All under Wine beside SQLite run natively on
# the same table: findrep_bench_test.sh FINDREPBENCH_PROG.EXE OUTDIR.
# The program runs over 6,000 and 60,000 records; the sqlite3 shell, in
# memory, over 60,000 times SELECT count(*) with a LIKE '%x%' for each
# column and, in one transaction, UPDATE ... SET a = replace(a, ...)
# (the fastest of five each). Keeps the figures in OUTDIR/findrep_figures.txt;
# fails when a round did not beep or replace every record, when a command
# over 60,000 records took more than 8 s (four times the aim of 2 s, room
# for a loaded machine), or when Replace All over 60,000 took more than 30
# times as long as over 6,000 plus 200 ms: a time that grew with the square
# of the records would take 100 times as long, while the aim of 12 times is
# read from the figures, as the two rounds may meet a machine loaded
# differently.
set -uo pipefail
prog=$1 out=$2
. "$(dirname "$0")/../../scripts/ui-drive.sh"
work=$(mktemp -d /tmp/varnel-findrep.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
figures="$out/findrep_figures.txt"
: >"$figures"
fail() { echo "FAIL: $*" >&2; exit 1; }

for n in 6000 60000; do
  ui_wine_log=/dev/null fixture_out "$prog" "Z:${work//\//\\}" "$n" >"$work/run$n.txt"
  rc=$?
  sed "s/^/$n: /" "$work/run$n.txt" | tee -a "$figures"
  [ "$rc" = 0 ] || fail "exit $rc over $n records"
done
get() { sed -n "s/^$2 //p" "$work/run$1.txt"; }

# The peer: the same values, each statement timed by the shell itself.
awk 'BEGIN { for (r = 0; r < 60000; ++r) { line = "";
  for (f = 0; f < 10; ++f) line = line (f ? "\t" : "") sprintf("v%d-%05d", f, (r * 7919 + f) % 100000);
  print line } }' >"$work/data.tsv"
like="a LIKE '%x%'"
for c in b c d e f g h i j; do like="$like OR $c LIKE '%x%'"; done
{
  echo "CREATE TABLE t(a,b,c,d,e,f,g,h,i,j);"
  echo ".mode tabs"
  echo ".import '$work/data.tsv' t"
  echo ".timer on"
  for i in 1 2 3 4 5; do echo "SELECT 'find', count(*) FROM t WHERE $like;"; done
  for i in 1 2 3 4 5; do
    from=v0- to=w0-
    [ $((i % 2)) = 0 ] && from=w0- to=v0-
    echo "SELECT 'replace';"
    echo "BEGIN; UPDATE t SET a = replace(a, '$from', '$to'); COMMIT;"
  done
} | sqlite3 >"$work/peer.txt" 2>&1
# Each statement's "Run Time: real S ..." follows its output; a replace's
# three statements (BEGIN, UPDATE, COMMIT) are summed.
awk '/^find/ { kind = "find"; next }
     /^replace/ { if (kind == "replace" && sum > 0) print "replace", sum; kind = "replace"; sum = 0; skip = 1; next }
     /^Run Time: real/ { if (skip) { skip = 0; next }
                         if (kind == "find") print "find", $4; else sum += $4 }
     END { if (kind == "replace" && sum > 0) print "replace", sum }' "$work/peer.txt" >"$work/peer_times.txt"
peer_find=$(awk '$1 == "find" { m = (m == "" || $2 < m) ? $2 : m } END { printf "%.1f", m * 1000 }' "$work/peer_times.txt")
peer_repl=$(awk '$1 == "replace" { m = (m == "" || $2 < m) ? $2 : m } END { printf "%.1f", m * 1000 }' "$work/peer_times.txt")
grep -qP "^find\t0$" "$work/peer.txt" || fail "the peer's count was not 0"
echo "sqlite3 find ms $peer_find" | tee -a "$figures"
echo "sqlite3 replace ms $peer_repl" | tee -a "$figures"

find60=$(get 60000 'find ms') repl60=$(get 60000 'replace ms') repl6=$(get 6000 'replace ms')
awk -v f="$find60" -v p="$peer_find" -v r="$repl60" -v q="$peer_repl" -v s="$repl6" 'BEGIN {
  printf "find ratio to sqlite3 %.1f\nreplace ratio to sqlite3 %.1f\nreplace 60000 / 6000 %.1f\n", f / p, r / q, r / s }' |
  tee -a "$figures"
awk -v m="$find60" 'BEGIN { exit !(m < 8000) }' || fail "Find Again over 60,000 records took $find60 ms"
awk -v m="$repl60" 'BEGIN { exit !(m < 8000) }' || fail "Replace All over 60,000 records took $repl60 ms"
awk -v a="$repl60" -v b="$repl6" 'BEGIN { exit !(a < 30 * b + 200) }' || fail "Replace All is not linear: $repl6 ms, then $repl60 ms"
exit 0
