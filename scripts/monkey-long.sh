#!/usr/bin/env bash
# The long monkey run: a million random user events through the real windows (the test command plays
# ten thousand). On a failure the run prints the seed, the event's number and the events before it.
#
#   scripts/monkey-long.sh [SEED] [EVENTS]    SEED defaults to the current time, EVENTS to 1000000.
#   TORVANE_BUILD_DIR picks the build directory (default build/test, the test command's plain build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TORVANE_BUILD_DIR:-build/test}"
seed="${1:-$(date +%s)}"
events="${2:-1000000}"

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)" --target monkey_test
echo "monkey-long: seed $seed, $events events"
# Qt Test ends any test function after five minutes unless told otherwise; this one takes longer.
QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=86400000 TORVANE_MONKEY_SEED="$seed" TORVANE_MONKEY_EVENTS="$events" \
  "$build/tests/monkey_test" randomEvents
