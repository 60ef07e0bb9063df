// Draws the README's pictures of the teaching aids: the desk with its change marks, "Przebieg" and
// the relay chart, after a run from A to B with the Dp fault armed on the way.
//   teaching_shots OUTPUT_DIR

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QTreeView>

#include "actions/user_action.h"
#include "app/program.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1.h"

using torvane::UserAction;

namespace {

bool save(QWidget& window, const QDir& into, const char* name) {
    const QString path = into.filePath(QString::fromLatin1(name));
    if (!window.grab().save(path)) {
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
    desk.showActionLog();
    desk.showRelayChart();
    ActionLogWindow& log = *desk.actionLogWindow();
    auto* list = log.findChild<QTreeView*>(QStringLiteral("PrzebiegLista"));
    list->expand(list->model()->index(list->model()->rowCount() - 1, 0));
    QApplication::processEvents();

    const bool ok = save(desk, into, "teaching-change-marks.png") && save(log, into, "teaching-przebieg.png") &&
                    save(*desk.relayChartWindow(), into, "teaching-relay-chart.png");
    return ok ? 0 : 1;
}
