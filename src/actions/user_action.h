#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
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
static_assert(static_cast<std::size_t>(UserAction::SpeedButton4) + 1 == userActionCount);

// A step as scenario files and the window's elements name it, and what the program calls it.
struct StepNames {
    std::string_view step;  // the element's name: "bwbl1", "Stneutralny1"
    UserAction action;
    std::string_view label;  // what was done, in the desk's words: "Wbl (stacja A)"; a row's is made from its text
    std::string_view columnLabel;  // short, under a column of the relay chart: "Wbl A"
    std::string_view place;        // where the desk offers it; a row's is made from its text
};

// The pop-up menu's "St. neutralny", which a scenario may name apart from the menu bar's.
inline constexpr std::string_view popupNeutralStep = "Stneutralny2";

// Every step name, in the order of UserAction with the pop-up menu's command after the menu bar's: the
// order in which the help lists them.
inline constexpr std::array<StepNames, userActionCount + 1> stepNames{{
    {"bwbl1", UserAction::bwbl1, "Wbl (stacja A)", "Wbl A", "klawisz „Wbl” na pulpicie stacji A"},
    {"bwbl2", UserAction::bwbl2, "Wbl (stacja B)", "Wbl B", "klawisz „Wbl” na pulpicie stacji B"},
    {"bpoz1", UserAction::bpoz1, "Poz (stacja A)", "Poz A", "klawisz „Poz” na pulpicie stacji A"},
    {"bpoz2", UserAction::bpoz2, "Poz (stacja B)", "Poz B", "klawisz „Poz” na pulpicie stacji B"},
    {"Button2", UserAction::Button2, "oWbl (stacja A)", "oWbl A", "klawisz „oWbl” na pulpicie stacji A"},
    {"Button5", UserAction::Button5, "oWbl (stacja B)", "oWbl B", "klawisz „oWbl” na pulpicie stacji B"},
    {"Button4", UserAction::Button4, "dPoA", "dPoA", "klawisz „dPoA” na pulpicie stacji A"},
    {"Button6", UserAction::Button6, "Ko C", "Ko C", "klawisz „Ko C” na pulpicie stacji B"},
    {"Button7", UserAction::Button7, "dKoC", "dKoC", "klawisz „dKoC” na pulpicie stacji B"},
    {"sema", UserAction::sema, "semafor A", "Sem. A", "klawisz semafora A na schemacie"},
    {"semc", UserAction::semc, "semafor C", "Sem. C", "klawisz semafora C na schemacie"},
    {"eonc", UserAction::eonc, "ZPG C", "ZPG C", "klawisz „ZPG C” na szlaku"},
    {"SpeedButton2", UserAction::SpeedButton2, "Kasuj usterki", "Kasuj usterki", "przycisk „Kasuj usterki”"},
    {"rg0", UserAction::rg0, {}, "Usterka: brak", {}},
    {"rg1", UserAction::rg1, {}, "Usterka: Wbl", {}},
    {"rg2", UserAction::rg2, {}, "Usterka: Nc", {}},
    {"rg3", UserAction::rg3, {}, "Usterka: Ic", {}},
    {"rg4", UserAction::rg4, {}, "Usterka: Poz", {}},
    {"rg5", UserAction::rg5, {}, "Usterka: Dp", {}},
    {"rg6", UserAction::rg6, {}, "Usterka: Pwl i Lzs", {}},
    {"rg7", UserAction::rg7, {}, "Usterka: Op", {}},
    {"rg8", UserAction::rg8, {}, "Usterka: Zwbl", {}},
    {"rg9", UserAction::rg9, {}, "Usterka: ZP", {}},
    {"Stneutralny1", UserAction::Stneutralny1, "St. neutralny", "St. neutralny", "menu „USTAW” > „St. neutralny”"},
    {popupNeutralStep, UserAction::Stneutralny1, "St. neutralny", "St. neutralny",
     "menu podręczne (prawy przycisk myszy) > „St. neutralny”"},
    {"Button1", UserAction::Button1, "Ko B", "Ko B", "klawisz „Ko B” na pulpicie stacji A (nieczynny)"},
    {"Button3", UserAction::Button3, "dKoB", "dKoB", "klawisz „dKoB” na pulpicie stacji A (nieczynny)"},
    {"Button8", UserAction::Button8, "dPoD", "dPoD", "klawisz „dPoD” na pulpicie stacji B (nieczynny)"},
    {"SpeedButton3", UserAction::SpeedButton3, "semafor B", {}, "klawisz semafora B na schemacie (nieczynny)"},
    {"SpeedButton4", UserAction::SpeedButton4, "semafor D", {}, "klawisz semafora D na schemacie (nieczynny)"},
}};

// An action's own names: its first entry above.
[[nodiscard]] constexpr const StepNames& namesOf(UserAction action) {
    const auto index = static_cast<std::size_t>(action);
    return stepNames[index <= static_cast<std::size_t>(UserAction::Stneutralny1) ? index : index + 1];
}

[[nodiscard]] constexpr bool everyActionNamedOnce() {
    for (std::size_t i = 0; i < userActionCount; ++i) {
        if (namesOf(static_cast<UserAction>(i)).action != static_cast<UserAction>(i)) {
            return false;
        }
    }
    return stepNames.back().action == UserAction::SpeedButton4;
}
static_assert(everyActionNamedOnce(), "an action is missing from the step names or out of order");

[[nodiscard]] constexpr std::string_view stepName(UserAction action) { return namesOf(action).step; }

// The entry of a step name, or null for an unknown name.
[[nodiscard]] const StepNames* findStep(std::string_view step);

// The action a step name stands for ("Stneutralny2" is "Stneutralny1"); nothing for an unknown name.
[[nodiscard]] std::optional<UserAction> actionForStep(std::string_view step);

// What the trainee did, in the desk's own words: "Wbl (stacja A)", "usterka: Dp", "St. neutralny".
[[nodiscard]] std::string actionLabel(UserAction action);

// Where the desk offers the action: "klawisz „Wbl” na pulpicie stacji A", "menu „USTAW” > „St. neutralny”".
[[nodiscard]] std::string actionPlace(UserAction action);

// The fault selector row an rgN action picks, or nothing for other actions.
[[nodiscard]] std::optional<int> faultRowOf(UserAction action);

// Runs the handler the window runs for this event. Disabled keys do nothing.
void perform(Simulator& sim, UserAction action);

}  // namespace torvane
