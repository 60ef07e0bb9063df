#pragma once

#include <cstdint>

#include "model/block_model.h"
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

    // Test and benchmark access: arrange a state directly. Not used by the window.
    BlockModel& modelForTest() { return model_; }
    PanelState& panelForTest() { return panel_; }

private:
    void mark(Indicator indicator, std::int32_t fault);
    void setLamp(Lamp lamp, bool on);
    void refreshLampsThenIndicators();
    void refreshIndicatorsThenLamps();

    BlockModel model_;
    PanelState panel_;
};

}  // namespace torvane
