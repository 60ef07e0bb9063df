#pragma once

#include <array>
#include <string_view>

#include "model/block_model.h"
#include "model/relay_field.h"
#include "panel/indicator_relays.h"
#include "panel/panel_state.h"
#include "teaching/history.h"

namespace torvane {

enum class RelayChange : std::uint8_t { Unchanged, PickedUp, Dropped };

// For each of the 28 indicators, in Indicator order, how its relay changed between two states.
using IndicatorChanges = std::array<RelayChange, indicatorCount>;
[[nodiscard]] IndicatorChanges relayChanges(const BlockModel& before, const BlockModel& after);
// The changes one action made.
[[nodiscard]] IndicatorChanges relayChanges(const ActionRecord& record);

// How the change reads in an indicator's accessible description: "wzbudził się", "odwzbudził się", "".
[[nodiscard]] std::string_view changeText(RelayChange change);

}  // namespace torvane
