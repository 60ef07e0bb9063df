#!/usr/bin/env bash
# Builds the window's benchmarks in Release and prints each figure beside the same figure of a bare Qt
# window of the same make-up, measured in the same run, with their ratio and its target:
#   start-up to the first painted frame, peak memory at that frame, CPU while idle with six lamps
#   blinking, and a click through a real key with the repaint it causes.
# It measures on the offscreen platform, then on X11 under Xvfb.
#
#   scripts/bench-gui.sh [BUILD_DIR]     BUILD_DIR defaults to build/bench-gui
#
# Environment: ROUNDS (start-up runs of each side, default 30), IDLE_SECONDS (20), IDLE_REPEATS (5),
# CLICKS (clicks per run, 2000), CLICK_ROUNDS (5), PLATFORMS ("offscreen xcb").
# Run it on a quiet machine: the two sides are interleaved so that load weighs on both, but load still
# widens the spread. `uptime` is printed with the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/bench-gui}"
scripts/install-deps.sh

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target gui_bench_program gui_bench_baseline gui_bench_runner >/dev/null

bin="$build/bench"
run=("$bin/gui_bench_runner" "$bin/gui_bench_program" "$bin/gui_bench_baseline"
     --rounds "${ROUNDS:-30}" --idle-seconds "${IDLE_SECONDS:-20}" --idle-repeats "${IDLE_REPEATS:-5}"
     --clicks "${CLICKS:-2000}" --click-rounds "${CLICK_ROUNDS:-5}")

for platform in ${PLATFORMS:-offscreen xcb}; do
  echo
  echo "== $platform $(uptime)"
  case "$platform" in
    offscreen) QT_QPA_PLATFORM=offscreen "${run[@]}" ;;
    xcb) QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "${run[@]}" ;;
    *) echo "bench-gui: unknown platform $platform" >&2; exit 2 ;;
  esac
done
