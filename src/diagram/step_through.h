#pragma once

#include <cstddef>
#include <vector>

#include "diagram/circuit_diagram.h"
#include "teaching/history.h"

namespace torvane::diagram {

// One recorded evaluation of an action, as "Krok po kroku" shows it.
struct EvaluationStep {
    std::size_t traceIndex = 0;          // into the action's trace
    CircuitSite site;                    // the circuit and the station it was evaluated for
    Station storedAt = Station::A;       // the station of the relay its result went into
    RelayField relay = RelayField::Wbl;  // that relay (the line circuit's first coil)
    BlockModel then;                     // the block as the evaluation found it, the keys held at that moment
    RecordedEvaluation evaluation;
};

// The block after the action's first `count` steps, rebuilt from the block before it and the steps alone
// (held keys aside: they are let go before an action ends).
[[nodiscard]] BlockModel blockAfterSteps(const ActionRecord& record, std::size_t count);

// The action's evaluations in the order they ran; the line circuit's two coils are one evaluation.
[[nodiscard]] std::vector<EvaluationStep> evaluationSteps(const ActionRecord& record);

// The diagram of one step: the circuit with its contacts as they were then.
[[nodiscard]] CircuitDiagram stepDiagram(const EvaluationStep& step, DiagramOptions options = {});

}  // namespace torvane::diagram
