// The monkey in the exercise mode's windows: the menu items of "NAUKA", the exercise bar and the
// scenario player, and every dialog they open, answered at random until none is left open.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "app/program.h"
#include "exercise/exercise.h"
#include "monkey_driver.h"
#include "monkey_invariants.h"
#include "ui/exercise/exercise_mode.h"
#include "ui/exercise/scenario_player.h"
#include "ui/files/file_choice.h"
#include "ui/tform1.h"

namespace {

// The dialogs of the exercise mode and of the files of a class ("Przebieg"'s saved lesson, "Wyniki
// klasy"), each window-modal while open.
QWidget* openExerciseDialog() {
    // The name prefix alone would also match windows that are no dialogs, so the cast to QDialog
    // has to succeed too. The first match is returned. With several dialogs open the caller deals
    // with one and finds the next on a later call.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const QString name = top->objectName();
        if (top->isVisible() &&
            (name.startsWith(QLatin1String("Exercise")) || name.startsWith(QLatin1String("Scenario")) ||
             name.startsWith(QLatin1String("Przebieg")) || name.startsWith(QLatin1String("Wyniki"))) &&
            (qobject_cast<QDialog*>(top) != nullptr)) {
            return top;
        }
    }
    return nullptr;
}

// A click where a user clicks a button: its middle, or the box of a check box or radio button.
void press(QAbstractButton* button) {
    // The row of a check box or radio button can be far wider than its box and text, and Qt
    // ignores a click beyond them. Six pixels from the left, at half height, lands on the box
    // whatever the width.
    const bool row = qobject_cast<QRadioButton*>(button) != nullptr || qobject_cast<QCheckBox*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {}, row ? QPoint(6, button->height() / 2) : button->rect().center());
}

}  // namespace

void MonkeyDriver::prepareExerciseFiles() {
    // Without a temporary directory there are no paths to hand out, so neither the files nor the
    // choosers are set up.
    if (!files_.isValid()) {
        return;
    }
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(files_.filePath(QLatin1String(name)));
        // A file that can't be opened is skipped silently. The local QFile closes as the lambda
        // returns, so the bytes are written out before anything reads them.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
    };
    write("lekcja.txt", "# Blokada.\nbwbl1\nbpoz2\n# Sygnał.\nsema\nsema\nrg5\nButton1\nStneutralny2\n");
    write("zly.txt", "bwbl1\nnie_ma_takiego\n");
    // The length is given because the first byte is zero: taken as a plain C string the data would
    // end there and the file would be empty.
    write("binarny.txt", QByteArray("\x00\x01\x02\x03", 4));
    // The list mixes a longer lesson, one with an unknown name in its second line, binary bytes, a
    // path that is not written here and an empty path, so that reading meets success and failure
    // alike.
    const QStringList opened{files_.filePath("lekcja.txt"), files_.filePath("zly.txt"), files_.filePath("binarny.txt"),
                             files_.filePath("brak.txt"), QString()};
    write("wyniki.csv", "imię i nazwisko,data,ziarno,zadanie,usterka,odpowiedź,wynik,czynności,sekundy\r\n"
                        "Ewa,2026-12-13 05:10,7,1,Nc,Nc,dobrze,3,40\r\n");
    write("zle-wyniki.csv", "a,b\r\n");
    const QStringList results{files_.filePath("wyniki.csv"), files_.filePath("zle-wyniki.csv"),
                              files_.filePath("brak.csv")};
    // One call in four returns no file. Otherwise a tail of the list is returned: a draw of 0
    // gives all three paths, 1 the last two, 2 only "brak.csv", which is not written here. The
    // chooser holds a pointer to this driver, so it may only run while the driver lives.
    setFilesChooserForTest([this, results](QWidget*, const QString&, const QString&) {
        return below(4) == 0 ? QStringList() : results.mid(below(static_cast<int>(results.size())));
    });
    // The second path lies in a directory that is not created here, and opening a file for writing
    // does not create its directory, so a save there fails.
    const QStringList saved{files_.filePath("wynik.txt"), files_.filePath("nie-ma/wynik.txt"), QString()};
    setFileChoosersForTest([this, opened](QWidget*, const QString&,
                                          const QString&) { return opened.at(below(static_cast<int>(opened.size()))); },
                           [this, saved](QWidget*, const QString&, const QString&) {
                               // Counted before the answer is drawn, so a save that gets the empty
                               // path counts as well.
                               ++saveAsks_;
                               return saved.at(below(static_cast<int>(saved.size())));
                           });
}

