/*
 * Starts the desk in its basic state, takes the fault selector's choice and runs the two commands
 * that undo things. Picking a row stores only selectedFault; kasust() clears that and activeFault,
 * and Stneutralny1Click() builds on it before resetting the relays.
 */
#include "actions/simulator.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::FormCreate() {
    model_.selectedFault = FaultKind::NoFault;
    stzasadniczy(model_);
    sprawdzBoth(panel_, model_);
}

void Simulator::rgClick() {
    for (int k = 0; k < faultKindCount; ++k) {
        // A row of -1 matches no k, so the earlier choice stays selected.
        if (panel_.rgRow == k) {
            chooseFault(faultAtRow(k));
        }
    }
}

void Simulator::selectRow(int row) {
    panel_.rgRow = row;
    rgClick();
}

void Simulator::kasust() {
    selectRow(0);
    // Precedes the assignments below because the recorded step reads activeFault.
    noteFaultsCleared();
    model_.activeFault = FaultKind::NoFault;
    model_.selectedFault = FaultKind::NoFault;
    kolor(panel_, model_.activeFault);
    clearOWblHints();
    setHint(HintKey::bwbl1, HintText::wblNcIc);
    setHint(HintKey::Button6, HintText::none);
    setLamp(Lamp::ALed13, false);
}

void Simulator::SpeedButton2Click() { kasust(); }

void Simulator::Stneutralny1Click() {
    setLamp(Lamp::ALed12, false);
    kasust();
    model_.selectedFault = FaultKind::NoFault;
    noteBasicState();
    stzasadniczy(model_);
    sprawdzBoth(panel_, model_);
    pulBoth(panel_, model_);
}

}  // namespace torvane
