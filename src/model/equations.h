#pragma once

#include "model/circuit.h"
#include "model/fault_kind.h"

namespace torvane {

// The nine relay circuits in the form the handlers run. Each takes the fault in force and breaks only
// under its own; it returns the relay's new state and the path of its description (circuit_data.h) that
// decided it. An input that names the relay being computed carries that relay's state before this
// evaluation: every call is a single step, never a search for a settled state.

[[nodiscard]] inline CircuitOutcome evalWbl(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] inline CircuitOutcome evalNc(FaultKind fault, const CircuitInputs& in);
// The result is the far station's Ic.
[[nodiscard]] inline CircuitOutcome evalIc(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] inline CircuitOutcome evalPoz(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] inline CircuitOutcome evalDp(FaultKind fault, const CircuitInputs& in);
// One result for the line circuit: it goes into the evaluated station's Lzs and the far station's Pwl.
[[nodiscard]] inline CircuitOutcome evalPwlLzs(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] inline CircuitOutcome evalOp(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] inline CircuitOutcome evalZwbl(FaultKind fault, const CircuitInputs& in);
[[nodiscard]] inline CircuitOutcome evalZp(FaultKind fault, const CircuitInputs& in);

// The bodies are inline: the handlers run them in place, with the station's records known.

namespace equation_detail {

constexpr CircuitOutcome via(int path, bool energised = true) { return {energised, static_cast<std::int8_t>(path)}; }
constexpr CircuitOutcome noPath(bool energised = false) { return {energised, -1}; }

constexpr bool signalAtStop(const StationRelays& r) { return !r.exitSignal && !r.exitSignalRepeat; }

}  // namespace equation_detail

inline CircuitOutcome evalWbl(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::WblFault) {
        return equation_detail::noPath();
    }
    const bool lineFree = !r.Pwl && !r.Zp && !r.Op && !r.Zwbl && r.Dp && !r.Lzs && !r.Ic && !r.Poz;
    if (!equation_detail::signalAtStop(r) || !lineFree) {
        return equation_detail::noPath();
    }
    if (!r.Nc && in.wblKey) {
        return equation_detail::via(0);  // pick-up through the Wbl key
    }
    if (r.Wbl && !r.oWblKey) {
        return equation_detail::via(1);  // holding through Wbl's own contact, which the oWbl key opens
    }
    return equation_detail::noPath();
}

inline CircuitOutcome evalNc(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::NcFault || r.Op || r.Ic) {
        return equation_detail::noPath();
    }
    if (r.Pwl) {
        return equation_detail::via(0);
    }
    if (r.Zp) {
        return equation_detail::via(1);
    }
    if (r.Wbl) {
        return equation_detail::via(2);
    }
    if (r.Zwbl) {
        return equation_detail::via(3);
    }
    return equation_detail::noPath();
}

inline CircuitOutcome evalIc(FaultKind fault, const CircuitInputs& in) {
    return fault != FaultKind::IcFault && in.own.Nc ? equation_detail::via(0) : equation_detail::noPath();
}

inline CircuitOutcome evalPoz(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::PozFault) {
        return equation_detail::noPath();
    }
    if (!equation_detail::signalAtStop(r) || r.Pwl || r.Zp || r.Op || r.Zwbl || !r.Ic || r.Wbl) {
        return equation_detail::noPath();
    }
    if (in.pozKey) {
        return equation_detail::via(0);
    }
    if (r.Poz) {
        return equation_detail::via(1);
    }
    return equation_detail::noPath();
}

inline CircuitOutcome evalDp(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::DpFault) {
        return equation_detail::noPath(r.Dp ||
                                       in.stationB.Dp);  // the broken circuit holds, and follows station B's Dp upwards
    }
    const bool g =
        equation_detail::signalAtStop(r) && !r.Pwl && !r.Zp && !r.Op && r.Ic && !r.Lzs && !r.W && !r.dKo && !r.oWblKey;
    if (g && r.Zwbl && !r.Poz) {
        return equation_detail::via(0, true);
    }
    if (g && !r.Zwbl && r.Poz) {
        return equation_detail::via(1, false);
    }
    return equation_detail::noPath(r.Dp);
}

inline CircuitOutcome evalPwlLzs(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    const StationRelays& far = in.far;
    if (fault == FaultKind::PwlLzsFault || (!r.Lzs && !r.Poz)) {
        return equation_detail::noPath();
    }
    if (far.Op && !far.Pwl) {
        return r.Poz ? equation_detail::via(2) : equation_detail::noPath();
    }
    if (r.Zwbl || r.Dp || !far.Dp) {
        return equation_detail::noPath();
    }
    return equation_detail::via(r.Poz ? 0 : 1);
}

inline CircuitOutcome evalOp(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::OpFault) {
        return equation_detail::noPath(r.Op);
    }
    if (equation_detail::signalAtStop(r) && r.Pwl && !r.Ic && r.Wbl) {
        return equation_detail::via(0, true);
    }
    if (equation_detail::signalAtStop(r) && r.Zp && r.Ic && !r.Wbl) {
        return equation_detail::via(1, false);
    }
    if (r.Pwl && r.oWblKey && !r.Wbl) {
        return equation_detail::via(2, false);  // the oWbl key drops Op whatever the exit signal shows
    }
    return equation_detail::noPath(r.Op);
}

inline CircuitOutcome evalZwbl(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::ZwblFault || r.Dp || r.Poz) {
        return equation_detail::noPath();
    }
    if (r.Ic && r.Lzs && r.oWblKey) {
        return equation_detail::via(0);  // pick-up by the oWbl key
    }
    if (!r.Lzs && r.Z && r.W && !r.exitSignal) {
        return equation_detail::via(1);  // the train's arrival
    }
    if (r.Ic && !r.Lzs && r.Zwbl) {
        return equation_detail::via(2);
    }
    if (r.Nc && r.Zwbl) {
        return equation_detail::via(3);
    }
    return equation_detail::noPath();
}

inline CircuitOutcome evalZp(FaultKind fault, const CircuitInputs& in) {
    const StationRelays& r = in.own;
    if (fault == FaultKind::ZpFault || !in.far.Zwbl || in.far.Dp || !r.Dp || r.Pwl || r.spareRelay) {
        return equation_detail::noPath();
    }
    if (r.Ic) {
        return equation_detail::via(0);
    }
    if (r.Zp) {
        return equation_detail::via(1);
    }
    return equation_detail::noPath();
}

// The equation of circuit `id`. Inline, so that a call with a known circuit is a direct call.
[[nodiscard]] inline CircuitOutcome evalCircuit(CircuitId id, FaultKind fault, const CircuitInputs& in) {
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
    return {};
}

}  // namespace torvane
