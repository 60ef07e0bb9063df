// A long mixed session on a real X server, to see whether the windows' letters stay drawn: the relay
// chart and the circuit diagram saved through their file dialogs again and again, the diagram printed to
// a PDF file through the print dialog, tooltips shown by the pointer, the help window, the About box and
// every teaching aid opened and closed, the desk worked throughout. The menu bar and the About box are
// grabbed at the start and at the end, both as Qt paints them and as the X server shows them, and
// compared pixel by pixel.
//
//   long_session OUT_DIR [SECONDS [--no-print]]   (QT_QPA_PLATFORM=xcb, DISPLAY set; SECONDS: default 300)
//
// Writes OUT_DIR/{start,end}-{menubar,about}-{painted,screen}.png and exits 1 if any pair differs.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cstdio>

#include "actions/user_action.h"
#include "app/program.h"
#include "ui/about/taboutbox.h"
#include "ui/diagram/circuit_diagram_window.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

namespace {

QString outDir;
int saved = 0;

// Answers every dialog the session opens, as a user would: a file name typed, OK pressed, "Tak" to
// overwriting. Each answer is given once this slot has returned, since it may open the next dialog and
// wait for it.
void answerDialogs() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto* message = qobject_cast<QMessageBox*>(top)) {
            std::fprintf(stderr, "message: %s\n", qPrintable(message->text()));
            QTimer::singleShot(0, message, [message] {
                if (QAbstractButton* yes = message->button(QMessageBox::Yes))
                    yes->click();
                else
                    static_cast<QDialog*>(message)->accept();
            });
            return;
        }
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto* files = qobject_cast<QFileDialog*>(top)) {
            const QString suffix = ++saved % 2 == 0 ? QStringLiteral("svg") : QStringLiteral("png");
            files->selectFile(QDir(outDir).filePath(QStringLiteral("plik%1.%2").arg(saved % 4).arg(suffix)));
            // QFileDialog's own accept() is protected.
            QTimer::singleShot(0, files, [files] { static_cast<QDialog*>(files)->accept(); });
            return;
        }
        if (auto* print = qobject_cast<QPrintDialog*>(top)) {
            QTimer::singleShot(0, print, [print] { static_cast<QDialog*>(print)->accept(); });
            return;
        }
    }
}

void wait(int ms) { QTest::qWait(ms); }

struct Grabs {
    QImage menuPainted, menuScreen, aboutPainted, aboutScreen;
};

Grabs grab(TForm1& form, TAboutBox& about) {
    Grabs g;
    form.raise();
    form.activateWindow();
    wait(300);
    QMenuBar* bar = form.menuBar();
    g.menuPainted = bar->grab().toImage();
    g.menuScreen = bar->screen()->grabWindow(form.winId(), bar->x(), bar->y(), bar->width(), bar->height()).toImage();
    about.showNonModal();
    wait(500);
    g.aboutPainted = about.grab().toImage();
    g.aboutScreen = about.screen()->grabWindow(about.winId()).toImage();
    about.hide();
    wait(200);
    return g;
}

void save(const Grabs& g, const QString& when) {
    g.menuPainted.save(QDir(outDir).filePath(when + QStringLiteral("-menubar-painted.png")));
    g.menuScreen.save(QDir(outDir).filePath(when + QStringLiteral("-menubar-screen.png")));
    g.aboutPainted.save(QDir(outDir).filePath(when + QStringLiteral("-about-painted.png")));
    g.aboutScreen.save(QDir(outDir).filePath(when + QStringLiteral("-about-screen.png")));
}

bool same(const QImage& a, const QImage& b, const char* what) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) {
        std::fprintf(stderr, "%s: size differs\n", what);
        return false;
    }
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            differing += x.pixel(col, row) != y.pixel(col, row);
    std::fprintf(stderr, "%s: %d pixels differ\n", what, differing);
    return differing == 0;
}

