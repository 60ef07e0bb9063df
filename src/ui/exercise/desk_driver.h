#pragma once

#include <QObject>

#include "actions/user_action.h"

class QAbstractButton;
class QAction;
class QWidget;
class TForm1;

// Works the desk as a user does, for the exercise and the scenario player: presses a key with a real
// click, picks a row of the fault selector, triggers "St. neutralny"; and reports every action the desk
// has performed, after the window has run its handler and drawn the result.
class DeskDriver : public QObject {
    Q_OBJECT

public:
    explicit DeskDriver(TForm1& form);

    [[nodiscard]] TForm1& form() { return form_; }

    // Presses the element of the action. False when it is disabled, so that nothing happened.
    bool press(torvane::UserAction action);

    // The element on the desk that the action uses, or null for the menu command "St. neutralny".
    [[nodiscard]] QWidget* elementFor(torvane::UserAction action) const;

    // Picks a row of the fault selector even while it is locked, without reporting it.
    void chooseRowUnreported(int row);

    // "St. neutralny", then every toggle key still down lifted: the block in its basic state and the
    // desk with every key up. Not reported.
    void toBasicState();

signals:
    void performed(torvane::UserAction action);

private:
    void report(torvane::UserAction action);
    [[nodiscard]] QAction* neutralCommand() const;

    TForm1& form_;
    bool unreported_ = false;
};
