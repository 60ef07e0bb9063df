#!/bin/sh
# Runs the given command on a D-Bus session of its own, where the AT-SPI bus launcher is started on
# demand, and on an X server of its own. Exits 77 (skipped) where either cannot be had.
set -u
for tool in dbus-run-session xvfb-run; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if ! grep -qs "^Name=org.a11y.Bus" /usr/share/dbus-1/services/*.service; then
  echo "skipped: no AT-SPI bus launcher (at-spi2-core) for the session bus"
  exit 77
fi
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$@"
