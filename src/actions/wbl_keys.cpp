#include "actions/simulator.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::bwbl1Click() {
    using enum FaultKind;
    arm({WblFault, NcFault, IcFault, NoFault});
    setKeyFlag(model_.wblKeyA, true);
    mark(Indicator::cwbl1, WblFault);
    evaluate(CircuitId::Wbl, Station::A);
    mark(Indicator::cnc1, NcFault);
    evaluate(CircuitId::Nc, Station::A);
    mark(Indicator::cic2, IcFault);
    evaluate(CircuitId::Ic, Station::A);
    refreshIndicatorsThenLamps();
    setKeyFlag(model_.wblKeyA, false);
    setHint(HintKey::bpoz2, HintText::pozDpLzsOp);
}

// Station B's Wbl arms nothing and marks nothing: it works under whatever fault is in force.
void Simulator::bwbl2Click() {
    setKeyFlag(model_.wblKeyB, true);
    evaluate(CircuitId::Wbl, Station::B);
    evaluate(CircuitId::Nc, Station::B);
    evaluate(CircuitId::Ic, Station::B);
    pulBoth(panel_, model_);
    setKeyFlag(model_.wblKeyB, false);
    sprawdzBoth(panel_, model_);
}

}  // namespace torvane
