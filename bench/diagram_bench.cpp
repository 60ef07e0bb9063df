// "Obwody przekaźników": opening the window and redrawing it after an action, each with its paint done,
// beside the same figures for windows that exist without it (the help window opening, the desk drawing an
// action). One frame is 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "diagram/block_circuits.h"
#include "teaching/desk_session.h"
#include "ui/diagram/circuit_diagram_window.h"
#include "ui/diagram/diagram_canvas.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

using namespace torvane;

namespace {

// The actions of a normal run and back, in a loop that never ends in a guard.
constexpr UserAction run[] = {UserAction::bwbl1, UserAction::bpoz2, UserAction::sema, UserAction::sema,
                              UserAction::semc,  UserAction::eonc,  UserAction::eonc, UserAction::Button6};

// From nothing to the window painted on screen, showing Op of station A.
void BM_DiagramWindowOpen(benchmark::State& state) {
    DeskSession session;
    session.FormCreate();
    const std::vector<Circuit> circuits = diagram::blockCircuits();
    for (auto _ : state) {
        CircuitDiagramWindow window(session, circuits);
        window.openRelay(RelayField::Op, Station::A);
        window.showNonModal();
        window.repaint();
        window.canvas()->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DiagramWindowOpen)->Unit(benchmark::kMillisecond);

// Baseline: the help window, created and shown the same way.
void BM_HelpWindowOpen(benchmark::State& state) {
    for (auto _ : state) {
        TForm2 window;
        window.showNonModal();
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HelpWindowOpen)->Unit(benchmark::kMillisecond);

// One action through the desk with the window open: the desk drawn, the window told, its drawing repainted.
void BM_DiagramRedrawAfterAction(benchmark::State& state) {
    TForm1 form;
    form.show();
    CircuitDiagramWindow& window = form.circuitDiagrams();
    window.openRelay(RelayField::Wbl, Station::A);
    window.showNonModal();
    QApplication::processEvents();
    std::size_t i = 0;
    for (auto _ : state) {
        form.perform(run[i++ % std::size(run)]);
        window.canvas()->repaint();
    }
}
BENCHMARK(BM_DiagramRedrawAfterAction)->Unit(benchmark::kMicrosecond);

// Baseline: the same actions with the window never opened.
void BM_DeskActionAlone(benchmark::State& state) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    std::size_t i = 0;
    for (auto _ : state) {
        form.perform(run[i++ % std::size(run)]);
        form.repaint();
    }
}
BENCHMARK(BM_DeskActionAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
