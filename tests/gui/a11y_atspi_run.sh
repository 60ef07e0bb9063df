#!/bin/sh
# a11y_atspi_run.sh COMMAND [ARGUMENT...]
#
# Runs COMMAND on an X server and a D-Bus session of its own; the session bus starts the AT-SPI bus
# launcher when it is first asked for the accessibility bus. Exits 77 (skipped) where either cannot be
# had.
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

here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_start.sh"

work="$(mktemp -d)"
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }; rm -rf "$work"' EXIT
xvfb_start "$work" 1024x768x24
# The session's output goes through a file, so that nothing the bus started (the AT-SPI bus launcher, say)
# and that outlives the session can hold ctest's pipe: ctest would wait for it until its time limit. Once
# seen: the speech test printed PASS under the sanitizers and then ran into that limit.
dbus-run-session -- "$@" >"$work/session.out" 2>&1
status=$?
cat "$work/session.out"
exit "$status"
