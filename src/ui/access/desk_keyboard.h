#pragma once

class TForm1;
class TForm2;

// A whole run by keyboard alone and by ear, added beside the desk without changing its look:
// - every desk key, "Kasuj usterki" and the fault selector's rows get a shortcut (access/desk_shortcuts.h)
//   that works them as a click does, without moving the focus from the desk's tab order, and a screen
//   reader reads the shortcut as the key's keyboard shortcut;
// - after each action a screen reader says what changed; "R" repeats it, "S" says the whole desk;
// - F10 opens the menu bar, Shift+F10 and the menu key the pop-up menu at the focused element;
// Call once, after the main window is built.
void installDeskKeyboard(TForm1& window);

// Escape closes the help window, and a screen reader names its text by the window's title. Call once,
// when the help window is built.
void installHelpWindowKeyboard(TForm2& helpWindow);
