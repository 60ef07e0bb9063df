/*
 * Builds the keyboard section of the help text from the two key tables: heading, empty line, one
 * line per desk key, the fault keys gathered into a single line, then the program's own keys.
 */
#include "access/desk_shortcuts.h"

namespace torvane {

std::vector<std::string> shortcutHelpLines() {
    std::vector<std::string> lines{std::string(shortcutsHeading), ""};
    std::string rows;
    for (const DeskShortcut& shortcut : deskShortcuts) {
        // The fault selector's ten rows read as one line: "0–9 – usterka: 0 Bez usterki, 1 Wbl, ...".
        if (faultRowOf(shortcut.action)) {
            // Each fault row's text must start with this; cutting it turns "usterka: Wbl" under
            // key 1 into "1 Wbl".
            constexpr std::string_view lead = "usterka: ";
            rows += rows.empty() ? "0–9 – wybór usterki: " : ", ";
            rows += std::string(shortcut.keys) + ' ' + std::string(shortcut.what.substr(lead.size()));
            continue;
        }
        lines.push_back(std::string(shortcut.keys) + " – " + std::string(shortcut.what));
    }
    lines.push_back(rows);
    for (const CommandKey& key : commandKeys) {
        lines.push_back(std::string(key.keys) + " – " + std::string(key.what));
    }
    return lines;
}

}  // namespace torvane
