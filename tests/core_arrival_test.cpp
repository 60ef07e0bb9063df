// The arrival side at B: signal C, "ZPG C", "dKoC" and "Ko C", which closes the run.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core_support.h"

namespace {

using namespace coretest;
using enum torvane::Lamp;
using enum torvane::HintKey;
using enum torvane::ToggleKey;

constexpr const char* koHint = "nc,ic,dp,op,zwbl,zp";

// Up to the last step before "Ko C": signal A back at stop, B's W, Z and dKo energised.
constexpr const char* runToKoC = "WblA PozB A A C ZPG ZPG dKoC";

Expect readyForKoC() {
    return Expect()
        .a("Op Dp")
        .b("dKo W Z")
        .lamp(ALed1, steadyRed)
        .lamp(ALed5, steadyRed)
        .lamp(ALed2, steadyRed)
        .lampOn(ALed12, true)
        .lampOn(ALed13, true)
        .arrow(true)
        .hint(bpoz2, "")
        .hint(bwbl1, "")
        .hint(Button6, koHint);
}

// After "Ko C" from that state: the hint of Wbl at A is back; lamps as the fault leaves them.
Expect afterKoC() { return readyForKoC().hint(bwbl1, "wbl,nc,ic"); }

// Fault 5 in force when Ko C is pressed, with `selected` the row chosen: B's Dp outlined, A's Dp
// and B's Zwbl held, Wyjazd and Pwl at A dark red, B's Przyjazd still blinking.
Expect fault5AfterKoC(std::int32_t selected) {
    return afterKoC()
        .faults(5, selected)
        .outlined("cdp2")
        .a("Dp")
        .b("Zwbl")
        .lamp(ALed1, darkRed)
        .lamp(ALed5, darkRed)
        .lamp(ALed2, blinkingWhite)
        .lampOn(ALed12, false)
        .lampOn(ALed13, false);
}

// Signal C cleared: its key down, its green lamp lit in place of the red one.
Expect signalCCleared(Expect e) {
    e.down(semc, true).lampOn(ALed9, false).lampOn(ALed10, true);
    return e;
}

TEST(ArrivalTest, KeysInTheBasicState) {
    EXPECT_TRUE(sameState(stateAfter("C"), signalCCleared(Expect(startupState()))));
    EXPECT_TRUE(sameState(stateAfter("C C"), startupState()));
    EXPECT_TRUE(sameState(stateAfter("ZPG"), Expect(startupState()).down(eonc, true)));
    EXPECT_TRUE(sameState(stateAfter("ZPG ZPG"), startupState()));
    EXPECT_TRUE(sameState(stateAfter("dKoC"), startupState()));
    EXPECT_TRUE(sameState(stateAfter("KoC"), startupState()));
    // Signal C follows its key at any time, also while "ZPG C" is down.
    EXPECT_TRUE(sameState(stateAfter("ZPG C"), signalCCleared(Expect(startupState()).down(eonc, true))));
}

TEST(ArrivalTest, TheStepsOfANormalArrival) {
    const char* const permission = "WblA PozB A A";
    Expect e = readyForKoC();
    e.b("").lampOn(ALed12, false).lampOn(ALed13, false).hint(Button6, "");
    EXPECT_TRUE(sameState(stateAfter(permission), e));

    e = signalCCleared(e);
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A A C"), e));

    // "ZPG C" down with signal C cleared and B's Dp released: W, signal C back at red, "C" up.
    e.b("W").down(eonc, true).down(semc, false).lampOn(ALed9, true).lampOn(ALed10, false);
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A A C ZPG"), e));

    e.b("W Z").down(eonc, false).lampOn(ALed13, true).hint(Button6, koHint);
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A A C ZPG ZPG"), e));

    EXPECT_TRUE(sameState(stateAfter(runToKoC), readyForKoC()));
}

TEST(ArrivalTest, ZpgCWithoutItsConditions) {
    // Signal C at stop: "ZPG C" down changes no relay.
    const DeskState before = stateAfter("WblA PozB A A");
    DeskState down = before;
    down.panel.down(eonc) = true;
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A A ZPG"), down));
    // Up again with W released: still no relay change.
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A A ZPG ZPG"), before));
    // Signal C cleared but B's Dp picked up (no permission yet): no W either.
    EXPECT_TRUE(sameState(stateAfter("C ZPG"), signalCCleared(Expect(startupState()).down(eonc, true))));
}

TEST(ArrivalTest, ZpgCReleasedAgainWhileWIsEnergised) {
    // The third click finds signal C at red, so nothing; the fourth sets Z, the lamp and the hint again.
    Simulator sim = started();
    run(sim, "WblA PozB A A C ZPG ZPG kasuj");
    ASSERT_FALSE(sim.panel().lamp(ALed13).Value);
    run(sim, "ZPG ZPG");
    Expect e = readyForKoC();
    e.b("W Z").lampOn(ALed12, false).hint(bwbl1, "wbl,nc,ic");
    EXPECT_STATE(sim, e);
}

TEST(ArrivalTest, DKoCOnlyWhileBsDpIsReleased) {
    Expect e = readyForKoC();
    e.b("dKo").lampOn(ALed13, false).hint(Button6, "");
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A A dKoC"), e));
    EXPECT_TRUE(sameState(stateAfter("WblA dKoC"), stateAfter("WblA")));
}

TEST(ArrivalTest, KoCClosesTheRunWithOrWithoutDKoC) {
    Expect closed =
        Expect().lamp(ALed1, darkRed).lamp(ALed2, darkRed).arrow(true).hint(bpoz2, "").hint(Button6, koHint);
    EXPECT_TRUE(sameState(stateAfter(std::string(runToKoC) + " KoC"), closed));
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A A C ZPG ZPG KoC"), closed));
    // dPoA in place of the signal: the arrow never appeared.
    EXPECT_TRUE(sameState(stateAfter("WblA PozB dPoA C ZPG ZPG dKoC KoC"), closed.arrow(false)));
}

TEST(ArrivalTest, KoCWhileSignalAIsStillClearedChangesNoRelay) {
    const std::string before = "WblA PozB A C ZPG ZPG";
    DeskState expected = stateAfter(before);
    ASSERT_TRUE(expected.model.stationB.W && expected.model.stationB.Z);
    expected.panel.hint(bwbl1) = "wbl,nc,ic";
    EXPECT_TRUE(sameState(stateAfter(before + " KoC"), expected));
}

TEST(ArrivalTest, KoCWithEachFaultChosen) {
    struct Row {
        int chosen = 0;
        DeskState expected;
    };
    auto closed = [](int k) {
        return afterKoC()
            .faults(0, k)
            .a("Dp")
            .b("Dp")
            .lamp(ALed1, darkRed)
            .lamp(ALed5, darkRed)
            .lamp(ALed2, darkRed)
            .lampOn(ALed12, false)
            .lampOn(ALed13, false);
    };
    // Op and Dp stay at A, the signal lamps at red: Wyjazd and Pwl of A red, Przyjazd of B red.
    auto stuck = [](int k, const char* outline, const char* b) {
        return afterKoC().faults(k, k).outlined(outline).a("Op Dp").b(b).lampOn(ALed12, false).lampOn(ALed13, false);
    };
    const Row rows[] = {
        {0, closed(0)},
        {1, closed(1)},
        {4, closed(4)},
        {6, closed(6)},
        {2, stuck(2, "cnc2", "dKo Zwbl W Z")
                .active(0)
                .lamp(ALed2, blinkingWhite)
                .lampOn(ALed12, true)
                .lampOn(ALed13, true)},
        {3, stuck(3, "cic1", "")},
        {5, fault5AfterKoC(5)},
        {7, stuck(7, "cop1", "")},
        {8, stuck(8, "czwbl2", "dKo W Z").lampOn(ALed12, true).lampOn(ALed13, true)},
        {9, stuck(9, "czp1", "")},
    };
    for (const Row& row : rows) {
        const std::string script = std::string(runToKoC) + " rg" + std::to_string(row.chosen) + " KoC";
        SCOPED_TRACE(script);
        EXPECT_TRUE(sameState(stateAfter(script), row.expected));
    }
}

TEST(ArrivalTest, KoCAgainAndAfterKasuj) {
    struct Row {
        const char* chosen;
        Look przyjazdB;  // B's Przyjazd goes dark in the colour the fault left it
    };
    for (const Row& row : {Row{"rg8", darkRed}, Row{"rg2", darkWhite}}) {
        const std::string once = std::string(runToKoC) + " " + row.chosen + " KoC";
        SCOPED_TRACE(once);
        EXPECT_TRUE(sameState(stateAfter(once + " KoC"), stateAfter(once)));
        // After "Kasuj usterki" the next press closes the run.
        Expect closed = Expect().lamp(ALed1, darkRed).lamp(ALed2, row.przyjazdB).arrow(true).hint(bpoz2, "");
        EXPECT_TRUE(sameState(stateAfter(once + " kasuj KoC"), closed));
    }
}

// Ko C arms {8, 2, 9, 7, 3, 5}; 0 and 1 are not in it, so a fault armed earlier stays in force,
// except that step 10 takes it out when row 1 (or 2) is chosen, whatever fault it is.
TEST(ArrivalTest, KoCWithAFaultArmedEarlierStillInForce) {
    struct Row {
        const char* arming = nullptr;  // run after the arrival steps, before "Ko C"
        DeskState expected;
    };
    const Row rows[] = {
        // Poz at B arms before its guard: fault 5 comes into force with B's Ic released.
        {"rg5 PozB rg0", fault5AfterKoC(0)},
        // Fault 7 acts on A's Op up to step 9; row 1 chosen: step 10 clears it for the rest.
        {"rg7 PozB rg1",
         afterKoC().faults(0, 1).outlined("cop1").a("Op Dp").b("").lampOn(ALed12, false).lampOn(ALed13, false)},
        // The same fault with "Bez usterki" chosen stays in force to the end.
        {"rg7 PozB rg0",
         afterKoC().faults(7, 0).outlined("cop1").a("Op Dp").b("").lampOn(ALed12, false).lampOn(ALed13, false)},
        // Fault 4 is not in Ko C's circuits: in force, but nothing it breaks is evaluated.
        {"rg4 PozB rg1", afterKoC()
                             .faults(0, 1)
                             .a("Dp")
                             .b("Dp")
                             .lamp(ALed1, darkRed)
                             .lamp(ALed5, darkRed)
                             .lamp(ALed2, darkRed)
                             .lampOn(ALed12, false)
                             .lampOn(ALed13, false)},
        {"rg4 PozB rg0", afterKoC()
                             .faults(4, 0)
                             .a("Dp")
                             .b("Dp")
                             .lamp(ALed1, darkRed)
                             .lamp(ALed5, darkRed)
                             .lamp(ALed2, darkRed)
                             .lampOn(ALed12, false)
                             .lampOn(ALed13, false)},
    };
    for (const Row& row : rows) {
        const std::string script = std::string(runToKoC) + " " + row.arming + " KoC";
        SCOPED_TRACE(script);
        EXPECT_TRUE(sameState(stateAfter(script), row.expected));
    }
}

TEST(ArrivalTest, FaultOneArmedEarlierIsOutOfForceBeforeAsNcIsEvaluated) {
    Simulator sim = started();
    run(sim, std::string(runToKoC) + " rg1");
    sim.modelForTest().activeFault = FaultKind::WblFault;
    sim.Button6Click();
    EXPECT_STATE(sim, afterKoC()
                          .faults(0, 1)
                          .a("Dp")
                          .b("Dp")
                          .lamp(ALed1, darkRed)
                          .lamp(ALed5, darkRed)
                          .lamp(ALed2, darkRed)
                          .lampOn(ALed12, false)
                          .lampOn(ALed13, false));
}

TEST(ArrivalTest, DisabledKoBChangesNothing) {
    for (const char* script : {"", "WblA PozB", runToKoC}) {
        SCOPED_TRACE(script);
        EXPECT_TRUE(sameState(stateAfter(std::string(script) + " KoB"), stateAfter(script)));
    }
}

// Step 13 of "Ko C" releases W, Z and dKo and switches off ALed13 only; ALed12 is switched off by
// step 5 alone. B's Dp is arranged up so that step 13 runs without step 5.
TEST(ArrivalTest, KoCReleasingThroughDpLeavesTheDKoCLamp) {
    Simulator sim = started();
    run(sim, runToKoC);
    sim.modelForTest().stationB.Dp = true;
    sim.Button6Click();
    EXPECT_STATE(sim, afterKoC().b("Dp").lamp(ALed2, darkRed).lampOn(ALed13, false));
}

}  // namespace
