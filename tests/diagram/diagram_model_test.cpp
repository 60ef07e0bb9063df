// What a circuit diagram shows, without a display: labels, contact states, the conducting path, the
// break, what changed, the text form and where each relay's circuit is found.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "diagram/circuit_diagram.h"
#include "diagram/contact_names.h"
#include "model/block_model.h"
#include "model/circuits.h"
#include "model/relay_field.h"
#include "tests/diagram/sample_circuits.h"

namespace {

using namespace torvane;
using namespace torvane::diagram;
using namespace diagramtest;

// One contact with the station it is evaluated for and the texts expected for it. `closed` is
// handed straight to contactDescription rather than worked out from a block, so a row must give a
// value that fits its description: "zamknięty" with true, "otwarty" with false.
struct NameCase {
    Contact contact;
    Station evaluated = Station::A;
    bool closed = false;
    const char* label = "";
    const char* description = "";
};

// The label names a station only when the contact belongs to the other one, while the description
// names it every time. Station B's Dp is therefore "Dp B" evaluated for A and plain "Dp" evaluated
// for B, with the same description in both rows.
TEST(DiagramNames, LabelsAndDescriptionsSayWhatMovesTheContact) {
    const NameCase cases[] = {
        {front(RelayField::Op), Station::A, true, "Op", "styk czołowy przekaźnika Op stacji A: zamknięty"},
        {back(RelayField::Ic, ContactOwner::Far), Station::A, false, "Ic B",
         "styk tylny przekaźnika Ic stacji B: otwarty"},
        {front(RelayField::Dp, ContactOwner::StationB), Station::A, true, "Dp B",
         "styk czołowy przekaźnika Dp stacji B: zamknięty"},
        {front(RelayField::Dp, ContactOwner::StationB), Station::B, true, "Dp",
         "styk czołowy przekaźnika Dp stacji B: zamknięty"},
        {key(ContactSubject::WblKey), Station::B, false, "przycisk Wbl",
         "styk czołowy przycisku Wbl stacji B: otwarty"},
        {key(ContactSubject::PozKey), Station::A, true, "przycisk Poz",
         "styk czołowy przycisku Poz stacji A: zamknięty"},
        {back(RelayField::oWblKey), Station::A, true, "przycisk oWbl", "styk tylny przycisku oWbl stacji A: zamknięty"},
        {back(RelayField::exitSignal), Station::A, true, "semafor",
         "styk tylny semafora wyjazdowego stacji A: zamknięty"},
        {back(RelayField::exitSignalRepeat, ContactOwner::Far), Station::B, false, "powt. semafora A",
         "styk tylny powtarzacza semafora wyjazdowego stacji A: otwarty"},
    };
    // In the circuit of Ic at B, evaluated for A, station A's Nc is the other station's.
    EXPECT_EQ(contactLabel(front(RelayField::Nc), Station::A, Station::B), "Nc A");
    // Evaluated for A but labelled for a coil at B: the contact is station B's, so the suffix
    // goes. The third argument decides whether a station is named; the second only settles whose
    // contact it is.
    EXPECT_EQ(contactLabel(front(RelayField::Dp, ContactOwner::StationB), Station::A, Station::B), "Dp");
    // The evaluated station is passed twice because these rows stand for circuits whose coil is at
    // the station they are evaluated for; the two calls above cover a coil on the other side.
    for (const NameCase& c : cases) {
        EXPECT_EQ(contactLabel(c.contact, c.evaluated, c.evaluated), c.label);
        EXPECT_EQ(contactDescription(c.contact, c.evaluated, c.closed), c.description);
    }
}

// Only station B's Ic and station A's Wbl key are set, so a contact read from the wrong station
// gives the opposite answer.
TEST(DiagramState, ContactsFollowTheirRelaysAndKeys) {
    BlockModel m;
    m.stationB.Ic = true;
    m.wblKeyA = true;
    // Evaluated for A, the far owner is station B, whose Ic is up: the front contact closes and
    // the back contact of the same relay opens. The fixed owner StationB, checked further down,
    // reaches the same relay without depending on the evaluated station.
    EXPECT_TRUE(contactClosed(front(RelayField::Ic, ContactOwner::Far), Station::A, m));
    EXPECT_FALSE(contactClosed(back(RelayField::Ic, ContactOwner::Far), Station::A, m));
    EXPECT_FALSE(contactClosed(front(RelayField::Ic), Station::A, m));
    EXPECT_TRUE(contactClosed(front(RelayField::Ic, ContactOwner::StationB), Station::A, m));
    EXPECT_TRUE(contactClosed(key(ContactSubject::WblKey), Station::A, m));
    EXPECT_FALSE(contactClosed(key(ContactSubject::WblKey), Station::B, m));
}

// Wbl at rest with the key pressed: the trunk closes, the pick-up path conducts, the holding one not.
TEST(DiagramState, TheFirstConductingPathCarriesTheCurrent) {
    // `now` starts as a copy of `before`, so the key and Wbl set below are the only differences,
    // and the list of changed contacts can be checked exactly.
    BlockModel before;
    before.stationA.Dp = true;
    BlockModel now = before;
    now.wblKeyA = true;
    // buildDiagram reads the block as it stands and does not run the circuit, so the relay has to
    // be put up by hand. Left down, the coil would contradict its closed circuit and no current
    // would be drawn into it.
    now.stationA.Wbl = true;
    const CircuitDiagram d = buildDiagram(wblLike(), Station::A, now, &before);
    EXPECT_EQ(d.title, "Obwód przekaźnika Wbl stacji A");
    EXPECT_TRUE(d.trunkConducts);
    ASSERT_EQ(d.paths.size(), 2u);
    EXPECT_TRUE(d.paths[0].conducts);
    EXPECT_TRUE(d.paths[1].conducts);  // Wbl up and oWbl not pressed
    // Both paths are closed, and the lower index wins: the pick-up path 0 carries the current
    // although the holding path 1 would conduct as well.
    EXPECT_EQ(d.conductingPath, 0);
    EXPECT_TRUE(d.conducts());
    ASSERT_EQ(d.coils.size(), 1u);
    EXPECT_TRUE(d.coils[0].energised);
    EXPECT_TRUE(d.coils[0].changed);
    // Collected in the order the diagram lists its contacts; the comparison below depends on that
    // order, not just on which labels are present.
    std::vector<std::string> changed;
    for (const DiagramContact& c : d.contacts) {
        if (c.changed) {
            changed.push_back(c.label);
        }
        // A closed contact of the trunk or of path 0 is on the route. One in path 1 is not, even
        // when closed, because that path was not the one chosen.
        EXPECT_EQ(d.onConductingRoute(c), c.closed && c.place.path != 1) << c.label;
    }
    EXPECT_EQ(changed, (std::vector<std::string>{"przycisk Wbl", "Wbl"}));
    EXPECT_FALSE(d.broken);
    EXPECT_TRUE(d.faultLine.empty());
}

TEST(DiagramState, AnOpenTrunkLeavesNothingConducting) {
    BlockModel m;
    m.stationA.Dp = true;
    m.stationA.Op = true;  // the trunk's back contact of Op opens
    m.wblKeyA = true;
    const CircuitDiagram d = buildDiagram(wblLike(), Station::A, m, nullptr);
    EXPECT_FALSE(d.trunkConducts);
    // The key still closes path 0, and conductingPath reports that without regard to the trunk. It
    // does not mean that current flows; conducts() also takes the trunk into account.
    EXPECT_EQ(d.conductingPath, 0);
    EXPECT_FALSE(d.conducts());
    for (const DiagramContact& c : d.contacts) {
        // With no earlier block to compare against, nothing counts as changed, however far the
        // block is from its default state.
        EXPECT_FALSE(c.changed);
        EXPECT_FALSE(d.onConductingRoute(c));
    }
}

// A circuit with what its own fault does to the coil and the exact line shown for it; the line
// speaks of one coil or of several to suit the circuit.
struct FaultCase {
    Circuit circuit;
    FaultEffect effect = FaultEffect::OpenCircuit;
    const char* line = "";
};

// Every case is drawn for station B. That matters for Dp, whose fault effect refers to station B's
// own relay: seen from B, its line is the same as that of a plain held relay.
TEST(DiagramFault, TheBreakAndItsLineShowOnlyUnderTheCircuitsOwnFaultAndNotWhenHidden) {
    const FaultCase cases[] = {
        {wblLike(), FaultEffect::OpenCircuit,
         "Usterka: obwód przerwany przed cewką, przekaźnik nie może się wzbudzić."},
        {lineLike(), FaultEffect::OpenCircuit,
         "Usterka: obwód przerwany przed cewkami, przekaźniki nie mogą się wzbudzić."},
        {dpLike(), FaultEffect::HeldFollowingStationBDp,
         "Usterka: obwód nie działa; przekaźnik zachowuje swój stan."},  // station B's own Dp follows nothing
        {opLike(), FaultEffect::Held, "Usterka: obwód nie działa; przekaźnik zachowuje swój stan."},
    };
    for (const FaultCase& c : cases) {
        // A fresh block for each circuit keeps the fault set at the end of one round out of the
        // next.
        BlockModel m;
        m.activeFault = faultOf(c.circuit.id);
        const CircuitDiagram shown = buildDiagram(c.circuit, Station::B, m, nullptr);
        EXPECT_TRUE(shown.broken);
        EXPECT_EQ(shown.faultEffect, c.effect);
        EXPECT_EQ(shown.faultLine, c.line);
        // The fault stays active in the block and only the drawing leaves it out. The text form is
        // searched too, since a hidden fault named there would still give it away.
        const CircuitDiagram hidden = buildDiagram(c.circuit, Station::B, m, nullptr, {.hideFault = true});
        EXPECT_FALSE(hidden.broken);
        EXPECT_TRUE(hidden.faultLine.empty());
        for (const std::string& line : diagramText(hidden)) {
            EXPECT_EQ(line.find("Usterka"), std::string::npos) << line;
        }
        // Steps to the next fault number and wraps within 1 to 9: 4 gives 5, and 9 gives 9 % 9 + 1
        // = 1. For a number in that range the result never equals the one it started from.
        m.activeFault =
            static_cast<FaultKind>(static_cast<int>(faultOf(c.circuit.id)) % 9 + 1);  // another circuit's fault
        EXPECT_FALSE(buildDiagram(c.circuit, Station::B, m, nullptr).broken);
    }
}

// The whole text is compared line by line, so order and wording both count: title, coil, trunk,
// paths, which path is closed, fault, changes. Nc is up in spite of its fault because the coil
// line reports the state in the block, not what the broken circuit would give.
TEST(DiagramText, ReadsTheCoilEveryPathWithItsContactsAndWhichConducts) {
    BlockModel before;
    BlockModel now;
    now.stationB.Pwl = true;  // Nc A picks up through Pwl
    now.stationB.Nc = true;
    now.activeFault = FaultKind::NcFault;
    const std::vector<std::string> lines = diagramText(buildDiagram(ncLike(), Station::B, now, &before));
    // The long lines are continued on purpose.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    const std::vector<std::string> expected = {
        "Obwód przekaźnika Nc stacji B.",
        "Przekaźnik Nc stacji B: wzbudzony (zmiana w ostatniej czynności).",
        "Od szyny plus szeregowo: styk tylny przekaźnika Op stacji B: zamknięty, szeregowo styk tylny przekaźnika "
        "Ic stacji B: zamknięty.",
        "Ścieżka 1, wzbudzenie: początek grupy równoległej: styk czołowy przekaźnika Pwl stacji B: zamknięty lub "
        "styk czołowy przekaźnika Zp stacji B: otwarty lub styk czołowy przekaźnika Wbl stacji B: otwarty lub styk "
        "czołowy przekaźnika Zwbl stacji B: otwarty; koniec grupy równoległej; ścieżka zamknięta.",
        "Ścieżka 1 (wzbudzenie) jest zamknięta, lecz usterka przerywa obwód: prąd nie płynie.",
        "Usterka: obwód przerwany przed cewką, przekaźnik nie może się wzbudzić.",
        "Zmienione w ostatniej czynności: styk czołowy przekaźnika Pwl stacji B: zamknięty.",
    };
    // NOLINTEND(bugprone-suspicious-missing-comma)
    EXPECT_EQ(lines, expected);
}

