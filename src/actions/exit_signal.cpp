#include "actions/simulator.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::semaClick() {
    const StationRelays& a = model_.stationA;
    const bool down = panel_.down(ToggleKey::sema);
    // Down clears the signal with Pwl and Op energised; up returns it to stop with Pwl released and Op energised.
    if (down && a.Pwl && a.Op) {
        setLamp(Lamp::ALed7, false);
        setLamp(Lamp::ALed8, true);
        setRelay(Station::A, RelayField::Pwl, false);
        setRelay(Station::A, RelayField::exitSignal, true);
        setRelay(Station::A, RelayField::exitSignalRepeat, true);
        setRelay(Station::B, RelayField::Pwy, true);
        setTrainArrow(true);
    } else if (!down && !a.Pwl && a.Op) {
        setLamp(Lamp::ALed7, true);
        setLamp(Lamp::ALed8, false);
        setRelay(Station::A, RelayField::exitSignal, false);
        setRelay(Station::A, RelayField::exitSignalRepeat, false);
        setRelay(Station::B, RelayField::Pwy, false);
        setRelay(Station::B, RelayField::Lzs, false);
    } else {
        noteSignalAUnchanged(down);
    }
    refreshLampsThenIndicators();
    clearOWblHints();
}

// dPoA releases A's Pwl as the signal's clearing and return would, without touching the signal.
void Simulator::Button4Click() {
    if (!guard(Station::A, RelayField::Pwl, true)) {
        return;
    }
    clearOWblHints();
    setRelay(Station::A, RelayField::Pwl, false);
    setRelay(Station::A, RelayField::exitSignal, false);
    setRelay(Station::A, RelayField::exitSignalRepeat, false);
    setRelay(Station::B, RelayField::Pwy, false);
    setRelay(Station::B, RelayField::Lzs, false);
    refreshLampsThenIndicators();
}

}  // namespace torvane
