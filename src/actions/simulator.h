#pragma once

#include <cstdint>

#include "actions/trace.h"
#include "model/block_model.h"
#include "model/circuit.h"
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

    // The trace of the steps the handlers take: off unless switched on; every handler appends to it
    // until it is cleared.
    void setTracing(bool on) { tracing_ = on; }
    [[nodiscard]] bool tracing() const { return tracing_; }
    [[nodiscard]] const ActionTrace& trace() const { return trace_; }
    void clearTrace() { trace_.clear(); }

    // Test and benchmark access: arrange a state directly. Not used by the window.
    BlockModel& modelForTest() { return model_; }
    PanelState& panelForTest() { return panel_; }

private:
    // The steps the handlers are made of.
    void arm(FaultSet allowed);
    void mark(Indicator indicator, FaultKind fault);
    void takeFaultOutOfForce();  // activeFault := none, inside a sequence
    void chooseFault(FaultKind fault);  // selectedFault := fault
    // Evaluates circuit `id` of station `evaluated` and stores the result into its coils; the first coil
    // of evaluateInto's circuit is the one of `storedAt`.
    void evaluate(CircuitId id, Station s);
    void evaluateInto(CircuitId id, Station evaluated, Station storedAt);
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
    void record(const TraceStep& step) {
        if (tracing_) {
            trace_.add(step);
        }
    }

    BlockModel model_;
    PanelState panel_;
    ActionTrace trace_;
    bool tracing_ = false;
};

}  // namespace torvane
