#pragma once

#include <optional>

#include "model/block_model.h"
#include "model/circuit.h"
#include "panel/panel_state.h"

namespace torvane::diagram {

struct IndicatorRelay {
    RelayField relay = RelayField::Wbl;
    Station station = Station::A;
};

// The relay a desk indicator shows.
[[nodiscard]] IndicatorRelay relayOfIndicator(Indicator indicator);

// The indicator that shows a relay, if the desk has one.
[[nodiscard]] std::optional<Indicator> indicatorOfRelay(RelayField relay, Station station);

// Whether the desk outlines in red an indicator of one of the circuit's coils, at either station.
[[nodiscard]] bool deskOutlines(const PanelState& panel, const Circuit& circuit);

}  // namespace torvane::diagram
