// The oWbl keys: cancelling an enabling, cancelling a permission and the two return sequences,
// including runs where a fault armed by an earlier press is still in force.

#include <gtest/gtest.h>

#include <string>

#include "core_support.h"

namespace {

using namespace coretest;
using enum torvane::Lamp;
using enum torvane::HintKey;

// Wbl at A, Poz at B, oWbl at A: A's Op dropped, the block waits for oWbl at B.
Expect cancelledAtA() {
    return afterPermission().a("Dp Nc Pwl").b("Ic Lzs").lamp(ALed1, blinkingWhite).lamp(ALed2, blinkingWhite);
}

TEST(OWblKeysTest, OWblAtACancelsTheEnablingWhateverIsChosen) {
    for (int k = 0; k <= 9; ++k) {
        const std::string script = "WblA rg" + std::to_string(k) + " oWblA";
        SCOPED_TRACE(script);
        Simulator sim = started();
        run(sim, script);
        EXPECT_STATE(sim, Expect().faults(0, k).hint(bpoz2, pozHint));
    }
}

TEST(OWblKeysTest, OWblAtBCancelsItsOwnEnablingAndSetsTheWblHint) {
    Simulator sim = started();
    run(sim, "WblB");
    sim.panelForTest().hint(bwbl1) = "";
    sim.Button5Click();
    EXPECT_STATE(sim, Expect());
}

TEST(OWblKeysTest, OWblAtAAfterThePermission) {
    for (int k = 0; k <= 9; ++k) {
        const std::string script = "WblA PozB rg" + std::to_string(k) + " oWblA";
        SCOPED_TRACE(script);
        Simulator sim = started();
        run(sim, script);
        if (k == 2) {
            // The Nc fault is armed with A's Op picked up: A's Nc and B's Ic stay released.
            EXPECT_STATE(sim, afterPermission()
                                  .faults(2, 2)
                                  .outlined("cnc1")
                                  .a("Dp Pwl")
                                  .b("Lzs")
                                  .lamp(ALed1, blinkingWhite)
                                  .lamp(ALed2, steadyWhite));
        } else {
            EXPECT_STATE(sim, cancelledAtA().faults(0, k));
        }
    }
}

TEST(OWblKeysTest, PressesThatChangeNoRelay) {
    // Pressed a second time: A's Op and Lzs are released and A's Ic too, so nothing changes.
    EXPECT_TRUE(sameState(stateAfter("WblA PozB oWblA oWblA"), cancelledAtA()));
    // oWbl at B before oWbl at A: only the hint of Wbl at A.
    EXPECT_TRUE(sameState(stateAfter("WblA PozB oWblB"), Expect()
                                                             .a("Op Dp Pwl")
                                                             .b("Lzs")
                                                             .lamp(ALed1, steadyWhite)
                                                             .lamp(ALed2, steadyWhite)
                                                             .hint(Button2, "nc")
                                                             .hint(Button5, "nc,Dp,ZP,Zwbl")
                                                             .hint(bwbl1, "wbl,nc,ic")));
}

// The return at B: Wbl at A, Poz at B, oWbl at A, a fault chosen, oWbl at B.
Expect returnedAtB() { return afterPermission().hint(bwbl1, "wbl,nc,ic"); }

TEST(OWblKeysTest, ReturnAtBWithEachFaultChosen) {
    struct Row {
        int chosen = 0;
        DeskState expected;
    };
    const Row rows[] = {
        {0, returnedAtB().faults(0, 0)},
        {1, returnedAtB().faults(0, 1)},
        {3, returnedAtB().faults(0, 3)},
        {4, returnedAtB().faults(0, 4)},
        {6, returnedAtB().faults(0, 6)},
        {7, returnedAtB().faults(0, 7)},
        // The Nc fault acts on B's Nc alone and is out of force again when the press ends.
        {2, returnedAtB().faults(0, 2).outlined("cnc2").a("Dp").b("").lamp(ALed2, steadyRed)},
        {5, returnedAtB()
                .faults(5, 5)
                .outlined("cdp2")
                .a("Dp Nc Zp")
                .b("Zwbl Ic")
                .lamp(ALed1, blinkingWhite)
                .lamp(ALed2, blinkingWhite)},
        {8, returnedAtB()
                .faults(8, 8)
                .outlined("czwbl2")
                .a("Dp Nc Pwl")
                .b("Ic Lzs")
                .lamp(ALed1, blinkingWhite)
                .lamp(ALed2, blinkingWhite)},
        {9, returnedAtB().faults(9, 9).outlined("czp1").a("Dp").b("").lamp(ALed2, steadyRed)},
    };
    for (const Row& row : rows) {
        const std::string script = "WblA PozB oWblA rg" + std::to_string(row.chosen) + " oWblB";
        SCOPED_TRACE(script);
        EXPECT_TRUE(sameState(stateAfter(script), row.expected));
    }
}

TEST(OWblKeysTest, AfterKasujTheReturnCompletesOnlyWhenItsRelaysAreStillUp) {
    // Zwbl fault: B's Ic and Lzs are still up, so the repaired return runs to the basic state.
    Expect repaired;
    repaired.hint(Button2, "").hint(Button5, "").hint(bpoz2, "").hint(bwbl1, "wbl,nc,ic");
    EXPECT_TRUE(sameState(stateAfter("WblA PozB oWblA rg8 oWblB kasuj oWblB"), repaired));
    // Nc, Dp and ZP faults: B's Ic or Lzs has gone, the return does not run and no relay changes.
    for (const char* prefix :
         {"WblA PozB oWblA rg2 oWblB kasuj", "WblA PozB oWblA rg5 oWblB kasuj", "WblA PozB oWblA rg9 oWblB kasuj"}) {
        SCOPED_TRACE(prefix);
        EXPECT_TRUE(sameState(stateAfter(std::string(prefix) + " oWblB"), stateAfter(prefix)));
    }
}

TEST(OWblKeysTest, OWblAtBAgainInTheBasicStateOnlySetsTheHint) {
    Simulator sim = started();
    run(sim, "WblA PozB oWblA oWblB");
    sim.panelForTest().hint(bwbl1) = "";
    const DeskState before = stateOf(sim);
    sim.Button5Click();
    DeskState expected = before;
    expected.panel.hint(bwbl1) = "wbl,nc,ic";
    EXPECT_STATE(sim, expected);
}

TEST(OWblKeysTest, ReturnAtAFromTheMirrorState) {
    // Wbl at B, Poz at A, oWbl at B, oWbl at A: pomzwrot1 brings back the basic state, with no outline
    // and no hint change on the last press.
    EXPECT_TRUE(sameState(stateAfter("WblB PozA oWblB"),
                          Expect().a("Ic Lzs").b("Dp Nc Pwl").lamp(ALed3, blinkingWhite).lamp(ALed4, blinkingWhite)));
    EXPECT_TRUE(sameState(stateAfter("WblB PozA oWblB oWblA"), Expect()));
    // A choice made before the last press changes nothing: neither A's oWbl nor pomzwrot1 arms.
    EXPECT_TRUE(sameState(stateAfter("WblB PozA oWblB rg8 oWblA"), Expect().faults(0, 8)));
    // With A's Poz picked up again, A's Zwbl cannot pick up and the return leaves every relay as it was.
    EXPECT_TRUE(sameState(stateAfter("WblB PozA oWblB PozA oWblA"), stateAfter("WblB PozA oWblB PozA")));
}

TEST(OWblKeysTest, ReturnAtARunsUnderAFaultArmedEarlierAndMarksNothing) {
    Simulator sim = started();
    run(sim, "WblB PozA oWblB");
    sim.modelForTest().activeFault = FaultKind::ZwblFault;  // brought into force by an earlier action
    sim.Button2Click();
    EXPECT_STATE(
        sim, Expect().faults(8, 0).a("Ic Lzs").b("Dp Nc Pwl").lamp(ALed3, blinkingWhite).lamp(ALed4, blinkingWhite));
}

// pomzwrot2 arms {8, 9, 5} without 0 and then {2} for B's Nc alone: a fault already in force stays in
// force unless 2 is chosen, in which case step 10 leaves no fault in force at all.
TEST(OWblKeysTest, ReturnAtBWithAFaultArmedEarlierStillInForce) {
    struct Row {
        int inForce = 0;
        int chosen = 0;
        DeskState expected;
    };
    const DeskState row2 = returnedAtB().faults(0, 2).outlined("cnc2").a("Dp").b("").lamp(ALed2, steadyRed);
    const Row rows[] = {
        {5, 0,
         returnedAtB()
             .faults(5, 0)
             .outlined("cdp2")
             .a("Dp Nc Zp")
             .b("Zwbl Ic")
             .lamp(ALed1, blinkingWhite)
             .lamp(ALed2, blinkingWhite)},
        {9, 0, returnedAtB().faults(9, 0).outlined("czp1").a("Dp").b("").lamp(ALed2, steadyRed)},
        {8, 1,
         returnedAtB()
             .faults(8, 1)
             .outlined("czwbl2")
             .a("Dp Nc Pwl")
             .b("Ic Lzs")
             .lamp(ALed1, blinkingWhite)
             .lamp(ALed2, blinkingWhite)},
        // A fault of other circuits stays in force but acts nowhere in the return.
        {7, 0, returnedAtB().faults(7, 0)},
        {4, 3, returnedAtB().faults(4, 3)},
        // Choosing 2 replaces the fault in force, and step 10 does not bring the old one back.
        {7, 2, row2},
        {5, 2, row2},
        {9, 2, row2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("fault in force " + std::to_string(row.inForce) + ", chosen " + std::to_string(row.chosen));
        Simulator sim = started();
        run(sim, "WblA PozB oWblA rg" + std::to_string(row.chosen));
        sim.modelForTest().activeFault = faultAtRow(row.inForce);
        sim.Button5Click();
        EXPECT_STATE(sim, row.expected);
    }
}

}  // namespace
