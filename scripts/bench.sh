#!/usr/bin/env bash
# Builds the optimised native tree, runs every benchmark program with five
# repetitions on one core, then the pairs of the win tree (build.sh
# winbench) under Wine the same way, and ends with one table of each pair
# run beside its peer (scripts/bench_table.py): ours, the peer and the ratio
# natively and under Wine, the Windows ratio's share of the native one, and
# the aim,
# and the peak memory of opening the 60,000-record document beside its
# file's size and SQLite's (db_bench --memory). Under Wine it times keys in
# a 60,000-record report, from the key to its drawing (keybench_prog of the
# Windows tree, built when missing), on the caller's display, or on one of
# its own when there is none; the table gives those beside their aims.
# Then the program itself, driven as a user drives it, times the roads
# where a user waits (open, Report Setup, Ctrl+S, Print Preview, import).
# VARNEL_BENCH_CPU picks the core (default 0); VARNEL_BENCH_OUT keeps the
# JSON files and the key figures (default build/bench/results).
set -euo pipefail
# The pairs the win tree builds too (VARNEL_WIN_BENCHES, cmake/varnel.cmake).
WIN_BENCHES="db_bench rptsetup_bench impexp_bench fldvalfm_bench dbsearch_bench"
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh" bench
bash "$top/scripts/build.sh" bench
out=${VARNEL_BENCH_OUT:-$top/build/bench/results}
mkdir -p "$out"
rm -f "$out"/*.json "$out/keybench.txt"
pin=()
command -v taskset >/dev/null && pin=(taskset -c "${VARNEL_BENCH_CPU:-0}")
for b in $(find "$top/build/bench" -name '*_bench' -type f -perm -u+x | sort); do
  name=$(basename "$b")
  echo "== $name"
  # The codecs' pairs run for seconds and spend nearly all of it in the
  # same code on both sides (zlib's deflate for PNG), so a slow spell of a
  # shared machine decides which side wins when each side's repetitions
  # run in one block. Interleaved, both sides meet the same spells.
  mix=()
  [ "$name" = codec_bench ] && mix=(--benchmark_enable_random_interleaving=true)
  "${pin[@]}" "$b" --benchmark_min_time=1 --benchmark_repetitions=5 --benchmark_report_aggregates_only=false \
    "${mix[@]}" --benchmark_out="$out/$name.json" --benchmark_out_format=json || echo "$name failed" >&2
done
# The same pairs built by the win tree, beside SQLite built from the
# amalgamation of Debian's release (scripts/build.sh winbench), under Wine.
echo "== the win tree's benchmarks (under Wine)"
wout="$out/win"
mkdir -p "$wout"
rm -f "$wout"/*.json
if bash "$top/scripts/build.sh" winbench; then
  for name in $WIN_BENCHES; do
    exe=$(find "$top/build/winbench" -name "$name.exe" -type f | head -1)
    echo "== $name.exe"
    [ -n "$exe" ] || { echo "$name.exe missing" >&2; continue; }
    WINEDEBUG=-all "${pin[@]}" wine "$exe" --benchmark_min_time=1 --benchmark_repetitions=5 \
      --benchmark_out="Z:${wout//\//\\}\\$name.json" --benchmark_out_format=json 2>/dev/null | tr -d '\r' ||
      echo "$name.exe failed" >&2
  done
else
  echo "the win tree's benchmarks did not build" >&2
fi
echo "== keybench_prog (under Wine)"
if [ -f "$top/build/win/build.ninja" ]; then
  ninja -C "$top/build/win" -j "${VARNEL_JOBS:-$(nproc)}" keybench_prog
else
  bash "$top/scripts/build.sh" win
fi
keys=$(mktemp -d)
shown=()
[ -n "${DISPLAY:-}" ] || shown=(xvfb-run -a)
"${shown[@]}" "${pin[@]}" wine "$top/build/win/bin/keybench_prog.exe" "Z:${keys//\//\\}" 60000 20 2>/dev/null |
  tr -d '\r' | tee "$out/keybench.txt" || echo "keybench_prog failed" >&2
rm -rf "$keys"
# The roads a user waits on in the program itself (Wolde30/shell/progbench_ui.sh):
# the 60,000-record document, a preview of a hundred pages (2,020 records), a
# 60,000-line import; five runs each, on a display and Wine prefix of
# their own.
echo "== Varnel.exe's own timings (under Wine)"
ninja -C "$top/build/win" -j "${VARNEL_JOBS:-$(nproc)}" Varnel docfix_prog
(
  . "$top/scripts/wine-env.sh"
  VARNEL_OWN_DISPLAY=1 varnel_wine_start
  "${pin[@]}" bash "$top/Wolde30/shell/progbench_ui.sh" 60000 2020 5 "$top/build/win/bin/Varnel.exe" "$out/program" |
    grep -v '^PASS$'
) || echo "the program's timings failed" >&2
echo
echo "== beside the peers (minimum processor time of five repetitions; spread max/min)"
python3 "$top/scripts/bench_table.py" "$out" "$wout"
echo
echo "== memory of an open (peak resident memory added, each open in a process of its own)"
mem=$(mktemp -d)
"${pin[@]}" "$top/build/bench/QorLibs/db_bench" --memory "$mem" || echo "db_bench --memory failed" >&2
rm -rf "$mem"
echo "== the same under Wine (the win tree's db_bench; peak working set)"
mem=$(mktemp -d)
wdb=$(find "$top/build/winbench" -name db_bench.exe -type f | head -1)
if [ -n "$wdb" ]; then
  WINEDEBUG=-all "${pin[@]}" wine "$wdb" --memory "Z:${mem//\//\\}" 2>/dev/null | tr -d '\r' ||
    echo "db_bench.exe --memory failed" >&2
fi
rm -rf "$mem"
