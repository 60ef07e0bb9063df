#pragma once

#include <string>
#include <string_view>

class TForm1;

// One state line: the relay model and what the window's widgets show, as a JSON object on one line,
// keys in the order the replay format fixes. Throws MissingElement when the window lacks an element.
std::string stateLine(std::string_view step, const TForm1& window);
