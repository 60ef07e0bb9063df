/*
 * Runs a fault-finding exercise on the desk and plays scenario files. start() fills exercise_,
 * whose presence is what running() reports; beginTask() sets up a task, takeAnswer() reveals its
 * fault, and nextTask() leads to the next task or to finish(), which clears exercise_ and unlocks
 * the desk. Dialogs are opened without waiting for them, so the handlers check the state again
 * when they fire. An exercise and a scenario work the same desk, so starting one here ends the
 * other first.
 */
#include "ui/exercise/exercise_mode.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRandomGenerator>

#include "exercise/scenario_file.h"
#include "exercise/user_file.h"
#include "ui/access/speech_announcer.h"
#include "ui/desk_events.h"
#include "ui/exercise/example_scenarios.h"
#include "ui/exercise/exercise_bar.h"
#include "ui/exercise/exercise_dialogs.h"
#include "ui/exercise/scenario_player.h"
#include "ui/exercise/summary_dialog.h"
#include "ui/files/file_choice.h"
#include "ui/files/save_file.h"
#include "ui/results/class_results_window.h"
#include "ui/std_text.h"
#include "ui/tform1.h"
#include "ui/workspace/aid_docks.h"

using namespace torvane;

// The form is the parent, and of() relies on that: it looks among the form's direct children. The
// menu items have to exist before updateCommands(), which uses their pointers without a test.
ExerciseMode::ExerciseMode(TForm1& form, QMenu& teachingMenu) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("ExerciseMode"));
    addMenuItems(teachingMenu);
    addClassResultsCommand(form, teachingMenu);
    connect(&form.deskEvents(), &DeskEvents::actionFinished, this, &ExerciseMode::onPerformed);
    updateCommands();
}

