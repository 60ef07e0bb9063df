/*
 * Puts a one-line message into a row of buttons and takes it away again when a timer runs out;
 * between messages the label is hidden, so it takes no room in the row.
 */
#include "ui/workspace/notice.h"

#include <QBoxLayout>
#include <QTimerEvent>

Notice::Notice(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("komunikat"));
    setTextFormat(Qt::PlainText);
    // A long file name is cut rather than widening the window.
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hide();
}

void Notice::say(const QString& text) {
    // Only the showing is heard: hidden first, named, then shown.
    hide();
    setAccessibleName(text);
    setText(text);
    setToolTip(text);
    show();
    // Starting a running QBasicTimer restarts it, so a second message gets its full eight seconds.
    timer_.start(shownMilliseconds, this);
}

void Notice::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timer_.timerId()) {
        timer_.stop();
        hide();
        return;
    }
    QLabel::timerEvent(event);
}

Notice* addNotice(QBoxLayout& buttonRow, QWidget* parent) {
    auto* notice = new Notice(parent);
    int at = 0;
    for (int i = 0; i < buttonRow.count(); ++i) {
        if (const QSpacerItem* spacer = buttonRow.itemAt(i)->spacerItem();
            spacer != nullptr && (spacer->expandingDirections() & Qt::Horizontal) != 0) {
            at = i;
            break;
        }
    }
    // For two buttons followed by a stretch, `at` is 2 and the notice lands just before the
    // stretch.
    buttonRow.insertWidget(at, notice, 1);
    return notice;
}
