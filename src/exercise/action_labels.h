#pragma once

#include <string>

#include "actions/user_action.h"

namespace torvane {

// What the trainee did, in the desk's own words: "Wbl (stacja A)", "ZPG C", "St. neutralny".
[[nodiscard]] std::string actionLabel(UserAction action);

// Where the desk offers the action: "klawisz Wbl na pulpicie stacji A", "menu USTAW > St. neutralny".
[[nodiscard]] std::string actionPlace(UserAction action);

}  // namespace torvane
