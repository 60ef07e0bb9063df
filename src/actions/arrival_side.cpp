/*
 * Applies the actions of signal C's keys and station B's buttons to relays, lamps and toggles.
 * Pressing eonc can set W, and releasing it with W up sets Z; Button6Click() needs both before it
 * runs the circuits of the two stations in a fixed order. The dKo that Button7Click() sets is
 * dropped in that sequence once Nc or Dp is up.
 */
#include "actions/simulator.h"
#include "panel/panel_operations.h"

namespace torvane {

void Simulator::semcClick() {
    // Both lamps are written each time, so exactly one of the pair is left on.
    if (panel_.down(ToggleKey::semc)) {
        setLamp(Lamp::ALed9, false);
        setLamp(Lamp::ALed10, true);
    } else {
        setLamp(Lamp::ALed9, true);
        setLamp(Lamp::ALed10, false);
    }
}

void Simulator::eoncClick() {
    const bool down = panel_.down(ToggleKey::eonc);
    if (down) {
        // Signal C counts as cleared exactly when its green lamp is on.
        if (guardLamp(Lamp::ALed10, true) && guard(Station::B, RelayField::Dp, false)) {
            setRelay(Station::B, RelayField::W, true);
            setLamp(Lamp::ALed10, false);
            setLamp(Lamp::ALed9, true);
            setToggle(ToggleKey::semc, false);  // only the key's state: its action does not run
        }
    } else if (guard(Station::B, RelayField::W, true)) {
        setRelay(Station::B, RelayField::Z, true);
        setLamp(Lamp::ALed13, true);
        setHint(HintKey::Button6, HintText::koC);
    }
    // Runs on both paths, even when a guard refused the action.
    sprawdzb(panel_, model_.stationB);
}

void Simulator::Button7Click() {
    if (!guard(Station::B, RelayField::Dp, false)) {
        return;
    }
    setRelay(Station::B, RelayField::dKo, true);
    setLamp(Lamp::ALed12, true);
    sprawdzb(panel_, model_.stationB);
}

void Simulator::Button6Click() {
    using enum CircuitId;
    using enum FaultKind;
    constexpr Station A = Station::A;
    constexpr Station B = Station::B;
    // A reference, so the tests of b.Nc and b.Dp below see the relays as the preceding evaluate()
    // left them.
    const StationRelays& b = model_.stationB;
    // A refused press returns before arm(), so no fault is armed and no circuit evaluated.
    if (!guard(B, RelayField::W, true) || !guard(B, RelayField::Z, true)) {
        return;
    }
    arm({ZwblFault, NcFault, ZpFault, OpFault, IcFault, DpFault});
    mark(Indicator::czwbl2, ZwblFault);
    evaluate(Zwbl, B);
    mark(Indicator::cnc2, NcFault);
    evaluate(Nc, B);
    if (b.Nc) {
        setRelay(B, RelayField::W, false);
        setRelay(B, RelayField::Z, false);
        setRelay(B, RelayField::dKo, false);
        setLamp(Lamp::ALed13, false);
        setLamp(Lamp::ALed12, false);
    }
    mark(Indicator::cic1, IcFault);
    evaluate(Ic, B);
    mark(Indicator::czp1, ZpFault);
    evaluate(Zp, A);
    mark(Indicator::cop1, OpFault);
    evaluate(Op, A);
    setRelay(B, RelayField::Nc, false);
    // Ic is evaluated a second time because Nc has just been dropped; the same pair of steps
    // follows for station A near the end.
    evaluate(Ic, B);
    // A Wbl or Nc fault is taken out of force for the rest of the sequence.
    if (model_.selectedFault == NcFault) {
        takeFaultOutOfForce();
    }
    if (model_.selectedFault == WblFault) {
        takeFaultOutOfForce();
    }
    evaluate(Nc, A);
    evaluate(Ic, A);
    mark(Indicator::cdp2, DpFault);
    evaluate(Dp, B);
    // Also clears W, Z and dKo when Nc did not come up and the earlier branch was passed over.
    if (b.Dp) {
        setRelay(B, RelayField::W, false);
        setRelay(B, RelayField::Z, false);
        setRelay(B, RelayField::dKo, false);
        setLamp(Lamp::ALed13, false);
    }
    evaluate(Zwbl, B);
    evaluateInto(Zp, B, A);  // evaluated as station B's circuit, stored into A's Zp
    setRelay(A, RelayField::Nc, false);
    evaluate(Ic, A);
    refreshLampsThenIndicators();
    setHint(HintKey::bwbl1, HintText::wblNcIc);
}

}  // namespace torvane
