#!/usr/bin/env bash
# Longer fuzzing runs than the test command's: every target of the native
# tree for the given number of seconds (default 600), corpora kept in
# build/native between runs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
bash "$top/scripts/build.sh" native
for f in $(find "$top/build/native" -name '*_fuzz' -type f -perm -u+x); do
  n=$(basename "$f")
  dir=$(dirname "$f")
  unit=${n%_fuzz}
  seeds=$(find "$top" -path "*/fuzz-seeds/$unit" -type d -not -path "*/build/*" | head -n 1)
  echo "== $n for $seconds s"
  "$f" "$dir/corpus-$n" $seeds -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10
done
