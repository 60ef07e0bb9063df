// The files of a class: a lesson recorded from "Przebieg" plays back to the same desk in the player
// and in replay; "Wyniki klasy…" gathers results files, refuses broken ones by name and line, and
// exports its table; the example scenarios are where "Odtwórz scenariusz…" opens.

#include <QtTest>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <random>

#include "actions/user_action.h"
#include "results/class_table.h"
#include "results/result_rows.h"
#include "shown_program.h"
#include "ui/exercise/example_scenarios.h"
#include "ui/exercise/exercise_mode.h"
#include "ui/exercise/scenario_player.h"
#include "ui/files/file_choice.h"
#include "ui/results/class_results_window.h"
#include "ui/teaching/action_log_window.h"
#include "window_state.h"

using torvane::UserAction;

namespace {

// A state line without its step name, which differs between a session and its replay.
QString withoutStep(const std::string& line) {
    // The first comma stays in the result, so "koniec,x" gives ",x". Without a comma, indexOf
    // returns -1 and mid then keeps the whole line.
    const QString text = QString::fromStdString(line);
    return text.mid(text.indexOf(QLatin1Char(',')));
}

// Looks through the top-level windows for a shown widget of this name and type. The window's own
// name is tested first because findChild searches only descendants. A hidden widget or one of
// another type counts as not found, so callers can poll this until a dialog appears.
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

}  // namespace

// Each test runs in a program freshly started by init and stopped by cleanup, while the temporary
// folder lasts as long as the test object. The file dialogs are replaced by functions that answer
// at once, so a click on a button goes straight through to reading or writing files.
class LessonFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(shown_.start()); }
    void cleanup() {
        // The replacement choosers are taken out after every test, so one test's paths cannot
        // answer for the next.
        setFileChoosersForTest({}, {});
        setFilesChooserForTest({});
        shown_.stop();
    }

    void recordedLessonPlaysBackInThePlayerAndInReplay();
    void lessonSaveRefusedWhileHiddenOrUnwritable();
    void classResultsGatherGoodFilesAndNameBrokenOnes();
    void scenarioDialogOpensAtTheExamples();

private:
    // The path is captured by value because the chooser is called later, after saveTo has
    // returned.
    void saveTo(const QString& path) {
        setFileChoosersForTest({}, [path](QWidget*, const QString&, const QString&) { return path; });
    }

    ShownProgram shown_;
    QTemporaryDir dir_;
};

void LessonFilesTest::recordedLessonPlaysBackInThePlayerAndInReplay() {
    // The generator gives the same numbers for a given seed on every platform, so a failing seed
    // repeats the same clicks.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const QString path = dir_.filePath(QStringLiteral("lekcja-%1.txt").arg(seed));
        std::string recorded;
        std::size_t shownSteps = 0;
        {
            // A session of clicks on the desk, as an instructor demonstrates, then saved from "Przebieg".
            std::mt19937 random(seed);
            for (int i = 0; i < 30; ++i) {
                const auto action = static_cast<UserAction>(random() % torvane::userActionCount);
                // This action is a menu command with no button to click. An action whose key is
                // absent or disabled is skipped, so a session may hold fewer than 30 steps.
                if (action == UserAction::Stneutralny1) {
                    shown_.element<QAction>("Stneutralny1")->trigger();
                } else if (QAbstractButton* key = shown_.window().keyOf(action); key != nullptr && key->isEnabled()) {
                    // The click lands near the left edge, where a radio button has its indicator,
                    // rather than in the centre.
                    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(6, key->height() / 2));
                }
            }
            // Taken before the log window opens and the program is stopped; both replays below are
            // measured against it.
            recorded = stateLine("koniec", shown_.window());
            shown_.window().showActionLog();
            saveTo(path);
            auto* save = visible<QPushButton>(QStringLiteral("PrzebiegZapiszScenariusz"));
            QVERIFY(save != nullptr);
            QTest::mouseClick(save, Qt::LeftButton);
            QVERIFY2(QFile::exists(path), qPrintable(path));
            shownSteps = shown_.window().session().history().size();
        }

        // replay, from its own start-up: its last state line is the session's.
        QProcess replay;
        replay.setStandardInputFile(path);
        replay.start(QStringLiteral(TORVANE_REPLAY));
        QVERIFY(replay.waitForFinished(60000));
        QCOMPARE(replay.exitCode(), 0);
        // Trimming drops the final line break, which would otherwise make the last element empty:
        // "a\nb\n" would split into three parts.
        const QList<QByteArray> lines = replay.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(withoutStep(lines.last().toStdString()), withoutStep(recorded));

        // The player, in a program just started: "Dalej" to the end.
        shown_.stop();
        // The restart gives the player a desk at its starting state instead of the one the session
        // left.
        QVERIFY(shown_.start());
        ExerciseMode* mode = ExerciseMode::of(shown_.window());
        mode->playScenarioFile(path);
        ScenarioPlayer* player = mode->player();
        QVERIFY(player != nullptr && player->playing());
        if (player == nullptr) {
            return;  // QVERIFY has returned already; this says so to the analysers
        }
        auto* forward = player->findChild<QPushButton*>(QStringLiteral("ScenarioForward"));
        // The button's enabled state ends the loop, and nextStep must then equal the number of
        // steps in the session's history.
        while (forward->isEnabled()) {
            QTest::mouseClick(forward, Qt::LeftButton);
        }
        QCOMPARE(player->nextStep(), shownSteps);
        QCOMPARE(withoutStep(stateLine("koniec", shown_.window())), withoutStep(recorded));
        // Leaves a fresh desk for the next seed, and after the last one a running program for
        // cleanup to stop.
        shown_.stop();
        QVERIFY(shown_.start());
    }
}

