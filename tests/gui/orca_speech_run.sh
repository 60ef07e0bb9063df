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

. "$here/orca_session.sh"
orca_start "$program"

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
echo "PASS"
