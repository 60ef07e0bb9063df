#!/bin/bash
# orca_speech_run.sh PROGRAM
#
# A whole run of the desk by keyboard alone, heard through the real screen reader: Orca (Debian's orca,
# speech through no synthesizer: its debug log records every utterance) and PROGRAM on the X server and
# session bus that a11y_atspi_run.sh provides. Keys are X key events (xdotool); after each one the test
# waits, with a time limit rather than a fixed pause, for what Orca must say. Exits 77 (skipped) where
# Orca, xdotool or Orca's Python bindings are missing.
set -u
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"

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
# Orca keeps its settings and caches under a home of its own; its log is written as UTF-8.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8 LANG=C.UTF-8
log="$work/orca.log"
: >"$log"

orca_pid=""
program_pid=""
# end PID: asks the process to end and, if it has not within five seconds, ends it: a test that passed
# must not then wait for a screen reader that does not quit.
end() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    case "$(ps -o stat= -p "$1" 2>/dev/null)" in "" | Z*) break ;; esac  # gone, or only waiting to be reaped
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
finish() {
  [ -n "$program_pid" ] && end "$program_pid"
  [ -n "$orca_pid" ] && end "$orca_pid"
  rm -rf "$work"
}
trap finish EXIT

# The time any one utterance may take to come: generous, for a loaded two-core machine and the
# sanitizers' build.
limit="${ORCA_TEST_TIMEOUT:-40}"
mark=0

spoken_since_mark() {
  tail -n +"$((mark + 1))" "$log" | grep -a "SPEECH OUTPUT:" || true
}

# hear TEXT: waits until Orca has said TEXT since the last key (as part of an utterance).
hear() {
  local waited=0
  while ! spoken_since_mark | grep -aqF -- "$1"; do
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

/usr/bin/python3 "$here/orca_line_buffered.py" -u "$work/prefs" --debug-file="$log" \
  >"$work/orca.out" 2>&1 &
orca_pid=$!
hear "Screen reader on"

QT_QPA_PLATFORM=xcb "$program" >"$work/program.out" 2>&1 &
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

# Tab moves the focus along the desk; Orca reads the key with its shortcut.
press Tab "Wbl – stacja A push button"

# The normal run from A to B, every key by its shortcut; the focus stays on "Wbl – stacja A".
press w "Wyjazd A miga na biało, Przyjazd B miga na biało. Wzbudzone: Wbl A, Nc A, Ic B."
press shift+p "Wyjazd A świeci na biało" "Wzbudzone: Op A, Pwl A, Lzs B."
press a "Przycisk A wciśnięty. Pociąg w drodze z A do B."
press a "Przycisk A zwolniony."
press c "Przycisk C wciśnięty."
press z "Przycisk C zwolniony. ZPG C wciśnięty."
press z "ZPG C zwolniony. Lampa szlaku przy stacji B świeci na biało."
press shift+d "dKoC B świeci na biało. Wzbudzone: dKo B."
press shift+k "Odwzbudzone: Op A, W B, Z B, dKo B."
press s "Stacja A, wzbudzone: Dp. Stacja B, wzbudzone: Dp."

# A fault: chosen, brought into force by Poz at B, heard, removed.
press 7 "Wybrana usterka: Op."
press w "Wzbudzone: Wbl A, Nc A, Ic B."
press shift+p "Przerwa w obwodzie Op stacji A."
press s "Wybrana usterka: Op. Przerwa w obwodzie Op stacji A."
press u "Koniec przerwy w obwodzie Op stacji A. Bez usterki."
press r "Koniec przerwy w obwodzie Op stacji A. Bez usterki."

# Back to the basic state: the pop-up menu at the focused key, then its command.
press shift+F10 "St. neutralny"
press Return "Odwzbudzone: Nc A, Pwl A, Poz B, Ic B, Lzs B."
press s "Stacja A, wzbudzone: Dp. Stacja B, wzbudzone: Dp."

# The menu bar from the keyboard, and back to the desk.
press F10 "POMOC"
press Escape "Wbl – stacja A push button"

# The menu key opens the same pop-up menu as Shift+F10, its first command spoken.
press Menu "St. neutralny"
echo "PASS"
