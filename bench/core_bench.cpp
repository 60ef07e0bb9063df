// Times every handler of the desk from the state a trainee would press it in, and a whole normal run
// from A to B.
//
// Each handler changes the state it runs on, so every call needs a fresh copy of its prepared state.
// Two ways of paying for that are measured:
//   <name>        copies of the prepared state are made with the timer paused, a batch at a time; the
//                 timed region holds only the handler calls (the figure to read);
//   <name>/copy   copy + handler in the timed loop; "copy_only" is the same loop without the handler,
//                 so the difference cross-checks the first figure.
//   <name>/trace  the same handler with the step trace recording (as the teaching aids run it), beside
//                 <name> without it.
// The "allocs" counter is the number of heap allocations one call made (counted outside the timing).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/simulator.h"
#include "allocation_counter.h"
#include "desk_script.h"

namespace {

using torvane::Simulator;
using torvane::ToggleKey;

// Presses in the words of the desk; a typo in this file stops the benchmark at once.
void play(Simulator& s, std::string_view script) {
    if (!torvane::playDeskScript(s, script).empty()) {
        std::abort();
    }
}

Simulator prepared(std::string_view script) {
    Simulator s;
    s.FormCreate();
    play(s, script);
    return s;
}

using Action = std::function<void(Simulator&)>;

void countAllocations(benchmark::State& state, const Simulator& from, const Action& act) {
    Simulator s = from;
    const std::size_t before = allocationsSoFar();
    act(s);
    const std::size_t made = allocationsSoFar() - before;
    state.counters["allocs"] = static_cast<double>(made);
    if (made != 0) {
        state.SkipWithError("the handler allocated");
    }
}

// Handler calls only: a batch of fresh copies is made with the timer paused.
void handlerOnly(benchmark::State& state, const Simulator& from, const Action& act) {
    countAllocations(state, from, act);
    constexpr benchmark::IterationCount batch = 512;
    std::vector<Simulator> pool(batch, from);
    while (state.KeepRunningBatch(batch)) {
        state.PauseTiming();
        for (Simulator& s : pool) {
            s = from;
        }
        benchmark::ClobberMemory();
        state.ResumeTiming();
        for (Simulator& s : pool) {
            act(s);
        }
        benchmark::ClobberMemory();
    }
}

// Copy and handler together, to be read against copy_only.
void copyAndHandler(benchmark::State& state, const Simulator& from, const Action& act) {
    for (auto _ : state) {
        (void)_;
        Simulator s = from;
        benchmark::DoNotOptimize(s);
        act(s);
        benchmark::ClobberMemory();
    }
}

void copyOnly(benchmark::State& state) {
    const Simulator from = prepared("WblA PozB");
    for (auto _ : state) {
        (void)_;
        Simulator s = from;
        benchmark::DoNotOptimize(s);
        benchmark::ClobberMemory();
    }
}

struct Case {
    const char* name;
    const char* before;  // presses that prepare the state; "-" for a window not yet created
    Action act;
};

std::vector<Case> cases() {
    return {
        {"FormCreate", "-", [](Simulator& s) { s.FormCreate(); }},
        {"bwbl1Click/basic", "", [](Simulator& s) { s.bwbl1Click(); }},
        {"bwbl2Click/basic", "", [](Simulator& s) { s.bwbl2Click(); }},
        {"bpoz2Click/after_WblA", "WblA", [](Simulator& s) { s.bpoz2Click(); }},
        {"bpoz1Click/after_WblB", "WblB", [](Simulator& s) { s.bpoz1Click(); }},
        {"Button2Click/cancel_permission", "WblA PozB", [](Simulator& s) { s.Button2Click(); }},
        {"Button2Click/return_pomzwrot1", "WblB PozA oWblB", [](Simulator& s) { s.Button2Click(); }},
        {"Button5Click/cancel_enabling", "WblB", [](Simulator& s) { s.Button5Click(); }},
        {"Button5Click/return_pomzwrot2", "WblA PozB oWblA", [](Simulator& s) { s.Button5Click(); }},
        {"Button5Click/return_pomzwrot2_fault5", "WblA PozB oWblA rg5", [](Simulator& s) { s.Button5Click(); }},
        {"semaClick/clear", "WblA PozB", [](Simulator& s) { s.clickToggle(ToggleKey::sema); }},
        {"semaClick/back_to_stop", "WblA PozB A", [](Simulator& s) { s.clickToggle(ToggleKey::sema); }},
        {"Button4Click/dPoA", "WblA PozB", [](Simulator& s) { s.Button4Click(); }},
        {"semcClick/down", "WblA PozB A A", [](Simulator& s) { s.clickToggle(ToggleKey::semc); }},
        {"eoncClick/down", "WblA PozB A A C", [](Simulator& s) { s.clickToggle(ToggleKey::eonc); }},
        {"eoncClick/up", "WblA PozB A A C ZPG", [](Simulator& s) { s.clickToggle(ToggleKey::eonc); }},
        {"Button7Click/dKoC", "WblA PozB A A C ZPG ZPG", [](Simulator& s) { s.Button7Click(); }},
        {"Button6Click/KoC", "WblA PozB A A C ZPG ZPG dKoC", [](Simulator& s) { s.Button6Click(); }},
        {"Button6Click/KoC_fault2", "WblA PozB A A C ZPG ZPG dKoC rg2", [](Simulator& s) { s.Button6Click(); }},
        {"Button1Click/disabled", "", [](Simulator& s) { s.Button1Click(); }},
        {"selectRow_rgClick", "WblA", [](Simulator& s) { s.selectRow(5); }},
        {"kasust/SpeedButton2Click", "WblA rg5 PozB", [](Simulator& s) { s.SpeedButton2Click(); }},
        {"Stneutralny1Click", "WblA PozB A", [](Simulator& s) { s.Stneutralny1Click(); }},
        // A whole normal run from A to B, from the basic state back to it.
        {"normal_run_A_to_B", "",
         [](Simulator& s) {
             // Each press starts a fresh trace, as the session does.
             const auto press = [&s](auto handler) {
                 if (torvane::ActionTrace* trace = s.recordingInto()) {
                     trace->clear();
                 }
                 handler();
             };
             press([&s] { s.bwbl1Click(); });
             press([&s] { s.bpoz2Click(); });
             press([&s] { s.clickToggle(ToggleKey::sema); });
             press([&s] { s.clickToggle(ToggleKey::sema); });
             press([&s] { s.clickToggle(ToggleKey::semc); });
             press([&s] { s.clickToggle(ToggleKey::eonc); });
             press([&s] { s.clickToggle(ToggleKey::eonc); });
             press([&s] { s.Button7Click(); });
             press([&s] { s.Button6Click(); });
         }},
    };
}

void registerAll() {
    for (const Case& c : cases()) {
        const Simulator from = std::string_view(c.before) == "-" ? Simulator{} : prepared(c.before);
        benchmark::RegisterBenchmark(c.name, [from, act = c.act](benchmark::State& st) { handlerOnly(st, from, act); });
        // Every call starts a fresh trace, as the session starts one per action.
        benchmark::RegisterBenchmark((std::string(c.name) + "/trace").c_str(),
                                     [from, act = c.act](benchmark::State& st) {
                                         torvane::ActionTrace trace;
                                         Simulator traced = from;
                                         traced.recordInto(&trace);
                                         handlerOnly(st, traced, [&trace, &act](Simulator& s) {
                                             trace.clear();
                                             act(s);
                                         });
                                     });
        benchmark::RegisterBenchmark((std::string(c.name) + "/copy").c_str(),
                                     [from, act = c.act](benchmark::State& st) { copyAndHandler(st, from, act); });
    }
    benchmark::RegisterBenchmark("copy_only", copyOnly);
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
