// "Przebieg" and "Wykres przekaźników" opened from "NAUKA" by clicks, followed through a run, and the
// chart exported through its file dialog; a place that cannot be written gives a message and no file.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QXmlStreamReader>

#include "shown_program.h"
#include "teaching/narration.h"
#include "ui/teaching/action_log_model.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_painter.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1.h"

using namespace torvane;
namespace g = chart_geometry;

namespace {

// A run from A to B with fault 5 armed on the way, a reset and a new start.
constexpr const char* runWithFault[] = {"bwbl1", "bpoz2", "rg5",     "sema",    "sema",         "semc",
                                        "eonc",  "eonc",  "Button7", "Button6", "SpeedButton2", "rg0"};

// entryText() gives a std::string, which fromStdString() reads as UTF-8, so Polish letters
// survive. The log rows, the clipboard and the chart's tooltip are all compared with this one
// form.
QString entryOf(const ActionRecord& record) { return QString::fromStdString(entryText(record)); }

}  // namespace

// Qt Test calls init() and cleanup() around each test function and again around each data row, so
// every case starts with a program of its own. The tests count on this when they expect the
// history to hold just the keys they pressed themselves.
class TeachingWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // When a check fails here, Qt Test does not run the test function, so the tests work on a main
    // window that did reach the screen.
    void init() { QVERIFY(shown_.start()); }
    void cleanup() { shown_.stop(); }

    void windowsAreCreatedWhenFirstOpened();
    void logHasAnEntryPerActionAndFollows();
    void logCopiesToTheClipboard();
    void logSaysWhenOldActionsWereDropped();
    void chartBarsReadBackFromTheScreen();
    void chartHoverShowsTheEntryAndRestartsAfterNeutral();
    void exportsThroughTheDialog_data();
    void exportsThroughTheDialog();
    void exportThatCannotBeWrittenLeavesNoFile_data();
    void exportThatCannotBeWrittenLeavesNoFile();
    void lettersTypedInAnAidAreNotTheDesksKeys();
    void escapeClosesEachWindow_data();
    void escapeClosesEachWindow();

private:
    // Picks an item as a user does, with one click on the menu bar and one in the open menu. The
    // item is given by its action's object name, not by the text shown.
    void chooseFromNauka(const char* item) {
        QMenuBar* bar = shown_.window().menuBar();
        // actionGeometry() is in the coordinates of the bar, the same ones mouseClick() expects
        // for the widget it clicks.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(shown_.element<QAction>("Nauka1Action")).center());
        auto* menu = shown_.element<QMenu>("Nauka1");
        if (menu == nullptr) {
            QFAIL("the menu NAUKA is missing");
        }
        // The menu has to be on the screen before its item can be clicked; the wait runs the event
        // loop and gives up after two seconds.
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(shown_.element<QAction>(item)).center());
        // An open popup menu would take the next click meant for the desk, so the helper returns
        // once the menu has gone.
        QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
    }
    void play(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            shown_.click(key);
        }
    }
    // The keys are pressed in the order of the array, so key n gives history record n: rg5, the
    // third key, is record 2, and SpeedButton2, the eleventh, is record 10.
    void playRunWithFault() {
        for (const char* key : runWithFault) {
            shown_.click(key);
        }
    }
    // Two tests keep this reference, or a child or model of the window, across log.close() and a
    // second openLog(). Closing must therefore hide the window and not delete it.
    ActionLogWindow& openLog() {
        chooseFromNauka("Przebieg1");
        return *shown_.window().actionLogWindow();
    }
    RelayChartWindow& openChart() {
        chooseFromNauka("Wykresprzekaznikow1");
        return *shown_.window().relayChartWindow();
    }
    // A reference to the live history, not a copy: back() read after a further click is the record
    // of that click.
    const History& history() { return shown_.window().session().history(); }

    ShownProgram shown_;
};

