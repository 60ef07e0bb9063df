#pragma once

#include <array>
#include <cstdint>

#include "panel/panel_state.h"
#include "teaching/history.h"

namespace torvane {

enum class IndicatorChange : std::uint8_t { None, PickedUp, Dropped };

// For each relay indicator, whether the action ticked it (its relay picked up) or cleared it (dropped).
[[nodiscard]] std::array<IndicatorChange, indicatorCount> indicatorChanges(const ActionRecord& record);

}  // namespace torvane
