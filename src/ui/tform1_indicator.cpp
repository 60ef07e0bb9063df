#include "ui/tform1_indicator.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "panel/colours.h"

IndicatorBox::IndicatorBox(QWidget* parent) : QCheckBox(parent) {
    setTristate(true);  // the third state exists, but the desk only ever ticks or clears
    setEnabled(false);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void IndicatorBox::setGround(const QColor& colour) {
    if (ground() == colour) {
        return;
    }
    QPalette pal = palette();
    pal.setColor(backgroundRole(), colour);
    setPalette(pal);
    describe();
}

void IndicatorBox::setChange(int change) {
    if (change_ != change) {
        change_ = change;
        describe();
    }
}

void IndicatorBox::describe() {
    // A screen reader cannot see the red outline: it is told that the relay's circuit is broken, and,
    // with the change marks on, what the last action did to the relay.
    const bool marked = ground() == QColor::fromRgb(static_cast<QRgb>(torvane::faultColour));
    QStringList parts;
    if (marked) {
        parts << QStringLiteral("przerwa w obwodzie");
    }
    if (change_ > 0) {
        parts << QStringLiteral("wzbudzony w ostatnim działaniu");
    } else if (change_ < 0) {
        parts << QStringLiteral("odpadnięty w ostatnim działaniu");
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
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
}