// Docked in the main window, "Przebieg" keeps the letters typed in its list (its search), as its own window
// did: the desk's key of that letter is not pressed. Outside the aid the letter is the desk's again.
void TeachingWindowsTest::lettersTypedInAnAidAreNotTheDesksKeys() {
    shown_.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown_.window()));  // the desk's keys work in the active window
    ActionLogWindow& log = openLog();
    auto* list = log.findChild<QTreeView*>(QStringLiteral("PrzebiegLista"));
    // Focus may arrive only after the event loop has handled the opening, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_W);
    QTest::qWait(300);  // a key's shortcut clicks it, shown pressed for a moment
    // This would pass at once even for a pressed key whose click is still under way; the wait
    // before it is what gives the check its meaning.
    QVERIFY(!shown_.window().simulator().model().stationA.Wbl);
    // The second half is the control: the same letter with the focus outside the list must press
    // the key. Without it the test would also pass if the shortcut did nothing at all.
    shown_.window().centralWidget()->setFocus();
    QTest::keyClick(shown_.window().centralWidget(), Qt::Key_W);
    QTRY_VERIFY(shown_.window().simulator().model().stationA.Wbl);
}

// "item" is the object name of the menu action and "window" that of the widget it opens. The two
// differ, as in "Przebieg1" and "Przebieg".
void TeachingWindowsTest::escapeClosesEachWindow_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("Przebieg") << "Przebieg1"
                              << "Przebieg";
    QTest::newRow("Wykres przekaźników") << "Wykresprzekaznikow1"
                                         << "WykresPrzekaznikow";
    QTest::newRow("Obwody przekaźników") << "ObwodyPrzekaznikow1"
                                         << "ObwodyPrzekaznikow";
}

void TeachingWindowsTest::escapeClosesEachWindow() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    // The temporary byte array lives until the call ends, so the pointer stays valid inside the
    // helper. element() reads it back as Latin-1, so the names must fit in that.
    chooseFromNauka(item.toLatin1().constData());
    // Docked beside the desk, it has the keyboard as its window had.
    auto* opened = shown_.window().findChild<QWidget*>(window);
    QVERIFY2(opened != nullptr, qPrintable(window));
    QVERIFY(QTest::qWaitForWindowActive(opened->window()));
    // Opening must bring the keyboard into the aid itself; having its top-level window active is
    // not enough, since that can be the main window.
    QVERIFY(opened->isAncestorOf(QApplication::focusWidget()));
    QWidget* focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : opened;
    // The key goes to the widget that has the focus, usually a child of the aid, so Escape has to
    // work from there and not just when sent to the aid itself.
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(!opened->isVisible());
    // A docked aid shares the main window, and Escape must close the aid without taking the desk
    // with it.
    QVERIFY(shown_.window().isVisible());
}

void TeachingWindowsTest::windowsAreCreatedWhenFirstOpened() {
    // Both getters must give null before the first opening; this has to be checked before
    // openLog() and openChart() below create the windows.
    QVERIFY(shown_.window().actionLogWindow() == nullptr);
    QVERIFY(shown_.window().relayChartWindow() == nullptr);
    QList<QAction*> items = shown_.element<QMenu>("Nauka1")->actions();
    // Separators are actions too, and would put extra entries among the texts compared below.
    items.removeIf([](const QAction* item) { return item->isSeparator(); });
    QStringList texts;
    for (const QAction* item : items) {
        texts << item->text();
    }
    // "Obwody przekaźników": tests/gui/diagram_desk_test.cpp opens it; the exercise's and the player's items:
    // tests/gui/exercise_window_test.cpp; "Wyniki klasy…": tests/gui/lesson_files_test.cpp.
    const QStringList expected = {QStringLiteral("Przebieg"),
                                  QStringLiteral("Znaczniki zmian"),
                                  QStringLiteral("Wykres przekaźników"),
                                  QStringLiteral("Obwody przekaźników"),
                                  QStringLiteral("Ćwiczenie…"),
                                  QStringLiteral("Zgłoś usterkę…"),
                                  QStringLiteral("Następne zadanie"),
                                  QStringLiteral("Przerwij ćwiczenie"),
                                  QStringLiteral("Odtwórz scenariusz…"),
                                  QStringLiteral("Dalej"),
                                  QStringLiteral("Wstecz"),
                                  QStringLiteral("Od początku"),
                                  QStringLiteral("Wyniki klasy…"),
                                  QStringLiteral("Widok")};  // tests/gui/workspace_zoom_test.cpp
    // The comparison covers the order as well as the texts, so moving or adding a menu item means
    // changing the list above.
    QCOMPARE(texts, expected);
    // Index 1 is "Znaczniki zmian", which the comparison just before has established.
    QVERIFY(items[1]->isCheckable());
    ActionLogWindow& log = openLog();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    QVERIFY(!log.isModal());
    RelayChartWindow& chart = openChart();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Both stay open beside the desk, which still takes clicks.
    shown_.click("bwbl1");
    QVERIFY(shown_.window().simulator().model().stationA.Wbl);
    QVERIFY(log.isVisible() && chart.isVisible());
}

