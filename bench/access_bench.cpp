// What speaking costs per action: the summary of what the action changed, and the whole desk on request.
// The window builds one summary after every handler; its figure stands beside the handler's own in
// core_bench (BM_Handler/...).

#include <benchmark/benchmark.h>

#include "access/spoken_desk.h"
#include "desk_script.h"

namespace {

using namespace torvane;

DeskSnapshot after(const char* presses) {
    Simulator sim;
    sim.FormCreate();
    playDeskScript(sim, presses);
    return {sim.model(), sim.panel()};
}

void BM_ChangeSummary_PozB(benchmark::State& state) {
    const DeskSnapshot before = after("WblA");
    const DeskSnapshot now = after("WblA PozB");
    for (auto _ : state) {
        benchmark::DoNotOptimize(changeSummary(before, now));
    }
}
BENCHMARK(BM_ChangeSummary_PozB);

void BM_ChangeSummary_NothingChanged(benchmark::State& state) {
    const DeskSnapshot desk = after("");
    for (auto _ : state) {
        benchmark::DoNotOptimize(changeSummary(desk, desk));
    }
}
BENCHMARK(BM_ChangeSummary_NothingChanged);

void BM_WholeState_TrainOnItsWay(benchmark::State& state) {
    const DeskSnapshot desk = after("WblA PozB A");
    for (auto _ : state) {
        benchmark::DoNotOptimize(wholeState(desk));
    }
}
BENCHMARK(BM_WholeState_TrainOnItsWay);

}  // namespace

BENCHMARK_MAIN();
