/*
 * Evaluates a circuit by walking its description contact by contact and keeps every intermediate
 * state, so a caller sees which contacts are closed as well as the relay's new state. evaluate()
 * runs the trunk and each path through conducts(), which asks contactClosed() for each contact,
 * and that picks the station record through recordOf(). Only then do the fault and the path order
 * settle the outcome. Nothing is written back to the inputs.
 */
#include "model/circuits.h"

#include "model/circuit_data.h"

namespace torvane {

// The id is used directly as an index, so the array must stay in CircuitId order; the range is not
// checked.
const Circuit& circuitFor(CircuitId id) { return circuit_data::all[static_cast<std::size_t>(id)]; }

Station stationOf(ContactOwner owner, Station evaluated) {
    switch (owner) {
        case ContactOwner::Own: return evaluated;
        case ContactOwner::Far: return other(evaluated);
        case ContactOwner::StationB: return Station::B;
    }
    return evaluated;
}

const StationRelays& recordOf(ContactOwner owner, const CircuitInputs& inputs) {
    switch (owner) {
        case ContactOwner::Own: return inputs.own;
        case ContactOwner::Far: return inputs.far;
        case ContactOwner::StationB: return inputs.stationB;
    }
    return inputs.own;
}

bool contactClosed(const Contact& contact, const CircuitInputs& inputs) {
    bool worked = false;
    switch (contact.subject) {
        case ContactSubject::Relay: worked = relayState(recordOf(contact.owner, inputs), contact.relay); break;
        case ContactSubject::WblKey: worked = inputs.wblKey; break;
        case ContactSubject::PozKey: worked = inputs.pozKey; break;
    }
    // A back contact is closed while its relay is released: with Op false, back(Op) conducts.
    return contact.front ? worked : !worked;
}

namespace {

// Records each contact's state and says whether the run conducts.
bool conducts(const SeriesRun& run, const CircuitInputs& inputs, CircuitEvaluation::RunContacts& closed) {
    // An empty run conducts, which is what lets a circuit without a trunk work; an empty group
    // never does.
    bool all = true;
    for (std::size_t e = 0; e < run.count; ++e) {
        const ContactGroup& group = run.elements[e];
        bool any = false;
        for (std::size_t c = 0; c < group.count; ++c) {
            // Evaluated even when the result is already settled, because each contact's state is
            // recorded.
            closed[e][c] = contactClosed(group.contacts[c], inputs);
            any = any || closed[e][c];
        }
        all = all && any;
    }
    return all;
}

}  // namespace

CircuitEvaluation evaluate(const Circuit& circuit, const CircuitInputs& inputs, FaultKind fault) {
    CircuitEvaluation result;
    // Contacts are recorded before the fault is looked at, so they are filled in on every return.
    result.trunkConducts = conducts(circuit.trunk, inputs, result.trunkClosed);
    for (std::size_t p = 0; p < circuit.pathCount; ++p) {
        result.pathConducts[p] = conducts(circuit.paths[p].run, inputs, result.pathClosed[p]);
    }
    // For a circuit with two coils, only the first one's state counts as the state before.
    const bool before = relayState(recordOf(circuit.coilOwners[0], inputs), circuit.coilRelays[0]);
    result.faultInForce = fault == faultOf(circuit.id);
    if (result.faultInForce) {
        switch (circuit.faultEffect) {
            case FaultEffect::OpenCircuit: result.outcome = {false, -1}; break;
            case FaultEffect::Held: result.outcome = {before, -1}; break;
            case FaultEffect::HeldFollowingStationBDp: result.outcome = {before || inputs.stationB.Dp, -1}; break;
        }
        return result;
    }
    // Stands when the trunk is open or no path conducts: an energised Dp with W up gives {true,
    // -1}.
    result.outcome = {circuit.latching && before, -1};
    if (!result.trunkConducts) {
        return result;
    }
    for (std::size_t p = 0; p < circuit.pathCount; ++p) {
        if (result.pathConducts[p]) {
            result.outcome = {circuit.paths[p].kind != PathKind::Drop, static_cast<std::int8_t>(p)};
            break;
        }
    }
    return result;
}

}  // namespace torvane
