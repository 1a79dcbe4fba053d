#!/usr/bin/env bash
# Configures and builds one tree: native (portable libraries under the
# sanitizers, fuzz targets), win (the cross-compiled program and tests) or
# bench (native, optimised, benchmark programs) or winbench (the win tree's
# benchmark programs, beside SQLite built from its amalgamation).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:?native, win, bench or winbench}
jobs=${VARNEL_JOBS:-$(nproc)}
case "$tree" in
  native)
    cmake -G Ninja -S "$top" -B "$top/build/native" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DVARNEL_BENCH=ON >/dev/null ;;   # the benchmarks are built here too, so they keep building
  win)
    cmake -G Ninja -S "$top" -B "$top/build/win" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw64.cmake" >/dev/null ;;
  bench)
    cmake -G Ninja -S "$top" -B "$top/build/bench" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=Release -DVARNEL_SANITIZE=OFF -DVARNEL_FUZZ=OFF -DVARNEL_BENCH=ON >/dev/null ;;
  winbench)
    bash "$top/scripts/sqlite-src.sh" "$top/build/deps/sqlite-3.40.1"
    # Optimised as the native bench tree is, the benchmarks' own code too
    # (the sanitizer option would build it unoptimised, as for a test).
    cmake -G Ninja -S "$top" -B "$top/build/winbench" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DVARNEL_SANITIZE=OFF -DVARNEL_FUZZ=OFF \
      -DVARNEL_BENCH=ON -DVARNEL_SQLITE_SRC="$top/build/deps/sqlite-3.40.1" >/dev/null
    # Only the benchmark programs and what they link, not the program and its tests.
    ninja -C "$top/build/winbench" -j "$jobs" db_bench rptsetup_bench impexp_bench fldvalfm_bench dbsearch_bench
    exit 0 ;;
  *) echo "unknown tree: $tree" >&2; exit 2 ;;
esac
ninja -C "$top/build/$tree" -j "$jobs"
