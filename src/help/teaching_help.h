#pragma once

#include <string>
#include <vector>

namespace torvane {

// The help window's sections after the program's own description and the keyboard: the normal run
// step by step, the aids of "NAUKA", the exercise, the scenario format with every step name, and
// recording a lesson and gathering a class's results. One line per element, headings in capitals,
// an empty line between sections.
[[nodiscard]] std::vector<std::string> teachingHelpLines();

}  // namespace torvane
