#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/user_action.h"

namespace torvane {

// An instructor's scenario: the steps that `replay` reads, one step name a line, with the narration
// ("#" lines) that comes before each step.
struct ScenarioStep {
    UserAction action = UserAction::bwbl1;
    std::string narration;  // the "#" lines before the step, joined by line breaks; may be empty
    int line = 0;           // 1-based line of the step in its file
};

struct Scenario {
    std::vector<ScenarioStep> steps;
    std::string closingNarration;  // "#" lines after the last step
};

inline constexpr std::size_t maxScenarioBytes = std::size_t{1024} * 1024;

struct ScenarioReading {
    std::optional<Scenario> scenario;
    std::string error;  // in Polish, naming the file and, where one is at fault, the line
};

// Reads a scenario from the file's bytes. Blank lines are skipped; a line starting with "#" is
// narration, its "#" and one blank after it dropped; every other line, trimmed, must be a step name.
// A UTF-8 byte order mark and Windows line ends are accepted.
[[nodiscard]] ScenarioReading parseScenario(std::string_view bytes, std::string_view fileName);

// The message for a file of `size` bytes, more than a scenario may have.
[[nodiscard]] std::string tooLargeScenarioMessage(std::string_view fileName, std::uint64_t size);

// The message for a file that could not be read at all; `reason` says why, in Polish.
[[nodiscard]] std::string unreadableScenarioMessage(std::string_view fileName, std::string_view reason);

}  // namespace torvane
