// The diagrams tell the truth about the desk: over the normal run, the oWbl returns and every fault row,
// each of the 18 circuits draws current only where the evaluation sends it into a relay that is in the
// state that evaluation gives, fills a coil only while its relay is up, explains every relay that
// disagrees with its circuit, draws a fault chosen on the desk but not in force, and draws no fault that
// is not there. An exercise's hidden fault leaves no trace in the drawing or its text.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagram/block_circuits.h"
#include "diagram/desk_diagram.h"
#include "diagram/diagram_layout.h"
#include "diagram/indicator_relays.h"
#include "model/circuits.h"
#include "teaching/desk_session.h"
#include "tests/diagram/layout_checks.h"

namespace {

using namespace torvane;
using namespace torvane::diagram;
using enum UserAction;

struct DeskRun {
    const char* name;
    std::vector<UserAction> actions;
};

// The normal run, and the returns by oWbl.
const std::vector<DeskRun> runs = {
    {"normal", {bwbl1, bpoz2, sema, sema, semc, eonc, eonc, Button7, Button6}},
    {"dPoA", {bwbl1, bpoz2, Button4, semc, eonc, eonc, Button6}},
    {"return A then B", {bwbl1, bpoz2, Button2, Button5}},
    {"return B then A", {bwbl1, bpoz2, Button5, Button2}},
    {"cancel", {bwbl1, Button2}},
};

bool mentionsFault(const std::string& line) {
    return line.find("sterk") != std::string::npos;  // "Usterka", "usterki", ...
}

bool heavyDrawn(const DiagramLayout& l) {
    return std::any_of(l.wires.begin(), l.wires.end(), [](const Wire& w) { return w.heavy; });
}

struct Tally {
    std::size_t checked = 0;
    std::size_t disagreements = 0;
    std::size_t pending = 0;
    std::size_t current = 0;
};

void checkCircuit(const Circuit& c, Station s, const DeskSession& session, bool hidden, Tally& tally) {
    const BlockModel& m = session.simulator().model();
    const PanelState& panel = session.simulator().panel();
    const CircuitDiagram d = deskDiagram(c, s, m, panel, session.history(), hidden);
    const DiagramLayout l = layoutDiagram(d, diagramtest::measuredAt(1));
    const std::vector<std::string> text = diagramText(d);
    SCOPED_TRACE(d.title + (hidden ? " (hidden)" : ""));
    const CircuitEvaluation e = evaluate(c, inputsFor(m, s), m.activeFault);

    bool allAgree = true;
    for (const DiagramCoil& coil : d.coils) {
        allAgree = allAgree && relayState(m.relays(coil.station), coil.relay) == e.outcome.energised;
    }
    for (std::size_t k = 0; k < d.coils.size(); ++k) {
        const DiagramCoil& coil = d.coils[k];
        const bool relay = relayState(m.relays(coil.station), coil.relay);
        EXPECT_EQ(coil.energised, relay);  // filled exactly while the relay is up
        // Current reaches the winding exactly when the evaluation sends it there into relays that agree.
        EXPECT_EQ(coil.current, allAgree && e.outcome.path >= 0 && d.feeds(e.outcome.path, k)) << coil.label;
        const bool disagrees = coil.winding != Winding::Releasing && relay != e.outcome.energised;
        if (!hidden && disagrees) {
            ++tally.disagreements;
            EXPECT_TRUE(coil.disagrees) << coil.label;
            EXPECT_FALSE(coil.explanation.empty()) << coil.label;
            EXPECT_NE(std::find(text.begin(), text.end(), coil.explanation), text.end());
            ASSERT_TRUE(l.coils[k].disagreeMark) << coil.label;
        }
        if (!disagrees) {
            EXPECT_FALSE(coil.disagrees) << coil.label;
        }
    }
    EXPECT_EQ(heavyDrawn(l), d.conducts());
    tally.current += d.conducts() ? 1 : 0;

    const FaultKind own = faultOf(c.id);
    const bool pending = !hidden && m.selectedFault == own && m.activeFault != own && deskOutlines(panel, c);
    EXPECT_EQ(d.pending, pending);
    EXPECT_EQ(d.broken, !hidden && m.activeFault == own);
    if (pending) {
        ++tally.pending;
        ASSERT_TRUE(l.breakMark);
        EXPECT_TRUE(l.breakPending);
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](const std::string& t) {
            return t.find("następnym sprawdzeniu") != std::string::npos;
        }));
    }
    if (!d.broken && !d.pending) {
        // Nothing suggests a fault that is not there (or that is hidden).
        EXPECT_FALSE(l.breakMark);
        for (const std::string& line : text) {
            EXPECT_FALSE(mentionsFault(line)) << line;
        }
    }
    ++tally.checked;
}

