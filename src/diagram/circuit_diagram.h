#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/block_model.h"
#include "model/circuit.h"

namespace torvane::diagram {

// Where a contact sits: in the trunk (path -1) or in a path; the element of that run in series; the
// contact's place among the element's contacts in parallel.
struct ContactPlace {
    int path = -1;
    int element = 0;
    int slot = 0;
    friend bool operator==(const ContactPlace&, const ContactPlace&) = default;
};

struct DiagramContact {
    Contact contact;
    ContactPlace place;
    Station station = Station::A;  // whose relay or key moves it
    bool closed = false;
    bool changed = false;     // it moved in the last action
    std::string label;        // "Ic B"
    std::string description;  // "styk przedni przekaźnika Ic stacji B: zamknięty"
};

struct DiagramPath {
    PathKind kind = PathKind::PickUp;
    bool conducts = false;  // its own run, trunk aside
};

struct DiagramCoil {
    Station station = Station::A;
    RelayField relay = RelayField::Wbl;
    bool energised = false;  // as the desk shows it now
    bool changed = false;
    std::string label;  // "Op A"
};

// One relay's circuit as the window draws it, for the block as it is now.
struct CircuitDiagram {
    CircuitId id = CircuitId::Wbl;
    Station evaluated = Station::A;  // the station the circuit is evaluated for
    bool latching = false;
    std::string title;
    std::vector<DiagramContact> contacts;                 // trunk first, then each path; each run element by element
    std::vector<std::uint8_t> trunkElements;              // contacts in each trunk element, in order
    std::vector<std::vector<std::uint8_t>> pathElements;  // the same for each path
    bool trunkConducts = false;
    std::vector<DiagramPath> paths;
    // The path that decides, with the trunk closed: the first in order that conducts. -1: none.
    int conductingPath = -1;
    std::vector<DiagramCoil> coils;
    // The circuit's own fault is in force and may be shown: the break is drawn before the coil.
    bool broken = false;
    FaultEffect faultEffect = FaultEffect::OpenCircuit;
    std::string faultLine;  // one line on what the fault does; empty when there is no break to show

    // Whether current reaches the coil side of the paths: the trunk and the deciding path conduct.
    [[nodiscard]] bool conducts() const { return trunkConducts && conductingPath >= 0; }
    // A contact drawn heavy: it lies on the conducting route and is closed.
    [[nodiscard]] bool onConductingRoute(const DiagramContact& c) const;
};

struct DiagramOptions {
    // An exercise hides which circuit is broken: no break and no fault line.
    bool hideFault = false;
};

// Closed or open now: a front contact is closed while its relay is up (or its key is pressed).
[[nodiscard]] bool contactClosed(const Contact& contact, Station evaluated, const BlockModel& model);

// The diagram of `circuit` evaluated for `evaluated`, in the block `now`; `before` (the block before
// the last action) marks what changed; nothing is marked without it.
[[nodiscard]] CircuitDiagram buildDiagram(const Circuit& circuit, Station evaluated, const BlockModel& now,
                                          const BlockModel* before, DiagramOptions options = {});

// The diagram as lines of text for a screen reader: the coil, the trunk, each path with each contact
// and its state, which path conducts, what the fault does and what the last action changed.
[[nodiscard]] std::vector<std::string> diagramText(const CircuitDiagram& diagram);

// "wzbudzenie", "podtrzymanie", "zwolnienie".
[[nodiscard]] std::string pathKindName(PathKind kind);

// Where a relay's circuit is: the circuit whose coil is that relay of that station, and the station it
// is evaluated for (Ic's circuit is the far station's). Nothing for a relay no circuit drives.
struct CircuitSite {
    CircuitId id = CircuitId::Wbl;
    Station evaluated = Station::A;
    friend bool operator==(const CircuitSite&, const CircuitSite&) = default;
};
[[nodiscard]] std::optional<CircuitSite> siteOfCoil(std::span<const Circuit> circuits, RelayField relay,
                                                    Station station);

// The station of a circuit's first coil: the station the window lists the circuit under.
[[nodiscard]] Station coilStation(const Circuit& circuit, Station evaluated);

// The circuit with this id in the table, or nullptr.
[[nodiscard]] const Circuit* findCircuit(std::span<const Circuit> circuits, CircuitId id);

}  // namespace torvane::diagram
