// The workspace on small and scaled screens (each run of this test has its own screen): the bars of the
// exercise and of the scenario player, with texts far longer than a line, docked beside the desk and never
// over it, whole on the available screen with their buttons in view; the dialogs on that screen too; and
// with every aid closed again the window is the desk alone, at its size before.
//
// With TORVANE_SCREENSHOT_DIR set, the window with each bar is saved there as bar-<name>-<screen width>.png.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "shown_program.h"
#include "ui/exercise/exercise_bar.h"
#include "ui/exercise/exercise_mode.h"
#include "ui/exercise/scenario_player.h"
#include "ui/workspace/aid_docks.h"
#include "ui/workspace/scrolling_text.h"

namespace {

QRect onScreen(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Twelve lines of a paragraph each: more than a bar shows at once on any screen.
QString longText() {
    QStringList lines;
    for (int i = 1; i <= 12; ++i) {
        lines << QStringLiteral("Wiersz %1: zwalniamy blokadę, obserwujemy przekaźniki Wbl, Nc i Zwbl na obu "
                                "stacjach i sprawdzamy, czy pole przekaźnika odpowiada stanowi przebiegu.")
                     .arg(i);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class WorkspaceGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(shown_.start()); }
    void cleanup() { shown_.stop(); }

    void barsWithLongTextsFitBesideTheDesk();
    void aidsOpenDockedBesideTheDesk();
    void barsStayInSightAmongTheAids();
    void aidsGiveTheKeyboardBackWhereItLastWas();

private:
    // What is wrong with the bar as shown, or nothing.
    QString misfit(QWidget& bar);
    QString dialogMisfit();
    void saveShot(const char* name);
    ShownProgram shown_;
};

QString WorkspaceGeometryTest::misfit(QWidget& bar) {
    TForm1& window = shown_.window();
    const QRect area = window.screen()->availableGeometry();
    const QDockWidget* dock = window.aidDocks().dockOf(bar);
    if (dock == nullptr || !dock->isVisible() || dock->isFloating()) {
        return QStringLiteral("%1 is not docked").arg(bar.objectName());
    }
    if (!area.contains(window.frameGeometry())) {
        return QStringLiteral("the window %1 leaves the screen %2")
            .arg(describe(window.frameGeometry()), describe(area));
    }
    const QRect desk = onScreen(*window.centralWidget());
    if (desk.size() != window.aidDocks().bareSize() - QSize(0, window.menuBar()->height())) {
        return QStringLiteral("the desk is %1").arg(describe(desk));
    }
    if (onScreen(*dock).intersects(desk)) {
        return QStringLiteral("%1 at %2 covers the desk %3")
            .arg(dock->objectName(), describe(onScreen(*dock)), describe(desk));
    }
    // Every button, text and scrolling text whole in view: inside the part of the dock that shows, nothing
    // cut off or scrolled away (a scrolling text's own label scrolls within its box).
    const auto* scroller = qobject_cast<const QScrollArea*>(dock->widget());
    const QRect shown = onScreen(*scroller->viewport());
    for (const QWidget* w : bar.findChildren<QWidget*>()) {
        const bool inScrollingText = qobject_cast<const ScrollingText*>(w->parentWidget()->parentWidget()) != nullptr;
        const bool checked = qobject_cast<const QPushButton*>(w) != nullptr ||
                             qobject_cast<const ScrollingText*>(w) != nullptr ||
                             (qobject_cast<const QLabel*>(w) != nullptr && !inScrollingText);
        if (!checked || !w->isVisible()) {
            continue;
        }
        if (!shown.contains(onScreen(*w)) || !area.contains(onScreen(*w))) {
            return QStringLiteral("%1 at %2 is out of view (%3)")
                .arg(w->objectName(), describe(onScreen(*w)), describe(shown));
        }
        const int least = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->minimumSizeHint().height();
        if (w->height() <
            std::min(least, qobject_cast<const ScrollingText*>(w) != nullptr ? w->maximumHeight() : least)) {
            return QStringLiteral("%1 is squeezed to %2 px of %3").arg(w->objectName()).arg(w->height()).arg(least);
        }
    }
    for (const ScrollingText* text : bar.findChildren<ScrollingText*>()) {
        if (!text->isVisible()) {
            continue;
        }
        if (text->height() > text->boundHeight()) {
            return QStringLiteral("%1 is %2 px high, more than its bound").arg(text->objectName()).arg(text->height());
        }
        if (text->verticalScrollBar()->maximum() == 0) {
            return QStringLiteral("%1 shows all twelve lines").arg(text->objectName());
        }
    }
    return {};
}

QString WorkspaceGeometryTest::dialogMisfit() {
    const QRect area = shown_.window().screen()->availableGeometry();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(w) != nullptr && w->isVisible() && !area.contains(w->frameGeometry())) {
            return QStringLiteral("%1 at %2 leaves the screen").arg(w->objectName(), describe(w->frameGeometry()));
        }
    }
    return {};
}

