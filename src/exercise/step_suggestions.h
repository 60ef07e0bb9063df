#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// The heading of the help window's section that lists every step of a scenario; the message about an
// unknown step sends the reader there.
inline constexpr std::string_view scenarioHelpHeading = "FORMAT SCENARIUSZA";

// The step names closest to a mistyped one, nearest first (at most three): by edit distance, letters
// compared without regard to case, so "BWBL1" and "bwbl3" both find "bwbl1". Nothing when no name is
// near enough to be a likely slip.
[[nodiscard]] std::vector<std::string_view> nearestStepNames(std::string_view step);

// What the message about an unknown step adds after naming it: the likely names, then where the help
// lists them all.
[[nodiscard]] std::string unknownStepAdvice(std::string_view step);

}  // namespace torvane
