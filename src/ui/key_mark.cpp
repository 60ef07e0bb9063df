/*
 * Draws a frame just outside one widget of the window: markElement() stores the target, and
 * follow() places the frame, again whenever the filtered window is resized or asks for a new
 * layout.
 */
#include "ui/key_mark.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int frameWidth = 3;
const QColor markColour(0, 90, 255);  // blue: apart from the desk's red fault outline and its lamps

}  // namespace

KeyMark::KeyMark(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("ScenarioKeyMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    window->installEventFilter(this);
    hide();
}

void KeyMark::markElement(QWidget* element) {
    element_ = element;
    follow();
}

void KeyMark::follow() {
    // The QPointer turns null once the element is destroyed, so a stale target hides the mark.
    if (element_ == nullptr || !element_->isVisible()) {
        hide();
        return;
    }
    // mapTo() needs the element to be a descendant of the window.
    const QPoint topLeft = element_->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(topLeft, element_->size()).adjusted(-frameWidth, -frameWidth, frameWidth, frameWidth));
    show();
    raise();
}

void KeyMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(markColour, frameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen straddles its path: inset by 1.5, the 3-pixel stroke stays in the margin around the
    // element.
    const qreal half = frameWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

bool KeyMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        follow();
    }
    return QWidget::eventFilter(watched, event);
}
