// The block's own circuits drawn in states the desk really reaches: what the diagram shows (each contact
// closed or open, each path, the path that decides, the break) is what the evaluation of the circuit finds,
// and brings the coil to the state the handlers' equations compute, for every relay of both stations in
// several hundred states from seeded random runs.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "diagram/block_circuits.h"
#include "diagram/circuit_diagram.h"
#include "diagram/contact_names.h"
#include "diagram/diagram_layout.h"
#include "model/circuits.h"
#include "model/station_bindings.h"
#include "teaching/desk_session.h"
#include "tests/diagram/layout_checks.h"

namespace {

using namespace torvane;
using namespace torvane::diagram;

std::string stateKey(const BlockModel& m) {
    std::string k;
    for (const StationRelays* r : {&m.stationA, &m.stationB}) {
        for (bool b : {r->oWblKey, r->spareRelay, r->dKo, r->exitSignal, r->Pwy, r->exitSignalRepeat, r->Op, r->Dp,
                       r->Poz, r->Wbl, r->Zwbl, r->Nc, r->Ic, r->Pwl, r->Zp, r->Lzs, r->W, r->Z}) {
            k += b ? '1' : '0';
        }
    }
    for (bool b : {m.wblKeyA, m.wblKeyB, m.pozKeyA, m.pozKeyB}) {
        k += b ? '1' : '0';
    }
    return k + std::to_string(static_cast<int>(m.activeFault)) + "/" +
           std::to_string(static_cast<int>(m.selectedFault));
}

// Distinct blocks reached by seeded random runs of user actions, the key flags included.
std::vector<BlockModel> reachableStates(std::size_t wanted) {
    std::vector<BlockModel> states;
    std::set<std::string> seen;
    for (unsigned seed = 1; states.size() < wanted && seed <= 2000; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<std::size_t> pick(0, userActionCount - 1);
        DeskSession session;
        session.FormCreate();
        for (int step = 0; step < 200 && states.size() < wanted; ++step) {
            const ActionRecord& r = session.perform(static_cast<UserAction>(pick(rng)));
            for (const BlockModel* m : {&r.before, &r.after}) {
                if (seen.insert(stateKey(*m)).second) {
                    states.push_back(*m);
                }
            }
        }
    }
    return states;
}

// What the evaluation makes of the first coil's relay in this block.
bool evaluated(CircuitId id, const BlockModel& m, Station s) {
    switch (id) {
        case CircuitId::Wbl: return wblFor(m, s);
        case CircuitId::Nc: return ncFor(m, s);
        case CircuitId::Ic: {
            BlockModel copy = m;
            icFor(copy, s);
            return copy.relays(other(s)).Ic;
        }
        case CircuitId::Poz: return pozFor(m, s);
        case CircuitId::Dp: return dpFor(m, s);
        case CircuitId::PwlLzs: return pwlLzsFor(m, s);
        case CircuitId::Op: return opFor(m, s);
        case CircuitId::Zwbl: return zwblFor(m, s);
        case CircuitId::Zp: return zpFor(m, s);
    }
    return false;
}

// What the drawing says the coil does: the break decides under the fault; else the deciding path's kind
// for a relay that keeps its state, or whether any path conducts for one that does not.
bool drawnOutcome(const CircuitDiagram& d, const BlockModel& m) {
    const bool now = d.coils.at(0).energised;
    if (d.broken) {
        switch (d.faultEffect) {
            case FaultEffect::OpenCircuit: return false;
            case FaultEffect::Held: return now;
            case FaultEffect::HeldFollowingStationBDp: return now || m.stationB.Dp;
        }
    }
    if (!d.trunkConducts || d.conductingPath < 0) {
        return d.latching && now;
    }
    return d.paths[static_cast<std::size_t>(d.conductingPath)].kind != PathKind::Drop;
}

TEST(DiagramAgreement, TheBlockHasNineCircuitsWithTheirCoils) {
    const std::vector<Circuit> circuits = blockCircuits();
    ASSERT_EQ(circuits.size(), circuitCount);
    for (std::size_t i = 0; i < circuitCount; ++i) {
        EXPECT_EQ(circuits[i].id, static_cast<CircuitId>(i));
    }
    // Every relay with an indicator that some circuit drives is found, and leads back to that circuit.
    for (RelayField relay : {RelayField::Wbl, RelayField::Nc, RelayField::Ic, RelayField::Poz, RelayField::Dp,
                             RelayField::Lzs, RelayField::Pwl, RelayField::Op, RelayField::Zwbl, RelayField::Zp}) {
        for (Station s : {Station::A, Station::B}) {
            const auto site = siteOfCoil(circuits, relay, s);
            ASSERT_TRUE(site) << relayFieldNames[static_cast<std::size_t>(relay)];
            const Circuit& c = *findCircuit(circuits, site->id);
            bool found = false;
            for (int i = 0; i < c.coilCount; ++i) {
                found = found || (c.coilRelays[static_cast<std::size_t>(i)] == relay &&
                                  stationOf(c.coilOwners[static_cast<std::size_t>(i)], site->evaluated) == s);
            }
            EXPECT_TRUE(found);
        }
    }
}

TEST(DiagramAgreement, WhatIsDrawnDecidesTheCoilAsTheEvaluationDoesInReachableStates) {
    const std::vector<Circuit> circuits = blockCircuits();
    ASSERT_EQ(circuits.size(), circuitCount);
    const std::vector<BlockModel> states = reachableStates(400);
    ASSERT_GE(states.size(), 200u);
    std::size_t broken = 0;
    std::size_t conducting = 0;
    for (const BlockModel& m : states) {
        for (const Circuit& c : circuits) {
            for (Station s : {Station::A, Station::B}) {
                const CircuitDiagram d = buildDiagram(c, s, m, nullptr);
                const CircuitEvaluation e = evaluate(c, inputsFor(m, s), m.activeFault);
                SCOPED_TRACE(d.title + " in " + stateKey(m));
                ASSERT_EQ(drawnOutcome(d, m), evaluated(c.id, m, s));
                ASSERT_EQ(drawnOutcome(d, m), e.outcome.energised);
                ASSERT_EQ(d.broken, e.faultInForce);
                ASSERT_EQ(d.trunkConducts, e.trunkConducts);
                for (std::size_t p = 0; p < d.paths.size(); ++p) {
                    ASSERT_EQ(d.paths[p].conducts, e.pathConducts[p]) << "path " << p;
                }
                // Current is drawn along the path the evaluation says decided, and only when every coil is
                // in the state that evaluation gives; a coil that is not is marked.
                bool agree = true;
                for (const DiagramCoil& coil : d.coils) {
                    ASSERT_EQ(coil.disagrees,
                              coil.winding != Winding::Releasing && coil.energised != e.outcome.energised);
                    agree = agree && !coil.disagrees;
                }
                ASSERT_EQ(d.currentPath, agree ? e.outcome.path : -1);
                for (const DiagramContact& dc : d.contacts) {
                    const auto& run =
                        dc.place.path < 0 ? e.trunkClosed : e.pathClosed[static_cast<std::size_t>(dc.place.path)];
                    ASSERT_EQ(dc.closed,
                              run[static_cast<std::size_t>(dc.place.element)][static_cast<std::size_t>(dc.place.slot)])
                        << dc.description;
                }
                broken += d.broken ? 1 : 0;
                conducting += d.conducts() ? 1 : 0;
                // The break is drawn exactly while the circuit's own fault is in force, and never when hidden.
                EXPECT_EQ(d.broken, m.activeFault == faultOf(c.id));
                EXPECT_FALSE(buildDiagram(c, s, m, nullptr, {.hideFault = true}).broken);
            }
        }
    }
    // The states cover broken circuits and conducting ones, not only the block at rest.
    EXPECT_GT(broken, 50u);
    EXPECT_GT(conducting, 200u);
}

TEST(DiagramAgreement, EveryCircuitOfBothStationsLaysOutCleanlyAtEveryScale) {
    const std::vector<Circuit> circuits = blockCircuits();
    ASSERT_EQ(circuits.size(), circuitCount);
    for (double scale : {1.0, 1.5, 2.0}) {
        const TextMetrics text = diagramtest::measuredAt(scale);
        for (const Circuit& c : circuits) {
            for (Station s : {Station::A, Station::B}) {
                BlockModel m;
                m.activeFault = faultOf(c.id);
                const CircuitDiagram d = buildDiagram(c, s, m, nullptr);
                SCOPED_TRACE(d.title);
                diagramtest::expectCleanLayout(d, layoutDiagram(d, text), text);
            }
        }
    }
}

}  // namespace
