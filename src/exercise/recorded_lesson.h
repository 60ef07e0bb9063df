#pragma once

#include "exercise/scenario_file.h"
#include "teaching/history.h"
#include "teaching/narration.h"

namespace torvane {

// The session's actions as a scenario, each with its "Przebieg" entry as narration for the instructor
// to edit. Played from the basic state it brings the desk where the session left it, provided the
// session started at start-up and no action was dropped from the history; when some were, the first
// narration says how many are missing.
[[nodiscard]] Scenario recordedLesson(const History& history, NarrationOptions options = {});

}  // namespace torvane
