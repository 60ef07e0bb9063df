#include "actions/simulator.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::FormCreate() {
    model_.selectedFault = 0;
    stzasadniczy(model_);
    sprawdzBoth(panel_, model_);
}

void Simulator::rgClick() {
    for (std::int32_t k = 0; k < faultKindCount; ++k) {
        if (panel_.rgRow == k) {
            model_.selectedFault = k;
        }
    }
}

void Simulator::selectRow(int row) {
    panel_.rgRow = row;
    rgClick();
}

void Simulator::kasust() {
    selectRow(0);
    model_.activeFault = 0;
    model_.selectedFault = 0;
    kolor(panel_, model_.activeFault);
    panel_.hint(HintKey::Button2) = hints::none;
    panel_.hint(HintKey::Button5) = hints::none;
    panel_.hint(HintKey::bwbl1) = hints::wblNcIc;
    panel_.hint(HintKey::Button6) = hints::none;
    setLamp(Lamp::ALed13, false);
}

void Simulator::SpeedButton2Click() { kasust(); }

void Simulator::Stneutralny1Click() {
    setLamp(Lamp::ALed12, false);
    kasust();
    model_.selectedFault = 0;
    stzasadniczy(model_);
    sprawdzBoth(panel_, model_);
    pulBoth(panel_, model_);
}

}  // namespace torvane
