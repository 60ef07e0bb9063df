#pragma once

#include <functional>

#include <QObject>

class QWidget;

// How an aid's window follows the desk: after each action it is brought up to date at once while it is
// shown; while it is closed an action costs it nothing, and it catches up when it is shown again.
class DeskFollower : public QObject {
public:
    DeskFollower(QWidget& window, std::function<void()> update);

    // The desk has changed.
    void deskChanged();
    // Brings the window up to date now if the desk changed while it was closed.
    void catchUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void()> update_;
    bool stale_ = false;
};
