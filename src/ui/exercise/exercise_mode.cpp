#include "ui/exercise/exercise_mode.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRandomGenerator>

#include "exercise/scenario_file.h"
#include "ui/desk_events.h"
#include "ui/exercise/example_scenarios.h"
#include "ui/exercise/exercise_bar.h"
#include "ui/exercise/exercise_dialogs.h"
#include "ui/exercise/file_choice.h"
#include "ui/exercise/scenario_player.h"
#include "ui/exercise/summary_dialog.h"
#include "ui/results/class_results_window.h"
#include "ui/tform1.h"

using namespace torvane;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ExerciseMode::ExerciseMode(TForm1& form, QMenu& teachingMenu) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("ExerciseMode"));
    exerciseCommand_ = teachingMenu.addAction(QStringLiteral("Ćwiczenie…"));
    exerciseCommand_->setObjectName(QStringLiteral("Cwiczenie1"));
    QAction* scenario = teachingMenu.addAction(QStringLiteral("Odtwórz scenariusz…"));
    scenario->setObjectName(QStringLiteral("Scenariusz1"));
    connect(exerciseCommand_, &QAction::triggered, this, &ExerciseMode::openSettings);
    connect(scenario, &QAction::triggered, this, &ExerciseMode::openScenario);
    addClassResultsCommand(form, teachingMenu);
    connect(&form.deskEvents(), &DeskEvents::actionFinished, this, &ExerciseMode::onPerformed);
}

ExerciseMode* ExerciseMode::of(const TForm1& form) {
    return form.findChild<ExerciseMode*>(QString(), Qt::FindDirectChildrenOnly);
}

void ExerciseMode::setDiagramOpener(std::function<void(FaultKind)> opener) { diagramOpener_ = std::move(opener); }

void ExerciseMode::openSettings() {
    if (running()) {
        return;
    }
    if (!settingsChosen_) {
        // A fresh seed each time the program starts; the instructor may type the class's own.
        lastSettings_.seed = QRandomGenerator::global()->bounded(1u, 1'000'000u);
    }
    auto* dialog = new ExerciseSettingsDialog(&form_, lastSettings_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        settingsChosen_ = true;
        lastSettings_ = dialog->settings();
        start(lastSettings_);
    });
    dialog->open();
}

void ExerciseMode::start(const ExerciseSettings& settings) {
    if (running() || !settingsUsable(settings)) {
        return;
    }
    if (player_ != nullptr) {
        player_->stop();
    }
    exercise_.emplace(settings);
    lockDesk(true);
    bar().present();
    beginTask();
}

void ExerciseMode::beginTask() {
    DeskController& desk = form_.controller();
    desk.returnToBasicState();
    shadow_.start(form_.simulator());
    desk.hideFault(exercise_->hiddenFault());
    clock_.start();
    bar().showTask(static_cast<int>(exercise_->current()) + 1, static_cast<int>(exercise_->taskCount()));
}

void ExerciseMode::onPerformed(const ActionRecord& record, ActionOrigin origin) {
    // The program's own actions (the basic state before a task) are not the trainee's.
    if (!running() || exercise_->answered() || origin != ActionOrigin::User) {
        return;
    }
    exercise_->countAction();
    shadow_.follow(record.action, record.after);
}

void ExerciseMode::askForAnswer() {
    if (!running() || exercise_->answered()) {
        return;
    }
    auto* dialog = new AnswerDialog(&bar());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AnswerDialog::answered, this, &ExerciseMode::takeAnswer);
    dialog->open();
}

