#pragma once

#include "exercise/scenario_file.h"
#include "teaching/history.h"
#include "teaching/narration.h"

namespace torvane {

// The session's actions as a scenario, each with its "Przebieg" entry as narration for the instructor
// to edit. Played from start-up it brings the desk where the session left it, provided no action was
// dropped from the history; when some were, the first narration says how many are missing. A fault
// row an exercise chose unrecorded becomes a step of its own where the desk had it; `rowNow` is the
// selector's row now, which such a choice after the last action has set.
[[nodiscard]] Scenario recordedLesson(const History& history, int rowNow, NarrationOptions options = {});

}  // namespace torvane
