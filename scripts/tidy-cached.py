#!/usr/bin/env python3
"""Runs clang-tidy on translation units, skipping each one that was clean the last time and has not
changed since: its text as the compiler's preprocessor gives it (so every header it includes counts),
its compile command, .clang-tidy and clang-tidy's version are all part of the key. Only clean results
are remembered, so a finding is reported again on every run until it is mended.

usage: tidy-cached.py BUILD_DIR CACHE_DIR JOBS FILE...

BUILD_DIR holds compile_commands.json. clang-tidy reads a copy of it without the precompiled-header
options: clang cannot read GCC's precompiled headers, and the sources include what they use anyway.
Exits 1 if any file has findings (printed on stderr), 0 otherwise."""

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
    tidy_db = os.path.join(cache, "db")
    os.makedirs(tidy_db, exist_ok=True)
    with open(os.path.join(tidy_db, "compile_commands.json"), "w", encoding="utf-8") as db_file:
        json.dump(database, db_file, indent=1)
    entries = {os.path.realpath(os.path.join(e["directory"], e["file"])): e for e in database}

    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True).stdout
    with open(".clang-tidy", "rb") as config_file:
        config = config_file.read()
    clean_dir = os.path.join(cache, "clean")
    os.makedirs(clean_dir, exist_ok=True)

    def analyse(path):
        entry = entries[os.path.realpath(path)]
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
            return path, True, "", True
        run = subprocess.run(["clang-tidy", "-p", tidy_db, "--quiet", path], capture_output=True, text=True)
        report = "\n".join(line for line in (run.stdout + run.stderr).splitlines() if not NOISE.match(line))
        if run.returncode == 0 and not report.strip() and marker:
            open(marker, "wb").close()
        return path, run.returncode == 0, report, False

    failed = reused = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, clean, report, unchanged in pool.map(analyse, files):
            if report.strip():
                print(report, file=sys.stderr)
            if not clean:
                failed += 1
                print(f"clang-tidy: findings in {path}", file=sys.stderr)
            reused += unchanged
    print(f"clang-tidy: {len(files)} files, {reused} unchanged since a clean run, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
