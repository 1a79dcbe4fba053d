#!/usr/bin/env bash
# Configures and builds one tree: native (portable libraries under the
# sanitizers, fuzz targets), win (the cross-compiled program and tests) or
# bench (native, optimised, benchmark programs).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:?native, win or bench}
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
  *) echo "unknown tree: $tree" >&2; exit 2 ;;
esac
ninja -C "$top/build/$tree" -j "$jobs"
