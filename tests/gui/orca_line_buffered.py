"""Runs Orca with its debug log written line by line.

Orca opens its --debug-file with Python's default block buffering, so a test that waits for what Orca
says would see it only when a block fills. This opens text files for writing line-buffered, then runs
Orca's own start-up script unchanged.
"""
import builtins
import runpy
import sys

_open = builtins.open


def _line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "b" not in mode and any(m in mode for m in "wa"):
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _line_buffered_open
orca = "/usr/bin/orca"
sys.argv = [orca] + sys.argv[1:]
runpy.run_path(orca, run_name="__main__")