// The pointer rests on each element with a tooltip long enough for the tooltip to show.
void hoverTooltips(TForm1& form) {
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->toolTip().isEmpty() || !widget->isVisible())
            continue;
        QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        wait(900);
        QCursor::setPos(form.mapToGlobal(QPoint(5, form.height() - 5)));
        wait(100);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: long_session OUT_DIR [SECONDS]\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    const qint64 seconds = argc > 2 ? QByteArray(argv[2]).toLongLong() : 300;
    const bool printing = !(argc > 3 && QByteArray(argv[3]) == "--no-print");

    Program program(app);
    program.show();
    TForm1& form = program.form1();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 2;
    }
    wait(500);
    const Grabs start = grab(form, program.aboutBox());
    save(start, QStringLiteral("start"));

    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, &answerDialogs);
    answering.start(150);

    using torvane::UserAction;
    const UserAction run[] = {UserAction::bwbl1, UserAction::bpoz2, UserAction::sema, UserAction::sema,
                              UserAction::semc,  UserAction::eonc,  UserAction::eonc, UserAction::Button6};
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    while (clock.elapsed() < seconds * 1000) {
        ++rounds;
        // A fault armed every other round, the run under it, then "St. neutralny".
        form.controller().perform(rounds % 2 == 0
                                      ? static_cast<UserAction>(static_cast<int>(UserAction::rg0) + rounds % 10)
                                      : UserAction::rg0);
        for (UserAction action : run) {
            form.controller().perform(action);
            wait(20);
        }
        form.setChangeMarks(rounds % 2 == 1);
        form.showActionLog();
        form.showRelayChart();
        wait(200);
        if (auto* chart = form.relayChartWindow()) {
            if (auto* button = chart->findChild<QPushButton*>(QStringLiteral("WykresZapisz")))
                button->click();
            wait(600);
            chart->close();
        }
        if (auto* log = form.actionLogWindow()) {
            log->copyToClipboard();
            log->close();
        }
        form.openCircuitDiagramOf(static_cast<torvane::FaultKind>(1 + rounds % 9));
        CircuitDiagramWindow& diagrams = form.circuitDiagrams();
        wait(200);
        for (QAbstractButton* button : diagrams.findChildren<QAbstractButton*>()) {
            const QString name = button->objectName();
            if ((name == QStringLiteral("drukuj") && printing) || name == QStringLiteral("zapiszJako")) {
                QTimer::singleShot(0, button, &QAbstractButton::click);
                wait(1500);
            }
        }
        diagrams.close();
        form.controller().perform(UserAction::Stneutralny1);
        form.Pulpity1Click();
        wait(300);
        program.form2().close();
        form.Oprogramie1Click();
        wait(300);
        program.aboutBox().hide();
        hoverTooltips(form);
        std::fprintf(stderr, "round %d, %lld s, %d files saved\n", rounds, clock.elapsed() / 1000, saved);
    }
    answering.stop();
    form.setChangeMarks(false);

    const Grabs end = grab(form, program.aboutBox());
    save(end, QStringLiteral("end"));
    // Every letter in a dialog opened only now, most of them drawn for the first time in this session:
    // compare end-sample.png between a session of 0 seconds and a long one.
    QMessageBox sample(QMessageBox::Information, QStringLiteral("Próbka"),
                       QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n0123456789 "
                                      "/-_*?!.,:;()[]\nąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"));
    sample.show();
    wait(500);
    sample.grab().save(QDir(outDir).filePath(QStringLiteral("end-sample.png")));
    sample.hide();
    bool ok = same(start.menuPainted, end.menuPainted, "menu bar, painted");
    ok = same(start.menuScreen, end.menuScreen, "menu bar, on screen") && ok;
    ok = same(start.aboutPainted, end.aboutPainted, "About box, painted") && ok;
    ok = same(start.aboutScreen, end.aboutScreen, "About box, on screen") && ok;
    return ok ? 0 : 1;
}
