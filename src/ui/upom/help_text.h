#pragma once

#include <QStringList>

// The 26 lines of the help window "Opis programu", each shown on a line of its own.
QStringList helpTextLines();

// The section after them on working the desk from the keyboard: its heading, an empty line, one line
// per key.
QStringList keyboardHelpLines();

// The sections after the keyboard's that teach the program: the normal run, the aids of "NAUKA", the
// exercise, the scenario format and recording lessons.
QStringList teachingHelpLinesQt();
