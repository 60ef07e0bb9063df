#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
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
    std::string description;  // "styk czołowy przekaźnika Ic stacji B: zamknięty"
};

struct DiagramPath {
    PathKind kind = PathKind::PickUp;
    bool conducts = false;  // its own run, trunk aside
    int coil = 0;           // the coil (winding) it feeds, into CircuitDiagram::coils
};

// A latching relay has two windings: the pick-up and holding paths feed the one that sets it, the drop
// paths the one that releases it. Any other relay has one coil.
enum class Winding : std::uint8_t { Single, Setting, Releasing };

struct DiagramCoil {
    Station station = Station::A;
    RelayField relay = RelayField::Wbl;
    Winding winding = Winding::Single;
    bool energised = false;  // the relay's state as shown (the desk's, or the step's result)
    bool changed = false;
    bool current = false;  // current reaches this winding in the state shown
    // The relay's state is not what its circuit gives in the state shown (it was not evaluated since,
    // or an action set it directly); `explanation` says why in one sentence, when that may be told.
    bool disagrees = false;
    std::string explanation;
    std::string label;  // "Op A"
};

// One relay's circuit as the window draws it: for the block as it is now, or as one recorded
// evaluation found it.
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
    // The first path in order whose own contacts conduct; -1: none. What the path's contacts alone allow,
    // trunk, fault and relay state aside.
    int conductingPath = -1;
    // The path current actually takes to a winding in the state shown; -1: none (an open circuit, the
    // fault in force, or a relay whose state disagrees with its circuit).
    int currentPath = -1;
    std::vector<DiagramCoil> coils;  // two for the line circuit (one loop, in series) and for a latching relay
    // The circuit's own fault is in force and may be shown: the break is drawn.
    bool broken = false;
    // The circuit's own fault is in force, shown or not: what explains a disagreement, never drawn.
    bool faultInForce = false;
    // The fault is chosen and outlined on the desk but not in force now: drawn apart (a dashed cross).
    bool pending = false;
    FaultEffect faultEffect = FaultEffect::OpenCircuit;
    std::string faultLine;  // one line on what the fault does; empty when there is no fault to show
    std::string changeNote = "w ostatniej czynności";  // when what is marked changed

    // Whether current reaches a winding.
    [[nodiscard]] bool conducts() const { return currentPath >= 0; }
    // A contact drawn heavy: it lies on the route the current takes and is closed.
    [[nodiscard]] bool onConductingRoute(const DiagramContact& c) const;
    // The coils a path's current passes through: its winding, or both coils of the line circuit's loop.
    [[nodiscard]] bool feeds(int path, std::size_t coil) const;
};

struct DiagramOptions {
    // An exercise hides which circuit is broken: no break, no fault line, nothing only the fault explains.
    bool hideFault = false;
    // The desk outlines this circuit's relay for the fault chosen.
    bool faultOutlined = false;
};

// Closed or open now: a front contact is closed while its relay is up (or its key is pressed).
[[nodiscard]] bool contactClosed(const Contact& contact, Station evaluated, const BlockModel& model);

// The diagram of `circuit` evaluated for `evaluated`, in the block `now`; `before` (the block before
// the last action) marks what changed; nothing is marked without it. Current is drawn only where the
// relays agree with their circuit; a relay that disagrees is marked (explainDisagreements says why).
[[nodiscard]] CircuitDiagram buildDiagram(const Circuit& circuit, Station evaluated, const BlockModel& now,
                                          const BlockModel* before, DiagramOptions options = {});

// The diagram of one recorded evaluation: the contacts as the block `then` had them when it ran, the
// coils as it left them, the path that decided it (-1 none) and whether its fault broke it.
struct RecordedEvaluation {
    bool before = false;  // the first coil's state before and after
    bool after = false;
    int path = -1;
    bool broken = false;
};
[[nodiscard]] CircuitDiagram buildStepDiagram(const Circuit& circuit, Station evaluated, const BlockModel& then,
                                              RecordedEvaluation evaluation, DiagramOptions options = {});

// The diagram as lines of text for a screen reader: the coil, the trunk, each path with each contact
// and its state (a parallel group's start and end said), which path conducts, what the fault does,
// why a relay disagrees with its circuit and what the last action changed.
[[nodiscard]] std::vector<std::string> diagramText(const CircuitDiagram& diagram);

// "wzbudzenie", "podtrzymanie", "odwzbudzenie".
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