void ExerciseMode::addMenuItems(QMenu& menu) {
    // The desk's keys do not move the focus to a bar, and a bar may float as a window of its own: each of
    // their commands is an item here too, with a key that works from any of the program's windows.
    const auto item = [&](const char* name, const QString& text, const char* keys, auto slot) {
        QAction* action = menu.addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        if (keys != nullptr) {
            // Written as Qt writes keys whatever the language: read as the user's language writes them,
            // every key name would be looked up in the translations, at each start-up.
            action->setShortcut(QKeySequence::fromString(QString::fromLatin1(keys), QKeySequence::PortableText));
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    menu.addSeparator();
    exerciseCommand_ = item("Cwiczenie1", QStringLiteral("Ćwiczenie…"), nullptr, &ExerciseMode::openSettings);
    answerCommand_ = item("ZglosUsterke1", QStringLiteral("Zgłoś usterkę…"), "Ctrl+U", &ExerciseMode::askForAnswer);
    nextCommand_ = item("NastepneZadanie1", QStringLiteral("Następne zadanie"), "Ctrl+N", &ExerciseMode::nextTask);
    abortCommand_ =
        item("PrzerwijCwiczenie1", QStringLiteral("Przerwij ćwiczenie"), "Ctrl+Shift+U", &ExerciseMode::requestAbort);
    menu.addSeparator();
    item("Scenariusz1", QStringLiteral("Odtwórz scenariusz…"), nullptr, &ExerciseMode::openScenario);
    // The three player commands test player_ instead of calling scenarioPlayer(), so a key pressed
    // before the first scenario does not create a player.
    forwardCommand_ = item("ScenariuszDalej1", QStringLiteral("Dalej"), "Ctrl+Right", [this] {
        if (player_ != nullptr && player_->playing()) {
            player_->stepForward();
        }
    });
    backCommand_ = item("ScenariuszWstecz1", QStringLiteral("Wstecz"), "Ctrl+Left", [this] {
        if (player_ != nullptr && player_->playing()) {
            player_->stepBack();
        }
    });
    restartCommand_ = item("ScenariuszOdPoczatku1", QStringLiteral("Od początku"), "Ctrl+Home", [this] {
        if (player_ != nullptr && player_->playing()) {
            player_->restart();
        }
    });
}

// Works out the commands anew from exercise_ and player_, so it must run after a change to either;
// the player's changed signal is connected to it for that reason. In a scenario of 4 steps,
// nextStep() 0 enables "Dalej" but not "Wstecz", and 4 the reverse.
void ExerciseMode::updateCommands() {
    const bool task = running() && !exercise_->answered();
    exerciseCommand_->setEnabled(!running());
    answerCommand_->setEnabled(task);
    nextCommand_->setEnabled(running() && exercise_->answered());
    nextCommand_->setText(running() && exercise_->lastTask() ? QStringLiteral("Podsumowanie")
                                                             : QStringLiteral("Następne zadanie"));
    abortCommand_->setEnabled(running());
    const bool playing = player_ != nullptr && player_->playing();
    forwardCommand_->setEnabled(playing && player_->nextStep() < player_->stepCount());
    backCommand_->setEnabled(playing && player_->nextStep() > 0);
    restartCommand_->setEnabled(playing);
}

// Stays silent when the form has no announcer among its direct children.
void ExerciseMode::announce(const QString& text) {
    if (auto* announcer = form_.findChild<SpeechAnnouncer*>(QString(), Qt::FindDirectChildrenOnly)) {
        announcer->announce(text);
    }
}

// Uses a default TaskAids when unrestricted or without an exercise, so takeAnswer() can lift the
// task's limits while the exercise still runs. beginTask() sets them again for the next task.
void ExerciseMode::restrictAids(bool restricted) {
    const TaskAids allowed = restricted && exercise_ ? exercise_->settings().aids : TaskAids{};
    form_.allowAids(allowed.log, allowed.chart, allowed.diagrams);
}

ExerciseMode* ExerciseMode::of(const TForm1& form) {
    return form.findChild<ExerciseMode*>(QString(), Qt::FindDirectChildrenOnly);
}

// takeAnswer() tests the opener at each answer, so one set in the middle of an exercise gives a
// link from the next reveal on.
void ExerciseMode::setDiagramOpener(std::function<void(FaultKind)> opener) { diagramOpener_ = std::move(opener); }

void ExerciseMode::openSettings() {
    if (running()) {
        return;
    }
    if (!lastSettings_.seedTyped) {
        // A fresh seed for each exercise; the instructor may type the class's own.
        lastSettings_.seed = QRandomGenerator::global()->bounded(1u, 1'000'000u);
    }
    auto* dialog = new ExerciseSettingsDialog(&form_, lastSettings_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        settingsChosen_ = true;
        // Kept so that the next dialog opens with the same choices, a typed seed included.
        lastSettings_ = dialog->settings();
        start(lastSettings_);
    });
    dialog->open();
}

// Does nothing, and shows no message, if an exercise runs or the settings are not usable. The
// player is stopped before the desk is taken over, and exercise_ has to be filled before
// beginTask(), which reads the task from it.
void ExerciseMode::start(const ExerciseSettings& settings) {
    if (running() || !settingsUsable(settings)) {
        return;
    }
    if (player_ != nullptr) {
        player_->stop();
    }
    exercise_.emplace(settings);
    // The look-up tells whether this session has already shown a fault drawn with this seed. It
    // comes before this exercise can add its own: if a task of seed 1234 was answered earlier,
    // typing 1234 again gives true.
    exercise_->setHeading({QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString(),
                           revealedSeeds_.contains(settings.seed)});
    lockDesk(true);
    bar().setCloseGuarded(true);
    beginTask();
    // Docked once its texts are there: the room it asks for is theirs.
    form_.aidDocks().present(bar(), AidDocks::Side::Under);
}

// The order matters: the desk returns to its basic state, the shadow run is started from the
// simulator, and only then is the task's fault hidden. Started after hideFault(), the shadow run
// would begin with the fault already in place.
void ExerciseMode::beginTask() {
    DeskController& desk = form_.controller();
    desk.returnToBasicState();
    shadow_.start(form_.simulator());
    desk.hideFault(exercise_->hiddenFault());
    restrictAids(true);
    // Restarted for each task once the desk is ready, so the set-up is not counted in the answer
    // time.
    clock_.start();
    // current() counts from 0, so the first of 5 tasks is shown as 1 of 5.
    const int number = static_cast<int>(exercise_->current()) + 1;
    const int count = static_cast<int>(exercise_->taskCount());
    bar().showTask(number, count);
    // The trainee works the desk next: its keys must reach it whichever window had the focus.
    form_.activateWindow();
    updateCommands();
    announce(QStringLiteral("Zadanie %1 z %2.").arg(number).arg(count));
}

// After the answer the trainee's presses are neither counted nor passed to the shadow run, so the
// explanation rests on what was done before it.
void ExerciseMode::onPerformed(const ActionRecord& record, ActionOrigin origin) {
    // The program's own actions (the basic state before a task) are not the trainee's.
    if (!running() || exercise_->answered() || origin != ActionOrigin::User) {
        return;
    }
    exercise_->countAction();
    shadow_.follow(record.action, record.after);
}

// Cancelling the dialog changes nothing, and the clock runs on while it is open: the time is read
// in takeAnswer().
void ExerciseMode::askForAnswer() {
    if (!running() || exercise_->answered()) {
        return;
    }
    auto* dialog = new AnswerDialog(&bar());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AnswerDialog::answered, this, &ExerciseMode::takeAnswer);
    dialog->open();
}

