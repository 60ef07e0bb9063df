#!/usr/bin/env bash
# Builds Torvane twice, plain and with AddressSanitizer + UndefinedBehaviorSanitizer, and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

scripts/check-format.sh  # every C++ file as clang-format writes it

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"
scripts/analyse.sh build/test  # clang-tidy and cppcheck on the plain build's sources

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTORVANE_SANITIZE=ON -DTORVANE_BUILD_BENCH=OFF
cmake --build build/asan -j"$jobs"
# Qt keeps the FreeType glyphs it has loaded (the handouts' outline font among them) until exit and never frees them.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/gui/qt_glyph_cache.lsan.supp" \
  ctest --test-dir build/asan --output-on-failure -j"$jobs"
