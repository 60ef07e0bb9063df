/*
 * Writes a scenario as text, one step name a line with its narration above it. The name comes from
 * the action, not from the name stored in the step.
 */
#include "exercise/scenario_writer.h"

#include <string_view>

namespace torvane {

namespace {

void appendNarration(std::string& text, std::string_view narration) {
    if (narration.empty()) {
        return;
    }
    // Ends after the piece with no line break behind it, so narration ending in a break gives a
    // last "#" line and the break survives reading back.
    while (true) {
        const std::size_t end = narration.find('\n');
        std::string_view line = narration.substr(0, end);
        std::string cleaned;
        cleaned.reserve(line.size());
        for (const char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            cleaned += (byte < 0x20 && c != '\t') || byte == 0x7F ? ' ' : c;
        }
        text += cleaned.empty() ? "#\n" : "# " + cleaned + '\n';
        if (end == std::string_view::npos) {
            break;
        }
        narration.remove_prefix(end + 1);
    }
}

}  // namespace

std::string scenarioText(const Scenario& scenario) {
    std::string text;
    for (const ScenarioStep& step : scenario.steps) {
        appendNarration(text, step.narration);
        text += stepName(step.action);
        text += '\n';
    }
    appendNarration(text, scenario.closingNarration);
    return text;
}

}  // namespace torvane
