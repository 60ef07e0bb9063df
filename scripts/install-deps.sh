#!/usr/bin/env bash
# Installs the Debian packages that Torvane needs, if any is missing:
#   scripts/install-deps.sh           building, running and testing (everything below)
#   scripts/install-deps.sh package   only building the program and its Debian package (scripts/package.sh)
set -euo pipefail

# Building the program and its Debian package.
package_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev
  fonts-wine python3-fonttools  # the desk's font, cut into one font per strike at build time
  librsvg2-bin  # renders the icon's sizes
  libxcb1-dev  # asks the X server where the focus is
  dpkg-dev file  # cpack's shared-library dependencies
)
# Running it, testing it, analysing it.
other_packages=(
  qt6-translations-l10n  # Qt's own dialogs in Polish
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils
  twm xdotool  # a real window manager and real clicks for the window-front test
  dbus-daemon at-spi2-core  # the accessibility bus that the AT-SPI test reaches the program through
  orca  # the screen reader that the speech test listens to
  desktop-file-utils appstream lintian
  clang-tidy-22 cppcheck strace clang-format  # clang-tidy-22: Debian 12 carries it in its security suite
  poppler-utils  # reads printed handouts back: their fonts and text sizes
  ccache  # the test command's builds keep their compiled objects between runs
  ninja-build  # and run on every core
)

case "${1:-all}" in
  package) packages=("${package_packages[@]}") ;;
  all) packages=("${package_packages[@]}" "${other_packages[@]}") ;;
  *) echo "usage: $0 [package]" >&2; exit 2 ;;
esac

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
