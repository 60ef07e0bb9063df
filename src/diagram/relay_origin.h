#pragma once

#include <cstddef>
#include <string>

#include "diagram/circuit_diagram.h"
#include "teaching/history.h"

namespace torvane::diagram {

// The last recorded step that put a relay into its present state.
struct RelayOrigin {
    enum class Kind : std::uint8_t {
        Evaluated,    // its circuit was evaluated
        SetDirectly,  // an action set it without its circuit
        BasicState,   // "St. neutralny" put every relay in the basic state
        StartUp,      // nothing recorded: the state the program started with
    };
    Kind kind = Kind::StartUp;
    const ActionRecord* record = nullptr;  // the action, except for StartUp
    bool underFault = false;               // Evaluated with its circuit's fault in force
};

[[nodiscard]] RelayOrigin originOf(const History& history, RelayField relay, Station station);

// Gives each relay the diagram marks as disagreeing with its circuit one plain sentence on why. In an
// exercise that hides the fault, a disagreement only the fault explains is neither marked nor told.
void explainDisagreements(CircuitDiagram& diagram, const History& history, DiagramOptions options);

}  // namespace torvane::diagram
