#!/usr/bin/env python3
"""Runs clang-tidy on translation units, skipping each one that was clean the last time and has not
changed since: its text as the compiler's preprocessor gives it (so every header it includes counts),
its compile command, .clang-tidy and clang-tidy's version are all part of the key. Only clean results
are remembered, so a finding is reported again on every run until it is mended.

The files of one target (a library or a test program) are compiled with the same options, so they are
analysed together, as one unit that holds each file's text behind a `#line` naming the file: Qt's and
GoogleTest's headers are then read and matched once per target instead of once per file. Findings name
the file and line they are in, as before. A target whose files do not compile as one unit (two files
defining the same local name) is analysed file by file.

usage: tidy-cached.py BUILD_DIR CACHE_DIR JOBS FILE...

BUILD_DIR holds compile_commands.json. clang-tidy reads a copy of it without the precompiled-header
options (clang cannot read GCC's precompiled headers, and the sources include what they use anyway),
with an entry for each target's unit.
Exits 1 if any file has findings (printed on stderr), 0 otherwise."""

import collections
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

# clang's own count of the warnings it generated before filtering is noise; everything else is a finding.
NOISE = re.compile(r"^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$")
# Options that name outputs or dependency files: not part of what is analysed.
OPTIONS_WITH_OUTPUT = {"-o", "-MF", "-MT", "-MQ"}
OPTIONS_ALONE = {"-c", "-MD", "-MMD"}
# A unit that clang could not compile: its files are analysed one by one instead.
COMPILE_ERROR = "[clang-diagnostic-error]"