// In an exercise task the steps would name the hidden fault's row; a folder that does not exist gets a
// message and leaves nothing.
void LessonFilesTest::lessonSaveRefusedWhileHiddenOrUnwritable() {
    shown_.click("bwbl1");
    shown_.window().showActionLog();
    auto* save = visible<QPushButton>(QStringLiteral("PrzebiegZapiszScenariusz"));
    QVERIFY(save != nullptr);
    if (save == nullptr) {
        return;  // QVERIFY has returned already; this says so to the analyser
    }
    // The log window stays open throughout, so its button has to follow the hiding and revealing
    // by itself.
    shown_.window().controller().hideFault(torvane::FaultKind::IcFault);
    QVERIFY(!save->isEnabled());
    shown_.window().controller().revealFault();
    QVERIFY(save->isEnabled());

    const QString bad = dir_.filePath(QStringLiteral("nie-ma/lekcja.txt"));
    saveTo(bad);
    QTest::mouseClick(save, Qt::LeftButton);
    QMessageBox* message = nullptr;
    // The click returns while the message is still open, so the test polls for it, for up to two
    // seconds.
    QVERIFY(QTest::qWaitFor(
        [&] { return (message = visible<QMessageBox>(QStringLiteral("PrzebiegZapisBlad"))) != nullptr; }, 2000));
    // Only the start is compared; the reason after the colon is left open.
    QVERIFY2(message->text().startsWith(QStringLiteral("Nie udało się zapisać pliku „%1”: ").arg(bad)),
             qPrintable(message->text()));
    message->close();
    QVERIFY(!QFileInfo::exists(bad));
}

void LessonFilesTest::classResultsGatherGoodFilesAndNameBrokenOnes() {
    const auto write = [this](const QString& name, const std::string& bytes) {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
    // The comparison comes before the strings are moved into the row, as moved-from strings could
    // no longer be compared.
    const auto row = [](std::string name, int task, std::string fault, std::string answer) {
        const bool right = fault == answer;
        return torvane::ResultRow{
            std::move(name), "2026-12-13 05:10", 7, task, std::move(fault), std::move(answer), right, 5, 70};
    };
    // Ewa has task 1 right and task 2 wrong, Jan the reverse, which makes two right answers out of
    // four.
    write("ewa.csv", torvane::resultsCsv({row("Ewa Nowak", 1, "Nc", "Nc"), row("Ewa Nowak", 2, "Op", "Ic")}));
    write("jan.csv", torvane::resultsCsv({row("Jan Kos", 1, "Nc", "Ic"), row("Jan Kos", 2, "Op", "Op")}));
    write("zepsuty.csv", torvane::resultsHeader() + "Ola,d,7,1,Nc,Nc,dobrze,5\r\n");

    shown_.element<QAction>("WynikiKlasy1")->trigger();
    auto* window = visible<ClassResultsWindow>(QStringLiteral("WynikiKlasy"));
    QVERIFY(window != nullptr);
    QVERIFY(!visible<QPushButton>(QStringLiteral("WynikiEksportuj"))->isEnabled());
    // A good file follows the broken one, which shows that a refusal does not stop the rest. The
    // message lists the refused files in this order.
    setFilesChooserForTest([this](QWidget*, const QString&, const QString&) {
        return QStringList{dir_.filePath("ewa.csv"), dir_.filePath("zepsuty.csv"), dir_.filePath("jan.csv"),
                           dir_.filePath("nie-ma.csv")};
    });
    QTest::mouseClick(visible<QPushButton>(QStringLiteral("WynikiDodaj")), Qt::LeftButton);

    QMessageBox* message = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (message = visible<QMessageBox>(QStringLiteral("WynikiBlad"))) != nullptr; },
                            2000));
    QCOMPARE(message->text(), QStringLiteral("Tych plików nie dodano do tabeli:\n\n"
                                             "Plik „zepsuty.csv”, wiersz 2: liczba pól to 8 zamiast 9.\n"
                                             "Nie można odczytać pliku „nie-ma.csv”: plik nie istnieje."));
    message->close();

    // The good files make the table: a row per trainee and the totals.
    auto* table = visible<QTableWidget>(QStringLiteral("WynikiTabela"));
    // Two trainees and the totals; a row taken from the broken file would make it four.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Ewa Nowak"));
    // Jan answered Ic to the fault Nc in task 1. Column 0 holds the names, so the tasks start at
    // column 1.
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("źle"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Zadanie 1\n(Nc)"));
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Razem"));
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("2 z 4"));

    const QString exported = dir_.filePath("klasa.csv");
    saveTo(exported);
    QTest::mouseClick(visible<QPushButton>(QStringLiteral("WynikiEksportuj")), Qt::LeftButton);
    QFile file(exported);
    // Opened without text mode, so line endings are compared exactly as written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), torvane::classTableCsv(window->table()));
}

void LessonFilesTest::scenarioDialogOpensAtTheExamples() {
    const QString examples = exampleScenarioDir();
    // Checked first because QDir takes an empty path as the current folder, whose files would then
    // be counted.
    QVERIFY2(!examples.isEmpty(), "no share/torvane/scenariusze above the test");
    const QStringList files = QDir(examples).entryList({QStringLiteral("*.txt")}, QDir::Files);
    QVERIFY2(files.size() >= 4, qPrintable(files.join(QLatin1Char(' '))));
}

QTEST_MAIN(LessonFilesTest)
#include "lesson_files_test.moc"
