// The exercise mode and the scenario player through the real windows: a whole exercise by clicks,
// hidden means hidden for every fault, the summary copied and saved, scenarios played and refused.

#include <sys/stat.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "exercise/exercise.h"
#include "exercise_texts.h"
#include "panel/colours.h"
#include "panel/panel_state.h"
#include "results/result_rows.h"
#include "shown_program.h"
#include "ui/exercise/exercise_mode.h"
#include "ui/exercise/scenario_player.h"
#include "ui/exercise/summary_dialog.h"
#include "ui/files/file_choice.h"
#include "ui/teaching/action_log_model.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1_indicator.h"
#include "ui/workspace/aid_docks.h"

using namespace torvane;

// Drives the real windows with simulated clicks and keys, then checks both what is shown and the
// simulator state behind it. QTest builds one object for the whole run and calls init() and
// cleanup() around each test function and each data row, so the program is started anew while the
// temporary folder is shared. The tests lean on helpers that find elements by object name among
// the visible windows, run the settings dialog, submit an answer and gather texts that would give
// the fault away. File dialogs are replaced by fixed paths. Since windows open and lay out through
// the event loop, the helpers wait for a condition before they click or read.
class ExerciseWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A QVERIFY that fails here makes QTest skip the test function, so the tests may use mode_
    // without checking it again.
    void init() {
        QVERIFY(shown_.start());
        mode_ = ExerciseMode::of(shown_.window());
        QVERIFY(mode_ != nullptr);
        QVERIFY(dir_.isValid());
    }
    // QTest calls this after a failed test too. The choosers are reset here because they are set
    // outside the window and a path chosen by one test would otherwise answer the file dialog of
    // the next.
    void cleanup() {
        setFileChoosersForTest({}, {});
        shown_.stop();
    }

    void wholeExerciseOfThreeTasksByClicks();
    void hiddenMeansHiddenForEveryFault();
    void neutralRestartsTheTaskWithTheSameFault();
    void summarySavedOrRefusedWithNoPartialFile();
    void scenarioPlayedByDalejAndByTheTrainee();
    void restartReturnsTheDeskToItsStartUpState();
    void barDockedUnderTheDeskFloatsWholeOnTheScreen();
    void badScenarioFilesLeaveDeskAndExerciseAsTheyWere_data();
    void badScenarioFilesLeaveDeskAndExerciseAsTheyWere();
    void closingTheBarOrAbortingAsksAndTheSummaryListsEveryTask();
    void examinationLocksTheAidsAndTheHiddenLinkDoesNothing();

