/*
 * Turns a circuit's table entry and a block model into a CircuitDiagram, and a finished diagram
 * into lines of text. Both builders start from skeleton(), which fills in the contacts, paths and
 * coil labels. buildDiagram() then reads the relay states from the model and the current path from
 * evaluate(), while buildStepDiagram() takes both from a recorded evaluation. setCurrent() runs
 * after the skeleton because it needs the coils and paths in place. diagramText() reads only the
 * diagram, so whatever an option hides has to be settled by the builder.
 */
#include "diagram/circuit_diagram.h"

#include <algorithm>

#include "diagram/contact_names.h"
#include "model/circuits.h"
#include "panel/relay_words.h"

namespace torvane::diagram {
namespace {

// Maps the enumerator to the matching member of the station's relays. With no default case, a
// compiler's switch warning can catch a newly added enumerator; the false at the end serves only a
// value outside the list.
bool relayFlag(const StationRelays& r, RelayField field) {
    switch (field) {
        case RelayField::oWblKey: return r.oWblKey;
        case RelayField::spareRelay: return r.spareRelay;
        case RelayField::dKo: return r.dKo;
        case RelayField::exitSignal: return r.exitSignal;
        case RelayField::Pwy: return r.Pwy;
        case RelayField::exitSignalRepeat: return r.exitSignalRepeat;
        case RelayField::Op: return r.Op;
        case RelayField::Dp: return r.Dp;
        case RelayField::Poz: return r.Poz;
        case RelayField::Wbl: return r.Wbl;
        case RelayField::Zwbl: return r.Zwbl;
        case RelayField::Nc: return r.Nc;
        case RelayField::Ic: return r.Ic;
        case RelayField::Pwl: return r.Pwl;
        case RelayField::Zp: return r.Zp;
        case RelayField::Lzs: return r.Lzs;
        case RelayField::W: return r.W;
        case RelayField::Z: return r.Z;
    }
    return false;
}

// A key contact reads the key of the evaluated station and ignores c.owner; a relay contact reads
// the station that stationOf() derives from the owner.
bool operated(const Contact& c, Station evaluated, const BlockModel& m) {
    switch (c.subject) {
        case ContactSubject::WblKey: return evaluated == Station::A ? m.wblKeyA : m.wblKeyB;
        case ContactSubject::PozKey: return evaluated == Station::A ? m.pozKeyA : m.pozKeyB;
        case ContactSubject::Relay: break;
    }
    return relayFlag(m.relays(stationOf(c.owner, evaluated)), c.relay);
}

// Appends a run's contacts and reports whether every element has a closed contact.
bool addRun(CircuitDiagram& d, const SeriesRun& run, int path, Station evaluated, Station home, const BlockModel& now,
            const BlockModel* before, std::vector<std::uint8_t>& elementSizes) {
    // Starts true, so a run with no elements conducts: a circuit without a trunk leaves its paths
    // connected to the supply.
    bool conducts = true;
    for (int e = 0; e < run.count; ++e) {
        const ContactGroup& group = run.elements[static_cast<std::size_t>(e)];
        // Kept for runText(), which needs the size of an element to tell a parallel group from a
        // single contact and to find where the group ends.
        elementSizes.push_back(group.count);
        // Stays false for an element without contacts, which opens the whole run.
        bool anyClosed = false;
        for (int s = 0; s < group.count; ++s) {
            const Contact& c = group.contacts[static_cast<std::size_t>(s)];
            DiagramContact dc;
            dc.contact = c;
            dc.place = {path, e, s};
            dc.station = stationOf(c.owner, evaluated);
            dc.closed = contactClosed(c, evaluated, now);
            dc.changed = before != nullptr && contactClosed(c, evaluated, *before) != dc.closed;
            dc.label = contactLabel(c, evaluated, home);
            dc.description = contactDescription(c, evaluated, dc.closed);
            anyClosed = anyClosed || dc.closed;
            d.contacts.push_back(std::move(dc));
        }
        // Contacts within an element are alternatives, elements are all required. A closed contact
        // followed by a group of one open and one closed gives true; if both in the group are
        // open, the run is open.
        conducts = conducts && anyClosed;
    }
    return conducts;
}

// The plural follows coilCount, the number of relays, so a latching relay with its two windings
// still gets the singular. Two coils are joined as "X i Y", each with its own station.
std::string titleOf(const Circuit& circuit, Station evaluated) {
    std::string title = circuit.coilCount > 1 ? "Obwód przekaźników " : "Obwód przekaźnika ";
    for (int i = 0; i < circuit.coilCount; ++i) {
        if (i > 0) {
            title += " i ";
        }
        title += relayWithStation(circuit.coilRelays[static_cast<std::size_t>(i)],
                                  stationOf(circuit.coilOwners[static_cast<std::size_t>(i)], evaluated));
    }
    return title;
}

std::string faultLineOf(const CircuitDiagram& d) {
    // A latching relay has two entries in coils but is one relay, so the size alone would wrongly
    // choose the plural.
    const bool plural = d.coils.size() > 1 && !d.latching;
    switch (d.faultEffect) {
        case FaultEffect::OpenCircuit:
            return plural ? "Usterka: obwód przerwany przed cewkami, przekaźniki nie mogą się wzbudzić."
                          : "Usterka: obwód przerwany przed cewką, przekaźnik nie może się wzbudzić.";
        case FaultEffect::HeldFollowingStationBDp:
            // Station B's own Dp has nothing else to follow.
            if (d.coils.front().station == Station::A) {
                return "Usterka: obwód nie działa; przekaźnik zachowuje swój stan, a wzbudza się, gdy wzbudzi się "
                       "Dp stacji B.";
            }
            return "Usterka: obwód nie działa; przekaźnik zachowuje swój stan.";
        case FaultEffect::Held: return "Usterka: obwód nie działa; przekaźnik zachowuje swój stan.";
    }
    return {};
}

constexpr std::string_view pendingLine =
    "Usterka jest wybrana i obwiedziona na pulpicie, lecz teraz nie działa; zadziała przy następnym sprawdzeniu "
    "tego obwodu.";

// In the genitive because diagramText() puts the word after "do".
std::string windingGenitive(Winding w) {
    switch (w) {
        case Winding::Setting: return "uzwojenia wzbudzającego";
        case Winding::Releasing: return "uzwojenia odwzbudzającego";
        case Winding::Single: break;
    }
    return "cewki";
}

// The contacts of one run in words; a group in parallel is said to start and to end.
std::string runText(const CircuitDiagram& d, int path) {
    std::string text;
    const std::vector<std::uint8_t>& sizes =
        path < 0 ? d.trunkElements : d.pathElements[static_cast<std::size_t>(path)];
    // -1 means that nothing has been written yet, so the first element gets no ", szeregowo "
    // before it.
    int element = -1;
    // Relies on the order addRun() appends in: a run's contacts come element by element, slot by
    // slot. Sizes {1, 2} with contacts a, b, c read "a, szeregowo początek grupy równoległej: b
    // lub c; koniec grupy równoległej".
    for (const DiagramContact& c : d.contacts) {
        if (c.place.path != path) {
            continue;
        }
        const bool parallel = sizes[static_cast<std::size_t>(c.place.element)] > 1;
        if (c.place.element != element) {
            if (element >= 0) {
                text += ", szeregowo ";
            }
            element = c.place.element;
            if (parallel) {
                text += "początek grupy równoległej: ";
            }
        } else {
            text += " lub ";
        }
        text += c.description;
        if (parallel && c.place.slot + 1 == sizes[static_cast<std::size_t>(c.place.element)]) {
            text += "; koniec grupy równoległej";
        }
    }
    return text;
}

// The skeleton both kinds of diagram share: contacts, paths and coils, from the block `model`.
CircuitDiagram skeleton(const Circuit& circuit, Station evaluated, const BlockModel& model, const BlockModel* before) {
    CircuitDiagram d;
    d.id = circuit.id;
    d.evaluated = evaluated;
    d.latching = circuit.latching;
    d.faultEffect = circuit.faultEffect;
    d.title = titleOf(circuit, evaluated);
    const auto addCoil = [&](int i, Winding winding) {
        DiagramCoil coil;
        coil.station = stationOf(circuit.coilOwners[static_cast<std::size_t>(i)], evaluated);
        coil.relay = circuit.coilRelays[static_cast<std::size_t>(i)];
        coil.winding = winding;
        coil.label = subjectName(ContactSubject::Relay, coil.relay);
        coil.label += ' ';
        coil.label += stationLetter(coil.station);
        d.coils.push_back(std::move(coil));
    };
    // The order matters: index 0 is the setting winding and index 1 the releasing one, and the
    // paths below refer to them by these indices.
    if (circuit.latching) {
        addCoil(0, Winding::Setting);
        addCoil(0, Winding::Releasing);
    } else {
        for (int i = 0; i < circuit.coilCount; ++i) {
            addCoil(i, Winding::Single);
        }
    }
    // Contact labels are made relative to the first coil's station, so the coils must be added
    // before any run; front() also requires the circuit to have at least one.
    const Station home = d.coils.front().station;
    d.trunkConducts = addRun(d, circuit.trunk, -1, evaluated, home, model, before, d.trunkElements);
    for (int p = 0; p < circuit.pathCount; ++p) {
        const CircuitPath& path = circuit.paths[static_cast<std::size_t>(p)];
        // Added even for a path without contacts, so that pathElements and paths keep the same
        // indices.
        d.pathElements.emplace_back();
        const bool conducts = addRun(d, path.run, p, evaluated, home, model, before, d.pathElements.back());
        // Only a latching relay's drop path points to entry 1. In a circuit with two series coils
        // the index stays 0, and feeds() makes the current reach both.
        const int coil = circuit.latching && path.kind == PathKind::Drop ? 1 : 0;
        d.paths.push_back({path.kind, conducts, coil});
        // Earlier paths take precedence: if paths 1 and 2 conduct and path 0 does not, this stays
        // 1. The trunk is not considered here.
        if (conducts && d.conductingPath < 0) {
            d.conductingPath = p;
        }
    }
    return d;
}

// With path -1 every coil is marked as without current. The test on path is needed because feeds()
// answers true for a non-latching circuit whatever path it is given.
void setCurrent(CircuitDiagram& d, int path) {
    d.currentPath = path;
    for (std::size_t i = 0; i < d.coils.size(); ++i) {
        d.coils[i].current = path >= 0 && d.feeds(path, i);
    }
}

}  // namespace

// Only the path that carries current counts. If paths 0 and 2 are both closed and currentPath is
// 0, the contacts of path 2 are not on the route, while closed trunk contacts are.
bool CircuitDiagram::onConductingRoute(const DiagramContact& c) const {
    return conducts() && c.closed && (c.place.path == -1 || c.place.path == currentPath);
}

bool CircuitDiagram::feeds(int path, std::size_t coil) const {
    if (!latching) {
        return true;
    }
    return path >= 0 && static_cast<std::size_t>(paths[static_cast<std::size_t>(path)].coil) == coil;
}

// Equality covers both kinds of contact. With the relay down, a front contact gives false == true
// and is open, and a back contact gives false == false and is closed.
bool contactClosed(const Contact& contact, Station evaluated, const BlockModel& model) {
    return operated(contact, evaluated, model) == contact.front;
}

CircuitDiagram buildDiagram(const Circuit& circuit, Station evaluated, const BlockModel& now, const BlockModel* before,
                            DiagramOptions options) {
    CircuitDiagram d = skeleton(circuit, evaluated, now, before);
    // Works out what the circuit would give with the present inputs and active fault, without
    // changing the block. The loop below compares this result with the state the relays actually
    // hold.
    const CircuitEvaluation e = evaluate(circuit, inputsFor(now, evaluated), now.activeFault);
    bool agree = true;
    for (DiagramCoil& coil : d.coils) {
        coil.energised = relayFlag(now.relays(coil.station), coil.relay);
        coil.changed = before != nullptr && relayFlag(before->relays(coil.station), coil.relay) != coil.energised;
        // The releasing winding of a latching relay says the same as its setting one: mark the relay once.
        coil.disagrees = coil.winding != Winding::Releasing && coil.energised != e.outcome.energised;
        // One relay out of step removes the current from the whole diagram. If the circuit gives
        // energised and one of two series coils is up but the other down, the second disagrees and
        // the path becomes -1.
        agree = agree && !coil.disagrees;
    }
    setCurrent(d, agree ? e.outcome.path : -1);
    const FaultKind own = faultOf(circuit.id);
    // Recorded even when hideFault is set, so this field must not be used to decide what is shown;
    // broken and pending are the ones that respect the option.
    d.faultInForce = e.faultInForce;
    d.broken = !options.hideFault && e.faultInForce;
    // Needs this circuit's fault to be selected while a different one is active, so a choice that
    // has not taken effect is not reported as a break.
    d.pending = !options.hideFault && options.faultOutlined && now.selectedFault == own && now.activeFault != own;
    if (d.broken) {
        d.faultLine = faultLineOf(d);
    } else if (d.pending) {
        d.faultLine = pendingLine;
    }
    return d;
}

CircuitDiagram buildStepDiagram(const Circuit& circuit, Station evaluated, const BlockModel& then,
                                RecordedEvaluation evaluation, DiagramOptions options) {
    // No earlier block is passed, so no contact is marked as changed in a step diagram; only the
    // coils are.
    CircuitDiagram d = skeleton(circuit, evaluated, then, nullptr);
    // The record holds one state before and one after, and every coil gets them, so both coils of
    // a series loop show the same. Nothing is compared with the block here, so disagrees stays
    // false.
    for (DiagramCoil& coil : d.coils) {
        coil.energised = evaluation.after;
        coil.changed = evaluation.before != evaluation.after;
    }
    d.changeNote = "w tym kroku";
    // A broken circuit carries no current even if the record names a path, so the path is dropped.
    setCurrent(d, evaluation.broken ? -1 : evaluation.path);
    d.faultInForce = evaluation.broken;
    d.broken = !options.hideFault && evaluation.broken;
    if (d.broken) {
        d.faultLine = faultLineOf(d);
    }
    return d;
}

std::string pathKindName(PathKind kind) { return std::string(words::pathKind(kind)); }

std::vector<std::string> diagramText(const CircuitDiagram& d) {
    std::vector<std::string> lines;
    lines.push_back(d.title + ".");
    // Both entries of a latching relay are the same relay with the same state, so only the first
    // is read out.
    if (d.latching) {
        const DiagramCoil& coil = d.coils.front();
        lines.push_back("Przekaźnik " + relayWithStation(coil.relay, coil.station) + ": " +
                        std::string(words::relayState(coil.energised)) +
                        (coil.changed ? " (zmiana " + d.changeNote + ")." : "."));
        lines.emplace_back("Przekaźnik ma dwa uzwojenia: wzbudzające i odwzbudzające.");
    } else {
        for (const DiagramCoil& coil : d.coils) {
            lines.push_back("Przekaźnik " + relayWithStation(coil.relay, coil.station) + ": " +
                            std::string(words::relayState(coil.energised)) +
                            (coil.changed ? " (zmiana " + d.changeNote + ")." : "."));
        }
        if (d.coils.size() > 1) {
            lines.push_back("Cewki " + relayWithStation(d.coils[0].relay, d.coils[0].station) + " i " +
                            relayWithStation(d.coils[1].relay, d.coils[1].station) +
                            " leżą szeregowo w jednej pętli: prąd płynie przez obie albo przez żadną.");
        }
    }
    if (!d.trunkElements.empty()) {
        lines.push_back("Od szyny plus szeregowo: " + runText(d, -1) + ".");
    }
    for (std::size_t p = 0; p < d.paths.size(); ++p) {
        // Paths are numbered from 1 in the text: index 0 is "Ścieżka 1".
        std::string line = "Ścieżka " + std::to_string(p + 1) + ", " + pathKindName(d.paths[p].kind);
        if (d.latching) {
            line += ", do " + windingGenitive(d.coils[static_cast<std::size_t>(d.paths[p].coil)].winding);
        }
        // States whether the path's own contacts are closed, trunk and fault aside. A path can be
        // "zamknięta" with no current in it; the lines that follow say where the circuit is
        // interrupted.
        lines.push_back(line + ": " + runText(d, static_cast<int>(p)) +
                        (d.paths[p].conducts ? "; ścieżka zamknięta." : "; ścieżka otwarta."));
    }
    bool disagreement = false;
    for (const DiagramCoil& coil : d.coils) {
        disagreement = disagreement || coil.disagrees;
    }
    // Follows the circuit from the plus rail and names the first obstacle: trunk, then paths, then
    // the fault. When a path is closed but carries no current for another reason, such as a hidden
    // fault or a relay out of step, no branch applies and nothing is said, so a hidden fault is
    // not given away here.
    if (d.conducts()) {
        const auto p = static_cast<std::size_t>(d.currentPath);
        std::string line = "Prąd płynie ścieżką " + std::to_string(p + 1) + " (" + pathKindName(d.paths[p].kind) + ")";
        if (d.latching) {
            line += " do " + windingGenitive(d.coils[static_cast<std::size_t>(d.paths[p].coil)].winding);
        } else if (d.coils.size() > 1) {
            line += " przez obie cewki";
        }
        lines.push_back(line + ".");
    } else if (!d.trunkConducts) {
        lines.push_back("Odcinek od szyny plus jest otwarty: prąd nie dochodzi do żadnej ścieżki.");
    } else if (d.conductingPath < 0) {
        lines.push_back("Żadna ścieżka nie przewodzi.");
    } else if (d.broken) {
        const auto p = static_cast<std::size_t>(d.conductingPath);
        lines.push_back("Ścieżka " + std::to_string(p + 1) + " (" + pathKindName(d.paths[p].kind) +
                        ") jest zamknięta, lecz usterka przerywa obwód: prąd nie płynie.");
    }
    // A latching relay stays as it is with no current at all, which the lines above would otherwise
    // seem to contradict.
    if (d.latching && !d.conducts() && !d.broken && !disagreement) {
        lines.push_back("Bez prądu w obwodzie przekaźnik zachowuje swój stan.");
    }
    // Neither builder above fills in the explanation, so it has to be set before this call to be
    // read out; an empty one adds no line.
    for (const DiagramCoil& coil : d.coils) {
        if (coil.disagrees && !coil.explanation.empty()) {
            lines.push_back(coil.explanation);
        }
    }
    if (!d.faultLine.empty()) {
        lines.push_back(d.faultLine);
    }
    // A contact that stands in two paths (the line circuit's) is named once.
    std::vector<std::string_view> named;
    // The views in named point into the descriptions held by d, which outlives them. Comparing
    // descriptions, not places, is what merges two drawings of one contact.
    std::string changed;
    for (const DiagramContact& c : d.contacts) {
        if (c.changed && std::find(named.begin(), named.end(), c.description) == named.end()) {
            named.push_back(c.description);
            changed += changed.empty() ? "" : "; ";
            changed += c.description;
        }
    }
    if (!changed.empty()) {
        lines.push_back("Zmienione " + d.changeNote + ": " + changed + ".");
    }
    return lines;
}

// The pointer refers into the caller's table and is valid only as long as that table is.
const Circuit* findCircuit(std::span<const Circuit> circuits, CircuitId id) {
    for (const Circuit& c : circuits) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

Station coilStation(const Circuit& circuit, Station evaluated) { return stationOf(circuit.coilOwners[0], evaluated); }

// Finds the evaluated station by trying both, since stationOf() only maps from evaluated to owner.
// For a coil at the far station and a wanted station A, evaluating for A gives B and is passed
// over, then evaluating for B gives A and is returned.
std::optional<CircuitSite> siteOfCoil(std::span<const Circuit> circuits, RelayField relay, Station station) {
    for (const Circuit& c : circuits) {
        // All coils are searched, so the second relay of a two-coil circuit leads to the same
        // circuit as the first.
        for (int i = 0; i < c.coilCount; ++i) {
            if (c.coilRelays[static_cast<std::size_t>(i)] != relay) {
                continue;
            }
            for (Station evaluated : {Station::A, Station::B}) {
                if (stationOf(c.coilOwners[static_cast<std::size_t>(i)], evaluated) == station) {
                    return CircuitSite{c.id, evaluated};
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace torvane::diagram
