#pragma once

#include <QStringList>

// The 26 lines of the help window "Opis programu", each shown on a line of its own.
QStringList helpTextLines();
