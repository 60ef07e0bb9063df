#pragma once

#include <QStringList>

// The 26 lines of the help window "Opis programu", each shown on a line of its own.
QStringList helpTextLines();

// The section after them on working the desk from the keyboard: its heading, an empty line, one line
// per key.
QStringList keyboardHelpLines();