private:
    // A command of the menu "NAUKA", clicked as a user clicks it.
    void clickTeachingItem(const char* item) {
        // The menu is opened by a click on its title in the bar, at the place the bar reports for
        // it. The item's own place is asked for only once the menu is visible. The macros return
        // from this helper alone, so after a failure here the calling test still runs on.
        QMenuBar* bar = shown_.window().menuBar();
        auto* menu = shown_.element<QMenu>("Nauka1");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        auto* action = shown_.element<QAction>(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    // Looks through the top-level windows, each by its own name first and then by its children,
    // and gives nullptr when nothing visible matches. The visibility check matters because a
    // closed dialog may still exist. findChild yields a single match per window, so a hidden
    // element would mask a visible one with the same name and type in that window.
    template <typename T = QWidget>
    T* visible(const QString& name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = (top->objectName() == name ? qobject_cast<T*>(top) : top->findChild<T*>(name));
                found != nullptr && found->isVisible()) {
                return found;
            }
        }
        return nullptr;
    }
    // The bars are docked under the desk and as wide as it whatever texts they show (a word-wrapped
    // explanation must make them taller, not wider), and no text is cut off at the bottom. What is wrong,
    // or nothing.
    QString barMisfit(const char* name) {
        // Returns text instead of using QVERIFY, which cannot be used in a function with a result.
        // Callers put it in QTRY_VERIFY2, which calls it again until it comes back empty, since
        // the layout settles only after some events.
        QWidget* bar = visible(QString::fromLatin1(name));
        if (bar == nullptr) {
            return QStringLiteral("%1 is not shown").arg(name);
        }
        const QDockWidget* dock = shown_.window().aidDocks().dockOf(*bar);
        if (dock == nullptr || dock->isFloating()) {
            return QStringLiteral("%1 is not docked").arg(name);
        }
        const QRect desk = shown_.window().centralWidget()->geometry();
        // QRect::bottom() is the last row inside the rectangle, top + height - 1. A desk at 0 and
        // 400 high has bottom 399, so a dock with top 400 passes and one with top 399 overlaps and
        // fails.
        if (dock->geometry().top() <= desk.bottom()) {
            return QStringLiteral("%1 is not under the desk").arg(name);
        }
        if (bar->width() != desk.width()) {
            return QStringLiteral("%1 is %2 px wide, the desk %3 px").arg(name).arg(bar->width()).arg(desk.width());
        }
        // Word-wrapped texts need more height the narrower they are, so the height needed is asked
        // for at the present width. A bar without such a dependence skips this check.
        if (bar->hasHeightForWidth() && bar->height() < bar->heightForWidth(bar->width())) {
            return QStringLiteral("%1 is too low for its texts").arg(name);
        }
        return {};
    }
    void clickVisible(const char* name) {
        QWidget* w = nullptr;
        // The condition also stores what it finds, so w is set once the wait succeeds. On a
        // timeout the macro returns with the element's name as the message, before w is used.
        QVERIFY2(QTest::qWaitFor([&] { return (w = visible(QString::fromLatin1(name))) != nullptr; }, 2000), name);
        // Where the window has just grown for a bar, its layout follows a moment later: the click waits until
        // the element is where the pointer would find it, as a user's eye would.
        const bool row = qobject_cast<QRadioButton*>(w) != nullptr || qobject_cast<QCheckBox*>(w) != nullptr;
        // A radio button or check box reacts only on its mark and text, not across a row stretched
        // wider than them. The centre could miss, so the click goes 6 px from the left edge, on
        // the mark.
        const QPoint at = row ? QPoint(6, w->height() / 2) : w->rect().center();
        const auto laidOut = [this, w, at] {
            if (w->window() != &shown_.window()) {
                return true;  // a dialog, laid out before it was shown
            }
            // childAt() gives the deepest child at that point, which may be a part inside w, so
            // w's descendants count as well. Where nothing is found, isAncestorOf(nullptr) is
            // false and the wait goes on.
            const QWidget* found = w->window()->childAt(w->mapTo(w->window(), at));
            return found == w || w->isAncestorOf(found);
        };
        QVERIFY2(QTest::qWaitFor(laidOut, 2000), name);
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
    // Starts an exercise through the settings dialog: the count typed, only `rows` left ticked.
    void startExercise(int tasks, int seed, const QList<int>& rows, const QString& trainee = {}) {
        // The fields are filled in as a user would, by selecting the old content and typing over
        // it. Once the task count is visible the rest of the dialog is taken to be visible too and
        // is used without a null check.
        clickTeachingItem("Cwiczenie1");
        QSpinBox* count = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (count = visible<QSpinBox>("ExerciseTaskCount")) != nullptr; }, 2000));
        auto* name = visible<QLineEdit>("ExerciseTrainee");
        name->selectAll();
        QTest::keyClicks(name, trainee);
        // Typing an empty string sends no keys, so a name already in the field would stay selected
        // but present; Delete removes it.
        if (trainee.isEmpty()) {
            QTest::keyClick(name, Qt::Key_Delete);
        }
        count->selectAll();
        QTest::keyClicks(count, QString::number(tasks));
        // A click toggles the box, so it is clicked only when unticked; a second click would
        // switch the typed seed off again.
        if (auto* typed = visible<QCheckBox>("ExerciseSeedTyped"); !typed->isChecked()) {
            QTest::mouseClick(typed, Qt::LeftButton, {}, QPoint(6, typed->height() / 2));
        }
        auto* seedBox = visible<QSpinBox>("ExerciseSeed");
        seedBox->selectAll();
        QTest::keyClicks(seedBox, QString::number(seed));
        // The row number is the numeric value of the FaultKind, with row 0 standing for no fault.
        // A box is clicked only where its state differs from the one wanted: with rows {2}, a
        // ticked row 5 is unticked and a ticked row 2 is left alone.
        for (int row = 0; row < faultKindCount; ++row) {
            auto* box = visible<QCheckBox>(QStringLiteral("ExerciseAllowRow%1").arg(row));
            if (box->isChecked() != rows.contains(row)) {
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            }
        }
        clickVisible("ExerciseStart");
        QVERIFY(QTest::qWaitFor([this] { return mode_->running(); }, 2000));
    }
    // Works only while a task is running and unanswered. The row is again the numeric FaultKind,
    // so answer(fault) is the right answer to a task that hides that fault. It waits until the
    // exercise records the answer, so that callers can read the verdict straight away.
    void answer(int row) {
        clickVisible("ExerciseAnswerButton");
        // The temporary byte array lives to the end of the full expression, so the pointer stays
        // valid for the whole call.
        clickVisible(QStringLiteral("ExerciseAnswerRow%1").arg(row).toLatin1().constData());
        clickVisible("ExerciseAnswerSubmit");
        QVERIFY(QTest::qWaitFor([this] { return mode_->exercise()->answered(); }, 2000));
    }
    // A label that is not visible gives an empty string, so a comparison with an expected text
    // fails with a message instead of crashing on a null pointer.
    QString labelText(const char* name) {
        auto* label = visible<QLabel>(QString::fromLatin1(name));
        return label != nullptr ? label->text() : QString();
    }
    // Counts the boxes whose ground has exactly the fault colour. The tests expect 0 before the
    // answer and more than 0 after it.
    int outlinedIndicators() {
        int n = 0;
        for (auto* box : shown_.window().findChildren<IndicatorBox*>()) {
            n += box->ground() == QColor::fromRgb(faultColour) ? 1 : 0;
        }
        return n;
    }
    // Whatever names the broken relay as broken, anywhere in the program's windows.
    QStringList revealing(FaultKind fault) {
        // Works in two passes: first it collects pairs of a source name and its texts, then
        // namingTheFault() picks out the texts that give this fault away. Signs that are not text,
        // such as a shaded span, a ticked row or a red outline, are added directly. An empty list
        // means nothing was revealed, and each entry names its source so that a failure says where
        // to look.
        QStringList found;
        QList<QPair<QString, QStringList>> sources;
        // allWidgets() returns hidden widgets as well as visible ones, which is why windows open
        // in the background are covered too.
        for (QWidget* w : QApplication::allWidgets()) {
            // The help window's description names every relay and fault alike, whatever the task.
            if (w->window()->objectName() != QLatin1String("Form2")) {
                sources.append({w->objectName(), textsOf(w)});
            }
        }
        // The log's entries with every step, opened or not, and each column's entry on the chart.
        if (ActionLogWindow* log = shown_.window().actionLogWindow()) {
            // The text is taken from the log's model rather than from the window, split into lines
            // so that a finding quotes one line and not the whole log.
            sources.append({QStringLiteral("Przebieg"), log->model().plainText().split('\n')});
        }
        if (RelayChartWindow* chart = shown_.window().relayChartWindow()) {
            QStringList entries;
            for (int column = 0; column < static_cast<int>(chart->chart().columnCount); ++column) {
                // A string_view need not end in a zero byte, so its size is passed along when it
                // is turned into a QString.
                const std::string_view label = chart->chart().label(static_cast<std::size_t>(column));
                entries << chart->canvas().columnEntry(column)
                        << QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
            }
            sources.append({QStringLiteral("Wykres przekaźników"), entries});
            if (!chart->chart().faultSpans.empty()) {
                found << QStringLiteral("the chart shades a fault");
            }
        }
        for (const auto& [source, texts] : sources) {
            for (const QString& text : namingTheFault(fault, texts)) {
                found << source + ": " + text;
            }
        }
        // The row is checked twice, as the widget's own state and as the state told to assistive
        // technology, because a screen reader would speak a ticked row even if the screen did not
        // show it.
        for (auto* row : shown_.window().findChild<QWidget*>("rg")->findChildren<QRadioButton*>()) {
            if (row->isChecked() || QAccessible::queryAccessibleInterface(row)->state().checked) {
                found << row->objectName() + " shows its row";
            }
        }
        if (outlinedIndicators() > 0) {
            found << QStringLiteral("an indicator outlined in red");
        }
        return found;
    }
    // Gives the full path, or an empty string if the file cannot be opened or is written only in
    // part. WriteOnly truncates, so a file of the same name left by an earlier test is replaced.
    // The QFile closes as it goes out of scope, which flushes the bytes before a caller uses the
    // path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return {};
        }
        return file.fileName();
    }
    // Replaces both file dialogs with functions that return a fixed path at once. The paths are
    // captured by value because the functions are called later, from the program. Each call sets
    // both, so a test that only saves passes {} for opening.
    void chooseFiles(const QString& open, const QString& save) {
        setFileChoosersForTest([open](QWidget*, const QString&, const QString&) { return open; },
                               [save](QWidget*, const QString&, const QString&) { return save; });
    }

    ShownProgram shown_;
    // Fetched again in init() for each test, so a pointer kept from an earlier test is not used.
    ExerciseMode* mode_ = nullptr;
    // One folder for all tests and data rows, removed with the test object. Files of earlier tests
    // may still be in it, so a check for leftovers must compare with a listing taken beforehand
    // and not expect an empty folder.
    QTemporaryDir dir_;
};

