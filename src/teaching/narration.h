#pragma once

#include <string>
#include <vector>

#include "teaching/history.h"

namespace torvane {

struct NarrationOptions {
    // During an exercise the broken circuit stays unnamed: "obwód przerwany".
    bool hideFault = false;
};

// The one-line "Przebieg" entry of an action, in Polish:
// "Wbl (stacja A): Wbl A wzbudzony przez przycisk Wbl; Nc A wzbudzony; Ic B wzbudzony".
[[nodiscard]] std::string entryText(const ActionRecord& record, NarrationOptions options = {});

// Every step of the action, one Polish line each, in order.
[[nodiscard]] std::vector<std::string> stepTexts(const ActionRecord& record, NarrationOptions options = {});

}  // namespace torvane