def arguments(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def without_precompiled_header(args):
    kept, skip = [], False
    for i, arg in enumerate(args):
        if skip:
            skip = False
            continue
        if arg == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            skip = True
            continue
        if arg == "-Winvalid-pch" or (arg.startswith("-include") and "cmake_pch" in arg):
            continue
        kept.append(arg)
    return kept


def preprocessing_command(args):
    kept, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg in OPTIONS_WITH_OUTPUT:
            skip = True
        elif arg not in OPTIONS_ALONE:
            kept.append(arg)
    return kept + ["-E", "-o", "-"]


def target_of(args):
    """The CMake target whose object the command writes (its `<target>.dir` folder), or None."""
    if "-o" not in args:
        return None
    parts = args[args.index("-o") + 1].split("/")
    return next((part[: -len(".dir")] for part in parts if part.endswith(".dir")), None)


def shared_options(entry, path):
    """The command without its source file and output: the same for every file of a target."""
    args = entry["arguments"]
    kept, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif os.path.realpath(os.path.join(entry["directory"], arg)) != path:
            kept.append(arg)
    return tuple(kept)


def write_unit(cache, target, paths, options):
    """One source file holding every file of the target, each behind a #line that names it."""
    folder = os.path.join(cache, "units")
    os.makedirs(folder, exist_ok=True)
    unit = os.path.join(folder, target + ".cpp")
    text = [f"// The files of {target}, analysed as one unit.\n"]
    starts = []  # (the unit's line that holds a file's first line, the file)
    line = 2
    for path in paths:
        with open(path, encoding="utf-8") as source:
            body = source.read()
        if not body.endswith("\n"):
            body += "\n"
        text.append(f'#line 1 "{path}"\n{body}')
        starts.append((line + 1, path))
        line += 1 + body.count("\n")
    content = "".join(text)
    # Rewritten only when it changed, so that its time stamp means something to whoever looks.
    if not os.path.exists(unit) or open(unit, encoding="utf-8").read() != content:
        with open(unit + ".tmp", "w", encoding="utf-8") as out:
            out.write(content)
        os.replace(unit + ".tmp", unit)
    # A file's quoted includes of its own folder: searched after the include paths, so that a header named
    # from the source root ("teaching/x.h") is never taken for one beside a file ("ui/teaching/x.h").
    folders = list(dict.fromkeys(os.path.dirname(path) for path in paths))
    quoted = [option for folder in folders for option in ("-idirafter", folder)]
    compiler, rest = options[0], list(options[1:])
    args = [compiler] + quoted + rest + ["-o", unit + ".o", unit]
    return unit, args, starts


def located(report, unit, starts):
    """The report with each place in the unit given as the file and line it came from."""
    def place(match):
        line = int(match.group(1))
        start, path = max(((s, p) for s, p in starts if s <= line), default=(1, unit))
        return f"{path}:{line - start + 1}:"
    return re.sub(re.escape(unit) + r":([0-9]+):", place, report)


def main():
    if len(sys.argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    build, cache, jobs, files = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as db_file:
        database = json.load(db_file)
    for entry in database:
        entry["arguments"] = without_precompiled_header(arguments(entry))
        entry.pop("command", None)
    entries = {os.path.realpath(os.path.join(e["directory"], e["file"])): e for e in database}

    # The files asked for, gathered by target and options.
    groups = collections.defaultdict(list)
    for path in dict.fromkeys(os.path.realpath(f) for f in files):
        entry = entries[path]
        target = target_of(entry["arguments"])
        key = (entry["directory"], target, shared_options(entry, path)) if target else (path,)
        groups[key].append(path)
    units = []  # (unit path, files it holds)
    starts = {}  # a unit's path: where each of its files begins
    for key, paths in groups.items():
        if len(paths) == 1:
            units.append((paths[0], paths))
            continue
        directory, target, options = key
        unit, args, starts[unit] = write_unit(os.path.abspath(cache), target, sorted(paths), options)
        database.append({"directory": directory, "file": unit, "arguments": args})
        entries[unit] = database[-1]
        units.append((unit, sorted(paths)))

    tidy_db = os.path.join(cache, "db")
    os.makedirs(tidy_db, exist_ok=True)
    with open(os.path.join(tidy_db, "compile_commands.json"), "w", encoding="utf-8") as db_file:
        json.dump(database, db_file, indent=1)

    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True).stdout
    config_path = os.path.abspath(".clang-tidy")
    with open(config_path, "rb") as config_file:
        config = config_file.read()
    clean_dir = os.path.join(cache, "clean")
    os.makedirs(clean_dir, exist_ok=True)

    def analyse(path):
        """(clean, report, unchanged) for one file or unit."""
        entry = entries[path]
        args = entry["arguments"]
        preprocessed = subprocess.run(preprocessing_command(args), cwd=entry["directory"],
                                      capture_output=True)
        digest = hashlib.sha256()
        for part in (version, config, "\0".join(args).encode(), preprocessed.stdout):
            digest.update(part)
            digest.update(b"\0")
        # A unit the preprocessor rejects is analysed anyway, and never counted as unchanged.
        marker = os.path.join(clean_dir, digest.hexdigest()) if preprocessed.returncode == 0 else None
        if marker and os.path.exists(marker):
            return True, "", True
        run = subprocess.run(["clang-tidy", "-p", tidy_db, "--config-file", config_path, "--quiet", path],
                             capture_output=True, text=True)
        report = "\n".join(line for line in (run.stdout + run.stderr).splitlines() if not NOISE.match(line))
        if run.returncode == 0 and not report.strip() and marker:
            open(marker, "wb").close()
        return run.returncode == 0, report, False

    def analyse_unit(unit):
        """(files, clean, report, unchanged files) for a unit, file by file if it does not compile."""
        path, held = unit
        clean, report, unchanged = analyse(path)
        if len(held) == 1:
            return held, clean, report, len(held) if unchanged else 0
        if COMPILE_ERROR not in report:
            report = located(report, path, starts[path])
            named = [one for one in held if one + ":" in report] or held
            return named, clean, report, len(held) if unchanged else 0
        print(f"clang-tidy: the files of {os.path.basename(path)} do not compile as one unit; "
              "analysing them one by one", file=sys.stderr)
        results = [analyse(one) for one in held]
        return (held, all(r[0] for r in results), "\n".join(r[1] for r in results if r[1].strip()),
                sum(r[2] for r in results))

    failed = reused = 0
    # The largest units first, so that the last to finish is a small one.
    units.sort(key=lambda unit: -len(unit[1]))
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for held, clean, report, unchanged in pool.map(analyse_unit, units):
            if report.strip():
                print(report, file=sys.stderr)
            if not clean:
                failed += 1
                print(f"clang-tidy: findings in {', '.join(held)}", file=sys.stderr)
            reused += unchanged
    print(f"clang-tidy: {len(files)} files in {len(units)} units, {reused} files unchanged since a clean run, "
          f"{failed} units with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
