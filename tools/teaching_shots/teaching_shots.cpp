// Draws the README's pictures of the teaching aids: the desk with its change marks, "Przebieg" and
// the relay chart, after a run from A to B with the Dp fault armed on the way.
//   teaching_shots OUTPUT_DIR

#include <cstdio>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTreeView>

#include "actions/user_action.h"
#include "app/program.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1.h"
#include "ui/workspace/aid_docks.h"

using torvane::UserAction;

namespace {

bool save(const QPixmap& picture, const QDir& into, const char* name) {
    const QString path = into.filePath(QString::fromLatin1(name));
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: teaching_shots OUTPUT_DIR\n");
        return 2;
    }
    const QDir into(QString::fromLocal8Bit(argv[1]));
    Program program(app);
    program.show();
    TForm1& desk = program.form1();
    desk.setChangeMarks(true);
    for (const UserAction action :
         {UserAction::bwbl1, UserAction::bpoz2, UserAction::sema, UserAction::sema, UserAction::semc, UserAction::eonc,
          UserAction::eonc, UserAction::Button7, UserAction::rg5, UserAction::Button6}) {
        desk.perform(action);
    }
    const QPixmap marks = desk.grab();  // the desk alone, before the aids take their room beside it
    desk.showActionLog();
    desk.showRelayChart();
    ActionLogWindow& log = *desk.actionLogWindow();
    // Floated at the size each had as a window of its own, so that the pictures show whole lines.
    for (const auto& [aid, size] : {std::pair<QWidget*, QSize>{&log, {560, 420}},
                                    std::pair<QWidget*, QSize>{desk.relayChartWindow(), {640, 589}}}) {
        if (QDockWidget* dock = desk.aidDocks().dockOf(*aid)) {
            dock->setFloating(true);
            dock->resize(size);
        }
    }
    auto* list = log.findChild<QTreeView*>(QStringLiteral("PrzebiegLista"));
    list->expand(list->model()->index(list->model()->rowCount() - 1, 0));
    // The window takes the docks' room once the queued layout has run.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 300) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    const bool ok = save(marks, into, "teaching-change-marks.png") && save(log.grab(), into, "teaching-przebieg.png") &&
                    save(desk.relayChartWindow()->grab(), into, "teaching-relay-chart.png");
    return ok ? 0 : 1;
}
