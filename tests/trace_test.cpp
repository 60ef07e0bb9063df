// The trace of each action, compared as whole traces (one line per step, see trace_support.h).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "actions/user_action.h"
#include "core_support.h"
#include "trace_support.h"

namespace {

using namespace coretest;
using Lines = std::vector<std::string>;

struct TraceCase {
    const char* press;  // in the words of core_support's run()
    Lines steps;
};

// Plays each case's press in turn from start-up and compares the trace of that press alone.
void expectTraces(const std::vector<TraceCase>& cases, std::string_view before = "") {
    Simulator sim = started();
    run(sim, before);
    ActionTrace trace;
    sim.recordInto(&trace);
    for (const TraceCase& c : cases) {
        trace.clear();
        run(sim, c.press);
        EXPECT_EQ(traceLines(trace), c.steps) << "press " << c.press;
    }
}

TEST(TraceTest, NormalRunFromAToB) {
    expectTraces({
        {"WblA",
         {"arm 0->0", "Wbl@A: A.Wbl 0->1 via 0", "Nc@A: A.Nc 0->1 via 2", "Ic@A: B.Ic 0->1 via 0",
          "hint bpoz2 'poz, dp,lzs,op'"}},
        {"PozB",
         {"arm 0->0", "Poz@B: B.Poz 0->1 via 0", "Dp@B: B.Dp 1->0 via 1", "PwlLzs@B: B.Lzs 0->1 via 0",
          "PwlLzs@B: A.Pwl 0->1 via 0", "Op@A: A.Op 0->1 via 0", "Nc@A: A.Nc 1->0 via -", "Wbl@A: A.Wbl 1->0 via -",
          "Ic@A: B.Ic 1->0 via -", "Poz@B: B.Poz 1->0 via -", "hint Button2 'nc'", "hint Button5 'nc,Dp,ZP,Zwbl'",
          "hint bpoz2 ''", "hint bwbl1 ''"}},
        {"A",
         {"lamp ALed7 1->0", "lamp ALed8 0->1", "set A.Pwl 1->0", "set A.exitSignal 0->1",
          "set A.exitSignalRepeat 0->1", "set B.Pwy 0->1", "arrow 0->1", "hint Button2 ''", "hint Button5 ''"}},
        {"A",
         {"lamp ALed7 0->1", "lamp ALed8 1->0", "set A.exitSignal 1->0", "set A.exitSignalRepeat 1->0",
          "set B.Pwy 1->0", "set B.Lzs 1->0", "hint Button2 ''", "hint Button5 ''"}},
        {"C", {"lamp ALed9 1->0", "lamp ALed10 0->1"}},
        {"ZPG", {"set B.W 0->1", "lamp ALed10 1->0", "lamp ALed9 0->1", "toggle semc 1->0"}},
        {"ZPG", {"set B.Z 0->1", "lamp ALed13 0->1", "hint Button6 'nc,ic,dp,op,zwbl,zp'"}},
        {"dKoC", {"set B.dKo 0->1", "lamp ALed12 0->1"}},
        {"KoC",
         {"arm 0->0",
          "Zwbl@B: B.Zwbl 0->1 via 1",  // the train's arrival: Z and W
          "Nc@B: B.Nc 0->1 via 3",
          "set B.W 1->0",
          "set B.Z 1->0",
          "set B.dKo 1->0",
          "lamp ALed13 1->0",
          "lamp ALed12 1->0",
          "Ic@B: A.Ic 0->1 via 0",
          "Zp@A: A.Zp 0->1 via 0",
          "Op@A: A.Op 1->0 via 1",
          "set B.Nc 1->0",
          "Ic@B: A.Ic 1->0 via -",
          "Nc@A: A.Nc 0->1 via 1",
          "Ic@A: B.Ic 0->1 via 0",
          "Dp@B: B.Dp 0->1 via 0",
          "set B.W 0->0",
          "set B.Z 0->0",
          "set B.dKo 0->0",
          "lamp ALed13 0->0",
          "Zwbl@B: B.Zwbl 1->0 via -",
          "Zp@B: A.Zp 1->0 via -",  // B's circuit, stored into A's Zp
          "set A.Nc 1->0",
          "Ic@A: B.Ic 1->0 via -",
          "hint bwbl1 'wbl,nc,ic'"}},
    });
}

TEST(TraceTest, ReturnThroughStationBsReturnSequence) {
    expectTraces(
        {
            {"oWblA",
             {"set A.oWblKey 0->1", "arm 0->0", "Op@A: A.Op 1->0 via 2", "Nc@A: A.Nc 0->1 via 0",
              "Ic@A: B.Ic 0->1 via 0", "set A.oWblKey 1->0"}},
            {"oWblB",
             {"set B.oWblKey 0->1",
              "return B",
              "arm 0->0",
              "set B.oWblKey 1->1",
              "Zwbl@B: B.Zwbl 0->1 via 0",
              "PwlLzs@B: B.Lzs 1->0 via -",
              "PwlLzs@B: A.Pwl 1->0 via -",
              "Nc@A: A.Nc 1->0 via -",
              "Ic@A: B.Ic 1->0 via -",
              "arm 0->0",
              "Nc@B: B.Nc 0->1 via 3",
              "Ic@B: A.Ic 0->1 via 0",
              "Zp@A: A.Zp 0->1 via 0",
              "set B.Nc 1->0",
              "Ic@B: A.Ic 1->0 via -",
              "Nc@A: A.Nc 0->1 via 1",
              "Ic@A: B.Ic 0->1 via 0",
              "set B.oWblKey 1->0",
              "Dp@B: B.Dp 0->1 via 0",
              "Zp@A: A.Zp 1->0 via -",
              "Nc@A: A.Nc 1->0 via -",
              "Ic@A: B.Ic 1->0 via -",
              "Zwbl@B: B.Zwbl 1->0 via -",
              "set B.oWblKey 0->0",
              "hint bwbl1 'wbl,nc,ic'"}},
        },
        "WblA PozB");
}

// The opposite direction: station A's Poz evaluates B's Wbl after its own second Poz, and A's return
// forces B's Nc released before it evaluates the Nc relays.
TEST(TraceTest, PermissionAtAAndStationAsReturnSequence) {
    expectTraces({
        {"WblB", {"Wbl@B: B.Wbl 0->1 via 0", "Nc@B: B.Nc 0->1 via 2", "Ic@B: A.Ic 0->1 via 0"}},
        {"PozA",
         {"Poz@A: A.Poz 0->1 via 0", "Dp@A: A.Dp 1->0 via 1", "PwlLzs@A: A.Lzs 0->1 via 0",
          "PwlLzs@A: B.Pwl 0->1 via 0", "Op@B: B.Op 0->1 via 0", "Nc@B: B.Nc 1->0 via -", "Ic@B: A.Ic 1->0 via -",
          "Poz@A: A.Poz 1->0 via -", "Wbl@B: B.Wbl 1->0 via -"}},
        {"oWblB",
         {"set B.oWblKey 0->1", "Op@B: B.Op 1->0 via 2", "Nc@B: B.Nc 0->1 via 0", "Ic@B: A.Ic 0->1 via 0",
          "set B.oWblKey 1->0", "hint bwbl1 'wbl,nc,ic'"}},
        {"oWblA",
         {"set A.oWblKey 0->1",
          "return A",
          "set A.oWblKey 1->1",
          "Zwbl@A: A.Zwbl 0->1 via 0",
          "PwlLzs@A: A.Lzs 1->0 via -",
          "PwlLzs@A: B.Pwl 1->0 via -",
          "set B.Nc 1->0",
          "Ic@B: A.Ic 1->0 via -",
          "Nc@B: B.Nc 0->0 via -",
          "Ic@B: A.Ic 0->0 via -",
          "Nc@A: A.Nc 0->1 via 3",
          "Ic@A: B.Ic 0->1 via 0",
          "Zp@B: B.Zp 0->1 via 0",
          "set A.Nc 1->0",
          "Ic@A: B.Ic 1->0 via -",
          "Nc@B: B.Nc 0->1 via 1",
          "Ic@B: A.Ic 0->1 via 0",
          "set A.oWblKey 1->0",
          "Dp@A: A.Dp 0->1 via 0",
          "Zp@B: B.Zp 1->0 via -",
          "Nc@B: B.Nc 1->0 via -",
          "Ic@B: A.Ic 1->0 via -",
          "Zwbl@A: A.Zwbl 1->0 via -",
          "set A.oWblKey 0->0"}},
    });
}

TEST(TraceTest, EvaluationsBrokenByTheFaultInForce) {
    // The Nc fault opens A's Nc circuit: Nc stays released, so B's Ic does too.
    expectTraces({
        {"rg2", {"choose 0->2"}},
        {"WblA",
         {"arm 0->2", "Wbl@A: A.Wbl 0->1 via 0", "outline cnc1 on", "Nc@A: A.Nc 0->0 via - broken",
          "Ic@A: B.Ic 0->0 via -", "hint bpoz2 'poz, dp,lzs,op'"}},
    });
    // The Dp fault holds B's Dp up: the line circuit then stays open.
    expectTraces(
        {{"rg5 WblA",
          {"choose 0->5", "arm 0->0", "Wbl@A: A.Wbl 0->1 via 0", "Nc@A: A.Nc 0->1 via 2", "Ic@A: B.Ic 0->1 via 0",
           "hint bpoz2 'poz, dp,lzs,op'"}},
         {"PozB",
          {"arm 0->5", "Poz@B: B.Poz 0->1 via 0", "outline cdp2 on", "Dp@B: B.Dp 1->1 via - broken",
           "PwlLzs@B: B.Lzs 0->0 via -", "PwlLzs@B: A.Pwl 0->0 via -", "Op@A: A.Op 0->0 via -", "Nc@A: A.Nc 1->1 via 2",
           "Wbl@A: A.Wbl 1->1 via 1", "Ic@A: B.Ic 1->1 via 0", "Poz@B: B.Poz 1->1 via 0", "hint Button2 'nc'",
           "hint Button5 'nc,Dp,ZP,Zwbl'", "hint bpoz2 ''", "hint bwbl1 ''"}}});
    // The Op fault holds A's Op where the oWbl key would drop it; the Nc fault chosen later is not armed here.
    expectTraces(
        {{"rg7 PozB rg8 oWblA",
          {"choose 0->7", "arm 0->7", "guard B.Ic is 0", "choose 7->8", "set A.oWblKey 0->1", "arm 7->7",
           "Op@A: A.Op 1->1 via - broken", "Nc@A: A.Nc 0->0 via -", "Ic@A: B.Ic 0->0 via -", "set A.oWblKey 1->0"}}},
        "WblA PozB");
}

TEST(TraceTest, GuardsThatEndAnActionEarly) {
    expectTraces({
        {"KoC", {"guard B.W is 0"}},
        {"PozA", {"guard A.Ic is 0"}},
        {"dPoA", {"guard A.Pwl is 0"}},
        {"ZPG", {"guard ALed10 is 0"}},                                     // signal C at stop
        {"ZPG", {"guard B.W is 0"}},                                        // released again without W
        {"A", {"guard A.Pwl is 0", "hint Button2 ''", "hint Button5 ''"}},  // the key goes down, the signal stays
        {"rg7 PozB", {"choose 0->7", "arm 0->7", "guard B.Ic is 0"}},       // armed before its guard
    });
    // dKoC with B's Dp up; "A" with Pwl up but Op held released by the Op fault.
    expectTraces({{"dKoC", {"guard B.Dp is 1"}}});
    expectTraces({{"A", {"guard A.Op is 0", "hint Button2 ''", "hint Button5 ''"}}}, "WblA rg7 PozB");
    // Ko C with W up but Z not yet.
    expectTraces({{"KoC", {"guard B.Z is 0"}}}, "WblA PozB A A C ZPG");
}

TEST(TraceTest, FaultRowChangesAndResets) {
    expectTraces({{"rg5 rg5", {"choose 0->5", "choose 5->5"}}});
    // "Kasuj usterki" with the Dp fault in force, then a choice and "St. neutralny".
    expectTraces(
        {
            {"kasuj",
             {"choose 5->0", "cleared 5", "hint Button2 ''", "hint Button5 ''", "hint bwbl1 'wbl,nc,ic'",
              "hint Button6 ''", "lamp ALed13 0->0"}},
            {"rg3 neutral",
             {"choose 0->3", "lamp ALed12 0->0", "choose 3->0", "cleared 0", "hint Button2 ''", "hint Button5 ''",
              "hint bwbl1 'wbl,nc,ic'", "hint Button6 ''", "lamp ALed13 0->0", "basic 0"}},
        },
        "rg5 WblA PozB");
}

// Tracing records; it never changes what an action does, and no action outgrows the trace.
TEST(TraceTest, TracingChangesNothingAndNeverOverflows) {
    Simulator plain = started();
    Simulator traced = started();
    ActionTrace trace;
    traced.recordInto(&trace);
    std::mt19937 rng(5);
    for (int i = 0; i < 20000; ++i) {
        const auto action = static_cast<UserAction>(rng() % userActionCount);
        trace.clear();
        perform(plain, action);
        perform(traced, action);
        ASSERT_EQ(stateOf(plain), stateOf(traced)) << "after " << stepName(action) << " at " << i;
        ASSERT_EQ(trace.overflow, 0) << stepName(action);
    }
}

}  // namespace
