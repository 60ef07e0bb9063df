#!/bin/bash
# orca_exercise_run.sh PROGRAM
#
# A whole exercise by keyboard alone, heard through the real screen reader: the settings dialog reached
# through the menu bar, a task answered, the next task, the exercise aborted, the summary. Orca (speech
# through no synthesizer: its debug log records every utterance) and PROGRAM run on the X server and
# session bus that a11y_atspi_run.sh provides; keys are X key events (xdotool). Exits 77 (skipped) where
# Orca, xdotool or Orca's Python bindings are missing.
set -u
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"

. "$here/orca_session.sh"
orca_start "$program"

# "NAUKA" > "Ćwiczenie…" from the menu bar.
press F10 "POMOC"
seek Right "NAUKA"
press Down "Przebieg"
seek Down "Ćwiczenie"
# Two tasks, the instructor's seed 20261212 (Op, then Poz), every row allowed.
press Return "Liczba zadań"
press ctrl+a
xdotool type --delay 50 2
seek Tab "Własne ziarno losowania"
press space
seek Tab "Ziarno losowania"
press ctrl+a
xdotool type --delay 50 20261212
press Return "Zadanie 1 z 2."

# The first task: Wbl at A and Poz at B, then the answer "Op".
press w "Wzbudzone: Wbl A, Nc A, Ic B."
press shift+p "Wzbudzone: Pwl A, Lzs B."
press ctrl+u "Zgłoś usterkę"
# The rows stand in two columns of five, as on the desk: Op is the third of the second.
press Down "Wbl"
press Down "Nc"
press Right "Op"
press Return "Dobrze: przerwa w obwodzie przekaźnika Op."

# The next task, aborted unanswered after one action: the question first, then the summary.
press ctrl+n "Zadanie 2 z 2."
press w "Wzbudzone: Wbl A, Nc A, Ic B."
press ctrl+shift+u "nie ma jeszcze odpowiedzi"
seek Tab "Przerwij ćwiczenie push button"
press space "Podsumowanie ćwiczenia"
echo "PASS"
