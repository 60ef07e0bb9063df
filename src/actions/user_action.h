#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "actions/simulator.h"

namespace torvane {

// Every event a user can cause on the desk, named as the scenario files name it: the element clicked,
// or "Stneutralny1" for the menu command. The disabled keys are here too, so that a file naming one is
// read; pressing them does nothing.
enum class UserAction : std::uint8_t {
    bwbl1,
    bwbl2,
    bpoz1,
    bpoz2,
    Button2,
    Button5,
    Button4,
    Button6,
    Button7,
    sema,
    semc,
    eonc,
    SpeedButton2,
    rg0,
    rg1,
    rg2,
    rg3,
    rg4,
    rg5,
    rg6,
    rg7,
    rg8,
    rg9,
    Stneutralny1,
    Button1,
    Button3,
    Button8,
    SpeedButton3,
    SpeedButton4,
};
inline constexpr std::size_t userActionCount = 29;

inline constexpr std::array<std::string_view, userActionCount> userActionNames{
    "bwbl1",   "bwbl2",   "bpoz1",   "bpoz2",        "Button2",      "Button5", "Button4", "Button6",
    "Button7", "sema",    "semc",    "eonc",         "SpeedButton2", "rg0",     "rg1",     "rg2",
    "rg3",     "rg4",     "rg5",     "rg6",          "rg7",          "rg8",     "rg9",     "Stneutralny1",
    "Button1", "Button3", "Button8", "SpeedButton3", "SpeedButton4",
};
static_assert(static_cast<std::size_t>(UserAction::SpeedButton4) + 1 == userActionCount);
static_assert(!userActionNames.back().empty(), "a name is missing: the array fills the rest with empty names");

[[nodiscard]] constexpr std::string_view stepName(UserAction action) {
    return userActionNames[static_cast<std::size_t>(action)];
}

// The action a step name stands for; "Stneutralny2" (the pop-up menu's command) is the same as
// "Stneutralny1". Nothing for an unknown name.
[[nodiscard]] std::optional<UserAction> actionForStep(std::string_view step);

// The fault selector row an rgN action picks, or nothing for other actions.
[[nodiscard]] std::optional<int> faultRowOf(UserAction action);

// Runs the handler the window runs for this event. Disabled keys do nothing.
void perform(Simulator& sim, UserAction action);

}  // namespace torvane
