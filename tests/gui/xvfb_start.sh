# shellcheck shell=sh
# xvfb_start.sh: sourced by the X11 test scripts (POSIX sh).
#
# xvfb_start WORK GEOMETRY starts Xvfb with one screen of GEOMETRY (e.g. 1024x768x24), exports DISPLAY
# and sets xvfb_pid for the caller's clean-up; where the server does not start it prints its log and
# exits 77 (skipped). The server picks a free display itself (-displayfd), so that tests running side
# by side do not race for one. WORK is the caller's temporary directory.
xvfb_start() {
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  if ! [ -s "$1/display" ]; then
    echo "skipped: the X server did not start"
    cat "$1/xvfb.log"
    exit 77
  fi
  DISPLAY=":$(cat "$1/display")"
  export DISPLAY
}