void TeachingWindowsTest::logHasAnEntryPerActionAndFollows() {
    // The run is played before the log is first opened, so its rows must come from the history and
    // not from having watched the presses.
    playRunWithFault();
    ActionLogWindow& log = openLog();
    auto* list = log.findChild<QTreeView*>(QStringLiteral("PrzebiegLista"));
    QAbstractItemModel* model = list->model();
    const int count = static_cast<int>(std::size(runWithFault));
    QCOMPARE(model->rowCount(), count);
    for (int row = 0; row < count; ++row) {
        const QModelIndex entry = model->index(row, 0);
        const ActionRecord& record = history()[static_cast<std::size_t>(row)];
        // Rows count from 0 and the printed numbers from 1: row 0 reads "1. …" and holds history
        // record 0. The two stay in step like this as long as no old action has been dropped.
        QCOMPARE(entry.data().toString(), QStringLiteral("%1. %2").arg(row + 1).arg(entryOf(record)));
        // An entry opens to every step of its action.
        const std::vector<std::string> steps = stepTexts(record);
        // The steps are child rows of the entry, so the model is a tree of two levels, and the
        // entry's index is passed as the parent.
        QCOMPARE(model->rowCount(entry), static_cast<int>(steps.size()));
        for (std::size_t step = 0; step < steps.size(); ++step) {
            QCOMPARE(model->index(static_cast<int>(step), 0, entry).data().toString(),
                     QString::fromStdString(steps[step]));
        }
    }
    // The fault row changes and the reset are entries of their own.
    QCOMPARE(history()[2].action, UserAction::rg5);
    QCOMPARE(history()[10].action, UserAction::SpeedButton2);

    // Open, it follows the desk and keeps the newest entry in view.
    play({"bwbl2", "Button5"});
    // Twelve keys and two more make 14 rows; the newest is row 13 and is numbered 14.
    QCOMPARE(model->rowCount(), count + 2);
    QCOMPARE(model->index(count + 1, 0).data().toString(),
             QStringLiteral("%1. %2").arg(count + 2).arg(entryOf(history().back())));
    // The view may scroll only when the event loop runs, so the position is polled. Value equal to
    // maximum means the list is at its end.
    QTRY_COMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    // Closed, it does no work per action; opened again, it has caught up.
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    log.close();
    shown_.click("Button2");
    shown_.click("bwbl1");
    // The two clicks went into the history while the model stood still. The spy sees row
    // insertions, so zero shows that the closed log did not update.
    QCOMPARE(inserted.count(), 0);
    openLog();
    // 12 from the run, 2 followed while open and 2 made while closed give 16 rows, the last
    // numbered 16.
    QCOMPARE(model->rowCount(), count + 4);
    QCOMPARE(model->index(count + 3, 0).data().toString(),
             QStringLiteral("%1. %2").arg(count + 4).arg(entryOf(history().back())));
}

void TeachingWindowsTest::logCopiesToTheClipboard() {
    play({"bwbl1", "bpoz2", "rg5"});
    ActionLogWindow& log = openLog();
    // Emptied first, so that text left by an earlier copy cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(log.findChild<QPushButton*>(QStringLiteral("PrzebiegKopiuj")), Qt::LeftButton);
    // Skipping empty parts makes a line break at the end of the copied text irrelevant.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList expected;
    for (std::size_t i = 0; i < history().size(); ++i) {
        // The copied text has the entry's line as the list shows it, then its steps, each indented
        // by four spaces.
        expected << QStringLiteral("%1. %2").arg(i + 1).arg(entryOf(history()[i]));
        for (const std::string& step : stepTexts(history()[i])) {
            expected << QStringLiteral("    ") + QString::fromStdString(step);
        }
    }
    QCOMPARE(lines, expected);
}