// Records the answer before anything is revealed; the check at the top lets a task be answered
// only once. The shadow run still holds this task's actions here, as it is restarted only in
// beginTask(), and the explanation is made from it.
void ExerciseMode::takeAnswer(FaultKind row) {
    if (!running() || exercise_->answered()) {
        return;
    }
    const bool right = exercise_->answer(row, clock_.elapsed());
    const FaultKind hidden = exercise_->hiddenFault();
    QString verdict;
    if (right) {
        // A task may have no fault at all, and then choosing the NoFault row is the right answer.
        verdict = hidden == FaultKind::NoFault
                      ? QStringLiteral("Dobrze: w tym zadaniu nie było usterki.")
                      : QStringLiteral("Dobrze: przerwa w obwodzie %1.").arg(qs(circuitWords(hidden)));
    } else {
        // Names the row the trainee chose, not the hidden one.
        verdict = QStringLiteral("Źle: wskazano „%1”.").arg(qs(rowName(row)));
    }
    form_.controller().revealFault();
    restrictAids(false);
    // One answer is enough to mark the whole seed as known, even if the exercise is aborted later.
    revealedSeeds_.insert(exercise_->settings().seed);
    const QString explanation = qs(explanationText(explain(hidden, shadow_)));
    // Without a fault there is no circuit to show, so the link needs both an opener and a real
    // fault.
    bar().setDiagramLinkShown(diagramOpener_ != nullptr && hidden != FaultKind::NoFault);
    bar().showReveal(verdict, explanation, exercise_->lastTask());
    updateCommands();
    announce(verdict + QLatin1Char(' ') + explanation);
}

// Works only after an answer, so a task cannot be skipped with the key. next() returning false
// means the tasks are used up, and the summary follows.
void ExerciseMode::nextTask() {
    if (!running() || !exercise_->answered()) {
        return;
    }
    if (exercise_->next()) {
        beginTask();
    } else {
        finish(true);
    }
}

// Once the task is answered there is nothing unfinished to lose, so the question is left out.
void ExerciseMode::requestAbort() {
    if (!running()) {
        return;
    }
    if (exercise_->answered()) {
        abort();
        return;
    }
    askToEnd(QStringLiteral("Zadanie %1 nie ma jeszcze odpowiedzi. Przerwać ćwiczenie? W podsumowaniu zadanie "
                            "będzie oznaczone jako przerwane.")
                 .arg(exercise_->current() + 1));
}

// Returns at once; the exercise goes on until the user confirms. Enter picks the default button,
// which goes back to the exercise.
void ExerciseMode::askToEnd(const QString& question) {
    auto* ask = new QMessageBox(QMessageBox::Question, QStringLiteral("Przerwij ćwiczenie"), question,
                                QMessageBox::Yes | QMessageBox::No, &bar());
    ask->setObjectName(QStringLiteral("ExerciseAbortQuestion"));
    ask->button(QMessageBox::Yes)->setText(QStringLiteral("Przerwij ćwiczenie"));
    ask->button(QMessageBox::No)->setText(QStringLiteral("Wróć do ćwiczenia"));
    ask->setDefaultButton(QMessageBox::No);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    // The new button texts leave the roles alone: the Yes button still makes the box emit
    // accepted. abort() checks running() itself, in case the exercise has ended while the question
    // was open.
    connect(ask, &QMessageBox::accepted, this, &ExerciseMode::abort);
    ask->open();
}

void ExerciseMode::abort() {
    if (!running()) {
        return;
    }
    // The time and the seed have to be recorded before finish(), which builds the summary from
    // exercise_ and then clears it.
    exercise_->abort(clock_.elapsed());
    revealedSeeds_.insert(exercise_->settings().seed);  // the summary names the aborted task's fault
    finish(true);
}

// Undoes what start() and beginTask() set up. The summary is built while exercise_ still has a
// value, and updateCommands() comes last, when running() is already false.
void ExerciseMode::finish(bool showSummary) {
    if (showSummary) {
        auto* summary = new SummaryDialog(&form_, *exercise_);
        summary->setAttribute(Qt::WA_DeleteOnClose);
        summary->open();
    }
    exercise_.reset();
    // Needed for an aborted task, whose fault no answer has revealed.
    form_.controller().revealFault();
    restrictAids(false);
    lockDesk(false);
    bar().setCloseGuarded(false);
    bar().hide();
    updateCommands();
}

void ExerciseMode::lockDesk(bool locked) {
    // The selector would choose a fault and "Kasuj usterki" would remove the hidden one.
    form_.lockFaultControls(locked);
}

