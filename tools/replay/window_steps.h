#pragma once

#include <string_view>

class TForm1;

// Performs one scenario step on the shown main window, as a user would: a mouse click on the named key
// or row, or the named menu command. Returns false when no step has that name; throws MissingElement
// when the window lacks the step's element.
bool performStep(TForm1& window, std::string_view step);
