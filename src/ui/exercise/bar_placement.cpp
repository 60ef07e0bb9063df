/*
 * Places a bar under the desk once, then shifts it with the desk and keeps it within the screen.
 * Until present() has set placed_, desk moves are ignored and fitHeight only resizes. Each later
 * change of place or height ends in keepOnScreen.
 */
#include "ui/exercise/bar_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

BarPlacement::BarPlacement(QWidget& bar, QWidget& desk) : QObject(&bar), bar_(bar), desk_(desk) {
    desk_.installEventFilter(this);
}

void BarPlacement::present() {
    if (!placed_) {
        placed_ = true;
        const QRect frame = desk_.frameGeometry();
        bar_.resize(qMax(frame.width(), bar_.minimumWidth()), bar_.height());
        fitHeight();
        bar_.move(frame.left(), frame.bottom() + 4);
        // The starting point from which the event filter measures the desk's next move.
        deskAt_ = desk_.pos();
    }
    keepOnScreen();
    bar_.show();
    bar_.raise();
}

void BarPlacement::fitHeight(bool growOnly) {
    if (QLayout* layout = bar_.layout()) {
        layout->activate();
    }
    int height = bar_.hasHeightForWidth() ? bar_.heightForWidth(bar_.width()) : bar_.sizeHint().height();
    height = qMax(height, bar_.minimumSizeHint().height());
    // A hidden bar may still shrink, since no pointer rests on its buttons.
    if (growOnly && bar_.isVisible()) {
        height = qMax(height, bar_.height());
    }
    bar_.resize(bar_.width(), height);
    if (placed_) {
        keepOnScreen();
    }
}

bool BarPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &desk_ && event->type() == QEvent::Move && placed_) {
        const QPoint deskNow = desk_.pos();
        // Shifted by the desk's step, not placed anew, so the user's chosen offset survives.
        bar_.move(bar_.pos() + (deskNow - deskAt_));
        deskAt_ = deskNow;
        keepOnScreen();
    }
    return QObject::eventFilter(watched, event);
}

void BarPlacement::keepOnScreen() {
    const QScreen* screen = desk_.screen() != nullptr ? desk_.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // The frame's size, not yet known before the window system has framed the bar the first time.
    const QSize outer = bar_.frameGeometry().size().expandedTo(bar_.size());
    QPoint at = bar_.pos();
    // The inner qMax keeps the upper bound from falling below the lower when the bar is wider than
    // the screen; the left edge then stays visible. For an area 1920 wide from 0 and a bar of 800,
    // x ends at 1120 at most.
    at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - outer.width())));
    at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - outer.height())));
    if (at != bar_.pos()) {
        bar_.move(at);
    }
}
