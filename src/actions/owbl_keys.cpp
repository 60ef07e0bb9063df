#include "actions/simulator.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::Button2Click() {
    using enum FaultKind;
    const StationRelays& a = model_.stationA;
    setRelay(Station::A, RelayField::oWblKey, true);
    if (!a.Op && !a.Lzs) {
        evaluate(CircuitId::Wbl, Station::A);  // the oWbl key opens Wbl's holding path
        evaluate(CircuitId::Nc, Station::A);
        evaluate(CircuitId::Ic, Station::A);
    }
    if (a.Op) {
        arm({NcFault, NoFault});
        evaluate(CircuitId::Op, Station::A);
        mark(Indicator::cnc1, NcFault);
        evaluate(CircuitId::Nc, Station::A);
        evaluate(CircuitId::Ic, Station::A);
    }
    if (a.Ic && a.Lzs) {
        startReturn(Station::A);
        pomzwrot1();
    }
    pulBoth(panel_, model_);
    setRelay(Station::A, RelayField::oWblKey, false);
    sprawdzBoth(panel_, model_);
}

void Simulator::Button5Click() {
    const StationRelays& b = model_.stationB;
    setRelay(Station::B, RelayField::oWblKey, true);
    if (!b.Op && !b.Lzs) {
        evaluate(CircuitId::Wbl, Station::B);
        evaluate(CircuitId::Nc, Station::B);
        evaluate(CircuitId::Ic, Station::B);
    }
    if (b.Op) {
        evaluate(CircuitId::Op, Station::B);
        evaluate(CircuitId::Nc, Station::B);
        evaluate(CircuitId::Ic, Station::B);
    }
    if (b.Ic && b.Lzs) {
        startReturn(Station::B);
        pomzwrot2();
    }
    pulBoth(panel_, model_);
    setRelay(Station::B, RelayField::oWblKey, false);
    sprawdzBoth(panel_, model_);
    setHint(HintKey::bwbl1, HintText::wblNcIc);
}

// Station A's return: runs under whatever fault is in force, arms and marks nothing.
void Simulator::pomzwrot1() {
    using enum CircuitId;
    constexpr Station A = Station::A;
    constexpr Station B = Station::B;
    setRelay(A, RelayField::oWblKey, true);
    evaluate(Zwbl, A);
    evaluate(PwlLzs, A);
    setRelay(B, RelayField::Nc, false);
    evaluate(Ic, B);
    evaluate(Nc, B);
    evaluate(Ic, B);
    evaluate(Nc, A);
    evaluate(Ic, A);
    evaluate(Zp, B);
    setRelay(A, RelayField::Nc, false);
    evaluate(Ic, A);
    evaluate(Nc, B);
    evaluate(Ic, B);
    setRelay(A, RelayField::oWblKey, false);  // from here on the oWbl key is released
    evaluate(Dp, A);
    evaluate(Zp, B);
    evaluate(Nc, B);
    evaluate(Ic, B);
    evaluate(Zwbl, A);
}

// Station B's return: arms Zwbl, ZP and Dp faults, and an Nc fault for the one evaluation of B's Nc.
void Simulator::pomzwrot2() {
    using enum CircuitId;
    using enum FaultKind;
    constexpr Station A = Station::A;
    constexpr Station B = Station::B;
    arm({ZwblFault, ZpFault, DpFault});  // no NoFault: a fault in force from earlier stays in force
    setRelay(B, RelayField::oWblKey, true);
    mark(Indicator::czwbl2, ZwblFault);
    evaluate(Zwbl, B);
    evaluate(PwlLzs, B);
    evaluate(Nc, A);
    evaluate(Ic, A);
    arm({NcFault});
    mark(Indicator::cnc2, NcFault);
    evaluate(Nc, B);
    evaluate(Ic, B);
    if (model_.selectedFault == NcFault) {
        takeFaultOutOfForce();  // the Nc fault acts on B's Nc alone; cnc2 keeps its outline
    }
    mark(Indicator::czp1, ZpFault);
    evaluate(Zp, A);
    setRelay(B, RelayField::Nc, false);
    evaluate(Ic, B);
    evaluate(Nc, A);
    evaluate(Ic, A);
    setRelay(B, RelayField::oWblKey, false);  // from here on the oWbl key is released
    mark(Indicator::cdp2, DpFault);
    evaluate(Dp, B);
    evaluate(Zp, A);
    evaluate(Nc, A);
    evaluate(Ic, A);
    evaluate(Zwbl, B);
}

}  // namespace torvane
