/*
 * Switches a label's text between two colours as the pointer enters and leaves. The setters and
 * hover events only update the state; applyColour then turns it into a palette.
 */
#include "ui/tspotlabel.h"

#include <QPalette>

TSpotLabel::TSpotLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), normalColor_(palette().color(QPalette::WindowText)) {
    applyColour();
}

void TSpotLabel::setNormalColor(const QColor& colour) {
    if (colour == normalColor_)
        return;
    normalColor_ = colour;
    applyColour();
}

void TSpotLabel::setSpotColor(const QColor& colour) {
    if (colour == spotColor_)
        return;
    spotColor_ = colour;
    applyColour();
}

void TSpotLabel::enterEvent(QEnterEvent* event) {
    spotted_ = true;
    applyColour();
    QLabel::enterEvent(event);
}

void TSpotLabel::leaveEvent(QEvent* event) {
    spotted_ = false;
    applyColour();
    QLabel::leaveEvent(event);
}

void TSpotLabel::applyColour() {
    const QColor colour = spotted_ ? spotColor_ : normalColor_;
    // Equal colours alone are not enough: without a palette of its own, the label would still
    // follow its parent's.
    if (palette().color(QPalette::WindowText) == colour && testAttribute(Qt::WA_SetPalette))
        return;
    QPalette shown = palette();
    shown.setColor(QPalette::WindowText, colour);
    setPalette(shown);
}
