// A whole session of the program, for the no-files test: the program starts as it always does, then
// a trainee plays a normal run from A to B, a run with a fault, the pop-up menu, the help window and
// the About box, the teaching aids of "NAUKA", resizes and minimises the window, and closes it, which
// ends the program. Nothing but the clicks is added to the program's own start-up and message loop.
//
// robust_session [PATH]: with a PATH, the trainee also saves the relay chart there through
// "Zapisz jako…", typing the name into the file dialog; without, opens the dialog and cancels it.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/program.h"
#include "ui/about/taboutbox.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

namespace {

void click(TForm1& window, const char* name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window.findChild<QWidget*>(QLatin1String(name)), button);
}

void clickAll(TForm1& window, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        click(window, name);
    }
}

// The teaching aids: the log, the marks on and off, the chart and its "Zapisz jako…".
void teach(TForm1& window, const QString& chartPath) {
    window.findChild<QAction*>(QStringLiteral("Przebieg1"))->trigger();
    window.findChild<QAction*>(QStringLiteral("Znacznikizmian1"))->trigger();
    clickAll(window, {"bwbl1", "bpoz2"});
    window.findChild<QAction*>(QStringLiteral("Znacznikizmian1"))->trigger();
    window.findChild<QAction*>(QStringLiteral("Wykresprzekaznikow1"))->trigger();
    RelayChartWindow* chart = window.relayChartWindow();
    QTest::mouseClick(chart->findChild<QWidget*>(QStringLiteral("WykresZapisz")), Qt::LeftButton);
    auto* dialog = chart->findChild<QFileDialog*>();
    if (dialog == nullptr) {
        QCoreApplication::exit(1);
        return;
    }
    if (chartPath.isEmpty()) {
        dialog->reject();
    } else {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->clear();
        QTest::keyClicks(name, chartPath);
        QTest::keyClick(name, Qt::Key_Return);
    }
    QTest::qWait(50);
    chart->close();
    window.actionLogWindow()->close();
}

void play(Program& program, const QString& chartPath) {
    TForm1& window = program.form1();
    if (!QTest::qWaitForWindowExposed(&window)) {
        QCoreApplication::exit(1);
        return;
    }

    // A normal run, then the return through oWbl.
    clickAll(window, {"bwbl1", "bpoz2", "sema", "sema", "semc", "eonc", "eonc", "Button7", "Button6"});
    clickAll(window, {"bwbl1", "bpoz2", "Button2", "Button5"});
    // A run with a broken circuit, the fault removed, the block set to its basic state from the pop-up menu.
    clickAll(window, {"rg5", "bwbl1", "bpoz2", "SpeedButton2", "bpoz2", "Button4"});
    click(window, "Panel5", Qt::RightButton);
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions().constFirst()).center());
    }
    window.findChild<QAction*>(QStringLiteral("Stneutralny1"))->trigger();
    // The disabled keys, the help window and the About box, shown, used and closed.
    clickAll(window, {"Button1", "Button3", "Button8", "SpeedButton3", "SpeedButton4"});
    window.findChild<QAction*>(QStringLiteral("Pulpity1"))->trigger();
    QTest::keyClicks(program.form2().richEdit(), QStringLiteral("abc"));
    QTest::mouseClick(program.form2().richEdit()->viewport(), Qt::LeftButton);
    window.activateWindow();
    window.findChild<QAction*>(QStringLiteral("Oprogramie1"))->trigger();
    QTest::qWait(50);
    QTest::mouseClick(static_cast<QWidget*>(program.aboutBox().okButton()), Qt::LeftButton);
    window.findChild<QAction*>(QStringLiteral("Oprogramie1"))->trigger();
    program.aboutBox().close();
    teach(window, chartPath);
    // Lamps blink for a while; the window is resized, minimised and restored.
    clickAll(window, {"bwbl1", "rg0"});
    QTest::mouseMove(window.findChild<QWidget*>(QStringLiteral("SpotLabel1")));
    QTest::qWait(1200);
    window.resize(700, 600);
    window.showMinimized();
    QTest::qWait(50);
    window.showNormal();
    QTest::qWait(50);
    // Closing the main window ends the program, with the help window open.
    window.findChild<QAction*>(QStringLiteral("Pulpity1"))->trigger();
    window.close();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Program program(app);
    program.show();
    const QString chartPath = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTimer::singleShot(0, &app, [&program, chartPath] { play(program, chartPath); });
    return QApplication::exec();
}