void TeachingWindowsTest::logSaysWhenOldActionsWereDropped() {
    ActionLogWindow& log = openLog();
    auto* note = log.findChild<QLabel*>(QStringLiteral("PrzebiegUsuniete"));
    QVERIFY(note->isHidden());
    log.close();
    // A full history, then two more actions with the log open: the oldest go as the newest come.
    for (std::size_t i = 0; i < History::capacity + 1; ++i) {
        shown_.window().perform(i % 2 == 0 ? UserAction::bwbl1 : UserAction::bwbl2);
    }
    openLog();
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("usunięto: 1")), qPrintable(note->text()));
    // Past the limit the model drops the oldest row and appends the newest: the views keep what they
    // show (an opened step stays under its own entry), nothing is rebuilt.
    QAbstractItemModel* model = log.findChild<QTreeView*>(QStringLiteral("PrzebiegLista"))->model();
    // Action 1 has been dropped, so row 0 is action 2 and row 2 is action 4. Numbers stay with
    // their actions and do not restart at 1.
    QCOMPARE(model->index(2, 0).data().toString().left(3), QStringLiteral("4. "));
    // A persistent index is adjusted by the model as rows come and go, and turns invalid if its
    // row is removed or the model is reset. It stands here for what a view keeps of an opened
    // entry.
    const QPersistentModelIndex step = model->index(0, 0, model->index(2, 0));
    const QString stepText = step.data().toString();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    play({"bwbl1", "bwbl2"});
    QCOMPARE(resets.count(), 0);
    // One removal signal per action, two in all, which moves action 4 from row 2 to row 0.
    QCOMPARE(removed.count(), 2);
    QVERIFY(step.isValid());
    QCOMPARE(step.parent().row(), 0);
    QCOMPARE(step.parent().data().toString().left(3), QStringLiteral("4. "));
    QCOMPARE(step.data().toString(), stepText);
    QCOMPARE(log.model().rowCount(), static_cast<int>(History::capacity));
    QVERIFY(log.model().index(0, 0).data().toString().startsWith(QStringLiteral("4. ")));
    // The row count stays at the capacity while the numbers go on: capacity + 1 actions at first
    // and 2 more make the last number capacity + 3, with 3 dropped.
    QCOMPARE(log.model().index(log.model().rowCount() - 1, 0).data().toString(),
             QStringLiteral("%1. %2").arg(History::capacity + 3).arg(entryOf(history().back())));
    QVERIFY2(note->text().contains(QStringLiteral("usunięto: 3")), qPrintable(note->text()));
}

