/*
 * Wraps another style and replaces one primitive, the focus rectangle of buttons once the keyboard
 * has moved the focus; the rest goes to the wrapped style.
 */
#include "ui/access/focus_mark_style.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleOption>

FocusMarkStyle::FocusMarkStyle(QStyle* base) : QProxyStyle(base) {}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (element != PE_FrameFocusRect || !option->state.testFlag(State_KeyboardFocusChange) ||
        qobject_cast<const QAbstractButton*>(widget) == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    // Two pixels wide, inside the rectangle the style gives for the mark.
    painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1));
    // A one-pixel pen makes drawRect cover one pixel more each way, so a 20 by 10 mark is drawn as
    // 19 by 9.
    const QRect outer = option->rect.adjusted(0, 0, -1, -1);
    painter->drawRect(outer);
    painter->drawRect(outer.adjusted(1, 1, -1, -1));
    painter->restore();
}
