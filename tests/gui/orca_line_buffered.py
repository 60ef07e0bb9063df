"""Runs Orca for a test: its debug log written line by line, and blind to other Orcas.

Orca opens its --debug-file with Python's default block buffering, so a test that waits for what Orca
says would see it only when a block fills: text files opened for writing are line-buffered here. And
Orca's start-up script refuses to run beside another Orca of the same user (or, with --replace, kills
it): a test's Orca, on an X server and session bus of its own, must neither stop nor be stopped by the
user's screen reader or another test's, so that check sees no other Orca. Otherwise Orca's own start-up
script runs unchanged.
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
launcher = runpy.run_path(orca, run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
