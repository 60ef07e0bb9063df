/*
 * Runs each station's Poz key as a fixed chain: its own Poz, Dp and PwlLzs circuits, then circuits
 * of the other station, then its Poz again. Later evaluations read relays that earlier ones
 * stored, so reordering them can change the outcome. The key flag is set only after the guard on
 * the station's own Ic passes.
 */
#include "actions/simulator.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::bpoz2Click() {
    using enum FaultKind;
    arm({PozFault, DpFault, PwlLzsFault, OpFault, NoFault});  // before the guard: a press that does nothing still arms
    if (!guard(Station::B, RelayField::Ic, true)) {
        return;
    }
    setKeyFlag(model_.pozKeyB, true);
    mark(Indicator::cpoz2, PozFault);
    evaluate(CircuitId::Poz, Station::B);
    mark(Indicator::cdp2, DpFault);
    evaluate(CircuitId::Dp, Station::B);
    // This circuit has two coils, the second being A's Pwl, so one fault outlines an indicator at
    // each station.
    mark(Indicator::clzs2, PwlLzsFault);
    mark(Indicator::cpwl1, PwlLzsFault);
    evaluate(CircuitId::PwlLzs, Station::B);
    mark(Indicator::cop1, OpFault);
    evaluate(CircuitId::Op, Station::A);
    evaluate(CircuitId::Nc, Station::A);
    evaluate(CircuitId::Wbl, Station::A);
    // Ic is stored at the opposite station: evaluating A's circuit writes B's Ic.
    evaluate(CircuitId::Ic, Station::A);
    evaluate(CircuitId::Poz, Station::B);  // again, now with B's Ic as A's Nc left it
    pulBoth(panel_, model_);
    // The lamps were refreshed with the key still held; the indicators are refreshed with it
    // released.
    setKeyFlag(model_.pozKeyB, false);
    sprawdzBoth(panel_, model_);

    const LampState& wyjazdA = panel_.lamp(Lamp::ALed1);
    const LampState& przyjazdB = panel_.lamp(Lamp::ALed2);
    if (wyjazdA.Value && przyjazdB.Value && wyjazdA.TrueColor == white && przyjazdB.TrueColor == white) {
        setHint(HintKey::Button2, HintText::nc);
        setHint(HintKey::Button5, HintText::ncDpZpZwbl);
        setHint(HintKey::bpoz2, HintText::none);
        setHint(HintKey::bwbl1, HintText::none);
    } else {
        clearOWblHints();
    }
}

// Station A's Poz arms and marks nothing, and evaluates B's Wbl last, after its own second Poz.
void Simulator::bpoz1Click() {
    if (!guard(Station::A, RelayField::Ic, true)) {
        return;
    }
    setKeyFlag(model_.pozKeyA, true);
    evaluate(CircuitId::Poz, Station::A);
    evaluate(CircuitId::Dp, Station::A);
    evaluate(CircuitId::PwlLzs, Station::A);
    evaluate(CircuitId::Op, Station::B);
    evaluate(CircuitId::Nc, Station::B);
    evaluate(CircuitId::Ic, Station::B);
    evaluate(CircuitId::Poz, Station::A);
    evaluate(CircuitId::Wbl, Station::B);
    pulBoth(panel_, model_);
    setKeyFlag(model_.pozKeyA, false);
    sprawdzBoth(panel_, model_);
}

}  // namespace torvane