QString MonkeyDriver::exerciseWindows() {
    TForm1& window = program_.form1();
    const ExerciseMode* mode = ExerciseMode::of(window);
    // The bars and dialogs may sit in different top-level windows, so each is searched. A hidden
    // or disabled match does not end the search, and a null result means that no usable button was
    // found.
    const auto visibleButton = [&window](const char* name) -> QAbstractButton* {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* found = top->findChild<QAbstractButton*>(QLatin1String(name));
            if (found != nullptr && found->isVisible() && found->isEnabled()) {
                return found;
            }
        }
        (void)window;
        return nullptr;
    };
    // "ScenarioForward" stands twice, so it gets two draws in nine and a lesson tends to move on
    // rather than back.
    static constexpr const char* barButtons[] = {
        "ExerciseAnswerButton", "ExerciseAbortButton", "ExerciseNextButton", "ExerciseDiagramButton", "ScenarioForward",
        "ScenarioForward",      "ScenarioBack",        "ScenarioRestart",    "ScenarioClose",
    };
    const int roll = below(10);
    // Rolls 0 and 1 always choose a menu command, 2 and 3 only while an exercise runs: two events
    // in ten when idle, four in ten during one. Even rolls take "Cwiczenie1", odd ones
    // "Scenariusz1", so a roll of 3 when idle goes on to the buttons below.
    if (roll < 2 || (roll < 4 && mode->running())) {
        const char* item = roll % 2 == 0 ? "Cwiczenie1" : "Scenariusz1";
        window.findChild<QAction*>(QLatin1String(item))->trigger();
        return QStringLiteral("menu command %1").arg(QLatin1String(item));
    }
    const char* name = barButtons[below(static_cast<int>(std::size(barButtons)))];
    if (QAbstractButton* button = visibleButton(name)) {
        press(button);
        return QStringLiteral("left click %1").arg(QLatin1String(name));
    }
    return QStringLiteral("%1 not shown: nothing").arg(QLatin1String(name));
}

QString MonkeyDriver::answerExerciseDialogs() {
    QString done;
    // Each answer closes its dialog or changes something in it; a few rounds end any of them.
    for (int round = 0; round < 12; ++round) {
        // Lets the dialogs opened or closed by the last answer settle before looking again. The
        // dialog is looked up afresh in each round because the previous click may have closed or
        // deleted it.
        QCoreApplication::processEvents();
        QWidget* dialog = openExerciseDialog();
        if (dialog == nullptr) {
            return done;
        }
        const QString name = dialog->objectName();
        QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
        // The search also returns buttons on hidden pages and disabled ones. A click on those
        // would do nothing and waste a round.
        buttons.removeIf([](const QAbstractButton* b) { return !b->isVisible() || !b->isEnabled(); });
        if (auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("ExerciseTaskCount"));
            count != nullptr && round == 0) {
            count->setValue(1 + below(3));  // short exercises, so that the monkey reaches their ends
        }
        QString what;
        // Rounds 0 to 7 click at random, rounds 8 to 11 press Escape, which leaves four tries for
        // dialogs opened on top of each other. A dialog without a usable button gets Escape in any
        // round.
        if (round >= 8 || buttons.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            what = QStringLiteral("Escape");
        } else {
            QAbstractButton* chosen = buttons.at(below(static_cast<int>(buttons.size())));
            // The description is taken before the click, since the click may destroy the button
            // along with its dialog. The visible text stands in for a missing object name.
            what = chosen->objectName().isEmpty() ? chosen->text() : chosen->objectName();
            press(chosen);
        }
        done += QStringLiteral("; in %1: %2").arg(name, what);
    }
    // Still open after every round: close it as the window manager would.
    if (QWidget* dialog = openExerciseDialog()) {
        done += QStringLiteral("; close %1").arg(dialog->objectName());
        dialog->close();
    }
    return done;
}

QString exerciseInvariant(const TForm1& window) {
    const ExerciseMode* mode = ExerciseMode::of(window);
    if (mode == nullptr) {
        return QStringLiteral("no exercise mode");
    }
    const bool selectorOn = window.findChild<const QWidget*>(QStringLiteral("rg"))->isEnabled();
    const bool clearOn = window.findChild<const QWidget*>(QStringLiteral("SpeedButton2"))->isEnabled();
    // With no exercise running, the selector and the clearing key must both be usable and the
    // fault must be shown. Any one of the three failing is reported.
    if (!mode->running()) {
        if (!selectorOn || !clearOn || window.faultHidden()) {
            return QStringLiteral("no exercise, yet the desk is locked or the fault hidden");
        }
        return {};
    }
    if (selectorOn || clearOn) {
        return QStringLiteral("the fault selector or \"Kasuj usterki\" usable during an exercise");
    }
    const torvane::Exercise& exercise = *mode->exercise();
    // Hidden and answered must be opposites, so equal values are the broken case: both true means
    // still hidden after the answer, both false means shown too early.
    if (exercise.answered() == window.faultHidden()) {
        return QStringLiteral("the fault is %1 after the answer").arg(exercise.answered() ? "hidden" : "shown before");
    }
    // Compared only until the answer is given. Up to then the simulator has to run with the very
    // fault the task asks about.
    if (!exercise.answered() && window.simulator().model().selectedFault != exercise.hiddenFault()) {
        return QStringLiteral("the hidden fault is not the task's");
    }
    return {};
}
