#!/usr/bin/env bash
# no_files_check.sh SECONDS PROGRAM [ARGUMENT...]
#
# Runs PROGRAM under strace and fails if it (or anything it starts) created, wrote, renamed or removed a
# file, or opened an internet socket or any socket but the platform's own. With SECONDS above 0, the
# program is ended with SIGTERM after that long (the program itself runs until its window is closed);
# with 0, it must end by itself, with status 0. NO_FILES_KEEP=DIR keeps the traces in DIR.
#
# NO_FILES_CHOSEN=NAME: the session saves one file the user chose. An argument @CHOSEN@ is replaced by
# NAME in a fresh empty folder; that file (and the temporary file it is written through before being
# renamed into place) is the one write allowed, and after the run it must be the only thing in the folder.
#
# The only exceptions are what the platform does on the program's behalf, each named below:
#   - /dev/null and the terminal: writing there stores nothing;
#   - Qt's runtime directory: while choosing the platform plugin, Qt creates $XDG_RUNTIME_DIR, or
#     /tmp/runtime-$USER when that is unset (mode 0700); nothing is written into it;
#   - fontconfig's cache: fontconfig may refresh its cache files under ~/.cache/fontconfig,
#     $XDG_CACHE_HOME/fontconfig or /var/cache/fontconfig when the installed fonts changed;
#   - the display connection: the X server's socket /tmp/.X11-unix/X<n> (also in the abstract namespace);
#   - the accessibility bus and the D-Bus session and system buses it is reached through;
#   - the C library's name-service cache daemon (nscd), asked for the user's home directory.
set -uo pipefail

seconds="$1"
shift
program="$1"

chosen=""
if [ -n "${NO_FILES_CHOSEN:-}" ]; then
  chosen_dir="$(mktemp -d)"
  chosen="$chosen_dir/$NO_FILES_CHOSEN"
  args=()
  for a in "$@"; do
    if [ "$a" = "@CHOSEN@" ]; then args+=("$chosen"); else args+=("$a"); fi
  done
  set -- "${args[@]}"
fi
if [ -n "${NO_FILES_KEEP:-}" ]; then
  logs="$NO_FILES_KEEP"
  mkdir -p "$logs"
else
  logs="$(mktemp -d)"
  trap 'rm -rf "$logs" ${chosen:+"$chosen_dir"}' EXIT
fi

user="$(id -un)"
runtime="${XDG_RUNTIME_DIR:-/tmp/runtime-$user}"
home="${HOME:-/root}"
cache="${XDG_CACHE_HOME:-$home/.cache}"

# Every path-taking call, every socket call, and the write flags of each open. -ff keeps each process's
# calls whole in a file of its own.
# Every path-taking call, every socket call, and the write flags of each open. -ff keeps each process's
# calls whole in a file of its own. A program that runs until its window closes is ended by timeout(1)
# inside the trace, so the signal always reaches the program itself, and a KILL follows if TERM does not end it.
if [ "$seconds" -gt 0 ]; then
  strace -ff -qq -s 256 -o "$logs/trace" -e trace=%file,%network timeout -s TERM -k 10 "$seconds" "$@"
  status=$?
  if [ "$status" -ne 124 ]; then
    echo "no_files_check: $program ended with status $status before it was asked to" >&2
    exit 1
  fi
else
  strace -ff -qq -s 256 -o "$logs/trace" -e trace=%file,%network "$@"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "no_files_check: $program ended with status $status" >&2
    exit 1
  fi
fi

