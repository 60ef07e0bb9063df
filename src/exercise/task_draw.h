#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/fault_kind.h"

namespace torvane {

inline constexpr int minTaskCount = 1;
inline constexpr int maxTaskCount = 20;

// The teaching aids a task allows: all of them for practice, none for an examination.
struct TaskAids {
    bool log = true;       // "Przebieg" with its steps
    bool chart = true;     // the relay chart
    bool diagrams = true;  // the circuit diagrams
    [[nodiscard]] bool none() const { return !log && !chart && !diagrams; }
    friend bool operator==(const TaskAids&, const TaskAids&) = default;
};

// What the instructor allows in an exercise: how many tasks, which selector rows may be drawn
// (row 0 is "Bez usterki"), the seed the tasks are drawn from, the aids, and whose exercise it is.
struct ExerciseSettings {
    int taskCount = 5;
    std::array<bool, faultKindCount> allowedRows{true, true, true, true, true, true, true, true, true, true};
    std::uint32_t seed = 1;
    bool seedTyped = false;  // the instructor's own seed; otherwise one is drawn anew for each exercise
    TaskAids aids;
    std::string trainee;  // may be empty
};

// Whether the settings can give an exercise: a task count in range and at least one row allowed.
[[nodiscard]] bool settingsUsable(const ExerciseSettings& settings);

// The hidden fault of each task. The same seed gives the same tasks everywhere: std::mt19937's
// sequence is fixed by the standard, and the mapping of its numbers to rows is our own (rejection of
// the uneven top of the range, then the remainder), not a library distribution.
[[nodiscard]] std::vector<FaultKind> drawTasks(const ExerciseSettings& settings);

}  // namespace torvane
