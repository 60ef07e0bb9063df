#include <benchmark/benchmark.h>

#include "actions/simulator.h"

static void BM_Placeholder(benchmark::State& state) {
    for (auto _ : state) {
        torvane::Simulator s;
        s.FormCreate();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Placeholder);
BENCHMARK_MAIN();
