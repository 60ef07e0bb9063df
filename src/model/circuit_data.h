#pragma once

// The nine relay circuits of a station as contact networks, each written once, here: the handlers run
// them unfolded at compile time (compiled_circuits.h), the diagrams draw and evaluate them contact by
// contact (circuits.h).

#include <array>

#include "model/circuit.h"

namespace torvane::circuit_data {

using enum RelayField;

[[nodiscard]] constexpr Contact front(RelayField relay, ContactOwner owner = ContactOwner::Own) {
    return {ContactSubject::Relay, owner, relay, true};
}
[[nodiscard]] constexpr Contact back(RelayField relay, ContactOwner owner = ContactOwner::Own) {
    return {ContactSubject::Relay, owner, relay, false};
}
[[nodiscard]] constexpr Contact farFront(RelayField relay) { return front(relay, ContactOwner::Far); }
[[nodiscard]] constexpr Contact farBack(RelayField relay) { return back(relay, ContactOwner::Far); }
inline constexpr Contact wblKeyContact{ContactSubject::WblKey, ContactOwner::Own, RelayField::Wbl, true};
inline constexpr Contact pozKeyContact{ContactSubject::PozKey, ContactOwner::Own, RelayField::Poz, true};

constexpr void append(ContactGroup& group, const Contact& contact) { group.contacts.at(group.count++) = contact; }

template <typename... Contacts>
[[nodiscard]] constexpr ContactGroup anyOf(const Contacts&... contacts) {
    ContactGroup group;
    (append(group, contacts), ...);
    return group;
}

constexpr void append(SeriesRun& run, const ContactGroup& group) { run.elements.at(run.count++) = group; }
constexpr void append(SeriesRun& run, const Contact& contact) { append(run, anyOf(contact)); }

template <typename... Elements>
[[nodiscard]] constexpr SeriesRun series(const Elements&... elements) {
    SeriesRun run;
    (append(run, elements), ...);
    return run;
}

struct CircuitBuilder {
    Circuit circuit;

