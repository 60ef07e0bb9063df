/*
 * Rebuilds how the block stood during a recorded action by replaying its trace on a copy of the
 * block from before it. Both replays go through apply, so they agree on what each step changes.
 * evaluationSteps takes a snapshot ahead of a step's own result, and stepDiagram draws one such
 * snapshot.
 */
#include "diagram/step_through.h"

#include "model/circuits.h"

namespace torvane::diagram {
namespace {

void apply(BlockModel& m, const TraceStep& step) {
    switch (step.kind) {
        case StepKind::FaultArmed: m.activeFault = step.fault(); break;
        case StepKind::FaultTakenOut: m.activeFault = FaultKind::NoFault; break;
        case StepKind::FaultChosen: m.selectedFault = step.fault(); break;
        case StepKind::FaultsCleared:
            m.activeFault = FaultKind::NoFault;
            m.selectedFault = FaultKind::NoFault;
            break;
        case StepKind::BasicState:
            m.selectedFault = FaultKind::NoFault;
            stzasadniczy(m);
            break;
        // The recorded result is copied in, not worked out again, so the replay doesn't depend on
        // the relay logic.
        case StepKind::Evaluation:
        case StepKind::RelaySet: relayRef(m.relays(step.storedAtOrStation()), step.relay()) = step.after; break;
        default: break;
    }
}

}  // namespace

BlockModel blockAfterSteps(const ActionRecord& record, std::size_t count) {
    BlockModel m = record.before;
    // A count of 0 gives the block before the action; one past the end of the trace gives the
    // block after all of it.
    for (std::size_t i = 0; i < count && i < record.trace.size(); ++i) {
        apply(m, record.trace[i]);
    }
    return m;
}

std::vector<EvaluationStep> evaluationSteps(const ActionRecord& record) {
    std::vector<EvaluationStep> steps;
    BlockModel m = record.before;
    for (std::size_t i = 0; i < record.trace.size(); ++i) {
        const TraceStep& t = record.trace[i];
        // A record with another coil number gets no entry of its own, but still passes through
        // apply below, so later snapshots include its result.
        if (t.kind == StepKind::Evaluation && t.coil == 0) {
            EvaluationStep s;
            s.traceIndex = i;
            s.site = {t.circuit(), t.station};
            s.storedAt = t.storedAt;
            s.relay = t.relay();
            // Copied before apply runs, so the relay still holds its earlier state. The key flags
            // set next go into this copy alone and don't carry over to later steps through m.
            s.then = m;
            (t.station == Station::A ? s.then.wblKeyA : s.then.wblKeyB) = (t.keys & TraceStep::wblKeyBit) != 0;
            (t.station == Station::A ? s.then.pozKeyA : s.then.pozKeyB) = (t.keys & TraceStep::pozKeyBit) != 0;
            s.evaluation = {t.before, t.after, t.path, t.fault() != FaultKind::NoFault};
            steps.push_back(s);
        }
        apply(m, t);
    }
    return steps;
}

CircuitDiagram stepDiagram(const EvaluationStep& step, DiagramOptions options) {
    return buildStepDiagram(circuitFor(step.site.id), step.site.evaluated, step.then, step.evaluation, options);
}

}  // namespace torvane::diagram
