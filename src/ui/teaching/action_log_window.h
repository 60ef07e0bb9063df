#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeView;
class Notice;
class ActionLogModel;
class DeskFollower;

namespace torvane {
class History;
}

// "Przebieg": every action of the session in plain Polish, newest last; an entry opens to its steps.
// Non-modal, like the help window; it follows the desk while open, and catches up when opened again.
class ActionLogWindow : public QWidget {
    Q_OBJECT

public:
    explicit ActionLogWindow(const torvane::History& history, QWidget* parent = nullptr);

    void showNonModal();
    // After each action: takes in the actions performed since the last call and shows the newest; a closed
    // window only notes that it has to, when it is shown again.
    void follow();
    // Puts the whole log on the clipboard.
    void copyToClipboard();

    // The model, up to date with the desk even while the window is closed.
    [[nodiscard]] ActionLogModel& model();
    // During an exercise task the entries leave the broken circuit unnamed.
    void setFaultHidden(bool hidden);
    // Where the desk's fault selector stands now, for a lesson saved after an exercise chose a row
    // unrecorded; the last recorded row when not set.
    void setRowNow(std::function<int()> rowNow) { rowNow_ = std::move(rowNow); }

    // The number of the action chosen in the list ("Przebieg"'s own), 0 when none is.
    [[nodiscard]] std::size_t chosenSerial() const;

signals:
    // "Krok po kroku" asks the circuit diagrams to step through the chosen action.
    void stepThroughRequested(std::size_t serial);

private:
    // Brings the list up to date with the history.
    void takeIn();
    void showDropped();
    void enableSave();

    const torvane::History& history_;
    ActionLogModel* model_;
    QTreeView* list_;
    QLabel* droppedNote_;
    QPushButton* saveLesson_ = nullptr;
    bool faultHidden_ = false;
    std::function<int()> rowNow_;
    Notice* notice_ = nullptr;
    bool placed_ = false;
    bool scrollPending_ = false;
    DeskFollower* follower_;
};
