#!/usr/bin/env bash
# Runs every benchmark of bench/ and prints one table of their verdict rows: figure, ours, floor
# (the baseline measured in the same run: the floor program, a clear-only frame, Boost, ...),
# ratio, spread (min..max over the repetitions, ours / floor), budget and verdict. Each
# program's whole output is kept in BUILD/bench-logs/.
#
#   bash scripts/bench.sh [--quick] [--strict] [BUILD]    # BUILD defaults to build/release
#
# --quick: fewer rounds and repetitions (a look, not a verdict to quote). --strict: exit 1 when
# any verdict fails (otherwise only a program that fails to run is an error).
# The process budget starts its own Xvfb servers; the other programs draw offscreen, so none of
# them needs a display of the caller's. Not run by CI: it takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0 strict=0 build=""
for a in "$@"; do
  case "$a" in
    --quick) quick=1 ;;
    --strict) strict=1 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) build="$a" ;;
  esac
done
if [ -z "$build" ]; then
  build=build/release
  bash scripts/setup.sh
  cmake --preset release > /dev/null
  cmake --build --preset release > /dev/null
fi
bin="$build/bench"
logs="$build/bench-logs"
mkdir -p "$logs"

if [ "$quick" = 1 ]; then
  budget=(--rounds 5 --sessions 1 --idle-seconds 3) frames=(--rounds 2) reps=(--benchmark_repetitions=3 --benchmark_min_time=0.1)
else
  budget=(--rounds 15 --sessions 3 --idle-seconds 5) frames=(--rounds 5) reps=()
fi

# name of the section, then the command
runs=(
  "process|$bin/bench_process_budget ${budget[*]} $build/numbloom $bin/numbloom_floor"
  "prefs|$bin/bench_prefs_budget $build/numbloom"
  "frames|$bin/bench_frame_cost ${frames[*]}"
  "frame parts|$bin/bench_frame_parts ${reps[*]}"
  "2048|$bin/bench_frame_cost_2048 ${reps[*]}"
  "fifteen|$bin/bench_frame_cost_fifteen ${reps[*]}"
  "present|$bin/bench_sdl_present ${reps[*]}"
  "path finding|$bin/bench_pathfinding ${reps[*]}"
  "grown-up corner|$bin/bench_corner ${reps[*]}"
)
rows=$(mktemp /tmp/floor_bench_rows.XXXXXX)
trap 'rm -f "$rows"' EXIT
failed_programs=0
for run in "${runs[@]}"; do
  name=${run%%|*}
  cmd=${run#*|}
  log="$logs/$(echo "$name" | tr ' ' '_').txt"
  echo "bench: $name ..." >&2
  start=$(date +%s)
  # shellcheck disable=SC2086  # the command's words are split on purpose
  if ! $cmd > "$log" 2>&1; then
    echo "bench: $name FAILED to run (see $log)" >&2
    failed_programs=$((failed_programs + 1))
  fi
  echo "bench: $name done in $(( $(date +%s) - start )) s" >&2
  grep -P '^row\t' "$log" | cut -f2- >> "$rows" || true
done

echo
echo "| figure | ours | floor | ratio | spread (ours / floor) | budget | verdict |"
echo "|---|---|---|---|---|---|---|"
awk -F'\t' '{ printf "| %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7 }' "$rows"
fails=$(awk -F'\t' '$7 == "FAIL"' "$rows" | wc -l)
passes=$(awk -F'\t' '$7 == "pass"' "$rows" | wc -l)
echo
echo "verdicts: $passes pass, $fails fail; $failed_programs program(s) failed to run; logs in $logs"
if [ "$failed_programs" -gt 0 ]; then exit 1; fi
if [ "$strict" = 1 ] && [ "$fails" -gt 0 ]; then exit 1; fi
exit 0
