#!/usr/bin/env python3
"""Runs clang-tidy on translation units, skipping each one that was clean the last time and has not
changed since: its text as the compiler's preprocessor gives it (so every header it includes counts),
its compile command, .clang-tidy and clang-tidy's version are all part of the key. Only clean results
are remembered, so a finding is reported again on every run until it is mended.

The files of one target (a library or a test program) are compiled with the same options, so they are
analysed together, as one unit that holds each file's text behind a `#line` naming the file: Qt's and
GoogleTest's headers are then read and matched once per target instead of once per file. Test programs
whose commands differ only in their generated includes go further into one unit, each file in a namespace
of its own. Findings name the file and line they are in, as before. A unit that does not compile (two
files defining the same local name) is analysed in its parts: its programs, then their files one by one.
In the tests the path-sensitive analyser works within a smaller budget (TEST_ANALYSER_BUDGET).

usage: tidy-cached.py BUILD_DIR CACHE_DIR JOBS FILE...

TORVANE_CLANG_TIDY names the clang-tidy to run (default clang-tidy-22, which matches only the code outside
system headers; Debian's clang-tidy 14 and 19 also walk Qt's, and take twice as long on a Qt file).

BUILD_DIR holds compile_commands.json. clang-tidy reads a copy of it without the precompiled-header
options (clang cannot read GCC's precompiled headers; each source includes what it uses), with an entry
for each unit; the copy and the units are written into BUILD_DIR/clang-tidy. CACHE_DIR remembers the clean
units. Their keys hold paths below the source root relative to it, so clones of the project in other
folders share one CACHE_DIR.
Exits 1 if any file has findings (printed on stderr), 0 otherwise."""

import collections
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