void TeachingWindowsTest::chartBarsReadBackFromTheScreen() {
    playRunWithFault();
    RelayChartWindow& chart = openChart();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    RelayChartCanvas& canvas = chart.canvas();
    QCOMPARE(chart.chart().columnCount, std::size(runWithFault));
    const QImage picture = canvas.grab().toImage();
    // The corner must be white paper. If it is not, the colour sought is an invalid one that
    // equals no pixel, and the test fails.
    const QColor bar = picture.pixelColor(0, 0) == Qt::white ? QColor(20, 80, 160) : QColor();
    bool sawBar = false;
    bool sawFault = false;
    for (std::size_t column = 0; column < chart.chart().columnCount; ++column) {
        const ActionRecord& record = history()[column];
        for (std::size_t row = 0; row < chartRowCount; ++row) {
            // Giving the same column as first and last asks for a bar one column wide. Its centre
            // is sampled, away from the edges. The left offset is 0 here, while the exported page
            // uses labelWidth.
            const QPoint middle = g::barRect(0, row, column, column).center();
            const bool drawn = picture.pixelColor(middle) == bar;
            // A bar must be drawn exactly where the relay is energised after the action, so both a
            // missing and a surplus bar fail.
            QVERIFY2(drawn == energised(record.after, row),
                     qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
            sawBar = sawBar || drawn;
        }
        // Between the bars, a column with a fault in force is shaded, any other is white.
        const QColor between = picture.pixelColor(g::barRect(0, 0, column, column).center().x(), g::rowTop(0) + 1);
        const bool fault = record.after.activeFault != FaultKind::NoFault;
        QCOMPARE(between == Qt::white, !fault);
        sawFault = sawFault || fault;
    }
    // Guards against a run that proves nothing: at least one bar and one faulty column must have
    // been seen.
    QVERIFY(sawBar && sawFault);
}

void TeachingWindowsTest::chartHoverShowsTheEntryAndRestartsAfterNeutral() {
    play({"bwbl1", "bpoz2", "sema"});
    RelayChartWindow& chart = openChart();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    RelayChartCanvas& canvas = chart.canvas();
    // One and a half column widths from the left is the middle of the second column, which has
    // index 1.
    const QPoint overSecond(g::columnWidth + g::columnWidth / 2, g::rowTop(3));
    const QImage plain = canvas.grab().toImage();
    // The tooltip event is sent directly, so the test need not wait for the pointer to rest.
    QHelpEvent hover(QEvent::ToolTip, overSecond, canvas.mapToGlobal(overSecond));
    QApplication::sendEvent(&canvas, &hover);
    QVERIFY(QToolTip::isVisible());
    // The expected entry is escaped because the tooltip text is HTML; the number 2 belongs to
    // history record 1.
    QVERIFY2(QToolTip::text().contains(QStringLiteral("2. %1").arg(entryOf(history()[1])).toHtmlEscaped()),
             qPrintable(QToolTip::text()));
    // The column is highlighted, and only while the pointer is over it.
    QCOMPARE(canvas.hoveredColumn(), 1);
    const QImage highlighted = canvas.grab().toImage();
    QVERIFY(highlighted.pixel(overSecond) != plain.pixel(overSecond));
    // The first column, read at the same height, must be unchanged: the highlight covers the
    // hovered column and does not spill over.
    QVERIFY(highlighted.pixel(g::columnWidth / 2, g::rowTop(3)) == plain.pixel(g::columnWidth / 2, g::rowTop(3)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&canvas, &leave);
    QCOMPARE(canvas.hoveredColumn(), -1);
    // Comparing the whole picture shows that leaving removes every trace of the highlight.
    QCOMPARE(canvas.grab().toImage(), plain);
    QToolTip::hideText();

    // It follows the desk, and starts again after "St. neutralny".
    shown_.click("semc");
    QCOMPARE(chart.chart().columnCount, 4U);
    auto* scroller = chart.findChild<QScrollArea*>(QStringLiteral("WykresPrzewijanie"));
    // A scroll bar at its maximum keeps the newest column, the one at the right end, in view.
    QCOMPARE(scroller->horizontalScrollBar()->value(), scroller->horizontalScrollBar()->maximum());
    shown_.window().findChild<QAction*>(QStringLiteral("Stneutralny1"))->trigger();
    // The chart must be empty straight after the action; the next key then becomes its first
    // column instead of its fifth.
    QCOMPARE(chart.chart().columnCount, 0U);
    shown_.click("bwbl2");
    QCOMPARE(chart.chart().columnCount, 1U);
    QCOMPARE(chart.chart().actions.front(), UserAction::bwbl2);
}

// "typed" is what goes into the dialog's name field and "written" the file expected on disk; a
// name without a suffix must come out as PNG.
void TeachingWindowsTest::exportsThroughTheDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("PNG") << "wykres.png"
                         << "wykres.png";
    QTest::newRow("PNG by default") << "wykres"
                                    << "wykres.png";
    QTest::newRow("SVG") << "wykres.svg"
                         << "wykres.svg";
}

void TeachingWindowsTest::exportsThroughTheDialog() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    playRunWithFault();
    RelayChartWindow& chart = openChart();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    QTest::mouseClick(chart.findChild<QPushButton*>(QStringLiteral("WykresZapisz")), Qt::LeftButton);
    auto* dialog = chart.findChild<QFileDialog*>(QStringLiteral("WykresZapiszDialog"));
    if (dialog == nullptr) {
        QFAIL("no save dialog");
    }
    QVERIFY(QTest::qWaitFor([dialog] { return dialog->isVisible(); }, 2000));
    // Set before the name is typed, so that the bare file name resolves inside the temporary
    // folder.
    dialog->setDirectory(folder.path());
    // "fileNameEdit" is the line edit of Qt's own file dialog; a native one has no such child, so
    // this export relies on Qt's.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->clear();
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
    // Waits until the dialog no longer exists as a child of the chart, and only then looks for the
    // file.
    QVERIFY(QTest::qWaitFor([&chart] { return chart.findChild<QFileDialog*>() == nullptr; }, 2000));

    // Exactly the chosen file, and nothing left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{written});
    const QString path = QDir(folder.path()).filePath(written);
    const ChartPage page = relayChartPage(chart.chart());
    const QSize size = page.size;
    // Room for the title, the date and the legend however few the columns.
    QVERIFY(size.width() >= 400 && size.height() > relayChartSize(chart.chart()).height() + 50);
    if (written.endsWith(QStringLiteral(".png"))) {
        // The format is named, so the contents must really be PNG; anything else leaves a null
        // image, whose size fails the next check.
        const QImage image(path, "PNG");
        QCOMPARE(image.size(), size);
        // The same bars as on the screen, right of the row names.
        const QPoint dpA = page.chartAt + g::barRect(g::labelWidth, 2, 0, 0).center();
        QCOMPARE(image.pixelColor(dpA), QColor(20, 80, 160));
        // Nothing runs off the page: its right and bottom edges are bare paper.
        for (int y = 0; y < image.height(); ++y) {
            QVERIFY2(image.pixelColor(image.width() - 1, y) == Qt::white, qPrintable(QString::number(y)));
        }
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY2(image.pixelColor(x, image.height() - 1) == Qt::white, qPrintable(QString::number(x)));
        }
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // atEnd() also turns true on an error, so the loop ends on malformed XML as well and
        // hasError() tells the two apart.
        while (!xml.atEnd()) {
            xml.readNext();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox().size(), size);
        // The XML reader has consumed the file, so it is rewound before being read again as plain
        // text.
        file.seek(0);
        const QString content = QString::fromUtf8(file.readAll());
        // Finding these words in the source shows that the labels are stored as text and not as
        // drawn outlines.
        for (const QString& text : {QStringLiteral("Wykres przekaźników"), QStringLiteral("przekaźnik wzbudzony")}) {
            QVERIFY2(content.contains(text), qPrintable(text));
        }
    }
    QVERIFY(chart.findChild<QMessageBox*>() == nullptr);
    // Saving says so, in words a screen reader speaks as they appear.
    auto* notice = chart.findChild<QLabel*>(QStringLiteral("komunikat"));
    QVERIFY(notice != nullptr && notice->isVisible());
    QCOMPARE(notice->accessibleName(), QStringLiteral("Zapisano wykres w pliku „%1”.").arg(written));
}

