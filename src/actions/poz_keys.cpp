#include "actions/simulator.h"
#include "model/station_bindings.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::bpoz2Click() {
    armFault(model_, {4, 5, 6, 7, 0});  // before the guard: a press that does nothing still arms
    if (!model_.stationB.Ic) {
        return;
    }
    model_.pozKeyB = true;
    mark(Indicator::cpoz2, 4);
    storePoz(model_, Station::B);
    mark(Indicator::cdp2, 5);
    storeDp(model_, Station::B);
    mark(Indicator::clzs2, 6);
    mark(Indicator::cpwl1, 6);
    storePwlLzs(model_, Station::B);
    mark(Indicator::cop1, 7);
    storeOp(model_, Station::A);
    storeNc(model_, Station::A);
    storeWbl(model_, Station::A);
    icFor(model_, Station::A);
    storePoz(model_, Station::B);  // again, now with B's Ic as A's Nc left it
    pulBoth(panel_, model_);
    model_.pozKeyB = false;
    sprawdzBoth(panel_, model_);

    const LampState& wyjazdA = panel_.lamp(Lamp::ALed1);
    const LampState& przyjazdB = panel_.lamp(Lamp::ALed2);
    if (wyjazdA.Value && przyjazdB.Value && wyjazdA.TrueColor == white && przyjazdB.TrueColor == white) {
        panel_.hint(HintKey::Button2) = hints::nc;
        panel_.hint(HintKey::Button5) = hints::ncDpZpZwbl;
        panel_.hint(HintKey::bpoz2) = hints::none;
        panel_.hint(HintKey::bwbl1) = hints::none;
    } else {
        panel_.hint(HintKey::Button2) = hints::none;
        panel_.hint(HintKey::Button5) = hints::none;
    }
}

// Station A's Poz arms and marks nothing, and evaluates B's Wbl last, after its own second Poz.
void Simulator::bpoz1Click() {
    if (!model_.stationA.Ic) {
        return;
    }
    model_.pozKeyA = true;
    storePoz(model_, Station::A);
    storeDp(model_, Station::A);
    storePwlLzs(model_, Station::A);
    storeOp(model_, Station::B);
    storeNc(model_, Station::B);
    icFor(model_, Station::B);
    storePoz(model_, Station::A);
    storeWbl(model_, Station::B);
    pulBoth(panel_, model_);
    model_.pozKeyA = false;
    sprawdzBoth(panel_, model_);
}

}  // namespace torvane
