#include "actions/simulator.h"
#include "model/station_bindings.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::semcClick() {
    if (panel_.down(ToggleKey::semc)) {
        setLamp(Lamp::ALed9, false);
        setLamp(Lamp::ALed10, true);
    } else {
        setLamp(Lamp::ALed9, true);
        setLamp(Lamp::ALed10, false);
    }
}

void Simulator::eoncClick() {
    StationRelays& b = model_.stationB;
    const bool down = panel_.down(ToggleKey::eonc);
    // Signal C counts as cleared exactly when its green lamp is on.
    if (down && panel_.lamp(Lamp::ALed10).Value && !b.Dp) {
        b.W = true;
        setLamp(Lamp::ALed10, false);
        setLamp(Lamp::ALed9, true);
        panel_.down(ToggleKey::semc) = false;  // only the key's state: its action does not run
    }
    if (!down && b.W) {
        b.Z = true;
        setLamp(Lamp::ALed13, true);
        panel_.hint(HintKey::Button6) = hints::koC;
    }
    sprawdzb(panel_, b);
}

void Simulator::Button7Click() {
    StationRelays& b = model_.stationB;
    if (b.Dp) {
        return;
    }
    b.dKo = true;
    setLamp(Lamp::ALed12, true);
    sprawdzb(panel_, b);
}

void Simulator::Button6Click() {
    BlockModel& m = model_;
    StationRelays& a = m.stationA;
    StationRelays& b = m.stationB;
    if (!b.W || !b.Z) {
        return;
    }
    armFault(m, {8, 2, 9, 7, 3, 5});
    mark(Indicator::czwbl2, 8);
    storeZwbl(m, Station::B);
    mark(Indicator::cnc2, 2);
    storeNc(m, Station::B);
    if (b.Nc) {
        b.W = false;
        b.Z = false;
        b.dKo = false;
        setLamp(Lamp::ALed13, false);
        setLamp(Lamp::ALed12, false);
    }
    mark(Indicator::cic1, 3);
    icFor(m, Station::B);
    mark(Indicator::czp1, 9);
    storeZp(m, Station::A);
    mark(Indicator::cop1, 7);
    storeOp(m, Station::A);
    b.Nc = false;
    icFor(m, Station::B);
    // A Wbl or Nc fault is taken out of force for the rest of the sequence.
    if (m.selectedFault == static_cast<std::int32_t>(FaultKind::NcFault)) {
        m.activeFault = 0;
    }
    if (m.selectedFault == static_cast<std::int32_t>(FaultKind::WblFault)) {
        m.activeFault = 0;
    }
    storeNc(m, Station::A);
    icFor(m, Station::A);
    mark(Indicator::cdp2, 5);
    storeDp(m, Station::B);
    if (b.Dp) {
        b.W = false;
        b.Z = false;
        b.dKo = false;
        setLamp(Lamp::ALed13, false);
    }
    storeZwbl(m, Station::B);
    a.Zp = zpFor(m, Station::B);  // evaluated as station B's circuit, stored into A's Zp
    a.Nc = false;
    icFor(m, Station::A);
    refreshLampsThenIndicators();
    panel_.hint(HintKey::bwbl1) = hints::wblNcIc;
}

}  // namespace torvane