// "said" is a part of the message expected for that place. "plik" is the ordinary file that the
// test creates, so a path below it has no folder to go in.
void TeachingWindowsTest::exportThatCannotBeWrittenLeavesNoFile_data() {
    // Places that fail for every user, root included, which the tests may run as.
    QTest::addColumn<QString>("where");  // relative to a fresh temporary folder unless absolute
    QTest::addColumn<QString>("said");
    QTest::newRow("folder that does not exist") << "brak/wykres.png"
                                                << "nie istnieje";
    QTest::newRow("file in place of the folder") << "plik/wykres.svg"
                                                 << "nie istnieje";
    QTest::newRow("read-only file system") << "/proc/wykres-torvane.png"
                                           << "brak uprawnień";
}

void TeachingWindowsTest::exportThatCannotBeWrittenLeavesNoFile() {
    QFETCH(QString, where);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Created for each row, even where the path does not use it, so that the folder's expected
    // contents are the same in all cases.
    QFile blocker(QDir(folder.path()).filePath(QStringLiteral("plik")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = QDir::isAbsolutePath(where) ? where : QDir(folder.path()).filePath(where);

    play({"bwbl1", "bpoz2"});
    RelayChartWindow& chart = openChart();
    // Calls the saving step without the file dialog. It must return false while its message is
    // still open; a message that blocked here would never let the test reach the click on OK.
    QVERIFY(!chart.saveTo(path));
    auto* message = chart.findChild<QMessageBox*>(QStringLiteral("WykresBladZapisu"));
    QVERIFY(message != nullptr);
    QVERIFY(QTest::qWaitFor([message] { return message->isVisible(); }, 2000));
    QVERIFY2(message->text().contains(said), qPrintable(message->text()));
    QVERIFY2(message->text().startsWith(QStringLiteral("Nie udało się zapisać pliku „")), qPrintable(message->text()));
    QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);

    QVERIFY(!QFile::exists(path));
    // Hidden files and folders are listed too, so neither a temporary file nor a newly made "brak"
    // folder would go unnoticed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("plik")});
    // The file in the way must still be empty: the failed export has not written into it.
    QCOMPARE(blocker.size(), 0);
}

QTEST_MAIN(TeachingWindowsTest)
#include "teaching_windows_test.moc"
