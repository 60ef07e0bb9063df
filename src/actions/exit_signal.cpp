#include "actions/simulator.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::semaClick() {
    StationRelays& a = model_.stationA;
    const bool down = panel_.down(ToggleKey::sema);
    if (down && a.Pwl && a.Op) {
        setLamp(Lamp::ALed7, false);
        setLamp(Lamp::ALed8, true);
        a.Pwl = false;
        a.exitSignal = true;
        a.exitSignalRepeat = true;
        model_.stationB.Pwy = true;
        panel_.trainArrowVisible = true;
    } else if (!down && !a.Pwl && a.Op) {
        setLamp(Lamp::ALed7, true);
        setLamp(Lamp::ALed8, false);
        a.exitSignal = false;
        a.exitSignalRepeat = false;
        model_.stationB.Pwy = false;
        model_.stationB.Lzs = false;
    }
    refreshLampsThenIndicators();
    panel_.hint(HintKey::Button2) = hints::none;
    panel_.hint(HintKey::Button5) = hints::none;
}

// dPoA releases A's Pwl as the signal's clearing and return would, without touching the signal.
void Simulator::Button4Click() {
    StationRelays& a = model_.stationA;
    if (!a.Pwl) {
        return;
    }
    panel_.hint(HintKey::Button2) = hints::none;
    panel_.hint(HintKey::Button5) = hints::none;
    a.Pwl = false;
    a.exitSignal = false;
    a.exitSignalRepeat = false;
    model_.stationB.Pwy = false;
    model_.stationB.Lzs = false;
    refreshLampsThenIndicators();
}

}  // namespace torvane
