// The Wbl and Poz keys of both desks: whole-state outcomes of the presses that lead to a permission.

#include <gtest/gtest.h>

#include "core_support.h"

namespace {

using namespace coretest;
using enum torvane::Lamp;
using enum torvane::HintKey;

struct ScriptCase {
    const char* script = nullptr;
    DeskState expected;
};

void checkAll(const std::vector<ScriptCase>& cases) {
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.script);
        Simulator sim = started();
        run(sim, c.script);
        EXPECT_STATE(sim, c.expected);
    }
}

// After Wbl at A the lamps of the enabled block: A's Wyjazd and B's Przyjazd blink white.
Expect afterWblA() {
    return Expect()
        .a("Dp Wbl Nc")
        .b("Dp Ic")
        .lamp(ALed1, blinkingWhite)
        .lamp(ALed2, blinkingWhite)
        .hint(bpoz2, pozHint);
}

TEST(WblKeysTest, WblAtAInTheBasicStateUnderEachChoice) {
    checkAll({
        {"WblA", afterWblA()},
        {"rg1 WblA", Expect().faults(1, 1).outlined("cwbl1").hint(bpoz2, pozHint)},
        {"rg2 WblA",
         Expect().faults(2, 2).a("Dp Wbl").outlined("cnc1").lamp(ALed1, blinkingWhite).hint(bpoz2, pozHint)},
        {"rg3 WblA",
         Expect().faults(3, 3).a("Dp Wbl Nc").outlined("cic2").lamp(ALed1, blinkingWhite).hint(bpoz2, pozHint)},
        // Faults outside the key's circuits are not armed: the fault-free result.
        {"rg4 WblA", afterWblA().faults(0, 4)},
        {"rg5 WblA", afterWblA().faults(0, 5)},
        {"rg6 WblA", afterWblA().faults(0, 6)},
        {"rg7 WblA", afterWblA().faults(0, 7)},
        {"rg8 WblA", afterWblA().faults(0, 8)},
        {"rg9 WblA", afterWblA().faults(0, 9)},
    });
}

TEST(WblKeysTest, RepeatedAndAnsweringPresses) {
    checkAll({
        // Wbl now holds through its own contact; the key path is open as Nc is up.
        {"WblA WblA", afterWblA()},
        // B's Ic is up: B's Wbl and Nc stay released, and A's Ic is written released.
        {"WblA WblB", afterWblA()},
        {"WblB", Expect().a("Dp Ic").b("Dp Wbl Nc").lamp(ALed4, blinkingWhite).lamp(ALed3, blinkingWhite)},
        // The Wbl fault armed at A is in force for B's Wbl too; cwbl1 keeps its outline.
        {"rg1 WblA WblB", Expect().faults(1, 1).outlined("cwbl1").hint(bpoz2, pozHint)},
        // B's Wbl works under whatever is in force: the Ic fault keeps A's Ic released.
        {"rg3 WblA WblB", Expect()
                              .faults(3, 3)
                              .a("Dp Wbl Nc")
                              .b("Dp Wbl Nc")
                              .outlined("cic2")
                              .lamp(ALed1, blinkingWhite)
                              .lamp(ALed4, blinkingWhite)
                              .hint(bpoz2, pozHint)},
        {"rg2 WblA rg0 WblB", Expect()
                                  .faults(2, 0)
                                  .a("Dp Wbl")
                                  .b("Dp Wbl")
                                  .outlined("cnc1")
                                  .lamp(ALed1, blinkingWhite)
                                  .lamp(ALed4, blinkingWhite)
                                  .hint(bpoz2, pozHint)},
        // Choosing "Bez usterki" and pressing Wbl at A again takes the fault out and repaints cwbl1.
        {"rg1 WblA rg0 WblA", afterWblA()},
    });
}

// The permission: Poz at B after Wbl at A, with the steady lamps and the hints of the oWbl keys.
Expect permission() {
    return Expect()
        .a("Op Dp Pwl")
        .b("Lzs")
        .lamp(ALed1, steadyWhite)
        .lamp(ALed2, steadyWhite)
        .hint(Button2, "nc")
        .hint(Button5, "nc,Dp,ZP,Zwbl")
        .hint(bpoz2, "")
        .hint(bwbl1, "");
}

