/*
 * Draws small triangles over an indicator panel to show which relays changed. The overlay is a
 * child of the panel and watches its resize events to keep covering it; setMarks() replaces the
 * whole set and schedules a repaint, and paintEvent() places each triangle through markRect() at
 * the desk's current zoom.
 */
#include "ui/teaching/change_marks.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/workspace/desk_zoom.h"

namespace {

// Dark and unlike the fault red, told apart by shape as well as colour.
const QColor pickedUpColour(0, 110, 0);
const QColor droppedColour(30, 30, 160);

}  // namespace

ChangeMarks::ChangeMarks(QWidget* panel) : QWidget(panel) {
    setObjectName(panel->objectName() + QStringLiteral("Zmiany"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(panel->rect());
    // Without this filter the overlay would keep its first size, since no layout manages it.
    panel->installEventFilter(this);
}

bool ChangeMarks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parent()) {
        setGeometry(parentWidget()->rect());
    }
    // The event is passed on, so the panel still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void ChangeMarks::setMarks(std::vector<Mark> marks) {
    marks_ = std::move(marks);
    update();
}

// right() is the last pixel inside the rectangle, hence the extra 1. At zoom 1, a name at (10, 20)
// sized 30 by 12 has right 39 and centre y 25, so its mark starts at (42, 21) and measures 8 by 9.
QRect ChangeMarks::markRect(const QRect& name, qreal zoom) {
    const int width = qRound(8 * zoom);
    const int height = qRound(9 * zoom);
    const int gap = qRound(2 * zoom);
    return {name.right() + 1 + gap, name.center().y() - height / 2, width, height};
}

void ChangeMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Mark& mark : marks_) {
        if (mark.change == torvane::RelayChange::Unchanged) {
            continue;
        }
        const QRectF r = markRect(mark.name, deskZoomOf(this));
        QPainterPath triangle;
        if (mark.change == torvane::RelayChange::PickedUp) {
            triangle.moveTo(r.left(), r.bottom());
            triangle.lineTo(r.right(), r.bottom());
            triangle.lineTo(r.center().x(), r.top());
            painter.setBrush(pickedUpColour);
        } else {
            triangle.moveTo(r.left(), r.top());
            triangle.lineTo(r.right(), r.top());
            triangle.lineTo(r.center().x(), r.bottom());
            painter.setBrush(droppedColour);
        }
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }
}
