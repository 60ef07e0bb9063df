/*
 * Connects step names, UserAction values and Simulator handlers. A name is looked up in stepNames
 * to get its action, and perform() runs the matching handler. Labels and places come from the same
 * table, except for fault rows, whose wording is built from the row text.
 */
#include "actions/user_action.h"

#include <algorithm>

#include "model/fault_kind.h"

namespace torvane {

namespace {

std::string rowText(int row) {
    std::string_view text = faultRowTexts[static_cast<std::size_t>(row)];
    // The empty test comes first because back() on an empty view is undefined; a text of spaces
    // alone ends up empty.
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return std::string(text);
}

}  // namespace

const StepNames* findStep(std::string_view step) {
    const auto found = std::ranges::find(stepNames, step, &StepNames::step);
    // The pointer refers into the constexpr table, so it stays valid for the whole run.
    return found == stepNames.end() ? nullptr : &*found;
}

std::optional<UserAction> actionForStep(std::string_view step) {
    const StepNames* names = findStep(step);
    if (names == nullptr) {
        return std::nullopt;
    }
    return names->action;
}

std::string actionLabel(UserAction action) {
    // Fault rows must be caught here, as their table entries have an empty label and place. The
    // test is on the optional, not the number, so row 0 counts as a row.
    if (const std::optional<int> row = faultRowOf(action)) {
        return "usterka: " + rowText(*row);
    }
    return std::string(namesOf(action).label);
}

std::string actionPlace(UserAction action) {
    if (const std::optional<int> row = faultRowOf(action)) {
        return "wiersz „" + rowText(*row) + "” w polu „Przerwa w obwodzie przekaźnika”";
    }
    return std::string(namesOf(action).place);
}

std::optional<int> faultRowOf(UserAction action) {
    const auto index = static_cast<int>(action);
    const auto first = static_cast<int>(UserAction::rg0);
    // Relies on rg0 to rg9 being contiguous and in row order. For example, rg6 has value 19 and
    // rg0 has 13, giving row 6, while Stneutralny1 at 23 lies past rg9 and gives nothing.
    if (index < first || index > static_cast<int>(UserAction::rg9)) {
        return std::nullopt;
    }
    return index - first;
}

void perform(Simulator& sim, UserAction action) {
    if (const std::optional<int> row = faultRowOf(action)) {
        sim.selectRow(*row);
        return;
    }
    switch (action) {
        case UserAction::bwbl1: sim.bwbl1Click(); break;
        case UserAction::bwbl2: sim.bwbl2Click(); break;
        case UserAction::bpoz1: sim.bpoz1Click(); break;
        case UserAction::bpoz2: sim.bpoz2Click(); break;
        case UserAction::Button2: sim.Button2Click(); break;
        case UserAction::Button5: sim.Button5Click(); break;
        case UserAction::Button4: sim.Button4Click(); break;
        case UserAction::Button6: sim.Button6Click(); break;
        case UserAction::Button7: sim.Button7Click(); break;
        // Toggle keys go through clickToggle(), since calling semaClick() directly would act on
        // the key's old position.
        case UserAction::sema: sim.clickToggle(ToggleKey::sema); break;
        case UserAction::semc: sim.clickToggle(ToggleKey::semc); break;
        case UserAction::eonc: sim.clickToggle(ToggleKey::eonc); break;
        case UserAction::SpeedButton2: sim.SpeedButton2Click(); break;
        case UserAction::Stneutralny1: sim.Stneutralny1Click(); break;
        default: break;  // the disabled keys
    }
}

}  // namespace torvane
