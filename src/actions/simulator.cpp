#include "actions/simulator.h"

#include "model/circuit_data.h"
#include "model/circuits.h"
#include "model/equations.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::arm(FaultSet allowed) {
    const FaultKind before = model_.activeFault;
    armFault(model_, allowed);
    record({.kind = StepKind::FaultArmed, .fault = model_.activeFault, .faultBefore = before});
}

void Simulator::mark(Indicator indicator, FaultKind fault) {
    const bool before = panel_.indicator(indicator).color == faultColour;
    markFault(panel_, indicator, model_.activeFault, fault);
    const bool after = panel_.indicator(indicator).color == faultColour;
    if (before != after) {
        record({.kind = StepKind::Outline, .item = static_cast<std::uint8_t>(indicator), .before = before,
                .after = after, .fault = fault});
    }
}

void Simulator::takeFaultOutOfForce() {
    record({.kind = StepKind::FaultTakenOut, .fault = FaultKind::NoFault, .faultBefore = model_.activeFault});
    model_.activeFault = FaultKind::NoFault;
}

void Simulator::chooseFault(FaultKind fault) {
    record({.kind = StepKind::FaultChosen, .fault = fault, .faultBefore = model_.selectedFault});
    model_.selectedFault = fault;
}

void Simulator::evaluate(CircuitId id, Station s) {
    evaluateInto(id, s, id == CircuitId::Ic ? other(s) : s);
}

void Simulator::evaluateInto(CircuitId id, Station evaluated, Station storedAt) {
    const FaultKind fault = model_.activeFault;
    const CircuitOutcome outcome = evalCircuit(id, fault, inputsFor(model_, evaluated));
    const Circuit& circuit = circuit_data::all[static_cast<std::size_t>(id)];
    bool& coil = relayRef(model_.relays(storedAt), circuit.coilRelays[0]);
    TraceStep step{.kind = StepKind::Evaluation,
                   .item = static_cast<std::uint8_t>(id),
                   .station = evaluated,
                   .storedAt = storedAt,
                   .before = coil,
                   .after = outcome.energised,
                   .path = outcome.path,
                   .fault = fault == faultOf(id) ? fault : FaultKind::NoFault};
    coil = outcome.energised;
    record(step);
    if (circuit.coilCount == 2) {  // the line circuit: the far station's Pwl
        bool& second = relayRef(model_.relays(other(storedAt)), circuit.coilRelays[1]);
        step.coil = 1;
        step.storedAt = other(storedAt);
        step.before = second;
        second = outcome.energised;
        record(step);
    }
}

void Simulator::setRelay(Station s, RelayField field, bool energised) {
    bool& relay = relayRef(model_.relays(s), field);
    record({.kind = StepKind::RelaySet, .item = static_cast<std::uint8_t>(field), .station = s, .before = relay,
            .after = energised});
    relay = energised;
}

void Simulator::setLamp(Lamp lamp, bool on) {
    bool& value = panel_.lamp(lamp).Value;
    record({.kind = StepKind::LampSet, .item = static_cast<std::uint8_t>(lamp), .before = value, .after = on});
    value = on;
}

void Simulator::setToggle(ToggleKey key, bool down) {
    bool& state = panel_.down(key);
    record({.kind = StepKind::ToggleSet, .item = static_cast<std::uint8_t>(key), .before = state, .after = down});
    state = down;
}

void Simulator::setHint(HintKey key, HintText text) {
    record({.kind = StepKind::HintSet, .item = static_cast<std::uint8_t>(key), .text = text});
    panel_.hint(key) = hintTextValues[static_cast<std::size_t>(text)];
}

// Four places empty both oWbl keys' hints together.
void Simulator::clearOWblHints() {
    setHint(HintKey::Button2, HintText::none);
    setHint(HintKey::Button5, HintText::none);
}

void Simulator::setTrainArrow(bool visible) {
    record({.kind = StepKind::TrainArrowSet, .before = panel_.trainArrowVisible, .after = visible});
    panel_.trainArrowVisible = visible;
}

bool Simulator::guard(Station s, RelayField field, bool needed) {
    const bool found = relayState(model_.relays(s), field);
    if (found != needed) {
        record({.kind = StepKind::Guard, .item = static_cast<std::uint8_t>(field), .station = s, .after = found});
    }
    return found == needed;
}

bool Simulator::guardLamp(Lamp lamp, bool neededOn) {
    const bool found = panel_.lamp(lamp).Value;
    if (found != neededOn) {
        record({.kind = StepKind::GuardLamp, .item = static_cast<std::uint8_t>(lamp), .after = found});
    }
    return found == neededOn;
}

// The signal key moved but signal A stays: the first relay that stopped it.
void Simulator::noteSignalAUnchanged(bool keyDown) {
    const StationRelays& a = model_.stationA;
    if (a.Pwl != keyDown) {
        (void)guard(Station::A, RelayField::Pwl, keyDown);
    } else {
        (void)guard(Station::A, RelayField::Op, true);
    }
}

void Simulator::startReturn(Station s) { record({.kind = StepKind::ReturnStarted, .station = s}); }

void Simulator::noteFaultsCleared() {
    record({.kind = StepKind::FaultsCleared, .fault = FaultKind::NoFault, .faultBefore = model_.activeFault});
}

void Simulator::noteBasicState() {
    record({.kind = StepKind::BasicState, .fault = FaultKind::NoFault, .faultBefore = model_.activeFault});
}

void Simulator::refreshLampsThenIndicators() {
    pulBoth(panel_, model_);
    sprawdzBoth(panel_, model_);
}

void Simulator::refreshIndicatorsThenLamps() {
    sprawdzBoth(panel_, model_);
    pulBoth(panel_, model_);
}

void Simulator::clickToggle(ToggleKey key) {
    panel_.down(key) = !panel_.down(key);
    switch (key) {
        case ToggleKey::sema: semaClick(); break;
        case ToggleKey::semc: semcClick(); break;
        case ToggleKey::eonc: eoncClick(); break;
    }
}

}  // namespace torvane
