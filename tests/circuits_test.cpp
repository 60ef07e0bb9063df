// The two evaluations of the circuit data: the one unfolded at compile time that the handlers run, and
// the one the diagrams run, which reports every contact. For every circuit, station and fault, every
// combination of the relays and keys its contacts read gives the same relay state and the same deciding
// path. Fields the description does not read are set three ways (all released, all energised, at
// random) so that an evaluation reading anything else is caught too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/circuit_data.h"
#include "model/circuits.h"
#include "model/compiled_circuits.h"
#include "model/relay_field.h"

namespace {

using namespace torvane;

// One input a circuit reads, resolved to a station.
struct Input {
    ContactSubject subject = ContactSubject::Relay;
    Station station = Station::A;
    RelayField relay = RelayField::Wbl;
    friend bool operator==(const Input&, const Input&) = default;
};

void addInput(std::vector<Input>& inputs, const Input& input) {
    if (std::ranges::find(inputs, input) == inputs.end()) {
        inputs.push_back(input);
    }
}

void addRun(std::vector<Input>& inputs, const SeriesRun& run, Station s) {
    for (std::size_t e = 0; e < run.count; ++e) {
        for (std::size_t c = 0; c < run.elements[e].count; ++c) {
            const Contact& contact = run.elements[e].contacts[c];
            addInput(inputs, {contact.subject, stationOf(contact.owner, s), contact.relay});
        }
    }
}

// Everything the description of `circuit` reads when evaluated for station s.
std::vector<Input> inputsRead(const Circuit& circuit, Station s) {
    std::vector<Input> inputs;
    addRun(inputs, circuit.trunk, s);
    for (std::size_t p = 0; p < circuit.pathCount; ++p) {
        addRun(inputs, circuit.paths[p].run, s);
    }
    addInput(inputs, {ContactSubject::Relay, stationOf(circuit.coilOwners[0], s), circuit.coilRelays[0]});
    if (circuit.faultEffect == FaultEffect::HeldFollowingStationBDp) {
        addInput(inputs, {ContactSubject::Relay, Station::B, RelayField::Dp});
    }
    return inputs;
}

void setInput(BlockModel& m, const Input& input, bool value) {
    switch (input.subject) {
        case ContactSubject::Relay: relayRef(m.relays(input.station), input.relay) = value; break;
        case ContactSubject::WblKey: (input.station == Station::A ? m.wblKeyA : m.wblKeyB) = value; break;
        case ContactSubject::PozKey: (input.station == Station::A ? m.pozKeyA : m.pozKeyB) = value; break;
    }
}

BlockModel background(int variant, std::mt19937& rng) {
    BlockModel m;
    for (Station s : {Station::A, Station::B}) {
        for (std::size_t i = 0; i < relayFieldCount; ++i) {
            relayRef(m.relays(s), static_cast<RelayField>(i)) = variant == 1 || (variant == 2 && (rng() & 1u) != 0);
        }
    }
    m.wblKeyA = m.wblKeyB = m.pozKeyA = m.pozKeyB = variant == 1;
    return m;
}

TEST(CircuitsTest, CompiledAndDrawnEvaluationsAgreeForEveryInputAndFault) {
    std::mt19937 rng(9);
    for (std::size_t c = 0; c < circuitCount; ++c) {
        const auto id = static_cast<CircuitId>(c);
        const Circuit& circuit = circuitFor(id);
        for (Station s : {Station::A, Station::B}) {
            const std::vector<Input> inputs = inputsRead(circuit, s);
            ASSERT_LE(inputs.size(), 16u);
            for (std::uint32_t bits = 0; bits < (1u << inputs.size()); ++bits) {
                for (int variant = 0; variant < 3; ++variant) {
                    BlockModel m = background(variant, rng);
                    for (std::size_t i = 0; i < inputs.size(); ++i) {
                        setInput(m, inputs[i], ((bits >> i) & 1u) != 0);
                    }
                    const CircuitInputs in = inputsFor(m, s);
                    for (int row = 0; row < faultKindCount; ++row) {
                        const FaultKind fault = faultAtRow(row);
                        const CircuitOutcome described = evaluate(circuit, in, fault).outcome;
                        const CircuitOutcome compiled = evalCircuit(id, fault, in);
                        if (described != compiled) {
                            FAIL() << "circuit " << c << " station " << (s == Station::A ? 'A' : 'B') << " fault "
                                   << row << " inputs 0x" << std::hex << bits << std::dec << " variant " << variant
                                   << ": drawn " << described.energised << "/" << int{described.path} << ", compiled "
                                   << compiled.energised << "/" << int{compiled.path};
                        }
                    }
                }
            }
        }
    }
}

TEST(CircuitsTest, EachCircuitSitsAtItsOwnIndexWithItsCoils) {
    const RelayField coils[] = {RelayField::Wbl, RelayField::Nc, RelayField::Ic,   RelayField::Poz, RelayField::Dp,
                                RelayField::Lzs, RelayField::Op, RelayField::Zwbl, RelayField::Zp};
    for (std::size_t c = 0; c < circuitCount; ++c) {
        const Circuit& circuit = circuitFor(static_cast<CircuitId>(c));
        EXPECT_EQ(circuit.id, static_cast<CircuitId>(c));
        EXPECT_EQ(circuit.coilRelays[0], coils[c]) << c;
        EXPECT_GT(circuit.pathCount, 0) << c;
        // Only the latching relays have drop paths.
        for (std::size_t p = 0; p < circuit.pathCount; ++p) {
            EXPECT_TRUE(circuit.latching || circuit.paths[p].kind != PathKind::Drop) << c;
        }
    }
    EXPECT_EQ(circuitFor(CircuitId::Ic).coilOwners[0], ContactOwner::Far);
    EXPECT_EQ(circuitFor(CircuitId::PwlLzs).coilCount, 2);
    EXPECT_EQ(circuitFor(CircuitId::PwlLzs).coilRelays[1], RelayField::Pwl);
    EXPECT_EQ(circuitFor(CircuitId::PwlLzs).coilOwners[1], ContactOwner::Far);
    EXPECT_EQ(circuitFor(CircuitId::Dp).faultEffect, FaultEffect::HeldFollowingStationBDp);
    EXPECT_EQ(circuitFor(CircuitId::Op).faultEffect, FaultEffect::Held);
    EXPECT_EQ(faultOf(CircuitId::Zp), FaultKind::ZpFault);
}

BlockModel basic() {
    BlockModel m;
    resetRelays(m);
    return m;
}

// Wbl at A in the basic state: the trunk closed, the pick-up path through the key conducts, the holding
// path is open at Wbl's own front contact.
TEST(CircuitsTest, EvaluationReportsEachContact) {
    BlockModel m = basic();
    m.wblKeyA = true;
    const CircuitEvaluation e = evaluate(circuitFor(CircuitId::Wbl), inputsFor(m, Station::A), FaultKind::NoFault);
    EXPECT_TRUE(e.trunkConducts);
    EXPECT_EQ(e.outcome, (CircuitOutcome{true, 0}));
    EXPECT_FALSE(e.faultInForce);
    EXPECT_TRUE(e.pathConducts[0]);
    EXPECT_FALSE(e.pathConducts[1]);
    EXPECT_TRUE(e.pathClosed[0][0][0]);   // Nc's back contact
    EXPECT_TRUE(e.pathClosed[0][1][0]);   // the key
    EXPECT_FALSE(e.pathClosed[1][0][0]);  // Wbl's own front contact
    EXPECT_TRUE(e.pathClosed[1][1][0]);   // oWbl's back contact
    for (std::size_t i = 0; i < circuitFor(CircuitId::Wbl).trunk.count; ++i) {
        EXPECT_TRUE(e.trunkClosed[i][0]) << i;
    }

    // The same under the Wbl fault: the contacts are as before, the coil gets nothing.
    const CircuitEvaluation broken =
        evaluate(circuitFor(CircuitId::Wbl), inputsFor(m, Station::A), FaultKind::WblFault);
    EXPECT_TRUE(broken.faultInForce);
    EXPECT_EQ(broken.outcome, (CircuitOutcome{false, -1}));
    EXPECT_TRUE(broken.pathConducts[0]);
    EXPECT_EQ(broken.trunkClosed, e.trunkClosed);
}

// A parallel group conducts through either contact; the trunk open decides "no path".
TEST(CircuitsTest, ParallelContactsAndAnOpenTrunk) {
    BlockModel m = basic();
    m.stationB.Dp = false;
    m.stationB.Lzs = true;  // holding path of the line circuit, far Op released
    const CircuitEvaluation e = evaluate(circuitFor(CircuitId::PwlLzs), inputsFor(m, Station::B), FaultKind::NoFault);
    EXPECT_EQ(e.outcome, (CircuitOutcome{true, 1}));
    EXPECT_TRUE(e.pathClosed[1][1][0]);   // far Op's back contact
    EXPECT_FALSE(e.pathClosed[1][1][1]);  // far Pwl's front contact

    m.stationB.Ic = true;
    m.stationB.Zwbl = true;  // Dp's pick-up path conducts, but its trunk is open at Lzs
    const CircuitEvaluation dp = evaluate(circuitFor(CircuitId::Dp), inputsFor(m, Station::B), FaultKind::NoFault);
    EXPECT_FALSE(dp.trunkConducts);
    EXPECT_TRUE(dp.pathConducts[0]);
    EXPECT_EQ(dp.outcome, (CircuitOutcome{false, -1}));  // keeps its state: released
}

TEST(CircuitsTest, InputsForAStationAreItsOwnRecordAndKeys) {
    BlockModel m = basic();
    m.stationA.Nc = true;
    m.wblKeyB = true;
    m.pozKeyA = true;
    const CircuitInputs a = inputsFor(m, Station::A);
    const CircuitInputs b = inputsFor(m, Station::B);
    EXPECT_EQ(&a.own, &m.stationA);
    EXPECT_EQ(&a.far, &m.stationB);
    EXPECT_EQ(&b.own, &m.stationB);
    EXPECT_EQ(&b.far, &m.stationA);
    EXPECT_EQ(&a.stationB, &m.stationB);
    EXPECT_EQ(&b.stationB, &m.stationB);
    EXPECT_FALSE(a.wblKey);
    EXPECT_TRUE(a.pozKey);
    EXPECT_TRUE(b.wblKey);
    EXPECT_FALSE(b.pozKey);
}

// ---- Each circuit pinned, contact by contact ----

// A circuit in one line: "!Pwl" a back contact, "far.Dp" the other station's relay, "B.Dp" station B's
// whichever station is evaluated, "key.Wbl" a desk key's contact, "(a | b)" contacts in parallel,
// elements in series by blanks.
std::string contactText(const Contact& c) {
    std::string text = c.front ? "" : "!";
    switch (c.owner) {
        case ContactOwner::Own: break;
        case ContactOwner::Far: text += "far."; break;
        case ContactOwner::StationB: text += "B."; break;
    }
    switch (c.subject) {
        case ContactSubject::Relay: text += relayFieldName(c.relay); break;
        case ContactSubject::WblKey: text += "key.Wbl"; break;
        case ContactSubject::PozKey: text += "key.Poz"; break;
    }
    return text;
}

std::string runText(const SeriesRun& run) {
    if (run.count == 0) {
        return "-";
    }
    std::string text;
    for (std::size_t e = 0; e < run.count; ++e) {
        const ContactGroup& group = run.elements[e];
        text += e == 0 ? "" : " ";
        text += group.count > 1 ? "(" : "";
        for (std::size_t c = 0; c < group.count; ++c) {
            text += (c == 0 ? "" : " | ") + contactText(group.contacts[c]);
        }
        text += group.count > 1 ? ")" : "";
    }
    return text;
}

std::string circuitText(const Circuit& circuit) {
    std::string text = "coil";
    for (std::size_t i = 0; i < circuit.coilCount; ++i) {
        text += " " + contactText(Contact{ContactSubject::Relay, circuit.coilOwners[i], circuit.coilRelays[i], true});
    }
    if (circuit.latching) {
        text += circuit.faultEffect == FaultEffect::Held ? ", latching, held under its fault"
                                                         : ", latching, held and raised by B.Dp under its fault";
    } else if (circuit.faultEffect != FaultEffect::OpenCircuit) {
        text += ", not latching but held under its fault";
    }
    text += "; trunk: " + runText(circuit.trunk);
    for (std::size_t p = 0; p < circuit.pathCount; ++p) {
        const PathKind kind = circuit.paths[p].kind;
        text += kind == PathKind::PickUp ? "; pick-up: " : kind == PathKind::Holding ? "; holding: " : "; drop: ";
        text += runText(circuit.paths[p].run);
    }
    return text;
}

// Reviewed once against the description of each circuit; a change of any contact, of front or back, of a
// group or of a path's kind must be made here too, on purpose.
TEST(CircuitsTest, EachCircuitIsPinnedContactByContact) {
    const std::pair<CircuitId, std::string_view> pinned[] = {
        {CircuitId::Wbl, "coil Wbl; trunk: !exitSignal !exitSignalRepeat !Pwl !Zp !Op !Zwbl Dp !Lzs !Ic !Poz; "
                         "pick-up: !Nc key.Wbl; holding: Wbl !oWblKey"},
        {CircuitId::Nc, "coil Nc; trunk: !Op !Ic; pick-up: Pwl; pick-up: Zp; pick-up: Wbl; pick-up: Zwbl"},
        {CircuitId::Ic, "coil far.Ic; trunk: -; pick-up: Nc"},
        {CircuitId::Poz,
         "coil Poz; trunk: !exitSignal !exitSignalRepeat !Pwl !Zp !Op !Zwbl Ic !Wbl; pick-up: key.Poz; holding: Poz"},
        {CircuitId::Dp, "coil Dp, latching, held and raised by B.Dp under its fault; "
                        "trunk: !exitSignal !exitSignalRepeat !Pwl !Zp !Op Ic !Lzs !W !dKo !oWblKey; "
                        "pick-up: Zwbl !Poz; drop: !Zwbl Poz"},
        {CircuitId::PwlLzs, "coil Lzs far.Pwl; trunk: -; pick-up: Poz (!far.Op | far.Pwl) !Zwbl !Dp far.Dp; "
                            "holding: Lzs (!far.Op | far.Pwl) !Zwbl !Dp far.Dp; pick-up: Poz far.Op !far.Pwl"},
        {CircuitId::Op,
         "coil Op, latching, held under its fault; trunk: -; pick-up: !exitSignal !exitSignalRepeat Pwl !Ic Wbl; "
         "drop: !exitSignal !exitSignalRepeat Zp Ic !Wbl; drop: Pwl oWblKey !Wbl"},
        {CircuitId::Zwbl, "coil Zwbl; trunk: !Dp !Poz; pick-up: Ic Lzs oWblKey; pick-up: !Lzs Z W !exitSignal; "
                          "holding: Ic !Lzs Zwbl; holding: Nc Zwbl"},
        {CircuitId::Zp, "coil Zp; trunk: far.Zwbl !far.Dp Dp !Pwl !spareRelay; pick-up: Ic; holding: Zp"},
    };
    ASSERT_EQ(std::size(pinned), circuitCount);
    for (const auto& [id, text] : pinned) {
        EXPECT_EQ(circuitText(circuitFor(id)), text) << circuitName(id);
    }
}

TEST(RelayFieldTest, TheTableNamesEachMemberInStorageOrder) {
    for (std::size_t i = 0; i < relayFieldCount; ++i) {
        StationRelays r;
        relayRef(r, static_cast<RelayField>(i)) = true;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
        for (std::size_t j = 0; j < sizeof r; ++j) {
            EXPECT_EQ(bytes[j] != 0, j == i) << relayFieldNames[i] << " sets byte " << j;
        }
        EXPECT_TRUE(relayState(r, static_cast<RelayField>(i)));
    }
}

}  // namespace
