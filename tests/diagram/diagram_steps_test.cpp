// "Krok po kroku" reads the recorded trace: its steps are the action's evaluations in order, each drawn
// with the contacts as they were when it ran, which give exactly the outcome that was recorded; the block
// rebuilt from the steps alone is the block the action left.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "diagram/step_through.h"
#include "model/circuits.h"
#include "teaching/desk_session.h"

namespace {

using namespace torvane;
using namespace torvane::diagram;
using enum UserAction;

const ActionRecord& play(DeskSession& session, const std::vector<UserAction>& actions) {
    session.FormCreate();
    for (UserAction a : actions) {
        session.perform(a);
    }
    return session.history().back();
}

// Every step against the trace, and its drawing against a fresh evaluation of the contacts it shows.
void expectStepsFollowTheTrace(const ActionRecord& record) {
    const std::vector<EvaluationStep> steps = evaluationSteps(record);
    std::size_t k = 0;
    for (std::size_t i = 0; i < record.trace.size(); ++i) {
        const TraceStep& t = record.trace[i];
        if (t.kind != StepKind::Evaluation || t.coil != 0) {
            continue;
        }
        ASSERT_LT(k, steps.size());
        const EvaluationStep& s = steps[k++];
        SCOPED_TRACE("step " + std::to_string(k) + ": " + std::string(circuitName(t.circuit())));
        EXPECT_EQ(s.traceIndex, i);
        EXPECT_EQ(s.site, (CircuitSite{t.circuit(), t.station}));
        EXPECT_EQ(s.storedAt, t.storedAt);
        const CircuitEvaluation e = evaluate(circuitFor(t.circuit()), inputsFor(s.then, t.station), s.then.activeFault);
        EXPECT_EQ(e.outcome, (CircuitOutcome{t.after, t.path}));
        EXPECT_EQ(e.faultInForce, t.fault() != FaultKind::NoFault);
        const CircuitDiagram d = stepDiagram(s);
        EXPECT_EQ(d.currentPath, e.faultInForce ? -1 : t.path);
        for (const DiagramCoil& coil : d.coils) {
            EXPECT_EQ(coil.energised, t.after);
            EXPECT_EQ(coil.changed, t.before != t.after);
            EXPECT_FALSE(coil.disagrees);
        }
        EXPECT_EQ(d.broken, e.faultInForce);
    }
    EXPECT_EQ(k, steps.size());
}

TEST(StepThrough, WblAtAShowsThePickUpThroughTheKey) {
    DeskSession session;
    const ActionRecord& r = play(session, {bwbl1});
    expectStepsFollowTheTrace(r);
    const std::vector<EvaluationStep> steps = evaluationSteps(r);
    ASSERT_EQ(steps.size(), 3u);  // Wbl A, Nc A, Ic B
    const CircuitDiagram wbl = stepDiagram(steps[0]);
    EXPECT_EQ(wbl.id, CircuitId::Wbl);
    EXPECT_EQ(wbl.currentPath, 0);
    bool keyOnRoute = false;
    for (const DiagramContact& c : wbl.contacts) {
        keyOnRoute = keyOnRoute || (c.contact.subject == ContactSubject::WblKey && wbl.onConductingRoute(c));
    }
    EXPECT_TRUE(keyOnRoute);
    // After the action the key is let go: the desk's diagram has the pick-up path open again.
    EXPECT_FALSE(r.after.wblKeyA);
}

TEST(StepThrough, PozAtBUnderTheOpFaultShowsTheMomentTheFaultActs) {
    DeskSession session;
    const ActionRecord& r = play(session, {rg7, bwbl1, bpoz2});
    expectStepsFollowTheTrace(r);
    const std::vector<EvaluationStep> steps = evaluationSteps(r);
    const auto op =
        std::find_if(steps.begin(), steps.end(), [](const EvaluationStep& s) { return s.site.id == CircuitId::Op; });
    ASSERT_NE(op, steps.end());
    const CircuitDiagram d = stepDiagram(*op);
    EXPECT_TRUE(d.broken);
    EXPECT_FALSE(d.conducts());
    EXPECT_FALSE(d.faultLine.empty());
    EXPECT_GE(d.conductingPath, 0);  // the pick-up path is closed at that moment, the fault holds Op
    EXPECT_FALSE(stepDiagram(*op, {.hideFault = true}).broken);
    // The Poz key is held through the whole action: its pick-up path is seen conducting.
    EXPECT_EQ(stepDiagram(steps.front()).currentPath, 0);
}

TEST(StepThrough, KoCFollowsTheTraceThroughTheFaultTakenOutOfForce) {
    DeskSession session;
    const ActionRecord& r = play(session, {bwbl1, bpoz2, sema, sema, semc, eonc, eonc, rg2, Button6});
    expectStepsFollowTheTrace(r);
    EXPECT_GT(evaluationSteps(r).size(), 10u);
}

// Nothing an action changes escapes its trace: the block rebuilt from the steps is the one it left,
// for every action of seeded random sessions.
TEST(StepThrough, TheStepsAloneRebuildTheBlockEveryActionLeft) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<std::size_t> pick(0, userActionCount - 1);
        DeskSession session;
        session.FormCreate();
        for (int i = 0; i < 150; ++i) {
            const ActionRecord& r = session.perform(static_cast<UserAction>(pick(rng)));
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::string(stepName(r.action)));
            ASSERT_EQ(blockAfterSteps(r, r.trace.size()), r.after);
            expectStepsFollowTheTrace(r);
        }
    }
}

}  // namespace
