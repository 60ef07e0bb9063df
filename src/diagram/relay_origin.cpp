/*
 * Traces a relay's present state to the recorded step that last wrote it and words that as a
 * Polish sentence. originOf searches the history backwards, sentenceFor combines its result with
 * what the circuit gives now, and explainDisagreements runs both for each coil marked as
 * disagreeing, or clears the mark where a hidden fault is involved.
 */
#include "diagram/relay_origin.h"

#include "diagram/contact_names.h"
#include "panel/relay_words.h"
#include "teaching/narration.h"

namespace torvane::diagram {
namespace {

// An evaluation is matched by the station where its result was stored, a direct setting by the
// step's own station. The basic state writes every relay, so it matches whatever is asked for.
bool writes(const TraceStep& step, RelayField relay, Station station) {
    switch (step.kind) {
        case StepKind::Evaluation: return step.storedAt == station && step.relay() == relay;
        case StepKind::RelaySet: return step.station == station && step.relay() == relay;
        case StepKind::BasicState: return true;
        default: return false;
    }
}

std::string actionNamed(const ActionRecord& record) {
    return "czynności nr " + std::to_string(record.serial) + " („" + actionTitle(record) + "”)";
}

// What the circuit gives now, as the start of the sentence.
std::string circuitNow(const CircuitDiagram& d, const DiagramCoil& coil) {
    // The fault comes first: while it is in force, the state of the paths does not matter.
    if (d.faultInForce) {
        return "Usterka przerywa obwód";
    }
    if (d.latching && d.conductingPath >= 0) {
        return "Ścieżka " +
               std::string(words::pathKindGenitive(d.paths[static_cast<std::size_t>(d.conductingPath)].kind)) +
               " jest zamknięta";
    }
    // Sentences are written for disagreeing coils alone, so the circuit gives the opposite of the
    // relay: an energised relay means an open circuit.
    return coil.energised ? "Obwód jest otwarty" : "Obwód jest zamknięty";
}

std::string sentenceFor(const CircuitDiagram& d, const DiagramCoil& coil, const RelayOrigin& origin) {
    const std::string relay = relayWithStation(coil.relay, coil.station);
    const std::string state(words::relayState(coil.energised));
    const std::string still = ", więc jest nadal " + state + ".";
    switch (origin.kind) {
        case RelayOrigin::Kind::Evaluated:
            if (origin.underFault) {
                return "Przekaźnik " + relay + " był ostatnio sprawdzany w " + actionNamed(*origin.record) +
                       ", gdy działała usterka tego obwodu, i od tej pory nie był sprawdzany" + still;
            }
            return circuitNow(d, coil) + ", lecz przekaźnik " + relay + " nie był sprawdzany od " +
                   actionNamed(*origin.record) + still;
        case RelayOrigin::Kind::SetDirectly:
            return circuitNow(d, coil) + ", lecz przekaźnik " + relay + " został " + state + " bezpośrednio w " +
                   actionNamed(*origin.record) + ", bez sprawdzania obwodu, i od tej pory nie był sprawdzany.";
        case RelayOrigin::Kind::BasicState:
            return circuitNow(d, coil) + ", lecz przekaźnik " + relay +
                   " nie był sprawdzany od ustawienia stanu "
                   "zasadniczego w " +
                   actionNamed(*origin.record) + still;
        // This kind has no record, so it must not reach a branch that dereferences one.
        case RelayOrigin::Kind::StartUp: break;
    }
    return circuitNow(d, coil) + ", lecz przekaźnik " + relay + " nie był sprawdzany od uruchomienia programu" + still;
}

}  // namespace

RelayOrigin originOf(const History& history, RelayField relay, Station station) {
    // Newest action first, and its last step first, so the first match is the latest write.
    // Counting down from size() to 1 and indexing with one less avoids running an unsigned index
    // below zero.
    for (std::size_t i = history.size(); i > 0; --i) {
        const ActionRecord& record = history[i - 1];
        for (std::size_t s = record.trace.size(); s > 0; --s) {
            const TraceStep& step = record.trace[s - 1];
            if (!writes(step, relay, station)) {
                continue;
            }
            switch (step.kind) {
                case StepKind::Evaluation:
                    return {RelayOrigin::Kind::Evaluated, &record, step.fault() != FaultKind::NoFault};
                case StepKind::RelaySet: return {RelayOrigin::Kind::SetDirectly, &record, false};
                default: return {RelayOrigin::Kind::BasicState, &record, false};
            }
        }
    }
    return {};
}

void explainDisagreements(CircuitDiagram& diagram, const History& history, DiagramOptions options) {
    for (DiagramCoil& coil : diagram.coils) {
        if (!coil.disagrees) {
            continue;
        }
        const RelayOrigin origin = originOf(history, coil.relay, coil.station);
        // What the hidden fault alone explains stays unsaid: the relay is drawn as it is, nothing more.
        if (options.hideFault && (origin.underFault || diagram.faultInForce)) {
            coil.disagrees = false;
            continue;
        }
        coil.explanation = sentenceFor(diagram, coil, origin);
    }
}

}  // namespace torvane::diagram