shopt -s nullglob
traces=("$logs"/trace.*)
[ ${#traces[@]} -gt 0 ] || { echo "no_files_check: strace recorded nothing" >&2; exit 1; }

# One line per offending call; the exceptions above are matched by the path a call names.
awk -v runtime="$runtime" -v cache="$cache" -v chosen="$chosen" '
  function quoted(line,   m) { return match(line, /"[^"]*"/) ? substr(line, RSTART + 1, RLENGTH - 2) : "" }
  function lastQuoted(line,   rest, found) {
    rest = line; found = ""
    while (match(rest, /"[^"]*"/)) { found = substr(rest, RSTART + 1, RLENGTH - 2); rest = substr(rest, RSTART + RLENGTH) }
    return found
  }
  function succeeded(line) { return line !~ /= -1 [A-Z]+/ }
  # The chosen file, the temporary file beside it that is renamed into place, or an unnamed file made
  # in its folder (O_TMPFILE) and linked in under the chosen name.
  function chosenFile(path) {
    if (chosen == "") return 0
    return index(path, chosen) == 1 || (path "/" == substr(chosen, 1, length(path) + 1) && $0 ~ /O_TMPFILE/)
  }
  function allowedFile(path) {
    return chosenFile(path) || path == "/dev/null" || path ~ /^\/dev\/(tty|pts\/)/ ||
           index(path, cache "/fontconfig") == 1 || path == cache ||
           index(path, "/var/cache/fontconfig") == 1
  }
  function allowedSocket(path) {
    return path ~ /^@?\/tmp\/\.X11-unix\/X[0-9]+$/ ||
           path ~ /^\/(var\/)?run\/(user\/[0-9]+\/(bus|at-spi\/bus.*)|dbus\/system_bus_socket)$/ ||
           path ~ /^@?\/tmp\/dbus-/ || path ~ /^\/(var\/)?run\/nscd\/socket$/
  }
  function report(why) { printf "%s: %s\n    %s\n", FILENAME, why, $0; bad = 1 }
  {
    call = $1; sub(/\(.*/, "", call)
  }
  call ~ /^(open|openat|openat2|creat)$/ && (call == "creat" || $0 ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/) {
    if (succeeded($0) && !allowedFile(quoted($0))) report("opens a file for writing")
    next
  }
  call ~ /^mkdir(at)?$/ {
    path = quoted($0)
    if (succeeded($0) && path != runtime && !allowedFile(path)) report("creates a directory")
    next
  }
  call ~ /^(rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir|truncate|mknod|mknodat|chmod|fchmodat|chown|lchown|fchownat|utime|utimes|utimensat|futimesat|setxattr|lsetxattr|removexattr|lremovexattr)$/ {
    # A rename or link is judged by where it puts the file.
    if (succeeded($0) && !allowedFile(quoted($0)) && !chosenFile(lastQuoted($0))) report("changes the file system")
    next
  }
  call == "socket" && $0 ~ /AF_INET6?[,)]/ { report("opens an internet socket"); next }
  call ~ /^(connect|bind|sendto|sendmsg)$/ && $0 ~ /sa_family=AF_INET6?[,}]/ { report("talks over the internet"); next }
  call ~ /^(connect|bind)$/ && $0 ~ /sa_family=AF_UNIX/ {
    path = $0; sub(/.*sun_path=/, "", path); sub(/[,}].*/, "", path); gsub(/"/, "", path)
    if (!allowedSocket(path)) report("opens a local socket that is not the platform'"'"'s")
    next
  }
  END { exit bad }
' "${traces[@]}"
verdict=$?
if [ "$verdict" -ne 0 ]; then
  echo "no_files_check: $program wrote to the file system or the network" >&2
  exit 1
fi
if [ -n "$chosen" ]; then
  found="$(cd "$chosen_dir" && ls -A)"
  if [ "$found" != "$NO_FILES_CHOSEN" ] || [ ! -s "$chosen" ]; then
    echo "no_files_check: expected exactly the chosen file $NO_FILES_CHOSEN in its folder, found: ${found:-nothing}" >&2
    exit 1
  fi
  echo "no_files_check: $program: only the chosen file written, no network opened (${#traces[@]} threads traced)"
  exit 0
fi
echo "no_files_check: $program: no files written, no network opened (${#traces[@]} threads traced)"