TEST(PozKeysTest, PozAtBAfterWblAWithEachFaultChosen) {
    // The oWbl hints appear when both white lamps are lit, steady or blinking.
    auto brokenPermission = [](int fault, const char* outlined, const char* a, const char* b) {
        return permission()
            .faults(fault, fault)
            .outlined(outlined)
            .a(a)
            .b(b)
            .lamp(ALed1, blinkingWhite)
            .lamp(ALed2, blinkingWhite);
    };
    checkAll({
        {"WblA PozB", permission()},
        {"WblA rg0 PozB", permission()},
        {"WblA rg1 PozB", permission().faults(0, 1)},
        {"WblA rg2 PozB", permission().faults(0, 2)},
        {"WblA rg3 PozB", permission().faults(0, 3)},
        {"WblA rg8 PozB", permission().faults(0, 8)},
        {"WblA rg9 PozB", permission().faults(0, 9)},
        {"WblA rg4 PozB", brokenPermission(4, "cpoz2", "Dp Wbl Nc", "Dp Ic")},
        {"WblA rg5 PozB", brokenPermission(5, "cdp2", "Dp Wbl Nc", "Dp Poz Ic")},
        {"WblA rg6 PozB", brokenPermission(6, "clzs2 cpwl1", "Dp Wbl Nc", "Poz Ic")
                              .lamp(ALed2, blinkingRed)
                              .hint(Button2, "")
                              .hint(Button5, "")
                              .hint(bpoz2, pozHint)
                              .hint(bwbl1, "wbl,nc,ic")},
        {"WblA rg7 PozB", brokenPermission(7, "cop1", "Dp Nc Pwl", "Poz Ic Lzs")},
    });
}

TEST(PozKeysTest, GuardsAndArmingBeforeTheGuard) {
    std::vector<ScriptCase> cases;
    // In the basic state B's Ic is released: Poz at B changes nothing visible, yet its arming step runs
    // first, so faults of its circuits come into force without an outline. No lamp is refreshed.
    const char* scripts[] = {"rg0 PozB", "rg1 PozB", "rg2 PozB", "rg3 PozB", "rg4 PozB",
                             "rg5 PozB", "rg6 PozB", "rg7 PozB", "rg8 PozB", "rg9 PozB"};
    for (int k = 0; k < 10; ++k) {
        const bool armed = k == 0 || (k >= 4 && k <= 7);
        cases.push_back({scripts[k], Expect(startupState()).faults(armed ? k : 0, k)});
    }
    // Poz at A in the basic state: nothing at all, activeFault included.
    cases.push_back({"rg5 PozA", Expect(startupState()).faults(0, 5)});
    // Pressed again straight after the permission: B's Ic is released, nothing changes.
    cases.push_back({"WblA PozB PozB", permission()});
    // With the Poz fault B's Ic stays up, so a second press runs again and gives the same result.
    cases.push_back({"WblA rg4 PozB PozB", stateAfter("WblA rg4 PozB")});
    checkAll(cases);
}

// The mirror permission, Poz at A after Wbl at B: no arming, no outline, no hint.
Expect permissionAtB() { return Expect().a("Lzs").b("Op Dp Pwl").lamp(ALed3, steadyWhite).lamp(ALed4, steadyWhite); }

TEST(PozKeysTest, PozAtAAfterWblB) {
    checkAll({
        {"WblB PozA", permissionAtB()},
        // A choice is not brought into force by Poz at A.
        {"WblB rg4 PozA", permissionAtB().faults(0, 4)},
        {"WblB rg6 PozA", permissionAtB().faults(0, 6)},
        // Fault 7 armed by an earlier Poz at B (its guard failed, its arming ran): B's Op keeps its
        // released state, so B's Nc picks up, A's Ic comes back and A's Poz holds.
        {"rg7 PozB WblB PozA",
         Expect().faults(7, 7).a("Poz Ic Lzs").b("Dp Nc Pwl").lamp(ALed3, blinkingWhite).lamp(ALed4, blinkingWhite)},
        // Fault 4 in force: A's Poz never picks up, so the line circuit stays open.
        {"rg4 PozB WblB PozA",
         Expect().faults(4, 4).a("Dp Ic").b("Dp Wbl Nc").lamp(ALed3, blinkingWhite).lamp(ALed4, blinkingWhite)},
    });
}

// Steps 12 and 13 of Poz at B read each other's result: A's Nc is evaluated while A's Wbl is still
// up, and only then does A's Wbl let go. A's Poz is arranged up so that Wbl drops for its own reason.
TEST(PozKeysTest, ANcIsEvaluatedBeforeAWbl) {
    Simulator sim = started();
    run(sim, "WblA rg4");
    sim.modelForTest().stationA.Poz = true;
    sim.bpoz2Click();
    EXPECT_STATE(sim, Expect()
                          .faults(4, 4)
                          .outlined("cpoz2")
                          .a("Dp Nc Poz")
                          .b("Dp Ic")
                          .lamp(ALed2, blinkingWhite)
                          .hint(bpoz2, pozHint));
}

}  // namespace
