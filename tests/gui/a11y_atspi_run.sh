#!/bin/sh
# a11y_atspi_run.sh COMMAND [ARGUMENT...]
#
# Runs COMMAND on an X server and a D-Bus session of its own; the session bus starts the AT-SPI bus
# launcher when it is first asked for the accessibility bus. Exits 77 (skipped) where either cannot be
# had. The X server picks a free display itself (-displayfd), so that tests running side by side do not
# race for one.
set -u
for tool in dbus-run-session Xvfb; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if ! grep -qs "^Name=org.a11y.Bus" /usr/share/dbus-1/services/*.service; then
  echo "skipped: no AT-SPI bus launcher (at-spi2-core) for the session bus"
  exit 77
fi

work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if ! [ -s "$work/display" ]; then
  echo "skipped: the X server did not start"
  cat "$work/xvfb.log"
  exit 77
fi
DISPLAY=":$(cat "$work/display")" dbus-run-session -- "$@"