void WorkspaceGeometryTest::saveShot(const char* name) {
    const QString dir = qEnvironmentVariable("TORVANE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        const int width = shown_.window().screen()->geometry().width();
        QVERIFY(shown_.window().grab().save(
            QDir(dir).filePath(QStringLiteral("bar-%1-%2.png").arg(QLatin1String(name)).arg(width))));
    }
}

void WorkspaceGeometryTest::barsWithLongTextsFitBesideTheDesk() {
    TForm1& window = shown_.window();
    ExerciseMode* mode = ExerciseMode::of(window);
    const QSize bare = window.size();
    QCOMPARE(bare, window.aidDocks().bareSize());

    mode->openSettings();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QVERIFY2(dialogMisfit().isEmpty(), qPrintable(dialogMisfit()));
    QApplication::activeModalWidget()->close();

    torvane::ExerciseSettings settings;
    settings.taskCount = 2;
    mode->start(settings);
    auto* bar = window.findChild<ExerciseBar*>();
    QVERIFY(bar != nullptr);
    QTRY_VERIFY2(misfit(*bar).isEmpty(), qPrintable(misfit(*bar)));
    mode->askForAnswer();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QVERIFY2(dialogMisfit().isEmpty(), qPrintable(dialogMisfit()));
    QApplication::activeModalWidget()->close();

    // The reveal with the longest explanation a bar may be given.
    bar->showReveal(QStringLiteral("Źle: wskazano „Nc”."), longText(), false);
    QTRY_VERIFY2(misfit(*bar).isEmpty(), qPrintable(misfit(*bar)));
    saveShot("cwiczenie");
    // The accent of a capital on the first line is drawn, not cut off at the label's top: "Ź" and "Z" differ.
    for (const char* name : {"ExerciseVerdict", "ExerciseTaskLabel"}) {
        auto* label = bar->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY(label != nullptr);
        const QString text = label->text();
        label->setText(QStringLiteral("Z"));
        const QImage plain = label->grab().toImage();
        label->setText(QStringLiteral("Ź"));
        QVERIFY2(label->grab().toImage() != plain, name);
        label->setText(text);
    }
    mode->requestAbort();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QVERIFY2(dialogMisfit().isEmpty(), qPrintable(dialogMisfit()));
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(question != nullptr);
    question->button(QMessageBox::Yes)->click();
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr &&
                QApplication::activeModalWidget() != nullptr);  // the summary
    QVERIFY2(dialogMisfit().isEmpty(), qPrintable(dialogMisfit()));
    QApplication::activeModalWidget()->close();
    QVERIFY(!mode->running());
    QTRY_COMPARE(window.size(), bare);

    // A narration of twelve lines, and the closing one as long.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("dluga.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QString scenario;
    for (const QString& line : longText().split(QLatin1Char('\n'))) {
        scenario += QStringLiteral("# ") + line + QLatin1Char('\n');
    }
    file.write((scenario + QStringLiteral("bwbl1\n") + scenario).toUtf8());
    file.close();
    mode->playScenarioFile(file.fileName());
    ScenarioPlayer* player = mode->player();
    QVERIFY(player != nullptr);
    QVERIFY(player->playing());
    QTRY_VERIFY2(misfit(*player).isEmpty(), qPrintable(misfit(*player)));
    saveShot("scenariusz");
    player->stepForward();
    QTRY_VERIFY2(misfit(*player).isEmpty(), qPrintable(misfit(*player)));
    player->stop();
    QTRY_COMPARE(window.size(), bare);
}

