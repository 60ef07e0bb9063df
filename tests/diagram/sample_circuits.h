#pragma once

// Small circuits written for the diagram's tests: they exercise every shape the layout must handle
// (a trunk, groups in parallel up to the widest, the longest run, every path kind, two coils, every
// fault effect) without depending on the block's own circuit table.

#include <initializer_list>
#include <vector>

#include "model/circuit.h"

namespace diagramtest {

using namespace torvane;

inline Contact front(RelayField r, ContactOwner o = ContactOwner::Own) { return {ContactSubject::Relay, o, r, true}; }
inline Contact back(RelayField r, ContactOwner o = ContactOwner::Own) { return {ContactSubject::Relay, o, r, false}; }
inline Contact key(ContactSubject s) { return {s, ContactOwner::Own, RelayField::Wbl, true}; }

inline ContactGroup group(std::initializer_list<Contact> contacts) {
    ContactGroup g;
    for (const Contact& c : contacts) {
        g.contacts[g.count++] = c;
    }
    return g;
}

inline SeriesRun run(std::initializer_list<ContactGroup> groups) {
    SeriesRun r;
    for (const ContactGroup& g : groups) {
        r.elements[r.count++] = g;
    }
    return r;
}

inline Circuit circuit(CircuitId id, SeriesRun trunk, std::initializer_list<CircuitPath> paths, RelayField coil,
                       bool latching = false, FaultEffect effect = FaultEffect::OpenCircuit) {
    Circuit c;
    c.id = id;
    c.trunk = trunk;
    for (const CircuitPath& p : paths) {
        c.paths[c.pathCount++] = p;
    }
    c.latching = latching;
    c.faultEffect = effect;
    c.coilOwners[0] = ContactOwner::Own;
    c.coilRelays[0] = coil;
    return c;
}

// Wbl-like: signal at stop in the trunk, a pick-up path through the key and a holding path.
inline Circuit wblLike() {
    return circuit(CircuitId::Wbl,
                   run({group({back(RelayField::exitSignal)}), group({back(RelayField::exitSignalRepeat)}),
                        group({back(RelayField::Pwl)}), group({back(RelayField::Op)}), group({front(RelayField::Dp)})}),
                   {{PathKind::PickUp, run({group({back(RelayField::Nc)}), group({key(ContactSubject::WblKey)})})},
                    {PathKind::Holding, run({group({front(RelayField::Wbl)}), group({back(RelayField::oWblKey)})})}},
                   RelayField::Wbl);
}

// Nc-like: four contacts in parallel, the widest group.
inline Circuit ncLike() {
    return circuit(CircuitId::Nc, run({group({back(RelayField::Op)}), group({back(RelayField::Ic)})}),
                   {{PathKind::PickUp, run({group({front(RelayField::Pwl), front(RelayField::Zp),
                                                   front(RelayField::Wbl), front(RelayField::Zwbl)})})}},
                   RelayField::Nc);
}

// Ic-like: written into the far station's relay.
inline Circuit icLike() {
    Circuit c = circuit(CircuitId::Ic, {}, {{PathKind::PickUp, run({group({front(RelayField::Nc)})})}}, RelayField::Ic);
    c.coilOwners[0] = ContactOwner::Far;
    return c;
}

// Dp-like: latching, a pick-up and a drop path, held and following station B's Dp under its fault.
inline Circuit dpLike() {
    return circuit(CircuitId::Dp, run({group({front(RelayField::Ic)}), group({back(RelayField::Lzs)})}),
                   {{PathKind::PickUp, run({group({front(RelayField::Zwbl)}), group({back(RelayField::Poz)})})},
                    {PathKind::Drop, run({group({back(RelayField::Zwbl)}), group({front(RelayField::Poz)})})}},
                   RelayField::Dp, true, FaultEffect::HeldFollowingStationBDp);
}

// Line-like: two coils, the far station's contacts and station B's.
inline Circuit lineLike() {
    Circuit c = circuit(
        CircuitId::PwlLzs, run({group({front(RelayField::Lzs), front(RelayField::Poz)})}),
        {{PathKind::PickUp, run({group({front(RelayField::Op, ContactOwner::Far)}),
                                 group({back(RelayField::Pwl, ContactOwner::Far)}), group({front(RelayField::Poz)})})},
         {PathKind::Holding, run({group({back(RelayField::Zwbl)}), group({back(RelayField::Dp)}),
                                  group({front(RelayField::Dp, ContactOwner::StationB)})})}},
        RelayField::Lzs);
    c.coilCount = 2;
    c.coilOwners[1] = ContactOwner::Far;
    c.coilRelays[1] = RelayField::Pwl;
    return c;
}

// Op-like: latching, held under its fault, three paths.
inline Circuit opLike() {
    return circuit(CircuitId::Op, {},
                   {{PathKind::PickUp, run({group({back(RelayField::exitSignal)}), group({front(RelayField::Pwl)}),
                                            group({back(RelayField::Ic)}), group({front(RelayField::Wbl)})})},
                    {PathKind::Drop, run({group({back(RelayField::exitSignal)}), group({front(RelayField::Zp)}),
                                          group({front(RelayField::Ic)}), group({back(RelayField::Wbl)})})},
                    {PathKind::Drop, run({group({front(RelayField::Pwl)}), group({front(RelayField::oWblKey)}),
                                          group({back(RelayField::Wbl)})})}},
                   RelayField::Op, true, FaultEffect::Held);
}

// The widest shapes the types allow: a full-length trunk, four paths, four-contact groups with long labels.
inline Circuit widest() {
    SeriesRun longRun;
    for (std::size_t i = 0; i < maxElementsPerRun; ++i) {
        longRun.elements[longRun.count++] =
            group({back(RelayField::exitSignalRepeat, ContactOwner::Far), front(RelayField::spareRelay),
                   key(ContactSubject::PozKey), front(RelayField::oWblKey, ContactOwner::StationB)});
    }
    Circuit c = circuit(CircuitId::Zwbl, longRun,
                        {{PathKind::PickUp, longRun},
                         {PathKind::Holding, longRun},
                         {PathKind::Drop, longRun},
                         {PathKind::Holding, longRun}},
                        RelayField::Zwbl);
    c.coilCount = 2;
    c.coilOwners[1] = ContactOwner::Far;
    c.coilRelays[1] = RelayField::exitSignalRepeat;
    return c;
}

inline std::vector<Circuit> allSamples() {
    return {wblLike(), ncLike(), icLike(), dpLike(), lineLike(), opLike(), widest()};
}

}  // namespace diagramtest
