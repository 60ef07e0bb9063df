#pragma once

#include <string_view>

#include "actions/simulator.h"

namespace torvane {

// Plays presses written in the desk's words, separated by blanks:
//   WblA WblB PozA PozB oWblA oWblB A C ZPG dPoA dKoC KoC KoB kasuj neutral create rg0..rg9 rg-
// Returns the first word it does not know (nothing is played from there on), or an empty view.
std::string_view playDeskScript(Simulator& sim, std::string_view script);

}  // namespace torvane
