// The workspace on small and scaled screens (each run of this test has its own screen): the bars of the
// exercise and of the scenario player, with texts far longer than a line, docked beside the desk and never
// over it, whole on the available screen with their buttons in view; the dialogs on that screen too; and
// with every aid closed again the window is the desk alone, at its size before.

#include <QApplication>
#include <QDialog>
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
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(w) != nullptr && w->isVisible()) {
                w->close();
            }
        }
        shown_.stop();
    }

    void barsWithLongTextsFitBesideTheDesk();

private:
    // What is wrong with the bar as shown, or nothing.
    QString misfit(QWidget& bar);
    QString dialogMisfit();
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
    // Every button and text in view: inside the part of the dock that shows, nothing scrolled away.
    const auto* scroller = qobject_cast<const QScrollArea*>(dock->widget());
    const QRect shown = onScreen(*scroller->viewport());
    for (const QWidget* w : bar.findChildren<QWidget*>()) {
        if (w->isVisible() && (qobject_cast<const QPushButton*>(w) != nullptr || qobject_cast<const QLabel*>(w))) {
            const QRect at = onScreen(*w).intersected(onScreen(*w->parentWidget()));
            if (!shown.contains(at) || !area.contains(at)) {
                return QStringLiteral("%1 at %2 is out of view (%3)")
                    .arg(w->objectName(), describe(at), describe(shown));
            }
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
    QVERIFY(player != nullptr && player->playing());
    QTRY_VERIFY2(misfit(*player).isEmpty(), qPrintable(misfit(*player)));
    player->stepForward();
    QTRY_VERIFY2(misfit(*player).isEmpty(), qPrintable(misfit(*player)));
    player->stop();
    QTRY_COMPARE(window.size(), bare);
}

QTEST_MAIN(WorkspaceGeometryTest)
#include "workspace_geometry_test.moc"
