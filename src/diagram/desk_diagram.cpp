/*
 * Builds the circuit's diagram from the present model, then has its disagreeing coils explained,
 * with the same options for both steps.
 */
#include "diagram/desk_diagram.h"

#include "diagram/indicator_relays.h"
#include "diagram/relay_origin.h"

namespace torvane::diagram {

CircuitDiagram deskDiagram(const Circuit& circuit, Station evaluated, const BlockModel& model, const PanelState& panel,
                           const History& history, bool hideFault) {
    const DiagramOptions options{.hideFault = hideFault, .faultOutlined = deskOutlines(panel, circuit)};
    // An empty history has no last action, so null is passed instead of calling back() on it.
    CircuitDiagram d =
        buildDiagram(circuit, evaluated, model, history.empty() ? nullptr : &history.back().before, options);
    explainDisagreements(d, history, options);
    return d;
}

}  // namespace torvane::diagram
