// The panel on its own: start-up values, indicator ticks and outlines, and the desk lamps.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core_support.h"
#include "panel/panel_operations.h"

namespace {

using namespace coretest;
using enum torvane::Lamp;
using enum torvane::Indicator;
using enum torvane::HintKey;

// No key is pressed here, so a change to what the window starts with fails in this test before it
// can confuse the scripted ones that compare against startupState().
TEST(StartupTest, TheWindowAsBuiltShowsTheBasicState) {
    const Simulator sim = started();
    EXPECT_STATE(sim, startupState());
    // The state the tests build on, spelled out once more for the parts people look at first.
    EXPECT_EQ(sim.model().selectedFault, FaultKind::NoFault);
    EXPECT_EQ(sim.model().activeFault, FaultKind::NoFault);
    EXPECT_EQ(sim.panel().rgRow, 0);
    // The hint of Wbl at A is already filled in at the start, so a test of a key that sets it has
    // to empty it first to see the key act.
    EXPECT_EQ(sim.panel().hint(bwbl1), "wbl,nc,ic");
    EXPECT_FALSE(sim.panel().trainArrowVisible);
}

TEST(StartupTest, CreationAfterAnyStateKeepsThePanelItDoesNotOwn) {
    // FormCreate neither recolours indicators nor drives lamps nor sets hints: it writes the choice,
    // the relays and the ticks only.
    Simulator sim = started();
    // The script moves relays, lamps, hints and the chosen row away from their start values;
    // otherwise a FormCreate that reset them all would go unnoticed.
    run(sim, "WblA rg6 PozB");
    DeskState expected = stateOf(sim);
    sim.FormCreate();
    // Only the model's relays and fault fields are overwritten. The panel's rgRow keeps what the
    // script left, although selectedFault in the model returns to NoFault.
    expected.model.stationA = relays("Dp");
    expected.model.stationB = relays("Dp");
    expected.model.activeFault = FaultKind::NoFault;
    expected.model.selectedFault = FaultKind::NoFault;
    // Has to come after both relay assignments, because it derives the expected ticks from the
    // relays in the model.
    ticksFollow(expected);
    EXPECT_STATE(sim, expected);
}

TEST(IndicatorsTest, SprawdzaShowsTenRelaysOfAAndSprawdzbAllFourteenOfB) {
    // With all relays of the struct picked up, a clear tick can only mean that the function does
    // not write that indicator.
    const StationRelays all =
        relays("oWblKey spareRelay dKo exitSignal Pwy exitSignalRepeat Op Dp Poz Wbl Zwbl Nc Ic Pwl Zp Lzs W Z");
    PanelState panel;
    sprawdza(panel, all);
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        // The comparison relies on the order of the Indicator enum: A's shown relays come first
        // and end at czp1, and B's run from cwbl2 to the end. Reordering the enum breaks both
        // loops.
        const bool stationAShown = i <= static_cast<std::size_t>(czp1);  // cw1, cz1, cdkob, cpwy1 stay clear
        EXPECT_EQ(panel.indicators[i].checked, stationAShown) << indicatorNames[i];
    }
    PanelState panelB;
    sprawdzb(panelB, all);
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        EXPECT_EQ(panelB.indicators[i].checked, i >= static_cast<std::size_t>(cwbl2)) << indicatorNames[i];
    }
    // Each tick follows its own relay, not a neighbour's.
    DeskState s;
    // All relays up cannot reveal two swapped ones, so this uses a sparse, different set for each
    // station. Both functions then write to one panel, which also shows that the second call keeps
    // the ticks of the first.
    s.model.stationA = relays("Op Zp");
    s.model.stationB = relays("Poz Lzs dKo");
    ticksFollow(s);
    PanelState p;
    sprawdza(p, s.model.stationA);
    sprawdzb(p, s.model.stationB);
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        EXPECT_EQ(p.indicators[i].checked, s.panel.indicators[i].checked) << indicatorNames[i];
    }
}

