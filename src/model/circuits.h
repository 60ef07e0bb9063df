#pragma once

#include "model/block_model.h"
#include "model/circuit.h"

namespace torvane {

// The description of a circuit (model/circuit_data.h).
[[nodiscard]] const Circuit& circuitFor(CircuitId id);

// The station whose relay a contact (or coil) of a circuit evaluated for `evaluated` belongs to.
[[nodiscard]] Station stationOf(ContactOwner owner, Station evaluated);

// What a circuit of station `s` reads: s's relays as its own, the other station's as far, s's key flags.
[[nodiscard]] inline CircuitInputs inputsFor(const BlockModel& model, Station s) {
    const bool wblKey = s == Station::A ? model.wblKeyA : model.wblKeyB;
    const bool pozKey = s == Station::A ? model.pozKeyA : model.pozKeyB;
    return CircuitInputs{model.relays(s), model.relays(other(s)), model.stationB, wblKey, pozKey};
}

// The record a contact (or a coil) of this owner belongs to.
[[nodiscard]] const StationRelays& recordOf(ContactOwner owner, const CircuitInputs& inputs);

[[nodiscard]] bool contactClosed(const Contact& contact, const CircuitInputs& inputs);

// The circuit evaluated from its description: a latching relay takes the first conducting path in
// order (a drop path releases it) and otherwise keeps its state; any other relay is energised when
// some path conducts. The trunk must conduct too. The circuit's own fault acts as its effect says.
[[nodiscard]] CircuitEvaluation evaluate(const Circuit& circuit, const CircuitInputs& inputs, FaultKind fault);

}  // namespace torvane
