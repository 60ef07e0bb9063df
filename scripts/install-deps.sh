#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Torvane need, if any is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev
  fonts-wine
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils
  dbus-daemon at-spi2-core  # the accessibility bus that the AT-SPI test reaches the program through
  librsvg2-bin desktop-file-utils appstream dpkg-dev file
  clang-tidy cppcheck strace
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