// markFault takes the fault in force and then the fault its indicator stands for. It outlines the
// indicator when the two are equal and removes the outline when they differ. Comparing whole
// panels catches any side effect on a neighbour or a tick.
TEST(IndicatorsTest, MarkFaultRecolorsOnlyItsIndicatorAndNeverTheTick) {
    PanelState panel;
    panel.indicator(cnc1).outline(true);
    panel.indicator(cnc1).checked = true;
    panel.indicator(cdp2).outline(true);
    PanelState expected = panel;

    markFault(panel, cnc1, FaultKind::DpFault,
              FaultKind::NcFault);  // Dp fault in force: cnc1 back to normal, cdp2 stays red
    expected.indicator(cnc1).color = normalColour;
    expected.indicator(cnc1).marked = false;
    EXPECT_EQ(panel, expected);

    markFault(panel, cnc1, FaultKind::NcFault, FaultKind::NcFault);
    expected.indicator(cnc1).color = faultColour;
    expected.indicator(cnc1).marked = true;
    EXPECT_EQ(panel, expected);

    // The faults differ and cpwl1 was never outlined, so removing its outline leaves the panel
    // equal to the previous expectation.
    markFault(panel, cpwl1, FaultKind::NoFault, FaultKind::PwlLzsFault);
    EXPECT_EQ(panel, expected);
}

TEST(IndicatorsTest, KolorClearsEveryOutlineButOnlyWithNoFaultInForce) {
    PanelState panel;
    for (IndicatorState& i : panel.indicators) {
        i.outline(true);
        i.checked = true;
    }
    const PanelState allRed = panel;
    // With any fault in force the call must be a complete no-op, even for outlines that belong to
    // other faults.
    kolor(panel, FaultKind::DpFault);
    EXPECT_EQ(panel, allRed);

    kolor(panel, FaultKind::NoFault);
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        const std::string_view name = indicatorNames[i];
        // kolor skips these eight, so they keep the red that the loop above forced on them. An
        // indicator missing from this list is expected to return to the normal colour.
        const bool markable = name != "cw1" && name != "cz1" && name != "cdkob" && name != "cpwy1" && name != "cw2" &&
                              name != "cz2" && name != "cdko2" && name != "cpwy2";
        EXPECT_EQ(panel.indicators[i].color, markable ? normalColour : faultColour) << name;
        EXPECT_EQ(panel.indicators[i].marked, !markable) << name;
        EXPECT_TRUE(panel.indicators[i].checked) << name;
    }
}

// One row gives the relays picked up at a single station and the look of its three lamps. Pwl
// needs only on or off, since its colour and blinking stay fixed.
struct PulCase {
    const char* relays;
    Look wyjazd, przyjazd;
    bool pwl;
};

TEST(DeskLampsTest, WhatTheOperatorSeesForEachCombination) {
    // The letters name the conditions for each lamp. For Wyjazd, (a) makes it blink, (b) lights it
    // white and (c) turns it red, and they combine: in "Op Wbl Dp", Wbl gives the blinking, while
    // Op without Pwl or the repeat gives the red. Pwl is lit in exactly the rows with Op up and
    // Pwl released.
    const PulCase cases[] = {
        {"Dp", darkWhite, darkWhite, false},                                  // basic state
        {"Dp Wbl Nc", blinkingWhite, darkWhite, false},                       // Wyjazd (a)
        {"Dp Nc Pwl", blinkingWhite, darkWhite, false},                       // (a) by Pwl with Op released
        {"Dp Nc Zp", blinkingWhite, darkWhite, false},                        // (a) by Zp
        {"Op Dp Pwl", steadyWhite, darkWhite, false},                         // (b) Op and Pwl
        {"Op Dp exitSignal exitSignalRepeat", steadyWhite, darkWhite, true},  // (b) Op and the repeat
        {"Op Dp", steadyRed, darkWhite, true},                                // (c)
        {"Op Wbl Dp", blinkingRed, darkWhite, true},                          // (a) and (c)
        {"Op Wbl Pwl Dp", blinkingWhite, darkWhite, false},                   // (a) and (b)
        {"Ic Dp", darkWhite, blinkingWhite, false},                           // Przyjazd (a)
        {"Ic", darkWhite, blinkingRed, false},                                // (a) and (c)
        {"Zwbl", darkWhite, blinkingWhite, false},                            // (a) by Zwbl, c blocked by Zwbl
        {"Lzs", darkWhite, steadyWhite, false},                               // (b)
        {"", darkWhite, steadyRed, false},                                    // (c)
        {"Pwy", darkWhite, blinkingRed, false},                               // (d)
        {"Pwy Ic Dp Zwbl Lzs", darkWhite, blinkingRed, false},                // (d) whatever the rest
        {"Pwy Zwbl", darkWhite, blinkingRed, false},
        {"Ic Zp Dp", blinkingWhite, darkWhite, false},  // Zp blocks Przyjazd (a)
        {"Ic Zp", blinkingWhite, steadyRed, false},     // then only (c)
    };
    for (const PulCase& c : cases) {
        SCOPED_TRACE(c.relays);
        // Fresh white lamps for each case, because a dark lamp keeps its last colour. Carried
        // over, Przyjazd would still be red from "Pwy Zwbl" when "Ic Zp Dp" expects dark white.
        LampState wyjazd{false, true, white, silver, 500};
        LampState przyjazd{false, true, white, silver, 500};
        LampState pwl{false, false, red, silver, 1000};
        pul(relays(c.relays), wyjazd, przyjazd, pwl);
        EXPECT_EQ(wyjazd.Value, c.wyjazd.value);
        EXPECT_EQ(wyjazd.Blink, c.wyjazd.blink);
        EXPECT_EQ(wyjazd.TrueColor, c.wyjazd.colour);
        EXPECT_EQ(przyjazd.Value, c.przyjazd.value);
        EXPECT_EQ(przyjazd.Blink, c.przyjazd.blink);
        EXPECT_EQ(przyjazd.TrueColor, c.przyjazd.colour);
        EXPECT_EQ(pwl.Value, c.pwl);
        EXPECT_FALSE(pwl.Blink);
        EXPECT_EQ(pwl.TrueColor, red);
        EXPECT_EQ(wyjazd.FalseColor, silver);
        EXPECT_EQ(wyjazd.Interval, 500);
    }
}

