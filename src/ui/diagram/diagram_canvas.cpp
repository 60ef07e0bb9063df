/*
 * Draws one laid-out circuit and turns pointer and keyboard input into contact indexes. setDiagram
 * stores the diagram and computes its layout; painting, sizing and hit testing all read that
 * layout, in unzoomed units. Hover and keyboard focus are tracked separately but announced through
 * the same contactPointed signal. Activation is only signalled, so the receiver decides what to
 * show next.
 */
#include "ui/diagram/diagram_canvas.h"

#include <cmath>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/diagram/diagram_painter.h"

DiagramCanvas::DiagramCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("schemat"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Schemat obwodu"));
}

void DiagramCanvas::setDiagram(torvane::diagram::CircuitDiagram diagram) {
    // Compared before the move below replaces diagram_. The contact count is part of the test so
    // that a kept focused_ or hovered_ is still a valid index into the new contacts.
    const bool sameCircuit = diagram.id == diagram_.id && diagram.evaluated == diagram_.evaluated &&
                             diagram.contacts.size() == diagram_.contacts.size();
    diagram_ = std::move(diagram);
    layout_ = torvane::diagram::layoutDiagram(diagram_, diagramview::metricsFor(diagramview::diagramFont()));
    if (!sameCircuit) {
        focused_ = -1;
        hovered_ = -1;
    }
    setAccessibleDescription(QString::fromStdString(diagram_.title));
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

void DiagramCanvas::setFocusedContact(int index) {
    // -1 is accepted and clears the choice. Returning when the index is unchanged avoids a
    // needless repaint and a repeated signal.
    if (index < -1 || index >= static_cast<int>(diagram_.contacts.size()) || index == focused_) {
        return;
    }
    focused_ = index;
    update();
    emit contactPointed(focused_);
}

QSize DiagramCanvas::sizeHint() const {
    // Rounded up so that a fractional size does not cut off the edge: a width of 801 at zoom 0.5
    // gives 401, not 400.
    return {static_cast<int>(std::ceil(layout_.width * zoom_)), static_cast<int>(std::ceil(layout_.height * zoom_))};
}

void DiagramCanvas::setZoom(double zoom) {
    // Zero or negative zoom is ignored, since contactAt divides by it; changes of 0.001 or less do
    // not trigger a new layout pass.
    if (zoom > 0 && std::abs(zoom - zoom_) > 1e-3) {
        zoom_ = zoom;
        setMinimumSize(sizeHint());
        updateGeometry();
        update();
    }
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), diagramview::colours::background);
    painter.scale(zoom_, zoom_);
    diagramview::paintDiagram(painter, diagram_, layout_, hasFocus() ? focused_ : -1);
}

int DiagramCanvas::contactAt(QPointF pos) const {
    // Undoes the painter's scaling: at zoom 0.5, a pointer at (100, 40) is looked up at (200, 80).
    const torvane::diagram::PlacedContact* c = layout_.contactAt({pos.x() / zoom_, pos.y() / zoom_});
    return c == nullptr ? -1 : static_cast<int>(c->index);
}

void DiagramCanvas::mouseMoveEvent(QMouseEvent* event) {
    const int index = contactAt(event->position());
    if (index != hovered_) {
        hovered_ = index;
        setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        emit contactPointed(index);
    }
}

void DiagramCanvas::leaveEvent(QEvent* event) {
    if (hovered_ != -1) {
        hovered_ = -1;
        // With the pointer gone, the keyboard's contact becomes the one pointed at again, or -1 if
        // there is none.
        emit contactPointed(focused_);
    }
    QWidget::leaveEvent(event);
}

bool DiagramCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = contactAt(help->pos());
        if (index >= 0) {
            QToolTip::showText(help->globalPos(),
                               QString::fromStdString(diagram_.contacts[static_cast<std::size_t>(index)].description),
                               this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

void DiagramCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const int index = contactAt(event->position());
    if (event->button() == Qt::LeftButton && index >= 0) {
        emit contactActivated(index);
    }
}

void DiagramCanvas::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(diagram_.contacts.size());
    // Leaving early on an empty diagram also keeps the modulo below from dividing by zero.
    if (count == 0 || event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Right:
        // From -1 this lands on 0, and from the last contact it wraps to 0.
        case Qt::Key_Down: setFocusedContact((focused_ + 1) % count); break;
        case Qt::Key_Left:
        case Qt::Key_Up: setFocusedContact(focused_ <= 0 ? count - 1 : focused_ - 1); break;
        case Qt::Key_Home: setFocusedContact(0); break;
        case Qt::Key_End: setFocusedContact(count - 1); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (focused_ >= 0) {
                emit contactActivated(focused_);
            }
            break;
        default: QWidget::keyPressEvent(event);
    }
}