# The clang-tidy that analyses: its version is part of each unit's key.
CLANG_TIDY = os.environ.get("TORVANE_CLANG_TIDY", "clang-tidy-22")
# clang's own count of the warnings it generated before filtering is noise; everything else is a finding.
NOISE = re.compile(r"^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$")
# Options that name outputs or dependency files: not part of what is analysed.
OPTIONS_WITH_OUTPUT = {"-o", "-MF", "-MT", "-MQ"}
OPTIONS_ALONE = {"-c", "-MD", "-MMD"}
# A unit that clang could not compile: its parts are analysed instead.
COMPILE_ERROR = "[clang-diagnostic-error]"
# A header a file includes; moc's output (x.moc) belongs to the file and stays where it is.
HEADER = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"](?![^>"]*\.moc[>"])[^>"]+[>"]', re.M)
# What a namespace around a file would change: its definitions in the project's namespace or Qt's,
# specialisations, C linkage. Such a file, and one that defines what its own header declares, is
# analysed with its own program's files only.
NEEDS_FILE_SCOPE = re.compile(r'^(namespace torvane\b|Q_DECLARE_METATYPE|template <>|extern "C")', re.M)
# moc's output for a test program (its <target>_moc folder, tests/test_moc.cmake): the one option in which
# the test programs' commands differ.
GENERATED_INCLUDES = re.compile(r"^-I.*/[A-Za-z0-9_]+_moc$")
# The path-sensitive analyser explores each function until it has built this many states of it. A test's
# body, the assertion macros' branches around calls into the model, uses up the default budget (225,000)
# every time, 3 to 4 seconds each, mostly inside the model's functions, which are analysed with the full
# budget in their own files. In the tests it keeps a tenth: enough for the paths through a test's own
# statements, where its faults are (a pointer used unchecked, a use after free).
TEST_ANALYSER_BUDGET = ["--extra-arg=-Xclang", "--extra-arg=-analyzer-config",
                        "--extra-arg=-Xclang", "--extra-arg=max-nodes=20000"]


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


def wrappable(path):
    """Whether the file means the same inside a namespace of its own."""
    with open(path, encoding="utf-8") as source:
        text = source.read()
    own_header = os.path.splitext(os.path.basename(path))[0] + ".h"
    includes_own_header = any(re.search(r'[<"/]' + re.escape(own_header) + '[>"]', include)
                              for include in HEADER.findall(text))
    return not includes_own_header and not NEEDS_FILE_SCOPE.search(text)


def write_unit(cache, name, paths, options, wrapped=False, generated=()):
    """One source file holding the files `paths`, each behind a #line that names it.

    Wrapped, it holds the files of several programs: each file's text goes into a namespace of its own, so
    that the local names and `main` of two programs do not meet, behind every header they include, read
    first at file scope (a header's guard then keeps the file's own #include from reading it again inside
    the namespace). `generated` are the folders of the programs' generated includes (moc's)."""
    folder = os.path.join(cache, "units")
    os.makedirs(folder, exist_ok=True)
    unit = os.path.join(folder, name + ".cpp")
    text = [f"// The files of {name}, analysed as one unit.\n"]
    starts = []  # (the unit's line that holds a file's first line, the file)
    line = 2
    bodies = []
    for path in paths:
        with open(path, encoding="utf-8") as source:
            body = source.read()
        bodies.append(body if body.endswith("\n") else body + "\n")
    if wrapped:
        headers = list(dict.fromkeys(include for body in bodies for include in HEADER.findall(body)))
        text += [f"{include}\n" for include in headers]
        line += len(headers)
    for index, (path, body) in enumerate(zip(paths, bodies)):
        opening, closing = (f"namespace analysed_file_{index} {{\n", "}\n") if wrapped else ("", "")
        text.append(f'{opening}#line 1 "{path}"\n{body}{closing}')
        line += opening.count("\n")
        starts.append((line + 1, path))
        line += 1 + body.count("\n") + closing.count("\n")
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
    args = [compiler] + quoted + [f"-I{folder}" for folder in generated] + rest + ["-o", unit + ".o", unit]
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
    if shutil.which(CLANG_TIDY) is None:
        print(f"tidy-cached: {CLANG_TIDY} is not installed (scripts/install-deps.sh installs it; "
              "TORVANE_CLANG_TIDY names another)", file=sys.stderr)
        return 2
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

    work = os.path.abspath(os.path.join(build, "clang-tidy"))

    def add_unit(name, paths, directory, options, wrapped=False, generated=()):
        unit, args, starts[unit] = write_unit(work, name, paths, options, wrapped, generated)
        database.append({"directory": directory, "file": unit, "arguments": args})
        entries[unit] = database[-1]
        return unit

    starts = {}  # a unit's path: where each of its files begins
    tests_root = os.path.join(os.path.abspath("tests"), "")
    # For each target: (its unit, or its one file; the files it holds; what to analyse if it does not compile)
    targets = []
    for key, paths in sorted(groups.items(), key=lambda item: str(item[0])):
        paths = sorted(paths)
        if len(paths) == 1:
            targets.append((key, (paths[0], paths, [])))
        else:
            directory, target, options = key
            parts = [(one, [one], []) for one in paths]
            targets.append((key, (add_unit(target, paths, directory, options), paths, parts)))

    # The test programs whose commands differ only in their generated includes are analysed together:
    # Qt's and GoogleTest's headers are then matched once for all of them.
    programs = collections.defaultdict(list)
    units = []
    for key, unit in targets:
        held = unit[1]
        if len(key) == 3 and all(one.startswith(tests_root) and wrappable(one) for one in held):
            directory, target, options = key
            common = tuple(option for option in options if not GENERATED_INCLUDES.match(option))
            programs[(directory, common)].append((target, options, unit))
        else:
            units.append(unit)
    for (directory, common), members in programs.items():
        if len(members) == 1:
            units.append(members[0][2])
            continue
        paths = [one for member in members for one in member[2][1]]
        generated = list(dict.fromkeys(option[2:] for member in members for option in member[1]
                                       if GENERATED_INCLUDES.match(option)))
        name = f"{members[0][0]}_and_{len(members) - 1}_more"
        unit = add_unit(name, paths, directory, common, wrapped=True, generated=generated)
        units.append((unit, paths, [member[2] for member in members]))

    tidy_db = os.path.join(work, "db")
    os.makedirs(tidy_db, exist_ok=True)
    with open(os.path.join(tidy_db, "compile_commands.json"), "w", encoding="utf-8") as db_file:
        json.dump(database, db_file, indent=1)

    version = subprocess.run([CLANG_TIDY, "--version"], capture_output=True, check=True).stdout
    config_path = os.path.abspath(".clang-tidy")
    with open(config_path, "rb") as config_file:
        config = config_file.read()
    clean_dir = os.path.join(cache, "clean")
    os.makedirs(clean_dir, exist_ok=True)
    # The source root, wherever it is named: as a folder of its own ("-I/x/torvane") or in a longer path.
    root = re.compile(re.escape(os.path.abspath(".").encode()) + rb'(?=[/"\0\n]|$)')

    def relative_to_root(text):
        return root.sub(b"<root>", text)

    def analyse(path, held):
        """(clean, report, unchanged) for one file or unit, holding the files `held`."""
        entry = entries[path]
        args = entry["arguments"]
        preprocessed = subprocess.run(preprocessing_command(args), cwd=entry["directory"],
                                      capture_output=True)
        options = TEST_ANALYSER_BUDGET if all(one.startswith(tests_root) for one in held) else []
        digest = hashlib.sha256()
        for part in (version, config, "\0".join(args + options).encode(), preprocessed.stdout):
            digest.update(relative_to_root(part))
            digest.update(b"\0")
        # A unit the preprocessor rejects is analysed anyway, and never counted as unchanged.
        marker = os.path.join(clean_dir, digest.hexdigest()) if preprocessed.returncode == 0 else None
        if marker and os.path.exists(marker):
            return True, "", True
        run = subprocess.run([CLANG_TIDY, "-p", tidy_db, "--config-file", config_path, "--quiet"] + options
                             + [path],
                             capture_output=True, text=True)
        report = "\n".join(line for line in (run.stdout + run.stderr).splitlines() if not NOISE.match(line))
        if run.returncode == 0 and not report.strip() and marker:
            open(marker, "wb").close()
        return run.returncode == 0, report, False

    def analyse_unit(unit):
        """(files, clean, report, unchanged files) for a unit; if it does not compile, for its parts."""
        path, held, parts = unit
        clean, report, unchanged = analyse(path, held)
        if COMPILE_ERROR in report and parts:
            print(f"clang-tidy: the files of {os.path.basename(path)} do not compile as one unit; "
                  "analysing them in parts", file=sys.stderr)
            results = [analyse_unit(part) for part in parts]
            return (held, all(r[1] for r in results), "\n".join(r[2] for r in results if r[2].strip()),
                    sum(r[3] for r in results))
        if path in starts:
            report = located(report, path, starts[path])
        named = [one for one in held if one + ":" in report] or held
        return named, clean, report, len(held) if unchanged else 0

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
