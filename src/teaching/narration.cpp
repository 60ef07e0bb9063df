#include "teaching/narration.h"

namespace torvane {

// Placeholder until the trace is recorded: names the action only.
std::string entryText(const ActionRecord& record, NarrationOptions /*options*/) {
    return std::string(stepName(record.action));
}

std::vector<std::string> stepTexts(const ActionRecord& /*record*/, NarrationOptions /*options*/) { return {}; }

}  // namespace torvane
