/*
 * Runs the update callback at once while the window is visible, and otherwise sets a flag that the
 * next show event or a direct catchUp() turns into one update, however many changes came before.
 */
#include "ui/desk_follower.h"

#include <QEvent>
#include <QWidget>

DeskFollower::DeskFollower(QWidget& window, std::function<void()> update)
    : QObject(&window), window_(window), update_(std::move(update)) {
    window_.installEventFilter(this);
}

void DeskFollower::deskChanged() {
    if (window_.isVisible()) {
        stale_ = false;
        update_();
    } else {
        stale_ = true;
    }
}

void DeskFollower::catchUp() {
    if (stale_) {
        stale_ = false;
        update_();
    }
}

bool DeskFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show) {
        catchUp();
    }
    return QObject::eventFilter(watched, event);
}