// The bar closed (by itself, or by its dock's close button) and "Przerwij ćwiczenie" with no answer all
// ask first; "Wróć do ćwiczenia" leaves the task running, answerable; ending it unlocks the desk and lists
// every task.
void ExerciseWindowTest::closingTheBarOrAbortingAsksAndTheSummaryListsEveryTask() {
    startExercise(3, 20261212, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});  // Op, Poz, Op
    answer(4);                                                   // before any action: flagged
    clickVisible("ExerciseNextButton");
    // A single action in the second task, which the summary must later show as 1 in its action
    // column.
    shown_.click("bwbl1");
    enum class Way { Bar, Dock, Button };
    // All three ways are tried on the same task. Each round has to leave the exercise running and
    // the bar visible, or the next round would have nothing to close.
    for (const Way way : {Way::Bar, Way::Dock, Way::Button}) {
        if (way == Way::Bar) {
            visible("ExerciseBar")->close();
        } else if (way == Way::Dock) {
            shown_.window().aidDocks().dockOf(*visible("ExerciseBar"))->close();
        } else {
            clickVisible("ExerciseAbortButton");
        }
        QVERIFY(QTest::qWaitFor([this] { return visible("ExerciseAbortQuestion") != nullptr; }, 2000));
        QVERIFY(visible("ExerciseBar") != nullptr);
        auto* question = visible<QMessageBox>("ExerciseAbortQuestion");
        QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
        QVERIFY(mode_->running());
        // The report command is enabled only while a task can be answered, so this shows that the
        // refused abort left the task open and not merely the exercise running.
        QVERIFY(shown_.element<QAction>("ZglosUsterke1")->isEnabled());
    }
    // The menu command is a fourth way to the same question, this time answered with yes.
    shown_.element<QAction>("PrzerwijCwiczenie1")->trigger();
    QVERIFY(QTest::qWaitFor([this] { return visible("ExerciseAbortQuestion") != nullptr; }, 2000));
    QTest::mouseClick(visible<QMessageBox>("ExerciseAbortQuestion")->button(QMessageBox::Yes), Qt::LeftButton);
    QVERIFY(!mode_->running());
    QVERIFY(shown_.element("rg")->isEnabled());
    QVERIFY(shown_.element<QAction>("Cwiczenie1")->isEnabled());
    QVERIFY(!shown_.element<QAction>("ZglosUsterke1")->isEnabled());

    QTableWidget* table = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (table = visible<QTableWidget>("ExerciseSummaryTable")) != nullptr; }, 2000));
    QCOMPARE(table->rowCount(), 3);
    // The columns used by these tests are 1 for the true fault, 2 for the answer given, 3 for the
    // verdict, 4 for the number of actions and 6 for the remark.
    const auto cell = [table](int row, int column) { return table->item(row, column)->text(); };
    QCOMPARE(cell(0, 6), QStringLiteral("bez żadnej czynności"));
    QCOMPARE(cell(1, 1), QStringLiteral("Poz"));  // the aborted task's true fault
    QCOMPARE(cell(1, 3), QStringLiteral("przerwane"));
    QCOMPARE(cell(1, 4), QStringLiteral("1"));
    // The third task never began, so its row is listed but shows a dash in place of a fault.
    QCOMPARE(cell(2, 3), QStringLiteral("nierozpoczęte"));
    QCOMPARE(cell(2, 1), QStringLiteral("–"));
    QVERIFY(labelText("ExerciseSummaryHeading").contains(QStringLiteral("ziarno 20261212")));
}

