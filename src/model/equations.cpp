/*
 * The nine circuits as hand-written conditions, each giving the same decision as walking its
 * description. A function first handles its own fault, then tests the contacts common to its
 * paths, then tries the paths in the description's order and returns at the first that conducts.
 * The path numbers must therefore match the positions in circuit_data.h, and reordering paths
 * there means renumbering here. Nothing is stored between calls: holding works because the inputs
 * carry the relay's earlier state.
 */
#include "model/equations.h"

namespace torvane {
namespace {

constexpr CircuitOutcome via(int path, bool energised = true) {
    return {energised, static_cast<std::int8_t>(path)};
}
// Path -1 means no path decided; latching relays pass their present state here to keep it.
constexpr CircuitOutcome noPath(bool energised = false) { return {energised, -1}; }

constexpr bool signalAtStop(const StationRelays& r) { return !r.exitSignal && !r.exitSignalRepeat; }

}  // namespace

CircuitOutcome evalWbl(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::WblFault) {
        return noPath();
    }
    // The trunk without its two signal contacts; Dp is the one relay here that must be up.
    const bool lineFree = !r.Pwl && !r.Zp && !r.Op && !r.Zwbl && r.Dp && !r.Lzs && !r.Ic && !r.Poz;
    if (!signalAtStop(r) || !lineFree) {
        return noPath();
    }
    // Tested before holding, so with the key pressed and Wbl already up, path 0 is reported.
    if (!r.Nc && in.wblKey) {
        return via(0);  // pick-up through the Wbl key
    }
    if (r.Wbl && !r.oWblKey) {
        return via(1);  // holding through Wbl's own contact, which the oWbl key opens
    }
    return noPath();
}

CircuitOutcome evalNc(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::NcFault || r.Op || r.Ic) {
        return noPath();
    }
    // The four feeds are equivalent for the coil; their order only settles which path is reported.
    // With Zp and Wbl both up it is 1.
    if (r.Pwl) {
        return via(0);
    }
    if (r.Zp) {
        return via(1);
    }
    if (r.Wbl) {
        return via(2);
    }
    if (r.Zwbl) {
        return via(3);
    }
    return noPath();
}

CircuitOutcome evalIc(FaultKind fault, const CircuitInputs& in) {
    return fault != FaultKind::IcFault && in.own.Nc ? via(0) : noPath();
}

CircuitOutcome evalPoz(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::PozFault) {
        return noPath();
    }
    if (!signalAtStop(r) || r.Pwl || r.Zp || r.Op || r.Zwbl || !r.Ic || r.Wbl) {
        return noPath();
    }
    if (in.pozKey) {
        return via(0);
    }
    if (r.Poz) {
        return via(1);
    }
    return noPath();
}

CircuitOutcome evalDp(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::DpFault) {
        return noPath(r.Dp || in.stationB.Dp);  // the broken circuit holds, and follows station B's Dp upwards
    }
    // Both paths need this trunk; when it is open, Dp falls through to keeping its state.
    const bool g = signalAtStop(r) && !r.Pwl && !r.Zp && !r.Op && r.Ic && !r.Lzs && !r.W && !r.dKo && !r.oWblKey;
    // Zwbl and Poz both up or both down match neither test, so Dp stays as it was.
    if (g && r.Zwbl && !r.Poz) {
        return via(0, true);
    }
    if (g && !r.Zwbl && r.Poz) {
        return via(1, false);
    }
    return noPath(r.Dp);
}

CircuitOutcome evalPwlLzs(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    const StationRelays& far = in.far;
    // Every path starts with Poz or Lzs, so with both down the loop is dead.
    if (fault == FaultKind::PwlLzsFault || (!r.Lzs && !r.Poz)) {
        return noPath();
    }
    // This is exactly when the parallel pair, far Op down or far Pwl up, is open. Paths 0 and 1
    // are then cut and only Poz can feed the loop: Lzs up with Poz down releases it. Zwbl and Dp
    // play no part in path 2.
    if (far.Op && !far.Pwl) {
        return r.Poz ? via(2) : noPath();
    }
    if (r.Zwbl || r.Dp || !far.Dp) {
        return noPath();
    }
    // At least one of the two is up here; with both, the Poz pick-up comes first.
    return via(r.Poz ? 0 : 1);
}

CircuitOutcome evalOp(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::OpFault) {
        return noPath(r.Op);
    }
    // Wbl up rules out both drop paths, so this pick-up never competes with them.
    if (signalAtStop(r) && r.Pwl && !r.Ic && r.Wbl) {
        return via(0, true);
    }
    if (signalAtStop(r) && r.Zp && r.Ic && !r.Wbl) {
        return via(1, false);
    }
    if (r.Pwl && r.oWblKey && !r.Wbl) {
        return via(2, false);  // the oWbl key drops Op whatever the exit signal shows
    }
    return noPath(r.Op);
}

CircuitOutcome evalZwbl(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::ZwblFault || r.Dp || r.Poz) {
        return noPath();
    }
    if (r.Ic && r.Lzs && r.oWblKey) {
        return via(0);  // pick-up by the oWbl key
    }
    // Needs only exitSignal down, not its repeat, unlike the circuits that use signalAtStop().
    if (!r.Lzs && r.Z && r.W && !r.exitSignal) {
        return via(1);  // the train's arrival
    }
    if (r.Ic && !r.Lzs && r.Zwbl) {
        return via(2);
    }
    // Holds whatever Ic and Lzs do: Ic down, Lzs up, Nc and Zwbl up gives path 3.
    if (r.Nc && r.Zwbl) {
        return via(3);
    }
    return noPath();
}

CircuitOutcome evalZp(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    // The trunk spans both stations: far Zwbl up and far Dp down, with this station's Dp up.
    // Losing any of these also drops a Zp that was holding.
    if (fault == FaultKind::ZpFault || !in.far.Zwbl || in.far.Dp || !r.Dp || r.Pwl || r.spareRelay) {
        return noPath();
    }
    if (r.Ic) {
        return via(0);
    }
    // Once picked up, Zp no longer needs Ic while the trunk conducts.
    if (r.Zp) {
        return via(1);
    }
    return noPath();
}

CircuitOutcome evalCircuit(CircuitId id, FaultKind fault, const CircuitInputs& in) {
    switch (id) {
        case CircuitId::Wbl: return evalWbl(fault, in);
        case CircuitId::Nc: return evalNc(fault, in);
        case CircuitId::Ic: return evalIc(fault, in);
        case CircuitId::Poz: return evalPoz(fault, in);
        case CircuitId::Dp: return evalDp(fault, in);
        case CircuitId::PwlLzs: return evalPwlLzs(fault, in);
        case CircuitId::Op: return evalOp(fault, in);
        case CircuitId::Zwbl: return evalZwbl(fault, in);
        case CircuitId::Zp: return evalZp(fault, in);
    }
    return noPath();
}

}  // namespace torvane
