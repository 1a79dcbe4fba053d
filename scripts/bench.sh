#!/usr/bin/env bash
# Builds the optimised native tree and runs every benchmark program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh" bench
for b in $(find "$top/build/bench" -name '*_bench' -type f -perm -u+x | sort); do
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=1
done
