#!/usr/bin/python3
"""A whole exercise by keyboard alone: exercise_keyboard_run.py PROGRAM

Runs PROGRAM on the X server and session bus that a11y_atspi_run.sh provides. Every key is an X key event
(xdotool) and everything the test learns it reads over the accessibility bus, as a screen reader would:
the menu item that has the focus, the dialogs that open, the texts of the exercise's bar (docked in the
main window) and of the summary. The exercise is started from the menu bar, its settings typed, a task
worked and answered, the next task started and the exercise aborted, and the summary must list every task.
Exits 77 (skipped) where xdotool or the Python AT-SPI bindings are missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("skipped: the Python AT-SPI bindings (python3-pyatspi) are missing")
    sys.exit(77)
if shutil.which("xdotool") is None:
    print("skipped: xdotool is not installed")
    sys.exit(77)

# Any one change may take this long to show: generous, for a loaded two-core machine and the sanitizers.
LIMIT = float(os.environ.get("EXERCISE_KEYBOARD_TIMEOUT", "40"))


class Failure(Exception):
    pass


def wait_for(what, probe):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # an element vanished while it was read: read again
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"{what}: not within {LIMIT:.0f} s")


def press(keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(i)
        if candidate is not None and candidate.name == "torvane":
            return candidate
    return None


def windows():
    app = application()
    return [app.getChildAtIndex(i) for i in range(app.childCount)] if app is not None else []


def window_named(name):
    for window in windows():
        if window is not None and window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from descendants(node.getChildAtIndex(i), depth + 1)


def focused_in(node):
    """The innermost element under node that has the keyboard focus."""
    found = None
    for element in descendants(node):
        if element.getState().contains(pyatspi.STATE_FOCUSED):
            found = element
    return found


def texts_of(node):
    return [element.name for element in descendants(node) if element.name]


def move_focus(keys, window_name, wanted):
    """Presses keys until the focus in the named window is on the element called wanted."""
    for _ in range(20):
        window = wait_for(f"the window \"{window_name}\"", lambda: window_named(window_name))
        focus = focused_in(window)
        if focus is not None and focus.name == wanted:
            return
        press(keys)
        time.sleep(0.2)
    raise Failure(f"{keys} never brought the focus to \"{wanted}\" in \"{window_name}\"")


def exercise_bar():
    """The exercise's bar, docked in the main window (or floating as a window of its own), if shown."""
    for window in windows():
        if window is None or window.getRoleName() == "dialog":
            continue
        for element in descendants(window):
            if element.name == "Ćwiczenie" and element.getState().contains(pyatspi.STATE_SHOWING):
                return element
    return None


def bar_says(text):
    def probe():
        bar = exercise_bar()
        return bar is not None and any(text in t for t in texts_of(bar))

    wait_for(f"the exercise's bar says \"{text}\"", probe)
    print(f"ok: the bar says \"{text}\"")


def give_focus(title):
    """Gives the keyboard focus to the program's window of that title, as a window manager would."""
    found = wait_for(f"the window \"{title}\" on the X server", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], capture_output=True, text=True
    ).stdout.split())
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)


def run(program):
    # The accessibility bus is there before the program, as it is when a screen reader runs.
    wait_for("the accessibility bus", lambda: pyatspi.Registry.getDesktop(0) is not None)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = tempfile.TemporaryFile()
    process = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        desk = wait_for("the main window on the accessibility bus", lambda: window_named("Torvane"))
        # No window manager runs: the keyboard focus is given to the window, as a click on it would.
        give_focus("Torvane")
        wait_for("the focus on the desk", lambda: focused_in(desk))

        # "NAUKA" > "Ćwiczenie…" from the menu bar.
        press("F10")
        move_focus("Right", "Torvane", "NAUKA")
        press("Down")
        move_focus("Down", "Torvane", "Ćwiczenie…")
        press("Return")

        # Three tasks, a seed of one's own; Enter starts.
        settings = wait_for("the exercise's settings", lambda: window_named("Ćwiczenie"))
        wait_for("the focus on the number of tasks",
                 lambda: (focused_in(settings) or settings).name == "Liczba zadań")
        press("ctrl+a")
        typed("3")
        move_focus("Tab", "Ćwiczenie", "Własne ziarno losowania:")
        press("space")
        move_focus("Tab", "Ćwiczenie", "Ziarno losowania")
        press("ctrl+a")
        typed("4711")
        press("Return")
        bar_says("zadanie 1 z 3")

        # The desk's keys reach the desk; the answer dialog opens by its key and answers by the keyboard.
        press("w")
        press("shift+p")
        time.sleep(0.5)
        press("ctrl+u")
        wait_for("the answer dialog", lambda: window_named("Zgłoś usterkę"))
        move_focus("Tab", "Zgłoś usterkę", "Bez usterki")
        press("space")
        press("Return")
        wait_for("the answer dialog closed", lambda: window_named("Zgłoś usterkę") is None)
        # The verdict depends on the drawn fault; that there is one is what counts here.
        wait_for("a verdict on the bar", lambda: any(
            t.startswith(("Dobrze:", "Źle:")) for t in texts_of(exercise_bar())))
        print("ok: the answer was judged")

        # With no window manager nothing takes the focus when a dialog closes; a window manager gives it
        # to the window the dialog belonged to, the main window with the bar docked in it.
        give_focus("Torvane")
        press("ctrl+n")
        bar_says("zadanie 2 z 3")

        # Aborting a task with no answer asks first; the question's default is to go back.
        press("ctrl+shift+u")
        wait_for("the question before aborting", lambda: window_named("Przerwij ćwiczenie"))
        move_focus("Tab", "Przerwij ćwiczenie", "Przerwij ćwiczenie")
        press("space")

        summary = wait_for("the summary", lambda: window_named("Podsumowanie ćwiczenia"))
        texts = wait_for("the summary's texts", lambda: texts_of(summary) if any(
            "przerwane" in t for t in texts_of(summary)) else None)
        everything = "\n".join(texts)
        for expected in ("4711", "Bez usterki", "przerwane", "nierozpoczęte", "Dobrze za pierwszym razem"):
            if expected not in everything:
                raise Failure(f"the summary lacks \"{expected}\"; it reads:\n{everything}")
        print("ok: the summary lists every task")
        if exercise_bar() is not None:
            raise Failure("the exercise's bar is still shown after the exercise ended")
        print("PASS")
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
        log.seek(0)
        output = log.read().decode("utf-8", "replace")
        if process.returncode not in (0, -15) and output:
            print(output)


def main():
    try:
        run(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)


if __name__ == "__main__":
    main()