// An examination allows no aid: their items are unavailable until the answer; and the bar's hidden
// "Schemat obwodu…" cannot be worked through its accessible action to open the broken circuit.
void ExerciseWindowTest::examinationLocksTheAidsAndTheHiddenLinkDoesNothing() {
    clickTeachingItem("Cwiczenie1");
    QVERIFY(QTest::qWaitFor([this] { return visible("ExerciseExamination") != nullptr; }, 2000));
    clickVisible("ExerciseExamination");
    // Ticking the examination box must clear the log aid by itself; nothing here clicks that box.
    QVERIFY(!visible<QCheckBox>("ExerciseAidLog")->isChecked());
    clickVisible("ExerciseStart");
    QVERIFY(QTest::qWaitFor([this] { return mode_->running(); }, 2000));
    const char* aids[] = {"Przebieg1", "Wykresprzekaznikow1", "ObwodyPrzekaznikow1"};
    for (const char* item : aids) {
        QVERIFY2(!shown_.element<QAction>(item)->isEnabled(), item);
    }
    QWidget* bar = visible("ExerciseBar");
    QVERIFY(bar != nullptr);
    // Found through the bar and not with visible(), which would return nullptr for a button that
    // is hidden at this point.
    auto* diagram = bar->findChild<QPushButton*>(QStringLiteral("ExerciseDiagramButton"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(diagram);
    // An element may offer no action interface, in which case there is nothing to press. Where
    // there is one, the press must have no effect.
    if (QAccessibleActionInterface* actions = accessible->actionInterface()) {
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    // Lets pending events run, so that a window opened with a delay would be there for the next
    // check to find.
    QCoreApplication::processEvents();
    QVERIFY(visible("ObwodyPrzekaznikow") == nullptr);
    // Whether this answer is right does not matter and is not checked; giving one is enough to
    // make the aids available again.
    answer(0);
    for (const char* item : aids) {
        QVERIFY2(shown_.element<QAction>(item)->isEnabled(), item);
    }
    shown_.element<QAction>("PrzerwijCwiczenie1")->trigger();  // answered: no question
    QVERIFY(QTest::qWaitFor([this] { return visible("ExerciseSummaryHeading") != nullptr; }, 2000));
    QVERIFY(labelText("ExerciseSummaryHeading").contains(QStringLiteral("Pomoce: żadne (egzamin)")));
}

void ExerciseWindowTest::wholeExerciseOfThreeTasksByClicks() {
    // Seed 20261212 with every row allowed draws Op, Poz, Op.
    startExercise(3, 20261212, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    auto* selector = shown_.element("rg");
    auto* clearFaults = shown_.element("SpeedButton2");
    const int answers[] = {7, 5, 7};  // right, wrong (Dp for Poz), right
    for (int task = 0; task < 3; ++task) {
        QCOMPARE(labelText("ExerciseTaskLabel"), QStringLiteral("Trwa ćwiczenie: zadanie %1 z 3").arg(task + 1));
        QVERIFY(!selector->isEnabled());
        QVERIFY(!clearFaults->isEnabled());
        // checkedId() is -1 when no button of the group is ticked, so the selector shows neither
        // the hidden fault nor the row for no fault.
        QCOMPARE(shown_.element<QRadioButton>("rg0")->group()->checkedId(), -1);
        // The same two actions in each task. The fault shows at the second, which is why the
        // explanation below must name action 2 for both kinds of fault drawn.
        for (const char* key : {"bwbl1", "bpoz2"}) {
            shown_.click(key);
        }
        QCOMPARE(outlinedIndicators(), 0);
        QTRY_VERIFY2(barMisfit("ExerciseBar").isEmpty(), qPrintable(barMisfit("ExerciseBar")));
        answer(answers[task]);
        const bool right = task != 1;
        QVERIFY2(labelText("ExerciseVerdict").startsWith(right ? "Dobrze" : "Źle"),
                 qPrintable(labelText("ExerciseVerdict")));
        QVERIFY2(labelText("ExerciseExplanation").contains("czynności nr 2 w tym zadaniu: Poz (stacja B)"),
                 qPrintable(labelText("ExerciseExplanation")));
        QVERIFY(outlinedIndicators() > 0);
        // The count starts again with each task: 2 here in all three, which makes the 6 actions in
        // the copied summary.
        QCOMPARE(mode_->exercise()->currentResult().actionsUsed, 2);
        // Checked a second time because the verdict and explanation have made the texts longer.
        QTRY_VERIFY2(barMisfit("ExerciseBar").isEmpty(), qPrintable(barMisfit("ExerciseBar")));
        // After the third task the same button ends the exercise and opens the summary.
        clickVisible("ExerciseNextButton");
    }
    QVERIFY(!mode_->running());
    QVERIFY(selector->isEnabled());
    QVERIFY(clearFaults->isEnabled());

    QTableWidget* table = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (table = visible<QTableWidget>("ExerciseSummaryTable")) != nullptr; }, 2000));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("dobrze"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("Dp"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("źle"));
    QCOMPARE(table->item(2, 4)->text(), QStringLiteral("2"));
    QCOMPARE(labelText("ExerciseSummaryScore"), QStringLiteral("Dobrze za pierwszym razem: 2 z 3"));
    clickVisible("ExerciseSummaryCopy");
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith("Ćwiczenie: 3 zadania, ziarno 20261212\n"), qPrintable(copied));
    QVERIFY(copied.contains("Dobrze za pierwszym razem: 2 z 3; czynności: 6"));
}

// The loop starts at 1 because row 0 hides no fault. Each round starts an exercise of its own with
// one fault, looks for traces after every single key and then answers, so that a trace shown only
// briefly between two keys is caught as well.
void ExerciseWindowTest::hiddenMeansHiddenForEveryFault() {
    const char* run[] = {"bwbl1", "bpoz2",   "sema",  "sema",  "semc",    "eonc",
                         "eonc",  "Button6", "bwbl1", "bpoz2", "Button2", "Button5"};
    // Every other teaching window open too, so that its texts are walked as well.
    for (QAction* item : shown_.element<QMenu>("Nauka1")->actions()) {
        // The exercise and scenario items are left out, as the loop below starts its own
        // exercises.
        if (item->objectName() != "Cwiczenie1" && item->objectName() != "Scenariusz1" && !item->isSeparator()) {
            item->trigger();
        }
    }
    for (int fault = 1; fault < faultKindCount; ++fault) {
        const auto kind = static_cast<FaultKind>(fault);
        // With a single row allowed there is nothing else to draw, so the seed does not decide the
        // fault.
        startExercise(1, 1, {fault});
        QCOMPARE(mode_->exercise()->hiddenFault(), kind);
        QCOMPARE(shown_.window().simulator().model().selectedFault, kind);
        bool armed = false;
        for (const char* key : run) {
            shown_.click(key);
            // selectedFault is set from the start of the task, while activeFault equals it only
            // once the fault has taken hold. One such moment in the run is enough, even if a later
            // key ends it.
            armed = armed || shown_.window().simulator().model().activeFault == kind;
            const QStringList found = revealing(kind);
            QVERIFY2(found.isEmpty(),
                     qPrintable(QStringLiteral("%1 after %2: %3").arg(fault).arg(key).arg(found.join(" | "))));
        }
        // Without this, a fault that never took hold would pass the test simply because there was
        // nothing to reveal.
        QVERIFY2(armed, "the run brings every fault into force");
        answer(fault);
        // The counterpart of the checks above: it proves that revealing() does find the fault once
        // it is shown, so the empty lists before meant something.
        QVERIFY2(!revealing(kind).isEmpty(), "the answer reveals the fault");
        clickVisible("ExerciseNextButton");
        clickVisible("ExerciseSummaryClose");
    }
}

void ExerciseWindowTest::neutralRestartsTheTaskWithTheSameFault() {
    startExercise(1, 5, {2});
    shown_.click("bwbl1");
    shown_.window().findChild<QAction*>("Stneutralny1")->trigger();
    // A reference to the live model, so the checks after the next click read the new state without
    // fetching it again.
    const BlockModel& model = shown_.window().simulator().model();
    // The neutral command clears the relays and the fault in force but keeps the selected one,
    // which then strikes again when the key is pressed a second time.
    QCOMPARE(model.selectedFault, FaultKind::NcFault);
    QCOMPARE(model.activeFault, FaultKind::NoFault);
    QVERIFY(!model.stationA.Wbl);
    shown_.click("bwbl1");
    QVERIFY(model.stationA.Wbl && !model.stationA.Nc);
    QCOMPARE(outlinedIndicators(), 0);
    // The neutral command counts as an action too: Wbl, neutral, Wbl makes 3. The explanation
    // after the answer still points at action 1.
    QCOMPARE(mode_->exercise()->currentResult().actionsUsed, 3);
    answer(2);
    QVERIFY(labelText("ExerciseExplanation").contains("czynności nr 1 w tym zadaniu: Wbl (stacja A)"));
    // The task is already answered, so this ends the exercise at once, without the question asked
    // for an unanswered one.
    clickVisible("ExerciseAbortButton");
    QVERIFY(!mode_->running());
}

void ExerciseWindowTest::summarySavedOrRefusedWithNoPartialFile() {
    startExercise(1, 3, {0}, QStringLiteral("Ewa Nowak"));
    answer(0);
    clickVisible("ExerciseNextButton");
    auto* summary = visible<SummaryDialog>("ExerciseSummaryDialog");
    QVERIFY(summary != nullptr);
    QVERIFY(summary->text().contains("Bez usterki"));

    const QString good = dir_.filePath("wynik.txt");
    chooseFiles({}, good);
    clickVisible("ExerciseSummarySave");
    QFile saved(good);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compared as bytes, so the encoding and the line ends of the file are checked along with the
    // words.
    QCOMPARE(saved.readAll(), summary->text().toUtf8());
    // The results file for the class table: one row for the one task, read back by its reader.
    const QString results = dir_.filePath("wynik.csv");
    chooseFiles({}, results);
    clickVisible("ExerciseSummarySaveCsv");
    QFile csv(results);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray csvBytes = csv.readAll();
    // Reading the file back with the program's own reader checks that writer and reader agree on
    // the format, which a comparison with a fixed text would not.
    const torvane::ResultsReading reading = torvane::readResults(csvBytes.toStdString(), "wynik.csv");
    QVERIFY2(reading.rows.has_value(), reading.error.c_str());
    QCOMPARE(reading.rows->size(), 1u);
    QCOMPARE(reading.rows->front().fault, std::string("Bez usterki"));
    QVERIFY(reading.rows->front().right);
    QCOMPARE(reading.rows->front().seed, 3u);
    QCOMPARE(reading.rows->front().name, std::string("Ewa Nowak"));  // the class table lists the trainee by it
    // Hidden entries are listed as well, so a temporary file whose name starts with a dot would
    // count as left behind.
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    // No such folder, and a folder where the file should be: a message, and nothing left behind.
    for (const QString& bad : {dir_.filePath("nie-ma/wynik.txt"), dir_.path()}) {
        chooseFiles({}, bad);
        clickVisible("ExerciseSummarySave");
        QMessageBox* message = nullptr;
        QVERIFY(
            QTest::qWaitFor([&] { return (message = visible<QMessageBox>("ExerciseSaveError")) != nullptr; }, 2000));
        QVERIFY2(message->text().startsWith(
                     QStringLiteral("Nie udało się zapisać pliku „%1”: ").arg(QDir::toNativeSeparators(bad))),
                 qPrintable(message->text()));
        QVERIFY(message->text().endsWith("Nic nie zostało zapisane."));
        // Closed before the next round, where visible() would otherwise find this message instead
        // of the new one.
        message->close();
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }
}

// The bar docked under the desk; Escape in it gives the keyboard back to the desk; floated and pushed half
// off the screen, it is put back whole once its texts grow; docked again it is under the desk, and with the
// exercise over the window is the desk alone.
void ExerciseWindowTest::barDockedUnderTheDeskFloatsWholeOnTheScreen() {
    TForm1& window = shown_.window();
    const QSize bare = window.size();
    startExercise(1, 1, {5});
    QWidget* bar = visible("ExerciseBar");
    QVERIFY(bar != nullptr);
    QTRY_VERIFY2(barMisfit("ExerciseBar").isEmpty(), qPrintable(barMisfit("ExerciseBar")));
    QVERIFY(window.height() > bare.height());
    QDockWidget* dock = window.aidDocks().dockOf(*bar);
    QCOMPARE(dock->objectName(), QStringLiteral("ExerciseBarDok"));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Ćwiczenie"));

    auto* answerButton = bar->findChild<QPushButton*>(QStringLiteral("ExerciseAnswerButton"));
    answerButton->setFocus();
    QTRY_VERIFY(answerButton->hasFocus());
    QTest::keyClick(answerButton, Qt::Key_Escape);
    // With no focus at all focusWidget() is null and this line would pass, but the next one would
    // fail. Together they require the focus to be in the window and outside the bar.
    QVERIFY(!bar->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(window.isAncestorOf(QApplication::focusWidget()));
    QVERIFY(mode_->running() && bar->isVisible());

    dock->setFloating(true);
    QTRY_COMPARE(window.size(), bare);  // nothing docked: the desk alone
    const QRect area = window.screen()->availableGeometry();
    // Puts the dock's top left corner half its size before the screen's corner. With a right edge
    // at 1919 and a dock 400 wide, x is 1719 and the dock reaches to 2118.
    dock->move(area.right() - dock->width() / 2, area.bottom() - dock->height() / 2);
    shown_.click("bwbl1");
    answer(5);
    QTRY_VERIFY2(
        area.contains(dock->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3×%4").arg(dock->x()).arg(dock->y()).arg(dock->width()).arg(dock->height())));
    dock->setFloating(false);
    QTRY_VERIFY2(barMisfit("ExerciseBar").isEmpty(), qPrintable(barMisfit("ExerciseBar")));
    clickVisible("ExerciseNextButton");
    QVERIFY(!mode_->running());
    QTRY_COMPARE(window.size(), bare);
}

void ExerciseWindowTest::scenarioPlayedByDalejAndByTheTrainee() {
    // Three steps and three comment lines. A comment is shown as narration while the step after it
    // is waiting, and the last one once no step is left. The markup in the file name is there for
    // the title check below.
    const QString path = writeFile("lekcja <img src=x.png>.txt",
                                   "# Zaczynamy od blokady.\nbwbl1\n# Teraz pozwolenie.\nbpoz2\nsema\n# Koniec.");
    chooseFiles(path, {});
    clickTeachingItem("Scenariusz1");
    ScenarioPlayer* player = mode_->player();
    QVERIFY(player != nullptr && player->isVisible());
    const BlockModel& model = shown_.window().simulator().model();
    // Kept as a pointer from findChild because the mark is also checked while hidden, when
    // visible() would not return it.
    auto* mark = shown_.window().findChild<QWidget*>("ScenarioKeyMark");
    auto* wbl = shown_.element("bwbl1");

    QCOMPARE(labelText("ScenarioNarration"), QStringLiteral("Zaczynamy od blokady."));
    // The file's name as it is, not as markup.
    QCOMPARE(labelText("ScenarioTitle"), QStringLiteral("Scenariusz: lekcja <img src=x.png>.txt"));
    QCOMPARE(shown_.window().findChild<QLabel*>("ScenarioTitle")->textFormat(), Qt::PlainText);
    QCOMPARE(labelText("ScenarioNextStep"), QStringLiteral("Krok 1 z 3: klawisz „Wbl” na pulpicie stacji A"));
    QVERIFY(mark->isVisible());
    // The key's rectangle is moved into the window's coordinates first, since its own geometry is
    // relative to its parent. The mark has to cover the whole key.
    QVERIFY(mark->geometry().contains(QRect(wbl->mapTo(&shown_.window(), QPoint(0, 0)), wbl->size())));

    shown_.click("bwbl1");  // the trainee presses the marked key
    // nextStep() counts from 0, so 1 means that the trainee's own press was taken as the first
    // step, just as the forward button would have done.
    QCOMPARE(player->nextStep(), 1u);
    QVERIFY(model.stationA.Wbl);
    QCOMPARE(labelText("ScenarioNarration"), QStringLiteral("Teraz pozwolenie."));

    const int heightBefore = player->height();
    clickVisible("ScenarioForward");  // "Dalej" presses Poz at B
    QVERIFY2(player->height() >= heightBefore, "the buttons stay under the pointer: the bar does not shrink");
    QCOMPARE(player->nextStep(), 2u);
    QVERIFY(model.stationA.Op && model.stationA.Pwl);

    // The press does not move the scenario on; a note names the key instead, and the second step
    // done stays the last one counted.
    shown_.click("bpoz1");  // not the step the scenario expects
    QCOMPARE(player->nextStep(), 2u);
    QVERIFY(labelText("ScenarioNote").startsWith("Naciśnięto „Poz (stacja A)”"));
    QTRY_VERIFY2(barMisfit("ScenarioPlayer").isEmpty(), qPrintable(barMisfit("ScenarioPlayer")));

    clickVisible("ScenarioForward");
    QCOMPARE(labelText("ScenarioNarration"), QStringLiteral("Koniec."));
    QVERIFY(!mark->isVisible());
    QVERIFY(shown_.element<QAbstractButton>("sema")->isChecked());

    clickVisible("ScenarioBack");  // the desk as after step 2, the signal key up again
    QCOMPARE(player->nextStep(), 2u);
    QVERIFY(model.stationA.Op && model.stationA.Pwl && !model.stationA.exitSignal);
    QVERIFY(!shown_.element<QAbstractButton>("sema")->isChecked());

    clickVisible("ScenarioRestart");
    QCOMPARE(player->nextStep(), 0u);
    // The basic state is applied to a copy of the model after the restart. If that changes
    // nothing, the model was already in it.
    BlockModel basic = model;
    stzasadniczy(basic);
    QCOMPARE(model, basic);
}

// "Od początku" leaves the desk as the program started it, not only in its basic state: the train arrow,
// the keys' hints and the fault row go too, so the steps play again exactly as the first time.
void ExerciseWindowTest::restartReturnsTheDeskToItsStartUpState() {
    // A copy, taken before the scenario touches the desk, to compare with after the restart.
    const PanelState startUp = shown_.window().simulator().panel();
    chooseFiles(writeFile("wyjazd.txt", "bwbl1\nbpoz2\nsema\nrg5\n"), {});
    clickTeachingItem("Scenariusz1");
    ScenarioPlayer* player = mode_->player();
    QVERIFY(player != nullptr && player->isVisible());
    // One click for each of the four steps in the file. The last one, rg5, moves the fault
    // selector, so the restart has something to put back to rg0.
    for (int i = 0; i < 4; ++i) {
        clickVisible("ScenarioForward");
    }
    QVERIFY(shown_.element("stp")->isVisible());
    const BlockModel firstModel = shown_.window().simulator().model();
    const PanelState firstPanel = shown_.window().simulator().panel();

    clickVisible("ScenarioRestart");
    QCOMPARE(player->nextStep(), 0u);
    QVERIFY(shown_.window().simulator().panel() == startUp);
    QVERIFY(!shown_.element("stp")->isVisible());
    QVERIFY(shown_.element<QAbstractButton>("rg0")->isChecked());
    QVERIFY(!shown_.element<QAbstractButton>("sema")->isChecked());
    // The keys' tool tips are compared one by one with the texts saved at the start, which checks
    // the widgets themselves and not only the panel state behind them.
    for (std::size_t i = 0; i < hintKeyCount; ++i) {
        const QString key = QString::fromLatin1(hintKeyNames[i].data(), qsizetype(hintKeyNames[i].size()));
        const std::string_view hint = startUp.hintTexts[i];
        QCOMPARE(shown_.element(key)->toolTip(), QString::fromUtf8(hint.data(), qsizetype(hint.size())));
    }

    // Plays the same steps again; anything left over from the first run would make the model or
    // the panel differ.
    for (int i = 0; i < 4; ++i) {
        clickVisible("ScenarioForward");
    }
    QVERIFY(shown_.window().simulator().model() == firstModel);
    QVERIFY(shown_.window().simulator().panel() == firstPanel);
}

// The name column also says what to prepare: empty for a file that does not exist, "/" for a
// folder, "|" for a named pipe, a longer name starting with "/" for a path used as it is. Other
// names are files to be written with the given bytes.
void ExerciseWindowTest::badScenarioFilesLeaveDeskAndExerciseAsTheyWere_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown step")
        << "a.txt" << QByteArray("bwbl1\n\nbwbl9\n")
        << QStringLiteral("Plik „a.txt”, wiersz 3: nieznany krok „bwbl9”. Podobne kroki: „bwbl1”, „bwbl2”. Wszystkie "
                          "kroki wymienia pomoc (F1), rozdział „FORMAT SCENARIUSZA”.");
    // The byte 0xB1 is a UTF-8 continuation byte and cannot follow a space, so the line is invalid
    // although the rest of it is plain ASCII.
    QTest::newRow("not UTF-8") << "b.txt" << QByteArray("# Pozwolenie \xB1\nbpoz2\n")
                               << QStringLiteral("Plik „b.txt”, wiersz 1: tekst nie jest zapisany w UTF-8.");
    QTest::newRow("empty") << "c.txt" << QByteArray()
                           << QStringLiteral("Plik „c.txt” nie zawiera żadnego kroku: scenariusz jest pusty.");
    // 3 × 1024 × 1024 = 3145728 newlines. The file holds no step either, so the message also shows
    // that the size is judged before the content.
    QTest::newRow("over 1 MiB") << "d.txt" << QByteArray(qsizetype{3} * 1024 * 1024, '\n')
                                << QStringLiteral("Plik „d.txt” jest za duży (3145728 bajtów): scenariusz może mieć "
                                                  "najwyżej 1 MiB.");
    QTest::newRow("markup in a step") << "<img src=f.png>.txt" << QByteArray("bwbl1\n<img src=\"x.png\">\n")
                                      << QStringLiteral("Plik „<img src=f.png>.txt”, wiersz 2: nieznany krok „<img "
                                                        "src=\"x.png\">”. Wszystkie kroki wymienia pomoc (F1), "
                                                        "rozdział „FORMAT SCENARIUSZA”.");
    // The size 8 is given because the array would otherwise end at the first zero byte, leaving
    // just the valid step bwbl1.
    QTest::newRow("binary") << "e.txt" << QByteArray("bwbl1\x00\x01\x02", 8)
                            << QStringLiteral("Plik „e.txt”, wiersz 1: plik nie jest plikiem tekstowym (zawiera bajty "
                                              "sterujące).");
    QTest::newRow("missing") << "" << QByteArray()
                             << QStringLiteral("Nie można odczytać pliku „brak.txt”: plik nie istnieje.");
    QTest::newRow("a folder") << "/" << QByteArray()
                              << QStringLiteral(
                                     "Nie można odczytać pliku „folder”: nie jest zwykłym plikiem (to folder).");
    // Nobody writes into the pipe: a blocking open would never return.
    QTest::newRow("a named pipe") << "|" << QByteArray()
                                  << QStringLiteral(
                                         "Nie można odczytać pliku „potok”: nie jest zwykłym plikiem (to potok "
                                         "nazwany).");
    // This device delivers bytes without end, so reading it to the end would never finish.
    QTest::newRow("a device") << "/dev/zero" << QByteArray()
                              << QStringLiteral("Nie można odczytać pliku „zero”: nie jest zwykłym plikiem (to "
                                                "urządzenie).");
}

void ExerciseWindowTest::badScenarioFilesLeaveDeskAndExerciseAsTheyWere() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QString path;
    if (name.isEmpty()) {
        path = dir_.filePath("brak.txt");
    } else if (name == "/") {
        // The exact "/" has to be tested before startsWith('/') below, which would match it too
        // and pass the root folder on as the path.
        QVERIFY(QDir(dir_.path()).mkpath("folder"));
        path = dir_.filePath("folder");
    } else if (name == "|") {
        path = dir_.filePath("potok");
        // mkfifo() fails if the name exists. The folder is shared by all rows, so no other row may
        // use this name.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (name.startsWith('/')) {
        path = name;
    } else {
        path = writeFile(name, bytes);
    }

    // An exercise in progress with one action done, so that there is a state of the desk, the task
    // and the count that a refused file could disturb.
    startExercise(2, 9, {3, 8});
    shown_.click("bwbl1");
    // A copy of the whole simulator, not a reference, or the later comparison would be of the
    // state with itself.
    const Simulator before = shown_.window().simulator();
    const QString taskBefore = labelText("ExerciseTaskLabel");
    const TaskResult resultBefore = mode_->exercise()->currentResult();

    chooseFiles(path, {});
    clickTeachingItem("Scenariusz1");
    QMessageBox* box = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (box = visible<QMessageBox>("ScenarioError")) != nullptr; }, 2000));
    QCOMPARE(box->text(), message);
    QCOMPARE(box->textFormat(), Qt::PlainText);  // a name or a line from the file is never markup
    box->close();

    QCOMPARE(shown_.window().simulator().model(), before.model());
    QCOMPARE(shown_.window().simulator().panel(), before.panel());
    QVERIFY(mode_->running());
    QVERIFY(shown_.window().faultHidden());
    QCOMPARE(labelText("ExerciseTaskLabel"), taskBefore);
    QCOMPARE(mode_->exercise()->currentResult().actionsUsed, resultBefore.actionsUsed);
    // Both outcomes are accepted: no player was created, or one exists but is not shown.
    QVERIFY(mode_->player() == nullptr || !mode_->player()->isVisible());
}

// Supplies main() with a QApplication and runs the private slots as tests. The moc output is
// included afterwards because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(ExerciseWindowTest)
#include "exercise_window_test.moc"
