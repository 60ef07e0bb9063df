#!/usr/bin/env bash
# Builds Torvane twice, plain and with AddressSanitizer + UndefinedBehaviorSanitizer, and runs every test in both;
# checks the formatting and runs the static analysis on the plain build. Compiler warnings are errors here.
#
# What has not changed since the last run is not redone: both builds keep their folders, ccache keeps the
# compiled objects in build/ccache (CCACHE_DIR overrides it) and scripts/analyse.sh keeps the files it
# found clean in build/analysis-cache. Each step says how long the run has taken so far.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-4G}"
# ccache finds a compiled object by the headers the compiler last reported, not by running the preprocessor
# first: on a fresh clone, where nothing is found, that would only add time to every compile.
export CCACHE_DEPEND=1
ccache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Ninja keeps both cores busy where make's per-target steps (moc, linking) leave one idle. A folder that
# an earlier run built with another generator is built afresh.
generator=(-G Ninja)
# GNU gold links a test program in a fifth of the time the default linker takes, and there are some seventy
# programs in each build. Only here: a packager's build links with the toolchain's default.
linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=gold)
for folder in build/test build/asan; do
  if [ -f "$folder/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$folder/CMakeCache.txt"; then
    rm -rf "$folder"
  fi
done

step() { printf '\n== %s (%d s so far)\n' "$1" "$SECONDS"; }

step "format"
scripts/check-format.sh  # every C++ file as clang-format writes it

step "plain build"
# Debug information takes a third of the time of compiling a Qt test and nothing here reads it: the plain
# build goes without, and the sanitizer build keeps the line tables its reports need (-g1).
cmake -S . -B build/test "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g0 -DNDEBUG" \
  -DTORVANE_WERROR=ON "${ccache[@]}" "${linker[@]}"
cmake --build build/test -j"$jobs"
step "plain tests"
ctest --test-dir build/test --output-on-failure -j"$jobs"
step "static analysis"
scripts/analyse.sh build/test  # clang-tidy and cppcheck on the plain build's sources

step "sanitizer build"
# The program's libraries as unity units here: the sanitizers see the same code, and a clash between two
# files' local names, which only such a build shows, fails the run. The plain build stays file by file.
cmake -S . -B build/asan "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DTORVANE_SANITIZE=ON \
  -DTORVANE_BUILD_BENCH=OFF -DTORVANE_UNITY_BUILD=ON \
  -DTORVANE_WERROR=ON "${ccache[@]}" "${linker[@]}"
cmake --build build/asan -j"$jobs"
step "sanitizer tests"
# Qt keeps the FreeType glyphs it has loaded (the handouts' outline font among them) until exit and never frees them.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/gui/qt_glyph_cache.lsan.supp" \
  ctest --test-dir build/asan --output-on-failure -j"$jobs"
step "all passed"
