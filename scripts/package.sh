#!/usr/bin/env bash
# Builds a Release build of Torvane and its Debian package, and prints the package's path.
# Install it with: sudo apt install ./build/package/torvane_*.deb
# The build takes Debian's hardening flags from dpkg-buildflags (packaging/buildflags.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package >&2
build=build/package
# Only the package path goes to standard output.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVANE_BUILD_TESTS=OFF -DTORVANE_BUILD_BENCH=OFF >&2
cmake --build "$build" -j"$(nproc)" >&2
rm -f "$build"/torvane_*.deb
(cd "$build" && cpack -G DEB) >&2
ls "$PWD/$build"/torvane_*.deb
