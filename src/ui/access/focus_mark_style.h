#pragma once

#include <QProxyStyle>

// The desk's style with a focus mark that can be seen: once the keyboard has moved the focus (Tab, the
// arrows), the focused key or fault row is framed by a solid two-pixel line instead of the faint dotted
// one. Until then, and for everything else, it draws exactly as the style it wraps.
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit FocusMarkStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
