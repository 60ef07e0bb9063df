#!/usr/bin/env bash
# Fails when any C++ file in the repository differs from what clang-format makes of it (style: .clang-format).
# Run it with --fix to rewrite the files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else  # an unpacked source tree without its history
  mapfile -d '' files < <(find src tools tests bench -name '*.cpp' -print0 -o -name '*.h' -print0)
fi
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i -- "${files[@]}"
else
  clang-format --dry-run --Werror -- "${files[@]}"
fi
