#!/usr/bin/env bash
# Runs the record sweep's large run (10,000 drawn plants of every
# configuration, every check; solver/tests/system/InputRecordSweepTest.cpp)
# in shards, a few processes at a time, and sums its tallies per check and
# configuration.
#   scripts/record-sweep.sh [shards (8)] [processes at a time (4)] [output folder (build/record-sweep)]
# Each process's output is kept (shard-<k>.log: every failing plant's line,
# "FAIL <check> | <points> points | <how drawn> | <case line> | <figures>",
# and each block's tallies); failed points per check and configuration go to
# tallies.txt, failing plants per check and configuration to plants.txt, and
# failing plants per check and how they were drawn to draws.txt. The default
# run's rows are checked with
#   ctest --preset release -R 'InputRecord(Sweep|SeenPlants)'
set -euo pipefail
cd "$(dirname "$0")/.."

shards="${1:-8}"
jobs="${2:-4}"
out="${3:-build/record-sweep}"
bin="build/release/bin/solver_system_tests"
[ -x "$bin" ] || { echo "build $bin first (cmake --build --preset release --target solver_system_tests)" >&2; exit 2; }
mkdir -p "$out"

out="$(cd "$out" && pwd)"
seq 0 $((shards - 1)) | (cd build/release/bin && xargs -P "$jobs" -I{} sh -c \
  "GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX={} nice ./solver_system_tests --gtest_also_run_disabled_tests \
     --gtest_filter='Large*InputRecordSweep.*' >'$out/shard-{}.log' 2>&1 || true")

# Sums "  FAILS|holds <check>: <failed> of <checked> (<plants> plants)" under
# each block's heading "configuration <c>, plants <a> to <b>".
cat "$out"/shard-*.log | awk '
  /^configuration [1-5], plants / { c = substr($2, 1, 1); next }
  /^  (FAILS|holds) / {
    line = substr($0, 9); n = split(line, parts, ": ");
    check = parts[1]; for (i = 2; i < n; ++i) check = check ": " parts[i];
    split(parts[n], f, " "); gsub(/\(/, "", f[4]);
    failed[check, c] += f[1]; checked[check, c] += f[3]; plants[check, c] += f[4]; names[check] = 1
  }
  END {
    for (name in names) {
      row = name; rowp = name; total = 0; totalp = 0; all = 0
      for (c = 1; c <= 5; ++c) {
        row = row " | " failed[name, c] + 0; rowp = rowp " | " plants[name, c] + 0
        total += failed[name, c]; totalp += plants[name, c]; all += checked[name, c]
      }
      print row " | " total " of " all > "/dev/stderr"
      print rowp " | " totalp
    }
  }' 2>"$out/tallies.unsorted" | sort >"$out/plants.txt"
sort "$out/tallies.unsorted" >"$out/tallies.txt" && rm "$out/tallies.unsorted"

# Failing plants per check and how they were drawn.
grep -h '^FAIL ' "$out"/shard-*.log | awk -F' [|] ' '{ n[$1 " | " $3]++ } END { for (k in n) print k " | " n[k] }' |
  sed 's/^FAIL //' | sort >"$out/draws.txt"

echo "check | configurations 1 / 2 / 3 / 4 / 5 | total (failed points of checked)" && cat "$out/tallies.txt"
