#pragma once

#include "model/circuit.h"
#include "model/fault_kind.h"

namespace torvane {

// The nine relay circuits in the form the handlers run. Each takes the fault in force and breaks only
// under its own; it returns the relay's new state and the path of its description (circuit_data.h) that
// decided it. An input that names the relay being computed carries that relay's state before this
// evaluation: every call is a single step, never a search for a settled state.

[[nodiscard]] CircuitOutcome evalWbl(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] CircuitOutcome evalNc(FaultKind fault, const CircuitInputs& in);
// The result is the far station's Ic.
[[nodiscard]] CircuitOutcome evalIc(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] CircuitOutcome evalPoz(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] CircuitOutcome evalDp(FaultKind fault, const CircuitInputs& in);
// One result for the line circuit: it goes into the evaluated station's Lzs and the far station's Pwl.
[[nodiscard]] CircuitOutcome evalPwlLzs(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] CircuitOutcome evalOp(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] CircuitOutcome evalZwbl(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] CircuitOutcome evalZp(FaultKind fault, const CircuitInputs& in);

// The equation of circuit `id`.
[[nodiscard]] CircuitOutcome evalCircuit(CircuitId id, FaultKind fault, const CircuitInputs& in);

}  // namespace torvane
