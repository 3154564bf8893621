#!/usr/bin/env bash
# The mini-game monkey for a long run under AddressSanitizer and UndefinedBehaviorSanitizer,
# outside CI time: EVENTS events for each of its three seeds (default 333334, a million in all).
#   bash scripts/minigames_monkey.sh [EVENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset asan > /dev/null
cmake --build --preset asan --target test_minigames
export NB_MONKEY_EVENTS="${1:-333334}"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
time ./build/asan/tests/test_minigames --gtest_filter='MiniGameMonkey.*'
