#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/block_model.h"
#include "model/fault_kind.h"
#include "model/relay_field.h"

namespace torvane {

// The nine circuits, in the order of the fault selector's rows 1 to 9 (circuit k breaks under fault k+1).
enum class CircuitId : std::uint8_t { Wbl, Nc, Ic, Poz, Dp, PwlLzs, Op, Zwbl, Zp };
inline constexpr std::size_t circuitCount = 9;
static_assert(static_cast<std::size_t>(CircuitId::Zp) + 1 == circuitCount);
inline constexpr std::array<std::string_view, circuitCount> circuitNames{
    "Wbl", "Nc", "Ic", "Poz", "Dp", "PwlLzs", "Op", "Zwbl", "Zp",
};
static_assert(!circuitNames.back().empty(), "a name is missing: the array fills the rest with empty names");

[[nodiscard]] constexpr std::string_view circuitName(CircuitId id) {
    return circuitNames[static_cast<std::size_t>(id)];
}

// Whose relay or key a contact belongs to, seen from the station whose circuit is evaluated.
enum class ContactOwner : std::uint8_t {
    Own,       // the evaluated station's relay record
    Far,       // the other station's relay record
    StationB,  // station B's record whichever station is evaluated
};

// What moves a contact: a relay (or a relay-record flag worked by a key or the signal), or one of the
// two desk-key flags that live in the block model rather than in a relay record.
enum class ContactSubject : std::uint8_t { Relay, WblKey, PozKey };

struct Contact {
    ContactSubject subject = ContactSubject::Relay;
    ContactOwner owner = ContactOwner::Own;
    RelayField relay = RelayField::Wbl;  // when subject is Relay
    bool front = true;  // front (make) contact: closed while energised or pressed; else back (break) contact
    friend constexpr bool operator==(const Contact&, const Contact&) = default;
};

// Contacts in parallel: the element conducts when any of them is closed. One contact is a group of one.
inline constexpr std::size_t maxContactsPerGroup = 4;
struct ContactGroup {
    std::array<Contact, maxContactsPerGroup> contacts{};
    std::uint8_t count = 0;
};

// Elements in series, rail to coil: conducts when every element does.
inline constexpr std::size_t maxElementsPerRun = 12;
struct SeriesRun {
    std::array<ContactGroup, maxElementsPerRun> elements{};
    std::uint8_t count = 0;
};

// A pick-up path energises the coil, a holding path keeps an energised coil up through its own contact,
// a drop path releases a relay that otherwise keeps its state.
enum class PathKind : std::uint8_t { PickUp, Holding, Drop };

struct CircuitPath {
    PathKind kind = PathKind::PickUp;
    SeriesRun run;
};

// What the fault of this circuit does when it is in force.
enum class FaultEffect : std::uint8_t {
    OpenCircuit,              // the coil gets no current: the relay drops
    HeldFollowingStationBDp,  // the relay holds its state and also picks up with station B's Dp
    Held,                     // the relay holds whatever state it had
};

// One relay's circuit: a trunk in series from the rail, then the paths in parallel to the coil.
// A relay that keeps its state when no path decides (latching) takes the first path in order that
// conducts: a pick-up or holding path energises it, a drop path releases it; none conducting leaves it.
// Any other relay is energised exactly when some path conducts.
inline constexpr std::size_t maxPathsPerCircuit = 4;
struct Circuit {
    CircuitId id = CircuitId::Wbl;
    SeriesRun trunk;
    std::array<CircuitPath, maxPathsPerCircuit> paths{};
    std::uint8_t pathCount = 0;
    bool latching = false;
    FaultEffect faultEffect = FaultEffect::OpenCircuit;
    // The coils the result is stored into: (owner, relay) pairs; the line circuit has two.
    std::array<ContactOwner, 2> coilOwners{};
    std::array<RelayField, 2> coilRelays{};
    std::uint8_t coilCount = 1;
};

// Everything a circuit reads, by name.
struct CircuitInputs {
    const StationRelays& own;
    const StationRelays& far;
    const StationRelays& stationB;
    bool wblKey = false;  // the evaluated station's Wbl key flag
    bool pozKey = false;  // the evaluated station's Poz key flag
};

[[nodiscard]] constexpr FaultKind faultOf(CircuitId id) {
    return static_cast<FaultKind>(static_cast<std::int32_t>(id) + 1);
}

// What one evaluation decided: the relay's new state and the path that decided it, by index into
// Circuit::paths (-1: no path did: the trunk or every path was open, or the circuit's fault decided).
struct CircuitOutcome {
    bool energised = false;
    std::int8_t path = -1;
    friend constexpr bool operator==(const CircuitOutcome&, const CircuitOutcome&) = default;
};

// An evaluation in full, for drawing a circuit: the outcome, and each contact as the inputs leave it.
// The contact states are the contacts' own: the fault in force does not change them, it acts at the coil
// (faultInForce says whether it did).
struct CircuitEvaluation {
    CircuitOutcome outcome;
    bool trunkConducts = false;
    bool faultInForce = false;                            // the fault in force is this circuit's
    std::array<bool, maxPathsPerCircuit> pathConducts{};  // trunk aside, fault aside
    using RunContacts = std::array<std::array<bool, maxContactsPerGroup>, maxElementsPerRun>;
    RunContacts trunkClosed{};  // [element][contact]: closed
    std::array<RunContacts, maxPathsPerCircuit> pathClosed{};
};

}  // namespace torvane