    constexpr CircuitBuilder(CircuitId id, RelayField coil, ContactOwner coilOwner = ContactOwner::Own) {
        circuit.id = id;
        circuit.coilOwners[0] = coilOwner;
        circuit.coilRelays[0] = coil;
        circuit.coilCount = 1;
    }
    constexpr CircuitBuilder& trunk(const SeriesRun& run) {
        circuit.trunk = run;
        return *this;
    }
    constexpr CircuitBuilder& path(PathKind kind, const SeriesRun& run) {
        circuit.paths.at(circuit.pathCount++) = CircuitPath{kind, run};
        return *this;
    }
    constexpr CircuitBuilder& secondCoil(RelayField coil, ContactOwner owner) {
        circuit.coilOwners[1] = owner;
        circuit.coilRelays[1] = coil;
        circuit.coilCount = 2;
        return *this;
    }
    constexpr CircuitBuilder& latching(FaultEffect effect) {
        circuit.latching = true;
        circuit.faultEffect = effect;
        return *this;
    }
    [[nodiscard]] constexpr Circuit build() const { return circuit; }
};

// The exit signal at stop: both its contacts are back contacts.
inline constexpr Contact signalAtStop = back(exitSignal);
inline constexpr Contact repeatAtStop = back(exitSignalRepeat);

inline constexpr Circuit wbl =
    CircuitBuilder(CircuitId::Wbl, Wbl)
        .trunk(series(signalAtStop, repeatAtStop, back(Pwl), back(Zp), back(Op), back(Zwbl), front(Dp), back(Lzs),
                      back(Ic), back(Poz)))
        .path(PathKind::PickUp, series(back(Nc), wblKeyContact))
        .path(PathKind::Holding, series(front(Wbl), back(oWblKey)))  // the oWbl key opens Wbl's holding path
        .build();

inline constexpr Circuit nc = CircuitBuilder(CircuitId::Nc, Nc)
                                  .trunk(series(back(Op), back(Ic)))
                                  .path(PathKind::PickUp, series(front(Pwl)))
                                  .path(PathKind::PickUp, series(front(Zp)))
                                  .path(PathKind::PickUp, series(front(Wbl)))
                                  .path(PathKind::PickUp, series(front(Zwbl)))
                                  .build();

// Fed by this station's Nc, the coil is the far station's Ic.
inline constexpr Circuit ic =
    CircuitBuilder(CircuitId::Ic, Ic, ContactOwner::Far).path(PathKind::PickUp, series(front(Nc))).build();

inline constexpr Circuit poz =
    CircuitBuilder(CircuitId::Poz, Poz)
        .trunk(series(signalAtStop, repeatAtStop, back(Pwl), back(Zp), back(Op), back(Zwbl), front(Ic), back(Wbl)))
        .path(PathKind::PickUp, series(pozKeyContact))
        .path(PathKind::Holding, series(front(Poz)))
        .build();

// Dp keeps its state unless Zwbl and Poz disagree; its fault holds it, and lets station B's Dp pick it up.
inline constexpr Circuit dp = CircuitBuilder(CircuitId::Dp, Dp)
                                  .trunk(series(signalAtStop, repeatAtStop, back(Pwl), back(Zp), back(Op), front(Ic),
                                                back(Lzs), back(W), back(dKo), back(oWblKey)))
                                  .path(PathKind::PickUp, series(front(Zwbl), back(Poz)))
                                  .path(PathKind::Drop, series(back(Zwbl), front(Poz)))
                                  .latching(FaultEffect::HeldFollowingStationBDp)
                                  .build();

// The line circuit: one loop through this station's Lzs and the far station's Pwl.
inline constexpr Circuit pwlLzs =
    CircuitBuilder(CircuitId::PwlLzs, Lzs)
        .secondCoil(Pwl, ContactOwner::Far)
        .path(PathKind::PickUp,
              series(front(Poz), anyOf(farBack(Op), farFront(Pwl)), back(Zwbl), back(Dp), farFront(Dp)))
        .path(PathKind::Holding,
              series(front(Lzs), anyOf(farBack(Op), farFront(Pwl)), back(Zwbl), back(Dp), farFront(Dp)))
        .path(PathKind::PickUp, series(front(Poz), farFront(Op), farBack(Pwl)))
        .build();

// Op keeps its state unless a path decides; its fault holds it.
inline constexpr Circuit op =
    CircuitBuilder(CircuitId::Op, Op)
        .path(PathKind::PickUp, series(signalAtStop, repeatAtStop, front(Pwl), back(Ic), front(Wbl)))
        .path(PathKind::Drop, series(signalAtStop, repeatAtStop, front(Zp), front(Ic), back(Wbl)))
        .path(PathKind::Drop, series(front(Pwl), front(oWblKey), back(Wbl)))  // the oWbl key, whatever the signal
        .latching(FaultEffect::Held)
        .build();

inline constexpr Circuit zwbl = CircuitBuilder(CircuitId::Zwbl, Zwbl)
                                    .trunk(series(back(Dp), back(Poz)))
                                    .path(PathKind::PickUp, series(front(Ic), front(Lzs), front(oWblKey)))
                                    .path(PathKind::PickUp, series(back(Lzs), front(Z), front(W), signalAtStop))
                                    .path(PathKind::Holding, series(front(Ic), back(Lzs), front(Zwbl)))
                                    .path(PathKind::Holding, series(front(Nc), front(Zwbl)))
                                    .build();

// The spare relay lies in the trunk; nothing ever picks it up.
inline constexpr Circuit zp = CircuitBuilder(CircuitId::Zp, Zp)
                                  .trunk(series(farFront(Zwbl), farBack(Dp), front(Dp), back(Pwl), back(spareRelay)))
                                  .path(PathKind::PickUp, series(front(Ic)))
                                  .path(PathKind::Holding, series(front(Zp)))
                                  .build();

// In CircuitId order.
inline constexpr std::array<Circuit, circuitCount> all{wbl, nc, ic, poz, dp, pwlLzs, op, zwbl, zp};

}  // namespace torvane::circuit_data
