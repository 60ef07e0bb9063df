#include "actions/simulator.h"
#include "model/station_bindings.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::Button2Click() {
    StationRelays& a = model_.stationA;
    a.oWblKey = true;
    if (!a.Op && !a.Lzs) {
        storeWbl(model_, Station::A);  // the oWbl key opens Wbl's holding path
        storeNc(model_, Station::A);
        icFor(model_, Station::A);
    }
    if (a.Op) {
        armFault(model_, {2, 0});
        storeOp(model_, Station::A);
        mark(Indicator::cnc1, 2);
        storeNc(model_, Station::A);
        icFor(model_, Station::A);
    }
    if (a.Ic && a.Lzs) {
        pomzwrot1();
    }
    pulBoth(panel_, model_);
    a.oWblKey = false;
    sprawdzBoth(panel_, model_);
}

void Simulator::Button5Click() {
    StationRelays& b = model_.stationB;
    b.oWblKey = true;
    if (!b.Op && !b.Lzs) {
        storeWbl(model_, Station::B);
        storeNc(model_, Station::B);
        icFor(model_, Station::B);
    }
    if (b.Op) {
        storeOp(model_, Station::B);
        storeNc(model_, Station::B);
        icFor(model_, Station::B);
    }
    if (b.Ic && b.Lzs) {
        pomzwrot2();
    }
    pulBoth(panel_, model_);
    b.oWblKey = false;
    sprawdzBoth(panel_, model_);
    panel_.hint(HintKey::bwbl1) = hints::wblNcIc;
}

// Station A's return: runs under whatever fault is in force, arms and marks nothing.
void Simulator::pomzwrot1() {
    BlockModel& m = model_;
    m.stationA.oWblKey = true;
    storeZwbl(m, Station::A);
    storePwlLzs(m, Station::A);
    m.stationB.Nc = false;
    icFor(m, Station::B);
    storeNc(m, Station::B);
    icFor(m, Station::B);
    storeNc(m, Station::A);
    icFor(m, Station::A);
    storeZp(m, Station::B);
    m.stationA.Nc = false;
    icFor(m, Station::A);
    storeNc(m, Station::B);
    icFor(m, Station::B);
    m.stationA.oWblKey = false;  // from here on the oWbl key is released
    storeDp(m, Station::A);
    storeZp(m, Station::B);
    storeNc(m, Station::B);
    icFor(m, Station::B);
    storeZwbl(m, Station::A);
}

// Station B's return: arms Zwbl, ZP and Dp faults, and an Nc fault for the one evaluation of B's Nc.
void Simulator::pomzwrot2() {
    BlockModel& m = model_;
    armFault(m, {8, 9, 5});  // no 0: a fault in force from earlier stays in force
    m.stationB.oWblKey = true;
    mark(Indicator::czwbl2, 8);
    storeZwbl(m, Station::B);
    storePwlLzs(m, Station::B);
    storeNc(m, Station::A);
    icFor(m, Station::A);
    armFault(m, {2});
    mark(Indicator::cnc2, 2);
    storeNc(m, Station::B);
    icFor(m, Station::B);
    if (m.selectedFault == static_cast<std::int32_t>(FaultKind::NcFault)) {
        m.activeFault = 0;  // the Nc fault acts on B's Nc alone; cnc2 keeps its outline
    }
    mark(Indicator::czp1, 9);
    storeZp(m, Station::A);
    m.stationB.Nc = false;
    icFor(m, Station::B);
    storeNc(m, Station::A);
    icFor(m, Station::A);
    m.stationB.oWblKey = false;  // from here on the oWbl key is released
    mark(Indicator::cdp2, 5);
    storeDp(m, Station::B);
    storeZp(m, Station::A);
    storeNc(m, Station::A);
    icFor(m, Station::A);
    storeZwbl(m, Station::B);
}

}  // namespace torvane
