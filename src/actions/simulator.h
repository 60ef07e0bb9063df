#pragma once

#include <cstdint>

#include "actions/trace.h"
#include "model/block_model.h"
#include "model/circuit.h"
#include "model/circuit_data.h"
#include "model/circuits.h"
#include "model/compiled_circuits.h"
#include "model/relay_field.h"
#include "panel/panel_state.h"

namespace torvane {

// The block and its desk: owns the relay model and everything the window shows, and runs every
// user event under the handler name of the element it belongs to. Each handler is a fixed
// sequence of steps; an evaluation always sees what the steps before it stored.
class Simulator {
public:
    Simulator() = default;

    [[nodiscard]] const BlockModel& model() const { return model_; }
    [[nodiscard]] const PanelState& panel() const { return panel_; }

    // Start-up: the window has been built.
    void FormCreate();

    // Wbl keys.
    void bwbl1Click();
    void bwbl2Click();
    // Poz keys.
    void bpoz1Click();
    void bpoz2Click();
    // oWbl keys and the return sequences they run.
    void Button2Click();
    void Button5Click();
    void pomzwrot1();
    void pomzwrot2();
    // Exit signal A and dPoA.
    void semaClick();
    void Button4Click();
    // Arrival side at B.
    void semcClick();
    void eoncClick();
    void Button7Click();
    void Button6Click();
    // "Ko B": its key is disabled for the life of the window, so this never runs from the desk.
    void Button1Click() {}

    // A user's click on a toggle key: the key flips first, then its action reads the new state.
    void clickToggle(ToggleKey key);

    // Fault selector and the two commands that undo things.
    void rgClick();
    void selectRow(int row);  // the user picks a row of "rg" (-1: none)
    void kasust();
    void SpeedButton2Click();
    void Stneutralny1Click();

    // While a trace is set, every handler appends its steps to it (nullptr: nothing is recorded). The
    // trace is the caller's and stays outside, so that the simulator stays small to copy; a copy of the
    // simulator records into the same trace.
    void recordInto(ActionTrace* trace) { trace_ = trace; }
    [[nodiscard]] ActionTrace* recordingInto() const { return trace_; }

    // Test and benchmark access: arrange a state directly. Not used by the window.
    BlockModel& modelForTest() { return model_; }
    PanelState& panelForTest() { return panel_; }

private:
    // The steps the handlers are made of.
    void arm(FaultSet allowed);
    void mark(Indicator indicator, FaultKind fault);
    void takeFaultOutOfForce();         // activeFault := none, inside a sequence
    void chooseFault(FaultKind fault);  // selectedFault := fault
    // Evaluates circuit `id` of station `evaluated` and stores the result into its coils; the first coil
    // of evaluateInto's circuit is the one of `storedAt`.
    [[gnu::always_inline]] void evaluate(CircuitId id, Station s) {
        evaluateInto(id, s, id == CircuitId::Ic ? other(s) : s);
    }
    [[gnu::always_inline]] void evaluateInto(CircuitId id, Station evaluated, Station storedAt);
    void setRelay(Station s, RelayField field, bool energised);
    void setKeyFlag(bool& flag, bool pressed) { flag = pressed; }
    void setLamp(Lamp lamp, bool on);
    void setToggle(ToggleKey key, bool down);
    void setHint(HintKey key, HintText text);
    void clearOWblHints();
    void setTrainArrow(bool visible);
    // True when the relay is in the state the action needs; false ends (or skips) the action.
    bool guard(Station s, RelayField field, bool needed);
    bool guardLamp(Lamp lamp, bool neededOn);
    void noteSignalAUnchanged(bool keyDown);
    void startReturn(Station s);
    void noteFaultsCleared();
    void noteBasicState();
    void refreshLampsThenIndicators();
    void refreshIndicatorsThenLamps();
    [[nodiscard]] std::uint8_t keysOf(Station s) const {
        const bool wbl = s == Station::A ? model_.wblKeyA : model_.wblKeyB;
        const bool poz = s == Station::A ? model_.pozKeyA : model_.pozKeyB;
        return static_cast<std::uint8_t>((wbl ? TraceStep::wblKeyBit : 0) | (poz ? TraceStep::pozKeyBit : 0));
    }
    void record(const TraceStep& step) {
        if (trace_ != nullptr) {
            trace_->add(step);
        }
    }

    BlockModel model_;
    PanelState panel_;
    ActionTrace* trace_ = nullptr;
};

// The steps every handler is made of are inline, so that a handler compiles to its own straight line.
inline void Simulator::setRelay(Station s, RelayField field, bool energised) {
    bool& relay = relayRef(model_.relays(s), field);
    record({.kind = StepKind::RelaySet,
            .item = static_cast<std::uint8_t>(field),
            .station = s,
            .before = relay,
            .after = energised});
    relay = energised;
}

inline void Simulator::setLamp(Lamp lamp, bool on) {
    bool& value = panel_.lamp(lamp).Value;
    record({.kind = StepKind::LampSet, .item = static_cast<std::uint8_t>(lamp), .before = value, .after = on});
    value = on;
}

inline void Simulator::setToggle(ToggleKey key, bool down) {
    bool& state = panel_.down(key);
    record({.kind = StepKind::ToggleSet, .item = static_cast<std::uint8_t>(key), .before = state, .after = down});
    state = down;
}

inline void Simulator::setHint(HintKey key, HintText text) {
    record({.kind = StepKind::HintSet, .item = static_cast<std::uint8_t>(key), .text = text});
    panel_.hint(key) = hintTextValues[static_cast<std::size_t>(text)];
}

inline bool Simulator::guard(Station s, RelayField field, bool needed) {
    const bool found = relayState(model_.relays(s), field);
    if (found != needed) {
        record({.kind = StepKind::Guard, .item = static_cast<std::uint8_t>(field), .station = s, .after = found});
    }
    return found == needed;
}

// Always in line: the handlers name the circuit, so each evaluation unfolds in place from its description
// alone rather than choosing among all nine at run time.
inline void Simulator::evaluateInto(CircuitId id, Station evaluated, Station storedAt) {
    const Circuit& circuit = circuit_data::all[static_cast<std::size_t>(id)];
    const FaultKind fault = model_.activeFault;
    const CircuitOutcome outcome = evalCircuit(id, fault, inputsFor(model_, evaluated));
    bool& coil = relayRef(model_.relays(storedAt), circuit.coilRelays[0]);
    const bool before = coil;
    coil = outcome.energised;
    bool* second = nullptr;
    bool secondBefore = false;
    const Station secondAt = circuit.coilOwners[1] == circuit.coilOwners[0] ? storedAt : other(storedAt);
    if (circuit.coilCount > 1) {  // the line circuit's second coil: the far station's Pwl
        second = &relayRef(model_.relays(secondAt), circuit.coilRelays[1]);
        secondBefore = *second;
        *second = outcome.energised;
    }
    if (trace_ != nullptr) {
        TraceStep step{.kind = StepKind::Evaluation,
                       .item = static_cast<std::uint8_t>(id),
                       .station = evaluated,
                       .storedAt = storedAt,
                       .before = before,
                       .after = outcome.energised,
                       .path = outcome.path,
                       .faultRow = fault == faultOf(id) ? rowOf(fault) : std::uint8_t{0},
                       .keys = keysOf(evaluated)};
        trace_->add(step);
        if (second != nullptr) {
            step.coil = 1;
            step.storedAt = secondAt;
            step.before = secondBefore;
            trace_->add(step);
        }
    }
}

}  // namespace torvane
