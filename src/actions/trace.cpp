/*
 * Finds a step's relay, through the circuit table for evaluations, otherwise directly from item.
 */
#include "actions/trace.h"

#include "model/circuit_data.h"

namespace torvane {

RelayField TraceStep::relay() const {
    if (kind == StepKind::Evaluation) {
        return circuit_data::all[item].coilRelays[coil];
    }
    return static_cast<RelayField>(item);
}

}  // namespace torvane
