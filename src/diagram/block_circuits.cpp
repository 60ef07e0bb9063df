#include "diagram/block_circuits.h"

#include <initializer_list>

namespace torvane::diagram {
namespace {

constexpr Contact f(RelayField r, ContactOwner o = ContactOwner::Own) { return {ContactSubject::Relay, o, r, true}; }
constexpr Contact b(RelayField r, ContactOwner o = ContactOwner::Own) { return {ContactSubject::Relay, o, r, false}; }
constexpr Contact k(ContactSubject s) { return {s, ContactOwner::Own, RelayField::Wbl, true}; }
using R = RelayField;
constexpr ContactOwner far = ContactOwner::Far;

ContactGroup g(std::initializer_list<Contact> cs) {
    ContactGroup out;
    for (const Contact& c : cs) out.contacts[out.count++] = c;
    return out;
}
SeriesRun run(std::initializer_list<ContactGroup> gs) {
    SeriesRun out;
    for (const ContactGroup& x : gs) out.elements[out.count++] = x;
    return out;
}
Circuit make(CircuitId id, SeriesRun trunk, std::initializer_list<CircuitPath> paths, R coil, bool latching = false,
             FaultEffect effect = FaultEffect::OpenCircuit, ContactOwner owner = ContactOwner::Own) {
    Circuit c;
    c.id = id;
    c.trunk = trunk;
    for (const CircuitPath& p : paths) c.paths[c.pathCount++] = p;
    c.latching = latching;
    c.faultEffect = effect;
    c.coilOwners[0] = owner;
    c.coilRelays[0] = coil;
    return c;
}

}  // namespace

std::vector<Circuit> blockCircuits() {
    using PK = PathKind;
    std::vector<Circuit> c;
    c.push_back(make(CircuitId::Wbl,
                     run({g({b(R::exitSignal)}), g({b(R::exitSignalRepeat)}), g({b(R::Pwl)}), g({b(R::Zp)}), g({b(R::Op)}),
                          g({b(R::Zwbl)}), g({f(R::Dp)}), g({b(R::Lzs)}), g({b(R::Ic)}), g({b(R::Poz)})}),
                     {{PK::PickUp, run({g({b(R::Nc)}), g({k(ContactSubject::WblKey)})})},
                      {PK::Holding, run({g({f(R::Wbl)}), g({b(R::oWblKey)})})}},
                     R::Wbl));
    c.push_back(make(CircuitId::Nc, run({g({b(R::Op)}), g({b(R::Ic)})}),
                     {{PK::PickUp, run({g({f(R::Pwl), f(R::Zp), f(R::Wbl), f(R::Zwbl)})})}}, R::Nc));
    c.push_back(make(CircuitId::Ic, {}, {{PK::PickUp, run({g({f(R::Nc)})})}}, R::Ic, false, FaultEffect::OpenCircuit,
                     far));
    c.push_back(make(CircuitId::Poz,
                     run({g({b(R::exitSignal)}), g({b(R::exitSignalRepeat)}), g({b(R::Pwl)}), g({b(R::Zp)}), g({b(R::Op)}),
                          g({b(R::Zwbl)}), g({f(R::Ic)}), g({b(R::Wbl)})}),
                     {{PK::PickUp, run({g({k(ContactSubject::PozKey)})})}, {PK::Holding, run({g({f(R::Poz)})})}}, R::Poz));
    c.push_back(make(CircuitId::Dp,
                     run({g({b(R::exitSignal)}), g({b(R::exitSignalRepeat)}), g({b(R::Pwl)}), g({b(R::Zp)}), g({b(R::Op)}),
                          g({f(R::Ic)}), g({b(R::Lzs)}), g({b(R::W)}), g({b(R::dKo)}), g({b(R::oWblKey)})}),
                     {{PK::PickUp, run({g({f(R::Zwbl)}), g({b(R::Poz)})})}, {PK::Drop, run({g({b(R::Zwbl)}), g({f(R::Poz)})})}},
                     R::Dp, true, FaultEffect::HeldFollowingStationBDp));
    Circuit line = make(CircuitId::PwlLzs, run({g({f(R::Lzs), f(R::Poz)})}),
                        {{PK::PickUp, run({g({f(R::Op, far)}), g({b(R::Pwl, far)}), g({f(R::Poz)})})},
                         {PK::PickUp, run({g({b(R::Op, far), f(R::Pwl, far)}), g({b(R::Zwbl)}), g({b(R::Dp)}), g({f(R::Dp, far)})})}},
                        R::Lzs);
    line.coilCount = 2;
    line.coilOwners[1] = far;
    line.coilRelays[1] = R::Pwl;
    c.push_back(line);
    c.push_back(make(CircuitId::Op, {},
                     {{PK::PickUp, run({g({b(R::exitSignal)}), g({b(R::exitSignalRepeat)}), g({f(R::Pwl)}), g({b(R::Ic)}), g({f(R::Wbl)})})},
                      {PK::Drop, run({g({b(R::exitSignal)}), g({b(R::exitSignalRepeat)}), g({f(R::Zp)}), g({f(R::Ic)}), g({b(R::Wbl)})})},
                      {PK::Drop, run({g({f(R::Pwl)}), g({f(R::oWblKey)}), g({b(R::Wbl)})})}},
                     R::Op, true, FaultEffect::Held));
    c.push_back(make(CircuitId::Zwbl, run({g({b(R::Dp)}), g({b(R::Poz)})}),
                     {{PK::Holding, run({g({f(R::Ic)}), g({b(R::Lzs)}), g({f(R::Zwbl)})})},
                      {PK::PickUp, run({g({f(R::Ic)}), g({f(R::Lzs)}), g({f(R::oWblKey)})})},
                      {PK::Holding, run({g({f(R::Nc)}), g({f(R::Zwbl)})})},
                      {PK::PickUp, run({g({b(R::Lzs)}), g({f(R::Z)}), g({f(R::W)}), g({b(R::exitSignal)})})}},
                     R::Zwbl));
    c.push_back(make(CircuitId::Zp,
                     run({g({f(R::Zwbl, far)}), g({b(R::Dp, far)}), g({f(R::Dp)}), g({b(R::Pwl)}), g({b(R::spareRelay)})}),
                     {{PK::PickUp, run({g({f(R::Ic)})})}, {PK::Holding, run({g({f(R::Zp)})})}}, R::Zp));
    return c;
}

}  // namespace torvane::diagram
