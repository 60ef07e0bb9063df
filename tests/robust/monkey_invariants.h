#pragma once

#include <QString>

class TForm1;

// What must hold between any two user events, read from the window's own widgets and the simulator it
// runs. Returns an empty string when all holds, else a description of the first thing that does not.
QString brokenInvariant(const TForm1& window);

// While an exercise task is unanswered its fault is chosen on the desk but shown nowhere, and neither
// the fault selector nor "Kasuj usterki" can be used (monkey_exercise.cpp).
QString exerciseInvariant(const TForm1& window);
