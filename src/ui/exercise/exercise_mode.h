#pragma once

#include <functional>
#include <optional>
#include <set>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include "exercise/exercise.h"
#include "exercise/shadow_run.h"
#include "teaching/desk_controller.h"

class ExerciseBar;
class QAction;
class QMenu;
class ScenarioPlayer;
class SummaryDialog;
class TForm1;

// The exercise mode and the scenario player, as the menu "NAUKA" offers them ("Ćwiczenie…",
// "Odtwórz scenariusz…"). One lives beside the main window from start-up; its bars and dialogs are made
// the first time they are needed.
class ExerciseMode : public QObject {
    Q_OBJECT

public:
    ExerciseMode(TForm1& form, QMenu& teachingMenu);

    // The mode of the main window, or null before installExerciseMode.
    static ExerciseMode* of(const TForm1& form);

    [[nodiscard]] bool running() const { return exercise_.has_value(); }
    [[nodiscard]] const torvane::Exercise* exercise() const { return exercise_ ? &*exercise_ : nullptr; }
    [[nodiscard]] const torvane::ShadowRun& shadowRun() const { return shadow_; }
    [[nodiscard]] ScenarioPlayer* player() const { return player_; }

    // The menu commands.
    void openSettings();
    void openScenario();
    void askForAnswer();
    void nextTask();
    // "Przerwij ćwiczenie": asks first while the task has no answer.
    void requestAbort();

    // Starts an exercise at once (the settings dialog's "Rozpocznij").
    void start(const torvane::ExerciseSettings& settings);
    // Plays the scenario file at `path`; a bad file gets its message and changes nothing.
    void playScenarioFile(const QString& path);

    // Where the circuit diagrams exist, shows the diagram of a circuit; the reveal offers the link then.
    void setDiagramOpener(std::function<void(torvane::FaultKind)> opener);

private:
    void addMenuItems(QMenu& menu);
    void beginTask();
    void onPerformed(const torvane::ActionRecord& record, torvane::ActionOrigin origin);
    void takeAnswer(torvane::FaultKind row);
    void abort();
    void askToEnd(const QString& question);
    void updateCommands();
    void restrictAids(bool restricted);
    void announce(const QString& text);
    void finish(bool showSummary);
    void lockDesk(bool locked);
    ExerciseBar& bar();
    ScenarioPlayer& scenarioPlayer();

    TForm1& form_;
    QAction* exerciseCommand_ = nullptr;
    QAction* answerCommand_ = nullptr;
    QAction* nextCommand_ = nullptr;
    QAction* abortCommand_ = nullptr;
    QAction* forwardCommand_ = nullptr;
    QAction* backCommand_ = nullptr;
    QAction* restartCommand_ = nullptr;
    std::optional<torvane::Exercise> exercise_;
    torvane::ShadowRun shadow_;
    QElapsedTimer clock_;
    ExerciseBar* bar_ = nullptr;
    ScenarioPlayer* player_ = nullptr;
    std::function<void(torvane::FaultKind)> diagramOpener_;
    torvane::ExerciseSettings lastSettings_;
    bool settingsChosen_ = false;
    QString scenarioDir_;                    // where "Odtwórz scenariusz…" opens
    std::set<std::uint32_t> revealedSeeds_;  // seeds of this session's exercises whose faults were shown
};

// Adds the exercise's and the scenario player's items to the window's menu "NAUKA" and sets up the
// mode behind them.
ExerciseMode& installExerciseMode(TForm1& form);
