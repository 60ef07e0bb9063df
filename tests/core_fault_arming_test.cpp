// A fault brought into force by a press whose guard then ends it, the choice changed, then a later key:
// every evaluation of that key works under the fault its own arming leaves in force (the new choice when
// its set contains it, else the earlier fault). One case per key that arms a fault, checked through the
// trace of that key and the state it leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_support.h"
#include "trace_support.h"

namespace {

using namespace coretest;

struct ArmingCase {
    const char* before;  // ends with a guard-ended Poz at B that armed a fault, then a new choice
    const char* press;
    std::vector<std::string> armAndBroken;  // the press's arming steps and broken evaluations, in order
    const char* a;                          // relays picked up afterwards
    const char* b;
    int active;
    const char* outlined;
};

std::vector<std::string> armingLines(const ActionTrace& trace) {
    std::vector<std::string> out;
    for (const std::string& line : traceLines(trace)) {
        if (line.starts_with("arm") || line.ends_with("broken")) {
            out.push_back(line);
        }
    }
    return out;
}

TEST(FaultArmingTest, AGuardEndedPressThenANewChoiceThenAnotherKey) {
    const ArmingCase cases[] = {
        // oWbl at A: A's Op is evaluated under what this press arms.
        {"WblA PozB rg7 PozB rg0", "oWblA", {"arm 7->0"}, "Dp Nc Pwl", "Ic Lzs", 0, ""},
        {"WblA PozB rg7 PozB rg2", "oWblA", {"arm 7->2", "Nc@A: A.Nc 0->0 via - broken"}, "Dp Pwl", "Lzs", 2, "cnc1"},
        {"WblA PozB rg7 PozB rg9", "oWblA", {"arm 7->7", "Op@A: A.Op 1->1 via - broken"}, "Op Dp Pwl", "Lzs", 7, ""},
        // Wbl at A.
        {"rg7 PozB rg0", "WblA", {"arm 7->0"}, "Dp Wbl Nc", "Dp Ic", 0, ""},
        {"rg7 PozB rg2", "WblA", {"arm 7->2", "Nc@A: A.Nc 0->0 via - broken"}, "Dp Wbl", "Dp", 2, "cnc1"},
        {"rg7 PozB rg5", "WblA", {"arm 7->7"}, "Dp Wbl Nc", "Dp Ic", 7, ""},
        // Poz at B, answering a Wbl that left the earlier fault alone.
        {"rg7 PozB rg4 WblA",
         "PozB",
         {"arm 7->4", "Poz@B: B.Poz 0->0 via - broken", "Poz@B: B.Poz 0->0 via - broken"},
         "Dp Wbl Nc",
         "Dp Ic",
         4,
         "cpoz2"},
        {"rg7 PozB rg8 WblA",
         "PozB",
         {"arm 7->7", "Op@A: A.Op 0->0 via - broken"},
         "Dp Nc Pwl",
         "Poz Ic Lzs",
         7,
         "cop1"},
        // Ko C: its set has no "Bez usterki", so the earlier Dp fault stays and holds B's Dp released.
        {"WblA PozB A A C ZPG ZPG rg5 PozB rg0",
         "KoC",
         {"arm 5->5", "Dp@B: B.Dp 0->0 via - broken"},
         "Dp",
         "Zwbl",
         5,
         "cdp2"},
        {"WblA PozB A A C ZPG ZPG rg5 PozB rg9",
         "KoC",
         {"arm 5->9", "Zp@A: A.Zp 0->0 via - broken", "Zp@B: A.Zp 0->0 via - broken"},
         "Op Dp",
         "",
         9,
         "czp1"},
        // oWbl at B running station B's return: neither of its sets has "Bez usterki".
        {"WblA PozB rg6 PozB rg9 oWblA rg0",
         "oWblB",
         {"arm 6->6", "PwlLzs@B: B.Lzs 1->0 via - broken", "PwlLzs@B: A.Pwl 1->0 via - broken", "arm 6->6"},
         "Dp",
         "Dp",
         6,
         ""},
        {"WblA PozB rg6 PozB rg9 oWblA rg8",
         "oWblB",
         {"arm 6->8", "Zwbl@B: B.Zwbl 0->0 via - broken", "arm 8->8", "Zwbl@B: B.Zwbl 0->0 via - broken"},
         "Dp Nc Pwl",
         "Ic Lzs",
         8,
         "czwbl2"},
    };
    for (const ArmingCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " | " + c.press);
        Simulator sim = started();
        run(sim, c.before);
        ActionTrace trace;
        sim.recordInto(&trace);
        run(sim, c.press);
        EXPECT_EQ(armingLines(trace), c.armAndBroken);
        EXPECT_EQ(sim.model().stationA, relays(c.a));
        EXPECT_EQ(sim.model().stationB, relays(c.b));
        EXPECT_EQ(sim.model().activeFault, faultAtRow(c.active));
        DeskState outlines = Expect().outlined(c.outlined);
        for (std::size_t i = 0; i < indicatorCount; ++i) {
            EXPECT_EQ(sim.panel().indicators[i].color, outlines.panel.indicators[i].color) << indicatorNames[i];
        }
    }
}

// Signal key "A" with A's Pwl up but its Op held released by the Op fault: the key goes down and nothing
// else happens.
TEST(FaultArmingTest, SignalKeyAWithOpHeldReleased) {
    Simulator sim = started();
    run(sim, "WblA rg7 PozB");
    ASSERT_TRUE(sim.model().stationA.Pwl);
    ASSERT_FALSE(sim.model().stationA.Op);
    run(sim, "A");
    EXPECT_TRUE(sim.panel().down(ToggleKey::sema));
    EXPECT_TRUE(sim.panel().lamp(Lamp::ALed7).Value);   // red
    EXPECT_FALSE(sim.panel().lamp(Lamp::ALed8).Value);  // not green
    EXPECT_TRUE(sim.model().stationA.Pwl);
    EXPECT_FALSE(sim.model().stationA.exitSignal);
    EXPECT_FALSE(sim.model().stationB.Pwy);
    EXPECT_FALSE(sim.panel().trainArrowVisible);
    EXPECT_EQ(sim.model().stationA, relays("Dp Nc Pwl"));
    EXPECT_EQ(sim.model().stationB, relays("Poz Ic Lzs"));
}

}  // namespace
