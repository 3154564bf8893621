#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan, UBSan) and runs each fuzz target of tests/fuzz
# for SECONDS (default 60), all three at once; fails on any finding (crash, sanitizer report,
# broken invariant, leak, an input running over 60 s).
#   bash scripts/fuzz.sh          # 60 s each (CI)
#   bash scripts/fuzz.sh 600      # the long run: 10 minutes each
#   FUZZ_WORKERS=4 bash scripts/fuzz.sh 600   # four processes per target (libFuzzer -fork)
# Each target grows its own corpus in build/fuzz/corpus/<target> (seeded from
# tests/fuzz/corpus/<target>); an input that broke something is saved in build/fuzz/findings/
# and replays with: build/fuzz/tests/fuzz/fuzz_<target> build/fuzz/findings/<file>
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
WORKERS=${FUZZ_WORKERS:-1}
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz
BIN=build/fuzz/tests/fuzz
OUT=build/fuzz
mkdir -p "$OUT/findings" "$OUT/logs"
# No allocation stacks while fuzzing (a quarter faster); a replay prints them in full.
export ASAN_OPTIONS=malloc_context_size=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

declare -A MAX_LEN=([prefs]=4096 [script]=4096 [cli]=1024)
pids=()
for t in prefs script cli; do
  mkdir -p "$OUT/corpus/$t"
  args=(-max_total_time="$SECONDS_EACH" -max_len="${MAX_LEN[$t]}" -timeout=60 -rss_limit_mb=2560
        -dict="tests/fuzz/$t.dict" -artifact_prefix="$OUT/findings/$t-" -print_final_stats=1)
  if [ "$WORKERS" -gt 1 ]; then args+=(-fork="$WORKERS" -ignore_crashes=0); fi
  "$BIN/fuzz_$t" "${args[@]}" "$OUT/corpus/$t" "tests/fuzz/corpus/$t" > "$OUT/logs/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
i=0
for t in prefs script cli; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz: fuzz_$t found something (log: $OUT/logs/$t.log):"
    grep -E "ERROR|fuzz_$t:|SUMMARY|Test unit written" "$OUT/logs/$t.log" | head -20 || true
    failed=1
  fi
  runs=$(grep -Eo "stat::number_of_executed_units: *[0-9]+" "$OUT/logs/$t.log" | grep -Eo "[0-9]+$" | tail -1 || true)
  last=$(grep -E "^#[0-9]+" "$OUT/logs/$t.log" | tail -1 || true)
  echo "fuzz: fuzz_$t ${runs:-?} inputs in ${SECONDS_EACH} s; last: ${last}"
  i=$((i + 1))
done
exit "$failed"
