#!/usr/bin/env bash
# Builds Torvane (installing missing Debian packages first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTORVANE_BUILD_TESTS=OFF -DTORVANE_BUILD_BENCH=OFF
cmake --build build/release -j"$(nproc)" --target torvane
exec build/release/src/app/torvane "$@"