TEST(DeskLampsTest, ADarkLampKeepsTheColourItLastShowed) {
    LampState wyjazd{false, true, white, silver, 500};
    LampState przyjazd{false, true, white, silver, 500};
    LampState pwl{false, false, red, silver, 1000};
    pul(relays("Op Dp"), wyjazd, przyjazd, pwl);  // Wyjazd steady red
    // Releasing Op leaves no condition for Wyjazd, so it goes dark, but its colour is not
    // rewritten.
    pul(relays("Dp"), wyjazd, przyjazd, pwl);
    EXPECT_EQ(wyjazd.TrueColor, red);
    EXPECT_FALSE(wyjazd.Value);
    pul(relays(""), wyjazd, przyjazd, pwl);  // Przyjazd steady red
    // Zp blocks the blinking that Ic would cause and Dp rules out steady red, so Przyjazd goes
    // dark while still holding red.
    pul(relays("Ic Zp Dp"), wyjazd, przyjazd, pwl);
    EXPECT_EQ(przyjazd.TrueColor, red);
    EXPECT_FALSE(przyjazd.Value);
    pul(relays("Lzs"), wyjazd, przyjazd, pwl);  // lit again: the colour of the current conditions
    EXPECT_EQ(przyjazd.TrueColor, white);
}

TEST(DeskLampsTest, PulReadsOnlyItsTenRelaysAndIsIdempotent) {
    // The fixed seed makes a failing round repeatable. The 2000 rounds sample the 262144
    // combinations of 18 relays.
    std::mt19937 rng(4242);
    for (int round = 0; round < 2000; ++round) {
        const std::uint32_t bits = rng();
        StationRelays r;
        int i = 0;
        // Each relay takes the next bit from the low end, so bit 6 sets Op and bit 7 sets Dp. A
        // relay added to the struct needs an entry here to be varied at all.
        for (bool* f : {&r.oWblKey, &r.spareRelay, &r.dKo, &r.exitSignal, &r.Pwy, &r.exitSignalRepeat, &r.Op, &r.Dp,
                        &r.Poz, &r.Wbl, &r.Zwbl, &r.Nc, &r.Ic, &r.Pwl, &r.Zp, &r.Lzs, &r.W, &r.Z}) {
            *f = ((bits >> i++) & 1u) != 0;
        }
        LampState l1{false, true, white, silver, 500};
        // Starting this lamp red covers rounds in which it stays dark and has to keep a colour
        // other than white.
        LampState l2{false, true, red, silver, 500};
        LampState l3{false, false, red, silver, 1000};
        pul(r, l1, l2, l3);
        // The reference is taken after the first call, so the second one starts from the lamps'
        // own result and must reproduce it, including a colour kept while dark.
        const LampState o1 = l1, o2 = l2, o3 = l3;
        pul(r, l1, l2, l3);
        EXPECT_EQ(l1, o1);
        EXPECT_EQ(l2, o2);
        EXPECT_EQ(l3, o3);
        StationRelays others = r;  // flip every relay pul does not read
        others.oWblKey = !others.oWblKey;
        others.spareRelay = !others.spareRelay;
        others.dKo = !others.dKo;
        others.exitSignal = !others.exitSignal;
        others.Poz = !others.Poz;
        others.Nc = !others.Nc;
        others.W = !others.W;
        others.Z = !others.Z;
        // The lamps still hold the reference values and a repeated call changes nothing, so a
        // difference here can come only from a flipped relay.
        pul(others, l1, l2, l3);
        EXPECT_EQ(l1, o1);
        EXPECT_EQ(l2, o2);
        EXPECT_EQ(l3, o3);
        // EXPECT failures do not stop the loop. This ends the test at the first bad round and
        // prints its relay set.
        if (HasFailure()) {
            FAIL() << ::testing::PrintToString(r);
        }
    }
}

