#pragma once

#include <string>

#include "exercise/scenario_file.h"

namespace torvane {

// The text of a scenario file that parseScenario reads back to the same steps and narration: each
// step's narration as "#" lines before its step name ("#" alone for an empty line of narration), the
// closing narration after the last step. Control characters in narration become blanks, so that what
// is written is always a valid scenario.
[[nodiscard]] std::string scenarioText(const Scenario& scenario);

}  // namespace torvane
