#pragma once

#include "diagram/circuit_diagram.h"
#include "panel/panel_state.h"
#include "teaching/history.h"

namespace torvane::diagram {

// The diagram of a circuit for the desk as it is now: what the last action changed marked, the fault as
// the desk shows it (in force, or chosen and outlined but not in force), and every relay that disagrees
// with its circuit explained from the recorded actions.
[[nodiscard]] CircuitDiagram deskDiagram(const Circuit& circuit, Station evaluated, const BlockModel& model,
                                         const PanelState& panel, const History& history, bool hideFault);

}  // namespace torvane::diagram