TEST(DiagramTruth, EveryCircuitInEveryStateOfTheRunsUnderEveryFaultRow) {
    const std::vector<Circuit> circuits = blockCircuits();
    Tally tally;
    for (const DeskRun& run : runs) {
        for (int row = 0; row < faultKindCount; ++row) {
            // The fault chosen before the run, and chosen just before its last action (after a return
            // took it out of force, the desk still outlines it).
            for (bool late : {false, true}) {
                DeskSession session;
                session.FormCreate();
                std::vector<UserAction> actions = run.actions;
                const auto choose = static_cast<UserAction>(static_cast<int>(rg0) + row);
                actions.insert(late ? actions.end() - 1 : actions.begin(), choose);
                for (UserAction a : actions) {
                    session.perform(a);
                    SCOPED_TRACE(std::string(run.name) + ", row " + std::to_string(row) + (late ? " late" : "") +
                                 ", after " + std::string(stepName(a)));
                    for (const Circuit& c : circuits) {
                        for (Station s : {Station::A, Station::B}) {
                            checkCircuit(c, s, session, false, tally);
                            checkCircuit(c, s, session, true, tally);
                        }
                    }
                }
            }
        }
    }
    // The table reaches what it is about: current drawn, relays that disagree, faults not in force.
    EXPECT_GT(tally.current, 1000u);
    EXPECT_GT(tally.disagreements, 100u);
    EXPECT_GE(tally.pending, 4u);
}

CircuitDiagram shownNow(const DeskSession& session, CircuitId id, Station s) {
    return deskDiagram(circuitFor(id), s, session.simulator().model(), session.simulator().panel(), session.history(),
                       false);
}

// The audit's two cases with no fault at all: each relay that disagrees says why in one plain sentence.
TEST(DiagramTruth, ARelayNotEvaluatedSinceAnEarlierActionIsMarkedAndExplained) {
    DeskSession session;
    session.FormCreate();
    for (UserAction a : {bwbl1, bpoz2, sema, sema, semc, eonc, eonc, Button7}) {
        session.perform(a);
    }
    const CircuitDiagram zwbl = shownNow(session, CircuitId::Zwbl, Station::B);
    ASSERT_EQ(zwbl.coils.size(), 1u);
    EXPECT_FALSE(zwbl.conducts());
    EXPECT_TRUE(zwbl.coils[0].disagrees);
    EXPECT_EQ(zwbl.coils[0].explanation,
              "Obwód jest zamknięty, lecz przekaźnik Zwbl stacji B nie był sprawdzany od uruchomienia programu, więc "
              "jest nadal odwzbudzony.");

    DeskSession signal;
    signal.FormCreate();
    for (UserAction a : {bwbl1, bpoz2, sema}) {
        signal.perform(a);
    }
    const CircuitDiagram line = shownNow(signal, CircuitId::PwlLzs, Station::B);
    ASSERT_EQ(line.coils.size(), 2u);
    EXPECT_EQ(line.coils[0].explanation,
              "Obwód jest otwarty, lecz przekaźnik Lzs stacji B nie był sprawdzany od czynności nr 2 („Poz (stacja "
              "B)”), więc jest nadal wzbudzony.");
    EXPECT_FALSE(line.coils[1].disagrees);  // Pwl A, released by the signal's own step, agrees with the open loop
    EXPECT_FALSE(line.conducts());
}

// The Nc fault chosen before "Ko C": Ko C brings it into force for B's Nc and takes it out again; the
// desk outlines Nc B, and the diagram draws the fault apart from one in force, saying when it acts.
TEST(DiagramTruth, AFaultChosenAndOutlinedButNotInForceIsDrawnApart) {
    DeskSession session;
    session.FormCreate();
    for (UserAction a : {bwbl1, bpoz2, sema, sema, semc, eonc, eonc, rg2, Button6}) {
        session.perform(a);
    }
    ASSERT_EQ(session.simulator().model().activeFault, FaultKind::NoFault);
    const CircuitDiagram nc = shownNow(session, CircuitId::Nc, Station::B);
    EXPECT_TRUE(nc.pending);
    EXPECT_FALSE(nc.broken);
    EXPECT_FALSE(nc.conducts());
    const std::vector<std::string> text = diagramText(nc);
    EXPECT_NE(std::find(text.begin(), text.end(),
                        "Usterka jest wybrana i obwiedziona na pulpicie, lecz teraz nie działa; zadziała przy "
                        "następnym sprawdzeniu tego obwodu."),
              text.end());
    for (const std::string& line : text) {
        EXPECT_EQ(line.find("Prąd płynie"), std::string::npos) << line;
    }
}

}  // namespace
