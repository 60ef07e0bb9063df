#pragma once

// The circuits of circuit_data.h in the form the handlers run: each circuit's description is unfolded at
// compile time into tests in line, contact by contact in the description's order, so that a handler
// evaluates the one description the diagrams draw at the speed of a hand-written equation. The rule is
// evaluate()'s (circuits.h): the circuit's own fault acts first as its effect says; then the trunk must
// conduct, and the first path in order that conducts decides (a drop path releases); with none, a
// latching relay keeps its state and any other is released. An input that names the relay being
// computed carries its state before this evaluation: every call is one step, never a search for a
// settled state.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/circuit.h"
#include "model/circuit_data.h"
#include "model/fault_kind.h"
#include "model/relay_field.h"

namespace torvane {

namespace compiled_detail {

// The trunk (path -1) or a path of circuit c.
[[nodiscard]] constexpr const SeriesRun& runOf(std::size_t c, int path) {
    return path < 0 ? circuit_data::all[c].trunk : circuit_data::all[c].paths[static_cast<std::size_t>(path)].run;
}

template <ContactOwner Owner>
[[nodiscard]] [[gnu::always_inline]] inline const StationRelays& recordOf(const CircuitInputs& in) {
    if constexpr (Owner == ContactOwner::Own) {
        return in.own;
    } else if constexpr (Owner == ContactOwner::Far) {
        return in.far;
    } else {
        return in.stationB;
    }
}

template <Contact K>
[[nodiscard]] [[gnu::always_inline]] inline bool closed(const CircuitInputs& in) {
    bool worked = false;
    if constexpr (K.subject == ContactSubject::Relay) {
        worked = relayState(recordOf<K.owner>(in), K.relay);
    } else if constexpr (K.subject == ContactSubject::WblKey) {
        worked = in.wblKey;
    } else {
        worked = in.pozKey;
    }
    return K.front == worked;
}

// Contacts in parallel: any one closed.
template <std::size_t C, int P, std::size_t E, std::size_t... K>
[[nodiscard]] [[gnu::always_inline]] inline bool groupConducts(const CircuitInputs& in, std::index_sequence<K...>) {
    return (closed<runOf(C, P).elements[E].contacts[K]>(in) || ...);
}

// Elements in series: every one conducts (an empty trunk always does).
template <std::size_t C, int P, std::size_t... E>
[[nodiscard]] [[gnu::always_inline]] inline bool runConducts(const CircuitInputs& in, std::index_sequence<E...>) {
    return (groupConducts<C, P, E>(in, std::make_index_sequence<runOf(C, P).elements[E].count>{}) && ...);
}

template <std::size_t C, int P>
[[nodiscard]] [[gnu::always_inline]] inline bool conducts(const CircuitInputs& in) {
    return runConducts<C, P>(in, std::make_index_sequence<runOf(C, P).count>{});
}

// The first path in order that conducts decides; `none` stands when no path does.
template <std::size_t C, std::size_t... P>
[[nodiscard]] [[gnu::always_inline]] inline CircuitOutcome firstPath(const CircuitInputs& in, CircuitOutcome none,
                                                                     std::index_sequence<P...>) {
    CircuitOutcome outcome = none;
    (void)((conducts<C, static_cast<int>(P)>(in) &&
            (outcome = {circuit_data::all[C].paths[P].kind != PathKind::Drop, static_cast<std::int8_t>(P)}, true)) ||
           ...);
    return outcome;
}

}  // namespace compiled_detail

// Circuit `Id` evaluated under `fault` (the fault in force) for the station `in` was bound to.
template <CircuitId Id>
[[nodiscard]] [[gnu::always_inline]] inline CircuitOutcome evalCompiled(FaultKind fault, const CircuitInputs& in) {
    constexpr auto c = static_cast<std::size_t>(Id);
    static constexpr const Circuit& circuit = circuit_data::all[c];
    const auto before = [&in] {
        return relayState(compiled_detail::recordOf<circuit.coilOwners[0]>(in), circuit.coilRelays[0]);
    };
    if (fault == faultOf(Id)) {
        if constexpr (circuit.faultEffect == FaultEffect::OpenCircuit) {
            return {false, -1};
        } else if constexpr (circuit.faultEffect == FaultEffect::Held) {
            return {before(), -1};
        } else {
            return {before() || in.stationB.Dp, -1};
        }
    }
    const CircuitOutcome none{circuit.latching && before(), -1};
    if (!compiled_detail::conducts<c, -1>(in)) {
        return none;
    }
    return compiled_detail::firstPath<c>(in, none, std::make_index_sequence<circuit.pathCount>{});
}

// Circuit `id`; inline, so that a call with a known circuit is a direct, unfolded evaluation.
[[nodiscard]] [[gnu::always_inline]] inline CircuitOutcome evalCircuit(CircuitId id, FaultKind fault,
                                                                       const CircuitInputs& in) {
    switch (id) {
        case CircuitId::Wbl: return evalCompiled<CircuitId::Wbl>(fault, in);
        case CircuitId::Nc: return evalCompiled<CircuitId::Nc>(fault, in);
        case CircuitId::Ic: return evalCompiled<CircuitId::Ic>(fault, in);
        case CircuitId::Poz: return evalCompiled<CircuitId::Poz>(fault, in);
        case CircuitId::Dp: return evalCompiled<CircuitId::Dp>(fault, in);
        case CircuitId::PwlLzs: return evalCompiled<CircuitId::PwlLzs>(fault, in);
        case CircuitId::Op: return evalCompiled<CircuitId::Op>(fault, in);
        case CircuitId::Zwbl: return evalCompiled<CircuitId::Zwbl>(fault, in);
        case CircuitId::Zp: return evalCompiled<CircuitId::Zp>(fault, in);
    }
    return {};
}

}  // namespace torvane
