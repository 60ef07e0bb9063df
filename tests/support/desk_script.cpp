/*
 * Turns a line of blank-separated words into calls on the simulator, strictly left to right,
 * stopping at the first word that matches none; presses already made are not undone.
 */
#include "desk_script.h"

#include <algorithm>

namespace torvane {
namespace {

// Matching is exact and case-sensitive: "rg7" selects row 7 and "rg-" passes -1, while "rg10"
// fails the length test and is refused.
bool press(Simulator& sim, std::string_view t) {
    if (t == "WblA")
        sim.bwbl1Click();
    else if (t == "WblB")
        sim.bwbl2Click();
    else if (t == "PozA")
        sim.bpoz1Click();
    else if (t == "PozB")
        sim.bpoz2Click();
    else if (t == "oWblA")
        sim.Button2Click();
    else if (t == "oWblB")
        sim.Button5Click();
    else if (t == "A")
        sim.clickToggle(ToggleKey::sema);
    else if (t == "C")
        sim.clickToggle(ToggleKey::semc);
    else if (t == "ZPG")
        sim.clickToggle(ToggleKey::eonc);
    else if (t == "dPoA")
        sim.Button4Click();
    else if (t == "dKoC")
        sim.Button7Click();
    else if (t == "KoC")
        sim.Button6Click();
    else if (t == "KoB")
        sim.Button1Click();
    else if (t == "kasuj")
        sim.SpeedButton2Click();
    else if (t == "neutral")
        sim.Stneutralny1Click();
    else if (t == "create")
        sim.FormCreate();
    else if (t == "rg-")
        sim.selectRow(-1);
    else if (t.size() == 3 && t.substr(0, 2) == "rg" && t[2] >= '0' && t[2] <= '9')
        sim.selectRow(t[2] - '0');
    else
        return false;
    return true;
}

}  // namespace

std::string_view playDeskScript(Simulator& sim, std::string_view script) {
    std::size_t pos = 0;
    while (pos < script.size()) {
        // The last word has no blank after it, so npos is cut to the script's size: for "A C" the
        // ends are 1 and 3, and pos finishes at 4, past the end.
        const std::size_t end = std::min(script.find(' ', pos), script.size());
        const std::string_view word = script.substr(pos, end - pos);
        pos = end + 1;
        if (!word.empty() && !press(sim, word)) {
            // The view points into the caller's script, so it must not outlive that text.
            return word;
        }
    }
    return {};
}

}  // namespace torvane
