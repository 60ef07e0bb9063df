# shellcheck shell=bash
# orca_session.sh: sourced by the tests that run the program under Orca (bash). Sets up a home of
# Orca's own and its debug log, and gives:
#   orca_start PROGRAM   Orca, then PROGRAM with the keyboard focus; waits for the first focused key
#   hear TEXT            waits until Orca has said TEXT since the last key
#   press KEYS TEXT...   types KEYS as X key events and waits for each TEXT
#   seek KEYS TEXT       presses KEYS (at most eight times) until Orca says TEXT
# Exits 77 (skipped) where Orca, xdotool or Orca's Python bindings are missing. The caller sets `here`.
for tool in /usr/bin/orca xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "skipped: Orca's Python AT-SPI bindings are missing"
  exit 77
fi

work="$(mktemp -d)"
mkdir -p "$work/prefs" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8 LANG=C.UTF-8
log="$work/orca.log"
: >"$log"

orca_pid=""
program_pid=""
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null && wait "$orca_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

limit="${ORCA_TEST_TIMEOUT:-40}"
mark=0

spoken_since_mark() {
  tail -n +"$((mark + 1))" "$log" | grep -a "SPEECH OUTPUT:" || true
}

heard() {
  spoken_since_mark | grep -aqF -- "$1"
}

# hear TEXT: waits until Orca has said TEXT since the last key.
hear() {
  local waited=0
  while ! heard "$1"; do
    if [ "$waited" -ge "$((limit * 10))" ]; then
      echo "FAIL: Orca did not say \"$1\" within ${limit}s. It said:"
      spoken_since_mark | sed 's/^/    /'
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  echo "ok: heard \"$1\""
}

# press KEYS TEXT...: types KEYS as X key events and waits for each TEXT.
press() {
  local keys="$1"
  shift
  mark=$(wc -l <"$log")
  xdotool key --clearmodifiers "$keys"
  for text in "$@"; do
    hear "$text"
  done
}

# seek KEYS TEXT: presses KEYS (at most eight times) until Orca says TEXT: a way along a menu or a
# dialog whatever its exact order.
seek() {
  for _ in 1 2 3 4 5 6 7 8; do
    mark=$(wc -l <"$log")
    xdotool key --clearmodifiers "$1"
    for _ in $(seq 30); do
      if heard "$2"; then
        echo "ok: reached \"$2\""
        return
      fi
      sleep 0.1
    done
  done
  echo "FAIL: \"$2\" not reached with $1"
  exit 1
}

# orca_start PROGRAM: starts Orca, then PROGRAM, and gives the program's window the keyboard focus.
orca_start() {
  /usr/bin/python3 "$here/orca_line_buffered.py" -u "$work/prefs" --debug-file="$log" \
    >"$work/orca.out" 2>&1 &
  orca_pid=$!
  hear "Screen reader on"

  QT_QPA_PLATFORM=xcb "$1" >"$work/program.out" 2>&1 &
  program_pid=$!
  # No window manager runs: once the window is on the screen, the keyboard focus is given to it, as a
  # click on it would.
  mark=$(wc -l <"$log")
  focused=""
  for _ in $(seq "$((limit * 10))"); do
    window="$(xdotool search --onlyvisible --name '^Torvane$' 2>/dev/null | head -1)"
    if [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null; then
      focused=yes
      break
    fi
    sleep 0.1
  done
  if [ -z "$focused" ]; then
    echo "FAIL: the program's window never appeared"
    cat "$work/program.out"
    exit 1
  fi
  hear "oWbl – stacja A push button"
}

