#include "ui/teaching/change_marks.h"

#include <QPainter>
#include <QPainterPath>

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
}

void ChangeMarks::setMarks(std::vector<Mark> marks) {
    marks_ = std::move(marks);
    update();
}

QRect ChangeMarks::markRect(const QRect& box) {
    constexpr int width = 8;
    constexpr int height = 9;
    return {box.left() - width - 2, box.center().y() - height / 2, width, height};
}

void ChangeMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Mark& mark : marks_) {
        if (mark.change == torvane::IndicatorChange::None) {
            continue;
        }
        const QRectF r = markRect(mark.box);
        QPainterPath triangle;
        if (mark.change == torvane::IndicatorChange::PickedUp) {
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
