#include "ui/tform1_indicator.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/workspace/desk_zoom.h"

IndicatorBox::IndicatorBox(QWidget* parent) : QCheckBox(parent) {
    setTristate(true);  // the third state exists, but the desk only ever ticks or clears
    setEnabled(false);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void IndicatorBox::setGround(const QColor& colour, bool marked) {
    if (ground() != colour) {
        QPalette pal = palette();
        pal.setColor(backgroundRole(), colour);
        setPalette(pal);
    }
    if (marked_ != marked) {
        marked_ = marked;
        describe();
    }
}

void IndicatorBox::setChange(const QString& change) {
    if (change_ != change) {
        change_ = change;
        describe();
    }
}

void IndicatorBox::describe() {
    // A screen reader cannot see the red outline: it is told that the relay's circuit is broken, and,
    // with the change marks on, what the last action did to the relay.
    QStringList parts;
    if (marked_) {
        parts << QStringLiteral("przerwa w obwodzie");
    }
    if (!change_.isEmpty()) {
        parts << change_;
    }
    const QString description = parts.join(QStringLiteral("; "));
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
    }
}

void IndicatorBox::setTicked(bool ticked) {
    const Qt::CheckState state = ticked ? Qt::Checked : Qt::Unchecked;
    if (checkState() != state) {
        setCheckState(state);
    }
}

void IndicatorBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The ground is already filled; the box keeps the toolkit's own colours, so that a marked relay
    // shows a red frame around a box that still reads as ticked or clear.
    option.palette = QApplication::palette(this);
    const int boxWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const int boxHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    option.rect = QRect((width() - boxWidth) / 2, (height() - boxHeight) / 2, boxWidth, boxHeight);
    if (const qreal zoom = deskZoomOf(this); zoom != 1.0) {
        // On the enlarged desk the box is drawn enlarged as a whole, bevels and tick alike.
        painter.translate(QRectF(rect()).center() - QPointF(boxWidth, boxHeight) * zoom / 2.0);
        painter.scale(zoom, zoom);
        option.rect.moveTopLeft(QPoint(0, 0));
    }
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
}