TEST(DeskLampsTest, EachStationDrivesItsOwnDesk) {
    BlockModel m;
    m.stationA = relays("Op Dp");  // A: Wyjazd steady red, Pwl lit
    m.stationB = relays("Ic Dp");  // B: Przyjazd blinking white
    PanelState p;
    // Lamp numbers alternate between the desks: ALed1, ALed3 and ALed5 are A's Wyjazd, Przyjazd
    // and Pwl, while ALed4, ALed2 and ALed6 are B's. The two relay sets light different lamps, so
    // swapped stations would fail.
    pulBoth(p, m);
    EXPECT_TRUE(p.lamp(ALed1).Value);
    EXPECT_EQ(p.lamp(ALed1).TrueColor, red);
    EXPECT_TRUE(p.lamp(ALed5).Value);
    EXPECT_FALSE(p.lamp(ALed3).Value);
    EXPECT_FALSE(p.lamp(ALed4).Value);
    EXPECT_TRUE(p.lamp(ALed2).Value);
    EXPECT_TRUE(p.lamp(ALed2).Blink);
    EXPECT_FALSE(p.lamp(ALed6).Value);
}

// The lamps of both desks after each step of a normal run from A to B.
TEST(DeskLampsTest, NormalRunTable) {
    struct Row {
        const char* step;
        Look led1, led3;
        bool led5;
        Look led4, led2;
        bool led6;
    };
    // The rows build on each other in one simulator, so their order matters: the first "A" clears
    // the signal and the second returns it to stop. After "KoC" ALed1 and ALed2 are dark but still
    // hold red, unlike at start-up, where they are white.
    const Row rows[] = {
        {"WblA", blinkingWhite, darkWhite, false, darkWhite, blinkingWhite, false},
        {"PozB", steadyWhite, darkWhite, false, darkWhite, steadyWhite, false},
        {"A", steadyWhite, darkWhite, true, darkWhite, blinkingRed, false},
        {"A", steadyRed, darkWhite, true, darkWhite, steadyRed, false},
        {"C ZPG ZPG dKoC", steadyRed, darkWhite, true, darkWhite, steadyRed, false},
        {"KoC", darkRed, darkWhite, false, darkWhite, darkRed, false},
    };
    Simulator sim = started();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        run(sim, row.step);
        // Bound after the step has run, so the lambda below reads the lamps as this row leaves
        // them.
        const PanelState& p = sim.panel();
        auto expectLook = [&](Lamp l, Look look) {
            const LampState& s = p.lamp(l);
            EXPECT_EQ(s.Value, look.value) << lampNames[static_cast<std::size_t>(l)];
            EXPECT_EQ(s.Blink, look.blink) << lampNames[static_cast<std::size_t>(l)];
            EXPECT_EQ(s.TrueColor, look.colour) << lampNames[static_cast<std::size_t>(l)];
        };
        expectLook(ALed1, row.led1);
        expectLook(ALed3, row.led3);
        expectLook(ALed4, row.led4);
        expectLook(ALed2, row.led2);
        EXPECT_EQ(p.lamp(ALed5).Value, row.led5);
        EXPECT_EQ(p.lamp(ALed6).Value, row.led6);
    }
    // The run ends in the basic state.
    EXPECT_EQ(sim.model().stationA, relays("Dp"));
    EXPECT_EQ(sim.model().stationB, relays("Dp"));
}

}  // namespace