// Dp is up in the basic state with its circuit open: the text must say that a latching relay keeps its
// state without current, and must not say so of a relay that drops when its circuit opens.
TEST(DiagramText, SaysWhenALatchingRelayKeepsItsStateWithoutCurrent) {
    BlockModel basic;
    stzasadniczy(basic);
    const std::string keeps = "Bez prądu w obwodzie przekaźnik zachowuje swój stan.";
    // Looks for the sentence as a complete line of its own; the same words inside a longer line
    // would not count.
    const auto says = [&](CircuitId id) {
        const std::vector<std::string> lines = diagramText(buildDiagram(circuitFor(id), Station::A, basic, nullptr));
        return std::find(lines.begin(), lines.end(), keeps) != lines.end();
    };
    // The sentence is about a relay that stays up without current, so the check on Dp means
    // something only if the basic state really has it up.
    ASSERT_TRUE(basic.stationA.Dp);
    EXPECT_TRUE(says(CircuitId::Dp));
    EXPECT_FALSE(says(CircuitId::Wbl));

    BlockModel picking = basic;  // current through the trunk and the pick-up path: no word of holding
    picking.stationA.Ic = true;
    picking.stationA.Zwbl = true;
    const CircuitDiagram dp = buildDiagram(circuitFor(CircuitId::Dp), Station::A, picking, nullptr);
    // These two conditions make sure that current has a route. Without them the missing sentence
    // below could not be put down to a conducting circuit.
    ASSERT_TRUE(dp.trunkConducts);
    ASSERT_GE(dp.conductingPath, 0);
    const std::vector<std::string> lines = diagramText(dp);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), keeps), lines.end());
}

