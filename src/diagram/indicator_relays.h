#pragma once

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

}  // namespace torvane::diagram
