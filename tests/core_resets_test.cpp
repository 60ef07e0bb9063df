// The fault selector, "Kasuj usterki" and "St. neutralny".

#include <gtest/gtest.h>

#include <string>

#include "core_support.h"

namespace {

using namespace coretest;
using enum torvane::Lamp;
using enum torvane::HintKey;
using enum torvane::ToggleKey;

// States with something to lose: outlines, lit key lamps, hints, cleared signals, toggles down.
const char* const busyStates[] = {
    "",
    "WblA",
    "WblA rg6 PozB",
    "WblA PozB A",
    "WblA PozB A A C ZPG ZPG dKoC",
    "WblA PozB A A C ZPG ZPG dKoC rg8 KoC",
    "WblA PozB oWblA rg5 oWblB",
    "rg5 PozB",
    "C ZPG",
};

TEST(FaultSelectorTest, PickingARowOnlyChangesTheChoice) {
    for (const char* prefix : busyStates) {
        for (int row = -1; row <= 9; ++row) {
            const std::string pick = row < 0 ? "rg-" : "rg" + std::to_string(row);
            SCOPED_TRACE(std::string(prefix) + " " + pick);
            DeskState expected = stateAfter(prefix);
            if (row >= 0) {
                expected.model.selectedFault = faultAtRow(row);
            }
            expected.panel.rgRow = row;
            EXPECT_TRUE(sameState(stateAfter(std::string(prefix) + " " + pick), expected));
        }
    }
}

TEST(FaultSelectorTest, NoRowSelectedKeepsTheLastChoice) {
    Simulator sim = started();
    run(sim, "rg7 rg-");
    EXPECT_EQ(sim.model().selectedFault, FaultKind::OpFault);
    sim.rgClick();
    EXPECT_EQ(sim.model().selectedFault, FaultKind::OpFault);
}

TEST(KasujTest, RemovesTheFaultButKeepsTheRelays) {
    Simulator sim = started();
    run(sim, "WblA rg5 PozB rg0");
    ASSERT_EQ(sim.model().activeFault, FaultKind::DpFault);  // picking "Bez usterki" alone removes nothing
    const DeskState before = stateOf(sim);
    ASSERT_NE(before.panel.indicator(Indicator::cdp2).color, normalColour);
    sim.SpeedButton2Click();
    EXPECT_STATE(sim, kasujFrom(before));
    EXPECT_EQ(sim.model().stationB, relays("Dp Poz Ic"));  // as the Dp fault left them
}

TEST(KasujTest, WithNoFaultStillResetsTheHintsAndTheZpgLamp) {
    // The permission left hints on both oWbl keys and none on Wbl at A.
    DeskState before = stateAfter("WblA PozB");
    EXPECT_TRUE(sameState(stateAfter("WblA PozB kasuj"), kasujFrom(before)));
    EXPECT_EQ(kasujFrom(before).panel.hint(Button2), "");
    // The arrival lit ALed13 and gave "Ko C" its hint.
    before = stateAfter("WblA PozB A A C ZPG ZPG dKoC");
    const DeskState after = stateAfter("WblA PozB A A C ZPG ZPG dKoC kasuj");
    EXPECT_TRUE(sameState(after, kasujFrom(before)));
    EXPECT_FALSE(after.panel.lamp(ALed13).Value);
    EXPECT_TRUE(after.panel.lamp(ALed12).Value);  // not its lamp
    EXPECT_EQ(after.panel.hint(Button6), "");
}

TEST(KasujTest, FromEveryBusyState) {
    for (const char* prefix : busyStates) {
        SCOPED_TRACE(prefix);
        EXPECT_TRUE(sameState(stateAfter(std::string(prefix) + " kasuj"), kasujFrom(stateAfter(prefix))));
    }
}

TEST(NeutralStateTest, FromEveryBusyStateOnceOrTwice) {
    for (const char* prefix : busyStates) {
        SCOPED_TRACE(prefix);
        const DeskState expected = neutralFrom(stateAfter(prefix));
        EXPECT_TRUE(sameState(stateAfter(std::string(prefix) + " neutral"), expected));
        EXPECT_TRUE(sameState(stateAfter(std::string(prefix) + " neutral neutral"), expected));
    }
}

TEST(NeutralStateTest, WhatItLeavesSpelledOut) {
    const DeskState s = stateAfter("WblA PozB A C ZPG dKoC rg9 neutral");
    // Before: signal A cleared with "A" down, W and dKo of B up, "ZPG C" down, signal C back at red.
    Expect e;
    e.lamp(ALed1, darkWhite)
        .lamp(ALed2, darkRed)
        .lampOn(ALed7, false)
        .lampOn(ALed8, true)
        .arrow(true)
        .down(sema, true)
        .down(eonc, true)
        .hint(bpoz2, "");
    EXPECT_TRUE(sameState(s, e));
    EXPECT_EQ(s.model.activeFault, FaultKind::NoFault);
    EXPECT_EQ(s.model.selectedFault, FaultKind::NoFault);
    EXPECT_EQ(s.panel.rgRow, 0);
}

TEST(NeutralStateTest, KeepsTheHintOfPozAtB) {
    const DeskState s = stateAfter("WblA neutral");
    EXPECT_EQ(s.panel.hint(bpoz2), "poz, dp,lzs,op");
    EXPECT_TRUE(sameState(s, Expect().hint(bpoz2, "poz, dp,lzs,op")));
}

}  // namespace