// Each coil's state is read from its own station's record: the same relay of the other station is set
// the other way, so a coil read from the wrong station says the wrong state.
TEST(DiagramText, EachCoilIsReadFromItsOwnStation) {
    // A coil expected in a drawing, with the letter of the station whose record must supply its
    // state.
    struct CoilAt {
        RelayField relay;
        char station;
    };
    // Written out by hand so that the expectation does not lean on the circuit table it checks. Ic
    // has its coil at the station opposite the evaluated one, and PwlLzs has a coil at each: Lzs
    // at the evaluated station, Pwl at the other.
    const struct {
        CircuitId id;
        Station evaluated;
        std::vector<CoilAt> coils;
    } circuits[] = {
        {CircuitId::Wbl, Station::A, {{RelayField::Wbl, 'A'}}},
        {CircuitId::Wbl, Station::B, {{RelayField::Wbl, 'B'}}},
        {CircuitId::Nc, Station::A, {{RelayField::Nc, 'A'}}},
        {CircuitId::Nc, Station::B, {{RelayField::Nc, 'B'}}},
        {CircuitId::Ic, Station::A, {{RelayField::Ic, 'B'}}},
        {CircuitId::Ic, Station::B, {{RelayField::Ic, 'A'}}},
        {CircuitId::Poz, Station::A, {{RelayField::Poz, 'A'}}},
        {CircuitId::Poz, Station::B, {{RelayField::Poz, 'B'}}},
        {CircuitId::Dp, Station::A, {{RelayField::Dp, 'A'}}},
        {CircuitId::Dp, Station::B, {{RelayField::Dp, 'B'}}},
        {CircuitId::PwlLzs, Station::A, {{RelayField::Lzs, 'A'}, {RelayField::Pwl, 'B'}}},
        {CircuitId::PwlLzs, Station::B, {{RelayField::Lzs, 'B'}, {RelayField::Pwl, 'A'}}},
        {CircuitId::Op, Station::A, {{RelayField::Op, 'A'}}},
        {CircuitId::Op, Station::B, {{RelayField::Op, 'B'}}},
        {CircuitId::Zwbl, Station::A, {{RelayField::Zwbl, 'A'}}},
        {CircuitId::Zwbl, Station::B, {{RelayField::Zwbl, 'B'}}},
        {CircuitId::Zp, Station::A, {{RelayField::Zp, 'A'}}},
        {CircuitId::Zp, Station::B, {{RelayField::Zp, 'B'}}},
    };
    for (const auto& c : circuits) {
        // Both states are tried, so a text that always gave the same state would fail in one of
        // the rounds.
        for (const bool up : {true, false}) {
            BlockModel m;
            stzasadniczy(m);
            for (const CoilAt& coil : c.coils) {
                const Station own = coil.station == 'A' ? Station::A : Station::B;
                // For Ic evaluated for A with `up` true, station B's Ic goes up and station A's
                // down; reading A by mistake would print "odwzbudzony." instead of "wzbudzony.".
                relayRef(m.relays(own), coil.relay) = up;
                relayRef(m.relays(other(own)), coil.relay) = !up;
            }
            const std::vector<std::string> lines = diagramText(buildDiagram(circuitFor(c.id), c.evaluated, m, nullptr));
            for (const CoilAt& coil : c.coils) {
                // The full stop comes right after the state because no earlier block was given;
                // with one, a changed coil's line would carry a note of the change before it.
                const std::string expected = "Przekaźnik " + std::string(relayFieldName(coil.relay)) + " stacji " +
                                             coil.station + ": " + (up ? "wzbudzony." : "odwzbudzony.");
                EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
                    << circuitName(c.id) << " evaluated for " << stationLetter(c.evaluated) << ": no line \""
                    << expected << "\"";
            }
        }
    }
}