void ExerciseMode::takeAnswer(FaultKind row) {
    if (!running() || exercise_->answered()) {
        return;
    }
    const bool right = exercise_->answer(row, clock_.elapsed());
    const FaultKind hidden = exercise_->hiddenFault();
    QString verdict;
    if (right) {
        verdict = hidden == FaultKind::NoFault
                      ? QStringLiteral("Dobrze: w tym zadaniu nie było usterki.")
                      : QStringLiteral("Dobrze: przerwa w obwodzie %1.").arg(qs(circuitWords(hidden)));
    } else {
        verdict = QStringLiteral("Źle: wskazano „%1”.").arg(qs(rowName(row)));
    }
    form_.controller().revealFault();
    bar().setDiagramLinkShown(diagramOpener_ != nullptr && hidden != FaultKind::NoFault);
    bar().showReveal(verdict, qs(explanationText(explain(hidden, shadow_))), exercise_->lastTask());
}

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

void ExerciseMode::abort() {
    if (running()) {
        finish(exercise_->answeredTasks() > 0);
    }
}

void ExerciseMode::finish(bool showSummary) {
    if (showSummary) {
        auto* summary = new SummaryDialog(&form_, *exercise_);
        summary->setAttribute(Qt::WA_DeleteOnClose);
        summary->open();
    }
    exercise_.reset();
    form_.controller().revealFault();
    lockDesk(false);
    bar().hide();
}

void ExerciseMode::lockDesk(bool locked) {
    // The selector would choose a fault and "Kasuj usterki" would remove the hidden one.
    form_.lockFaultControls(locked);
    exerciseCommand_->setEnabled(!locked);
}

ExerciseBar& ExerciseMode::bar() {
    if (bar_ == nullptr) {
        bar_ = new ExerciseBar(&form_);
        connect(bar_, &ExerciseBar::answerRequested, this, &ExerciseMode::askForAnswer);
        connect(bar_, &ExerciseBar::abortRequested, this, &ExerciseMode::abort);
        connect(bar_, &ExerciseBar::nextRequested, this, &ExerciseMode::nextTask);
        connect(bar_, &ExerciseBar::diagramRequested, this, [this] {
            if (diagramOpener_ && exercise_) {
                diagramOpener_(exercise_->hiddenFault());
            }
        });
    }
    return *bar_;
}

ScenarioPlayer& ExerciseMode::scenarioPlayer() {
    if (player_ == nullptr) {
        player_ = new ScenarioPlayer(form_);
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
        scenarioDir_ = QFileInfo(path).absolutePath();
        playScenarioFile(path);
    }
}

void ExerciseMode::playScenarioFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const std::string nameUtf8 = name.toStdString();
    QFile file(path);
    QByteArray bytes;
    bool readable = !QFileInfo(path).isDir() && file.open(QIODevice::ReadOnly);
    if (readable) {
        // One byte past the limit is enough to know that the file is too large.
        bytes = file.read(static_cast<qint64>(maxScenarioBytes) + 1);
        readable = file.error() == QFileDevice::NoError;
    }
    std::string error;
    std::optional<Scenario> scenario;
    if (!readable) {
        const QString reason =
            QFileInfo(path).isDir() ? QStringLiteral("to jest folder, nie plik") : fileErrorWords(file.error(), false);
        error = unreadableScenarioMessage(nameUtf8, reason.toStdString());
    } else {
        ScenarioReading reading =
            parseScenario(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), nameUtf8);
        error = std::move(reading.error);
        scenario = std::move(reading.scenario);
    }
    if (!scenario) {
        showMessage(&form_, QStringLiteral("Odtwórz scenariusz"), qs(error), QStringLiteral("ScenarioError"));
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
    ask->button(QMessageBox::Yes)->setText(QStringLiteral("Przerwij ćwiczenie"));
    ask->button(QMessageBox::No)->setText(QStringLiteral("Anuluj"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    connect(ask, &QMessageBox::accepted, this, [this, s = std::move(*scenario), name]() mutable {
        abort();
        scenarioPlayer().play(std::move(s), name);
    });
    ask->open();
}

ExerciseMode& installExerciseMode(TForm1& form) {
    if (ExerciseMode* existing = ExerciseMode::of(form)) {
        return *existing;
    }
    return *new ExerciseMode(form, *form.teachingMenu());
}
