// The teaching windows against one frame (16 ms): opening "Przebieg" and the relay chart, and
// repainting the chart, with a session of 10,000 actions, the most the history keeps; what following
// the desk costs the chart per action; and an action with "Przebieg" open on a full log (each action
// drops the oldest entry) beside one on a log of 100. Run offscreen:
//   QT_QPA_PLATFORM=offscreen bench/teaching_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "teaching/desk_session.h"
#include "teaching/relay_chart.h"
#include "ui/fonts.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"

namespace {

using torvane::UserAction;

// A session of `actions` presses that never passes "St. neutralny", so the chart has a column for each.
torvane::DeskSession& session(std::size_t actions) {
    static torvane::DeskSession played;
    static std::size_t done = 0;
    constexpr UserAction cycle[] = {UserAction::bwbl1,   UserAction::bpoz2,        UserAction::sema,
                                    UserAction::sema,    UserAction::semc,         UserAction::eonc,
                                    UserAction::eonc,    UserAction::Button7,      UserAction::rg5,
                                    UserAction::Button6, UserAction::SpeedButton2, UserAction::rg0};
    if (done == 0) {
        played.FormCreate();
    }
    for (; done < actions; ++done) {
        played.perform(cycle[done % std::size(cycle)]);
    }
    return played;
}

void BM_OpenActionLog(benchmark::State& state) {
    const torvane::History& history = session(torvane::History::capacity).history();
    for (auto _ : state) {
        ActionLogWindow window(history);
        window.show();
        window.repaint();  // the first frame, drawn at once
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenActionLog)->Unit(benchmark::kMillisecond);

void BM_OpenRelayChart(benchmark::State& state) {
    const torvane::History& history = session(torvane::History::capacity).history();
    for (auto _ : state) {
        RelayChartWindow window(history);
        window.show();
        window.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenRelayChart)->Unit(benchmark::kMillisecond);

void BM_RepaintRelayChart(benchmark::State& state) {
    RelayChartWindow window(session(torvane::History::capacity).history());
    window.show();
    QCoreApplication::processEvents();
    auto* scroller = window.findChild<QScrollArea*>();
    int at = 0;
    for (auto _ : state) {
        // Anywhere along the 10,000 columns.
        at = (at + 7919) % (scroller->horizontalScrollBar()->maximum() + 1);
        scroller->horizontalScrollBar()->setValue(at);
        window.canvas().repaint();
    }
}
BENCHMARK(BM_RepaintRelayChart)->Unit(benchmark::kMicrosecond);

void BM_BuildRelayChart(benchmark::State& state) {
    const torvane::History& history = session(torvane::History::capacity).history();
    for (auto _ : state) {
        benchmark::DoNotOptimize(torvane::buildRelayChart(history));
    }
}
BENCHMARK(BM_BuildRelayChart)->Unit(benchmark::kMicrosecond);

// One action with "Przebieg" open, its entry taken in and the list drawn, on a log of `range(0)` entries.
// A fixed count of actions keeps the short log short (100 to 400 entries).
void BM_ActionWithLogOpen(benchmark::State& state) {
    constexpr UserAction pair[] = {UserAction::bwbl1, UserAction::Button2};  // leaves the desk as it was
    torvane::DeskSession desk;
    desk.FormCreate();
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        desk.perform(pair[i % 2]);
    }
    ActionLogWindow window(desk.history());
    window.show();
    QCoreApplication::processEvents();
    std::size_t next = 0;
    for (auto _ : state) {
        desk.perform(pair[next++ % 2]);
        window.follow();
        QCoreApplication::processEvents();  // the scroll to the newest entry
        window.repaint();
    }
    state.counters["entries"] = static_cast<double>(desk.history().size());
}
BENCHMARK(BM_ActionWithLogOpen)
    ->Arg(100)
    ->Arg(torvane::History::capacity)
    ->Iterations(300)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    registerDeskFonts();
    app.setFont(deskFont(kDeskFont8pt));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
