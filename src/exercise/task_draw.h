#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/fault_kind.h"

namespace torvane {

inline constexpr int minTaskCount = 1;
inline constexpr int maxTaskCount = 20;

// What the instructor allows in an exercise: how many tasks, which selector rows may be drawn
// (row 0 is "Bez usterki") and the seed the tasks are drawn from.
struct ExerciseSettings {
    int taskCount = 5;
    std::array<bool, faultKindCount> allowedRows{true, true, true, true, true, true, true, true, true, true};
    std::uint32_t seed = 1;
};

// Whether the settings can give an exercise: a task count in range and at least one row allowed.
[[nodiscard]] bool settingsUsable(const ExerciseSettings& settings);

// The hidden fault of each task. The same seed gives the same tasks everywhere: std::mt19937's
// sequence is fixed by the standard, and the mapping of its numbers to rows is our own (rejection of
// the uneven top of the range, then the remainder), not a library distribution.
[[nodiscard]] std::vector<FaultKind> drawTasks(const ExerciseSettings& settings);

}  // namespace torvane
