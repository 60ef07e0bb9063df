#include "diagram/circuit_diagram.h"

#include <algorithm>

#include "diagram/contact_names.h"

namespace torvane::diagram {
namespace {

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
    bool conducts = true;
    for (int e = 0; e < run.count; ++e) {
        const ContactGroup& group = run.elements[static_cast<std::size_t>(e)];
        elementSizes.push_back(group.count);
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
        conducts = conducts && anyClosed;
    }
    return conducts;
}

std::string titleOf(const CircuitDiagram& d) {
    std::string title = d.coils.size() > 1 ? "Obwód przekaźników " : "Obwód przekaźnika ";
    for (std::size_t i = 0; i < d.coils.size(); ++i) {
        if (i > 0) {
            title += " i ";
        }
        title += relayWithStation(d.coils[i].relay, d.coils[i].station);
    }
    return title;
}

std::string faultLineOf(const CircuitDiagram& d) {
    const bool plural = d.coils.size() > 1;
    switch (d.faultEffect) {
        case FaultEffect::OpenCircuit:
            return plural ? "Usterka: obwód przerwany przed cewkami, przekaźniki nie mogą się wzbudzić."
                          : "Usterka: obwód przerwany przed cewką, przekaźnik nie może się wzbudzić.";
        case FaultEffect::HeldFollowingStationBDp:
            return "Usterka: obwód nie działa, przekaźnik trzyma swój stan i wzbudza się razem z Dp stacji B.";
        case FaultEffect::Held: return "Usterka: obwód nie działa, przekaźnik trzyma stan, jaki miał.";
    }
    return {};
}

std::string stateWord(bool energised) { return energised ? "wzbudzony" : "odpadnięty"; }

std::string runText(const CircuitDiagram& d, int path) {
    std::string text;
    int element = -1;
    for (const DiagramContact& c : d.contacts) {
        if (c.place.path != path) {
            continue;
        }
        if (c.place.element != element) {
            if (element >= 0) {
                text += ", szeregowo ";
            }
            element = c.place.element;
        } else {
            text += " lub ";
        }
        text += c.description;
    }
    return text;
}

}  // namespace

bool CircuitDiagram::onConductingRoute(const DiagramContact& c) const {
    return conducts() && c.closed && (c.place.path == -1 || c.place.path == conductingPath);
}

bool contactClosed(const Contact& contact, Station evaluated, const BlockModel& model) {
    return operated(contact, evaluated, model) == contact.front;
}

CircuitDiagram buildDiagram(const Circuit& circuit, Station evaluated, const BlockModel& now, const BlockModel* before,
                            DiagramOptions options) {
    CircuitDiagram d;
    d.id = circuit.id;
    d.evaluated = evaluated;
    d.latching = circuit.latching;
    d.faultEffect = circuit.faultEffect;
    for (int i = 0; i < circuit.coilCount; ++i) {
        DiagramCoil coil;
        coil.station = stationOf(circuit.coilOwners[static_cast<std::size_t>(i)], evaluated);
        coil.relay = circuit.coilRelays[static_cast<std::size_t>(i)];
        coil.energised = relayFlag(now.relays(coil.station), coil.relay);
        coil.changed = before != nullptr && relayFlag(before->relays(coil.station), coil.relay) != coil.energised;
        coil.label = subjectName(ContactSubject::Relay, coil.relay);
        coil.label += ' ';
        coil.label += stationLetter(coil.station);
        d.coils.push_back(std::move(coil));
    }
    d.title = titleOf(d);
    const Station home = d.coils.front().station;
    d.trunkConducts = addRun(d, circuit.trunk, -1, evaluated, home, now, before, d.trunkElements);
    for (int p = 0; p < circuit.pathCount; ++p) {
        const CircuitPath& path = circuit.paths[static_cast<std::size_t>(p)];
        d.pathElements.emplace_back();
        const bool conducts = addRun(d, path.run, p, evaluated, home, now, before, d.pathElements.back());
        d.paths.push_back({path.kind, conducts});
        if (conducts && d.conductingPath < 0) {
            d.conductingPath = p;
        }
    }
    d.broken = !options.hideFault && now.activeFault == faultOf(circuit.id);
    if (d.broken) {
        d.faultLine = faultLineOf(d);
    }
    return d;
}

std::string pathKindName(PathKind kind) {
    switch (kind) {
        case PathKind::PickUp: return "wzbudzenie";
        case PathKind::Holding: return "podtrzymanie";
        case PathKind::Drop: return "zwolnienie";
    }
    return {};
}

std::vector<std::string> diagramText(const CircuitDiagram& d) {
    std::vector<std::string> lines;
    lines.push_back(d.title + ".");
    for (const DiagramCoil& coil : d.coils) {
        lines.push_back("Przekaźnik " + relayWithStation(coil.relay, coil.station) + ": " + stateWord(coil.energised) +
                        (coil.changed ? " (zmiana w ostatniej akcji)." : "."));
    }
    if (!d.trunkElements.empty()) {
        lines.push_back("Od szyny plus szeregowo: " + runText(d, -1) + ".");
    }
    for (std::size_t p = 0; p < d.paths.size(); ++p) {
        lines.push_back("Ścieżka " + std::to_string(p + 1) + ", " + pathKindName(d.paths[p].kind) + ": " +
                        runText(d, static_cast<int>(p)) +
                        (d.paths[p].conducts ? "; ścieżka zamknięta." : "; ścieżka otwarta."));
    }
    if (!d.trunkConducts) {
        lines.push_back("Odcinek od szyny plus jest otwarty: prąd nie dochodzi do żadnej ścieżki.");
    } else if (d.conductingPath >= 0) {
        lines.push_back("Prąd płynie ścieżką " + std::to_string(d.conductingPath + 1) + " (" +
                        pathKindName(d.paths[static_cast<std::size_t>(d.conductingPath)].kind) + ").");
    } else {
        lines.push_back("Żadna ścieżka nie przewodzi.");
    }
    // A latching relay stays up with no current at all, which the two lines above would otherwise
    // seem to contradict.
    if (d.latching && (!d.trunkConducts || d.conductingPath < 0)) {
        lines.push_back(d.coils.size() > 1 ? "Bez prądu w obwodzie przekaźniki zachowują swój stan."
                                           : "Bez prądu w obwodzie przekaźnik zachowuje swój stan.");
    }
    if (!d.faultLine.empty()) {
        lines.push_back(d.faultLine);
    }
    // A contact that stands in two paths (the line circuit's) is named once.
    std::vector<std::string_view> named;
    std::string changed;
    for (const DiagramContact& c : d.contacts) {
        if (c.changed && std::find(named.begin(), named.end(), c.description) == named.end()) {
            named.push_back(c.description);
            changed += changed.empty() ? "" : "; ";
            changed += c.description;
        }
    }
    if (!changed.empty()) {
        lines.push_back("Zmienione w ostatniej akcji: " + changed + ".");
    }
    return lines;
}

const Circuit* findCircuit(std::span<const Circuit> circuits, CircuitId id) {
    for (const Circuit& c : circuits) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

Station coilStation(const Circuit& circuit, Station evaluated) { return stationOf(circuit.coilOwners[0], evaluated); }

std::optional<CircuitSite> siteOfCoil(std::span<const Circuit> circuits, RelayField relay, Station station) {
    for (const Circuit& c : circuits) {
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