// "Przebieg", the chart and the diagrams, each opened from "NAUKA": docked beside the desk, never over it,
// the window whole on the screen; closed one by one, the window is the desk alone again, to the pixel.
void WorkspaceGeometryTest::aidsOpenDockedBesideTheDesk() {
    TForm1& window = shown_.window();
    const QSize bare = window.size();
    for (const char* name : {"bwbl1", "bpoz2"}) {
        shown_.click(name);
    }
    const QImage desk = window.grab().toImage();
    const QRect area = window.screen()->availableGeometry();
    QList<QDockWidget*> docks;
    for (const char* item : {"Przebieg1", "Wykresprzekaznikow1", "ObwodyPrzekaznikow1"}) {
        shown_.element<QAction>(item)->trigger();
        QDockWidget* dock = nullptr;
        for (QDockWidget* d : window.findChildren<QDockWidget*>()) {
            dock = d->isVisible() && !d->visibleRegion().isEmpty() && !docks.contains(d) ? d : dock;
        }
        if (dock == nullptr) {
            QFAIL(item);  // an early return the analyser sees
        }
        docks << dock;
        QVERIFY2(!dock->isFloating(), item);
        const QRect desk = onScreen(*window.centralWidget());
        QTRY_VERIFY2(area.contains(window.frameGeometry()), qPrintable(describe(window.frameGeometry())));
        QVERIFY2(!onScreen(*dock).intersects(desk),
                 qPrintable(QStringLiteral("%1 at %2 covers the desk %3")
                                .arg(dock->objectName(), describe(onScreen(*dock)), describe(desk))));
        QVERIFY2(window.rect().contains(dock->geometry()), qPrintable(dock->objectName()));
        QVERIFY2(dock->widget()->isAncestorOf(QApplication::focusWidget()), item);  // it has the keyboard
    }
    saveShot("pomoce");
    for (QDockWidget* dock : docks) {
        dock->close();
    }
    QTRY_COMPARE(window.size(), bare);
    QCOMPARE(window.grab().toImage(), desk);  // not a pixel of the aids left
}

// A bar holds the task's or the lesson's state and its buttons: wherever the screen puts it, under the desk
// or beside it, opening the other aids never hides it behind a tab. An aid docked again after it floated is
// the tab shown.
void WorkspaceGeometryTest::barsStayInSightAmongTheAids() {
    TForm1& window = shown_.window();
    ExerciseMode* mode = ExerciseMode::of(window);
    torvane::ExerciseSettings settings;
    settings.taskCount = 2;
    mode->start(settings);
    auto* bar = window.findChild<ExerciseBar*>();
    QVERIFY(bar != nullptr);
    QDockWidget* barDock = window.aidDocks().dockOf(*bar);
    QVERIFY(barDock != nullptr);
    QDockWidget* chartDock = nullptr;
    for (const char* item : {"Przebieg1", "Wykresprzekaznikow1", "ObwodyPrzekaznikow1"}) {
        shown_.element<QAction>(item)->trigger();
        QTRY_VERIFY2(!barDock->visibleRegion().isEmpty(), item);
        QVERIFY2(window.tabifiedDockWidgets(barDock).isEmpty(), item);
        for (QDockWidget* d : window.findChildren<QDockWidget*>()) {
            const bool shownNow = d != barDock && d->isVisible() && !d->visibleRegion().isEmpty();
            chartDock = shownNow && QByteArray(item) == "Wykresprzekaznikow1" ? d : chartDock;
        }
    }
    if (chartDock == nullptr) {
        QFAIL("the chart's dock was never shown");  // an early return the analyser sees
    }
    QVERIFY(chartDock->visibleRegion().isEmpty());  // the diagrams' tab is shown now
    if (window.tabifiedDockWidgets(chartDock).isEmpty()) {
        QSKIP("the aids do not share their place as tabs on this screen");
    }
    chartDock->setFloating(true);
    QTRY_VERIFY(chartDock->isFloating());
    chartDock->setFloating(false);
    QTRY_VERIFY2(!chartDock->visibleRegion().isEmpty(), qPrintable(chartDock->objectName()));
    QVERIFY(!barDock->visibleRegion().isEmpty());
}

// Escape in an aid gives the keyboard to the desk key that had it last, not to the one that had it when the
// aid was opened.
void WorkspaceGeometryTest::aidsGiveTheKeyboardBackWhereItLastWas() {
    TForm1& window = shown_.window();
    shown_.element<QAction>("Przebieg1")->trigger();
    QDockWidget* dock = nullptr;
    for (QDockWidget* d : window.findChildren<QDockWidget*>()) {
        dock = d->isVisible() ? d : dock;
    }
    if (dock == nullptr) {
        QFAIL("no dock shown");  // an early return the analyser sees
    }
    QWidget* inAid = QApplication::focusWidget();
    QVERIFY(inAid != nullptr && dock->isAncestorOf(inAid));
    auto* poz = shown_.element<QWidget>("bpoz2");
    poz->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), poz);
    inAid->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), inAid);
    QTest::keyClick(inAid, Qt::Key_Escape);
    QTRY_VERIFY(dock->isHidden());
    QCOMPARE(QApplication::focusWidget(), poz);
}

QTEST_MAIN(WorkspaceGeometryTest)
#include "workspace_geometry_test.moc"
