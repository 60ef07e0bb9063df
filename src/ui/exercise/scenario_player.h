#pragma once

#include <QString>
#include <QWidget>

#include "exercise/scenario_file.h"
#include "teaching/desk_controller.h"

class KeyMark;
class QLabel;
class QPushButton;
class ScrollingText;
class TForm1;

// The player bar of an instructor's scenario, docked under the desk (see AidDocks): before each step it shows the
// narration and marks the key that comes next on the desk; the trainee presses it, or "Dalej" presses it. "Wstecz" and
// "Od początku" play the steps again from the basic state.
class ScenarioPlayer : public QWidget {
    Q_OBJECT

public:
    explicit ScenarioPlayer(TForm1& desk);

    // Starts a scenario from the basic state.
    void play(torvane::Scenario scenario, const QString& fileName);
    void stop();
    [[nodiscard]] bool playing() const { return isVisible(); }
    [[nodiscard]] std::size_t nextStep() const { return next_; }
    [[nodiscard]] std::size_t stepCount() const { return scenario_.steps.size(); }

    void stepForward();
    void stepBack();
    void restart();

signals:
    // A step was shown, or the player stopped: what "Dalej", "Wstecz" and "Od początku" can do changed.
    void changed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void replayTo(std::size_t step);
    void onPerformed(const torvane::ActionRecord& record, torvane::ActionOrigin origin);
    void showStep();

    TForm1& desk_;
    KeyMark* mark_;
    torvane::Scenario scenario_;
    std::size_t next_ = 0;
    QString note_;

    QLabel* title_ = nullptr;
    ScrollingText* narration_ = nullptr;
    QLabel* step_ = nullptr;
    QLabel* note_label_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* restart_ = nullptr;
};