// The line circuit has station B's Dp in two paths; a change of it is named once.
TEST(DiagramText, NamesAChangedContactOnceThoughItStandsInTwoPaths) {
    BlockModel before;
    stzasadniczy(before);
    BlockModel now = before;
    now.stationB.Dp = !before.stationB.Dp;
    const CircuitDiagram d = buildDiagram(circuitFor(CircuitId::PwlLzs), Station::A, now, &before);
    // Proves that the drawing really holds the changed contact at least twice; otherwise naming it
    // once would show nothing about repeats being dropped.
    const auto changedContacts =
        std::count_if(d.contacts.begin(), d.contacts.end(), [](const DiagramContact& c) { return c.changed; });
    ASSERT_GE(changedContacts, 2);  // the same contact, drawn in both paths
    const std::vector<std::string> lines = diagramText(d);
    // The line of changes closes the text, so it is taken from the end and its opening words are
    // checked before its contents.
    const std::string& last = lines.back();
    ASSERT_EQ(last.rfind("Zmienione w ostatniej czynności: ", 0), 0U) << last;
    // Contacts in this line are taken to be separated by semicolons, so a line without one names a
    // single contact.
    EXPECT_EQ(last.find(';'), std::string::npos) << last;
}

TEST(DiagramSites, EachCoilLeadsToTheCircuitThatDrivesIt) {
    // Three circuits are enough: a coil at the evaluated station, a coil at the other station, and
    // one circuit with a coil at each.
    const std::vector<Circuit> table = {wblLike(), icLike(), lineLike()};
    EXPECT_EQ(siteOfCoil(table, RelayField::Wbl, Station::B), (CircuitSite{CircuitId::Wbl, Station::B}));
    // The site gives the station the circuit is evaluated for, not where the coil is: station A's
    // Ic is driven by the circuit evaluated for B. Likewise station A's Pwl and Lzs lead to the
    // same circuit evaluated for B and for A.
    EXPECT_EQ(siteOfCoil(table, RelayField::Ic, Station::A), (CircuitSite{CircuitId::Ic, Station::B}));
    EXPECT_EQ(siteOfCoil(table, RelayField::Pwl, Station::A), (CircuitSite{CircuitId::PwlLzs, Station::B}));
    EXPECT_EQ(siteOfCoil(table, RelayField::Lzs, Station::A), (CircuitSite{CircuitId::PwlLzs, Station::A}));
    // No circuit in the table has W as a coil, so the answer is empty and a caller has to test it
    // before use.
    EXPECT_EQ(siteOfCoil(table, RelayField::W, Station::A), std::nullopt);
    // The same relation the other way round: from the circuit of Ic and the station it is
    // evaluated for to the station where its coil is.
    EXPECT_EQ(coilStation(icLike(), Station::B), Station::A);
    // A circuit absent from the given table yields a null pointer, so the result may be
    // dereferenced directly, as on the next line, only for a circuit known to be in it.
    EXPECT_EQ(findCircuit(table, CircuitId::Nc), nullptr);
    EXPECT_EQ(findCircuit(table, CircuitId::Ic)->id, CircuitId::Ic);
}

}  // namespace
