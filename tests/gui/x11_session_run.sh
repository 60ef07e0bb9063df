#!/bin/sh
# x11_session_run.sh WM COMMAND [ARGUMENT...]
#
# Runs COMMAND on an X server of its own (Xvfb), under the window manager WM ("twm") or under none
# ("none"); TORVANE_X11_WM tells COMMAND which. Exits 77 (skipped) where the server cannot be had; a
# missing twm or xdotool is a failure, as scripts/install-deps.sh installs both.
set -u
wm="$1"
shift
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "skipped: Xvfb is not installed"
  exit 77
fi
for tool in xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
done

here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_start.sh"

work="$(mktemp -d)"
pids=""
xvfb_pid=""
# The window manager first, then the server.
trap 'for p in $pids $xvfb_pid; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
# Small enough that the main window, put in the top-left corner, lies under the middle of the screen,
# where the secondary windows open.
xvfb_start "$work" 800x600x24

case "$wm" in
  twm)
    command -v twm >/dev/null 2>&1 || { echo "twm is not installed (scripts/install-deps.sh)"; exit 1; }
    # Windows go where the program puts them, without asking the user to place them; the X server's
    # built-in font, as Xvfb may have no other.
    {
      printf 'RandomPlacement\nUsePPosition "on"\nNoGrabServer\n'
      for font in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do printf '%s "fixed"\n' "$font"; done
    } >"$work/twmrc"
    LC_ALL=C twm -f "$work/twmrc" 2>"$work/twm.log" &
    pids="$!"
    ;;
  none) ;;
  *) echo "unknown window manager: $wm"; exit 2 ;;
esac
TORVANE_X11_WM="$wm" "$@"
