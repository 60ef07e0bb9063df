// Signal A and "dPoA": clearing, return to stop, the train arrow, and the key's own down state.

#include <gtest/gtest.h>

#include <string>

#include "core_support.h"

namespace {

using namespace coretest;
using enum torvane::Lamp;
using enum torvane::HintKey;
using enum torvane::ToggleKey;

// Signal A cleared: the train has left A.
Expect cleared() {
    return afterPermission()
        .a("Op Dp exitSignal exitSignalRepeat")
        .b("Pwy Lzs")
        .lamp(ALed1, steadyWhite)
        .lamp(ALed5, steadyRed)
        .lamp(ALed2, blinkingRed)
        .lampOn(ALed7, false)
        .lampOn(ALed8, true)
        .arrow(true)
        .down(sema, true)
        .hint(Button2, "")
        .hint(Button5, "");
}

// Back at stop after the clearing (or released by dPoA): A keeps Op and Dp.
Expect backAtStop() {
    return afterPermission()
        .a("Op Dp")
        .b("")
        .lamp(ALed1, steadyRed)
        .lamp(ALed5, steadyRed)
        .lamp(ALed2, steadyRed)
        .arrow(true)
        .hint(Button2, "")
        .hint(Button5, "");
}

TEST(ExitSignalTest, KeyAInTheBasicStateOnlyFlips) {
    EXPECT_TRUE(sameState(stateAfter("A"), Expect().down(sema, true)));
    EXPECT_TRUE(sameState(stateAfter("A A"), Expect()));
}

TEST(ExitSignalTest, ClearingAndReturnToStop) {
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A"), cleared()));
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A A"), backAtStop()));
}

TEST(ExitSignalTest, KeyAlreadyDownWhenThePermissionArrives) {
    // Up first (no stop case without a cleared signal: Pwl is still up), then down clears.
    EXPECT_TRUE(sameState(
        stateAfter("A WblA PozB"),
        afterPermission().a("Op Dp Pwl").b("Lzs").lamp(ALed1, steadyWhite).lamp(ALed2, steadyWhite).down(sema, true)));
    EXPECT_TRUE(sameState(stateAfter("A WblA PozB A"), afterPermission()
                                                           .a("Op Dp Pwl")
                                                           .b("Lzs")
                                                           .lamp(ALed1, steadyWhite)
                                                           .lamp(ALed2, steadyWhite)
                                                           .hint(Button2, "")
                                                           .hint(Button5, "")));
    EXPECT_TRUE(sameState(stateAfter("A WblA PozB A A"), cleared()));
}

TEST(ExitSignalTest, NeutralStateLeavesTheSignalKeyAndArrowAlone) {
    Expect neutral = Expect().lampOn(ALed7, false).lampOn(ALed8, true).arrow(true).down(sema, true).hint(bpoz2, "");
    // ALed1 and ALed2 went dark after showing white and red respectively.
    neutral.lamp(ALed2, darkRed);
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A neutral"), neutral));
    // The next click puts the key up without changing the lamps: A's Op is released.
    neutral.down(sema, false);
    EXPECT_TRUE(sameState(stateAfter("WblA PozB A neutral A"), neutral));
}

TEST(ExitSignalTest, EveryClearingEnergisesPwyWhateverTheFault) {
    for (int k = 0; k <= 9; ++k) {
        SCOPED_TRACE("fault " + std::to_string(k));
        Simulator sim = started();
        run(sim, "WblA PozB rg" + std::to_string(k));
        sim.modelForTest().activeFault = faultAtRow(k);
        const DeskState before = stateOf(sim);
        run(sim, "A");
        DeskState expected = cleared().faults(k, k);
        expected.panel.indicators = before.panel.indicators;  // no outline changes
        ticksFollow(expected);
        EXPECT_STATE(sim, expected);
    }
}

TEST(ExitSignalTest, DPoAReleasesPwlWithoutTouchingTheSignal) {
    EXPECT_TRUE(sameState(stateAfter("WblA PozB dPoA"), backAtStop().arrow(false)));
    // Same six desk lamps as the key "A" down and up again.
    const DeskState viaSignal = stateAfter("WblA PozB A A");
    const DeskState viaDPoA = stateAfter("WblA PozB dPoA");
    for (Lamp l : {ALed1, ALed2, ALed3, ALed4, ALed5, ALed6}) {
        EXPECT_EQ(viaSignal.panel.lamp(l), viaDPoA.panel.lamp(l)) << lampNames[static_cast<std::size_t>(l)];
    }
}

TEST(ExitSignalTest, DPoAWithPwlReleasedDoesNothingAtAll) {
    // The Poz fault leaves A's Pwl released while the oWbl keys show their hints.
    const DeskState before = stateAfter("WblA rg4 PozB");
    ASSERT_EQ(before.panel.hint(Button2), "nc");
    EXPECT_TRUE(sameState(stateAfter("WblA rg4 PozB dPoA"), before));
    EXPECT_TRUE(sameState(stateAfter("dPoA"), startupState()));
}

}  // namespace
