#!/usr/bin/env bash
# Static analysis of the project's own code (src/, tools/, tests/): clang-tidy with the checks chosen in
# .clang-tidy, and cppcheck. Both must be clean; every warning fails the run.
#
#   scripts/analyse.sh [BUILD_DIR]    BUILD_DIR: a configured plain build (default build/test), whose
#                                     compile_commands.json gives clang-tidy each file's flags.
#
# A file that is unchanged, with every header it includes, is not analysed again. clang-tidy remembers the
# files it found clean in $TORVANE_CACHE/analysis (by default ~/.cache/torvane/analysis;
# TORVANE_ANALYSIS_CACHE overrides it), which every clone of the project on this machine shares; only clean
# files are remembered, so findings show every time. cppcheck keeps what it learnt, findings included, in
# BUILD_DIR/cppcheck.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build/test}"
jobs="$(nproc)"
db="$build/compile_commands.json"
cache="${TORVANE_ANALYSIS_CACHE:-${TORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torvane}/analysis}"
[ -f "$db" ] || { echo "analyse: no $db; configure and build $build first" >&2; exit 2; }

# The project's translation units as the build compiles them; moc's and rcc's output is generated code.
mapfile -t units < <(grep -o '"file": *"[^"]*"' "$db" | sed 's/^"file": *"//; s/"$//' |
  grep -E "^$root/(src|tools|tests)/" | grep -v -e '_autogen/' -e '/qrc_' | sort -u)
[ ${#units[@]} -gt 0 ] || { echo "analyse: no sources of $root in $db" >&2; exit 2; }

echo "analyse: clang-tidy on ${#units[@]} files"
# Both analysers run, so that one run shows every finding.
failed=0
python3 scripts/tidy-cached.py "$build" "$cache/clang-tidy" "$jobs" "${units[@]}" || failed=1

# cppcheck reads the sources with the project's include paths and Qt's and GoogleTest's macros from its
# own library files; system headers stay unread, which keeps it fast.
echo "analyse: cppcheck"
mkdir -p "$build/cppcheck"
cppcheck --quiet --error-exitcode=1 --inline-suppr -j "$jobs" --cppcheck-build-dir="$build/cppcheck" \
  --enable=warning,performance,portability --std=c++20 --language=c++ \
  --library=qt --library=googletest \
  --suppressions-list=scripts/cppcheck.supp \
  -I src -I tools/replay -I tests -I tests/robust \
  -i "$build" src tools tests || failed=1
if [ "$failed" -ne 0 ]; then
  echo "analyse: findings above" >&2
  exit 1
fi
echo "analyse: clean"
