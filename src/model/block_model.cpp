/*
 * Returns the block to rest and brings a chosen fault into force, working directly on the caller's
 * model.
 */
#include "model/block_model.h"

namespace torvane {

void resetRelays(BlockModel& model) {
    model.stationA = StationRelays{};
    model.stationB = StationRelays{};
    model.stationA.Dp = true;
    model.stationB.Dp = true;
}

void stzasadniczy(BlockModel& model) {
    model.activeFault = FaultKind::NoFault;
    resetRelays(model);
}

// A choice outside allowed leaves activeFault untouched, so a fault already in force stays.
void armFault(BlockModel& model, FaultSet allowed) {
    if (allowed.contains(model.selectedFault)) {
        model.activeFault = model.selectedFault;
    }
}

}  // namespace torvane