// Makes the bar on first use and connects it only then; connecting on each call would run the
// slots several times per click.
ExerciseBar& ExerciseMode::bar() {
    if (bar_ == nullptr) {
        bar_ = new ExerciseBar(&form_);
        connect(bar_, &ExerciseBar::answerRequested, this, &ExerciseMode::askForAnswer);
        connect(bar_, &ExerciseBar::abortRequested, this, &ExerciseMode::requestAbort);
        connect(bar_, &ExerciseBar::closeRequested, this, [this] {
            if (running()) {
                askToEnd(QStringLiteral("Zamknięcie paska kończy ćwiczenie. Przerwać ćwiczenie?"));
            }
        });
        connect(bar_, &ExerciseBar::nextRequested, this, &ExerciseMode::nextTask);
        connect(bar_, &ExerciseBar::diagramRequested, this, [this] {
            // Only once the answer has revealed the fault: the button is no way around the task.
            if (diagramOpener_ && exercise_ && exercise_->answered()) {
                diagramOpener_(exercise_->hiddenFault());
            }
        });
    }
    return *bar_;
}

// Made on first use, so player_ stays null until a scenario is played and other methods have to
// test it.
ScenarioPlayer& ExerciseMode::scenarioPlayer() {
    if (player_ == nullptr) {
        player_ = new ScenarioPlayer(form_);
        connect(player_, &ScenarioPlayer::changed, this, &ExerciseMode::updateCommands);
    }
    return *player_;
}

void ExerciseMode::openScenario() {
    // The examples come first; after a file is chosen, its folder.
    if (scenarioDir_.isEmpty()) {
        scenarioDir_ = exampleScenarioDir();
    }
    const QString path = chooseFileToOpen(&form_, QStringLiteral("Odtwórz scenariusz"),
                                          QStringLiteral("Scenariusze (*.txt);;Wszystkie pliki (*)"), scenarioDir_);
    if (!path.isEmpty()) {
        // Remembered before the file is read, so the dialog returns to this folder even if the
        // file turns out to be bad. A cancelled choice keeps the old one.
        scenarioDir_ = QFileInfo(path).absolutePath();
        playScenarioFile(path);
    }
}

// Reads and parses the file completely before touching the desk or the exercise, so a bad file
// leaves both as they were. Size, reading and parsing problems all end in the same message box,
// with error holding the text.
void ExerciseMode::playScenarioFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const std::string nameUtf8 = name.toStdString();
    const UserFile file = readUserFile(QFile::encodeName(path).toStdString(), maxScenarioBytes);
    std::string error;
    std::optional<Scenario> scenario;
    if (file.problem == UserFile::Problem::TooLarge) {
        error = tooLargeScenarioMessage(nameUtf8, file.size);
    } else if (file.problem != UserFile::Problem::None) {
        error = unreadableScenarioMessage(nameUtf8, file.reason);
    } else {
        ScenarioReading reading = parseScenario(file.bytes, nameUtf8);
        error = std::move(reading.error);
        scenario = std::move(reading.scenario);
    }
    if (!scenario) {
        showFileMessage(&form_, QStringLiteral("Odtwórz scenariusz"), qs(error), QStringLiteral("ScenarioError"));
        return;
    }
    if (!running()) {
        scenarioPlayer().play(std::move(*scenario), name);
        return;
    }
    // A scenario works the fault selector freely: the running exercise has to end first.
    auto* ask = new QMessageBox(QMessageBox::Question, QStringLiteral("Odtwórz scenariusz"),
                                QStringLiteral("Trwa ćwiczenie. Przerwać je i odtworzyć scenariusz „%1”?").arg(name),
                                QMessageBox::Yes | QMessageBox::No, &form_);
    ask->setObjectName(QStringLiteral("ScenarioAbortQuestion"));
    ask->setTextFormat(Qt::PlainText);  // the file's name is the user's
    ask->button(QMessageBox::Yes)->setText(QStringLiteral("Przerwij ćwiczenie"));
    ask->button(QMessageBox::No)->setText(QStringLiteral("Anuluj"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    // The scenario moves into the handler because this method returns before the user answers;
    // mutable lets it move on into play(). abort() comes first, so the summary opens and the desk
    // is unlocked before the scenario starts. If the exercise has ended meanwhile, abort() does
    // nothing and the scenario still plays.
    connect(ask, &QMessageBox::accepted, this, [this, s = std::move(*scenario), name]() mutable {
        abort();
        scenarioPlayer().play(std::move(s), name);
    });
    ask->open();
}

// A second call returns the mode already there, since another one would add the menu items again.
// The form owns the new object as its parent.
ExerciseMode& installExerciseMode(TForm1& form) {
    if (ExerciseMode* existing = ExerciseMode::of(form)) {
        return *existing;
    }
    return *new ExerciseMode(form, *form.teachingMenu());
}
