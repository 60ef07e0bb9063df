#include "actions/simulator.h"
#include "model/station_bindings.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::bwbl1Click() {
    armFault(model_, {1, 2, 3, 0});
    model_.wblKeyA = true;
    mark(Indicator::cwbl1, 1);
    storeWbl(model_, Station::A);
    mark(Indicator::cnc1, 2);
    storeNc(model_, Station::A);
    mark(Indicator::cic2, 3);
    icFor(model_, Station::A);
    refreshIndicatorsThenLamps();
    model_.wblKeyA = false;
    panel_.hint(HintKey::bpoz2) = hints::pozDpLzsOp;
}

// Station B's Wbl arms nothing and marks nothing: it works under whatever fault is in force.
void Simulator::bwbl2Click() {
    model_.wblKeyB = true;
    storeWbl(model_, Station::B);
    storeNc(model_, Station::B);
    icFor(model_, Station::B);
    pulBoth(panel_, model_);
    model_.wblKeyB = false;
    sprawdzBoth(panel_, model_);
}

}  // namespace torvane
