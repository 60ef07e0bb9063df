#pragma once

#include <QString>

class TALed;
class QWidget;

// What assistive tools (a screen reader, through AT-SPI on Linux) see of the desk.
//
// The lamp is exposed as an indicator named after the label or key beside it, whose description says
// what it shows ("zgaszona", "świeci na biało", "miga na czerwono", ...) and changes with it. A key drawn
// on its panel (the toggle keys, "Kasuj usterki") is exposed as a push button, checkable where it
// latches, whose press and toggle actions both run a real click, so that a screen reader's press flips
// the key and runs its action just as the mouse does; the toolkit's own interface would only flip a
// toggle key and leave the desk's action unrun.

// Registers the interfaces above with the toolkit; once, before the first window is built.
void installDeskAccessibility();

// The state of a lamp in words: "zgaszona", or "świeci"/"miga" with the colour ("na biało").
QString lampStateText(const TALed& lamp);

// The panels that hold each station's desk and relay indicators, as the layout built them: a key or an
// indicator on one of them is that station's.
struct StationPanels {
    const QWidget* deskA = nullptr;
    const QWidget* relaysA = nullptr;
    const QWidget* deskB = nullptr;
    const QWidget* relaysB = nullptr;
};

// Gives every key, lamp and indicator of the main window its name in the program's own words, the
// disabled keys and the panels included, and keeps the hint keys' descriptions up to date.
void nameDeskElements(QWidget& window, const StationPanels& stations);
// The property under which a fault selector's row keeps the shortcut that chooses it, for its accessible
// keyboard shortcut (a QKeySequence).
inline constexpr char deskShortcutProperty[] = "deskShortcut";
