#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "teaching/history.h"

namespace torvane {

struct NarrationOptions {
    // During an exercise nothing may tell the hidden fault: each evaluated relay is told by what it did,
    // as for a block without a fault, and nothing names a fault row, an outline, a fault brought into or
    // out of force or a change of the selector's choice.
    bool hideFault = false;
};

// The one-line "Przebieg" entry of an action, in Polish:
// "Wbl (stacja A): Wbl A wzbudzony przez przycisk Wbl; Nc A wzbudzony; Ic B wzbudzony".
[[nodiscard]] std::string entryText(const ActionRecord& record, NarrationOptions options = {});

// Every step of the action, one Polish line each, in order.
[[nodiscard]] std::vector<std::string> stepTexts(const ActionRecord& record, NarrationOptions options = {});

// One step as its line among stepTexts (empty for a step that line leaves out).
[[nodiscard]] std::string stepLine(const TraceStep& step, NarrationOptions options = {});

// The key or command as the desk names it, with the station for keys both desks have and the new
// position for toggle keys: "Wbl (stacja A)", "Ko C", "A (wciśnięty)", "Kasuj usterki".
[[nodiscard]] std::string actionTitle(const ActionRecord& record);

}  // namespace torvane
