#pragma once

#include "model/circuit.h"
#include "panel/panel_state.h"

namespace torvane::diagram {

// Whether the desk outlines in red an indicator of one of the circuit's coils, at either station.
[[nodiscard]] bool deskOutlines(const PanelState& panel, const Circuit& circuit);

}  // namespace torvane::diagram
