#include "ui/taled.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QAccessible>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTimerEvent>

namespace {

// Draws the whole lamp in a square of `side` logical pixels, in vector form so that it stays
// sharp at any device pixel ratio: a sunken rim shaded from the top left, the face, and a small
// highlight at the upper left as if lit from there.
void drawLamp(QPainter& painter, qreal side, const QColor& face) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 16.0, side / 16.0);
    painter.setPen(Qt::NoPen);

    QLinearGradient rim(QPointF(2, 2), QPointF(14, 14));
    rim.setColorAt(0.0, QColor(112, 112, 112));
    rim.setColorAt(1.0, QColor(255, 255, 255));
    painter.setBrush(rim);
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));

    QLinearGradient inner(QPointF(3, 3), QPointF(13, 13));
    inner.setColorAt(0.0, QColor(255, 255, 255));
    inner.setColorAt(1.0, QColor(96, 96, 96));
    painter.setBrush(inner);
    painter.drawEllipse(QRectF(1.75, 1.75, 12.5, 12.5));

    painter.setBrush(face);
    painter.setPen(QPen(face.darker(140), 0.6));
    painter.drawEllipse(QRectF(2.75, 2.75, 10.5, 10.5));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(QPointF(5.9, 5.9), 1.5, 1.5);
}

// A lamp has few faces (a dark face and one or two lit ones), shared by every lamp of the window:
// each face is drawn once per size and pixel ratio, and a repaint is a single pixmap copy.
QPixmap lampPixmap(int side, qreal ratio, const QColor& face) {
    // The key holds the numbers themselves rather than their decimal text: formatting them, the pixel
    // ratio above all, on every repaint of every lamp cost more than the copy it looks up.
    const auto ratioMillis = static_cast<quint32>(std::lround(ratio * 1000.0));
    const QRgb rgba = face.rgba();
    const char16_t raw[] = {u'T',
                            u'A',
                            u'L',
                            u'e',
                            u'd',
                            static_cast<char16_t>(side),
                            static_cast<char16_t>(ratioMillis & 0xFFFFU),
                            static_cast<char16_t>(ratioMillis >> 16),
                            static_cast<char16_t>(rgba & 0xFFFFU),
                            static_cast<char16_t>(rgba >> 16)};
    const QString key = QStringView(raw, std::size(raw)).toString();
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const int devicePixels = static_cast<int>(std::ceil(side * ratio));
    pixmap = QPixmap(devicePixels, devicePixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawLamp(painter, side, face);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

TALed::TALed(QWidget* parent) : QWidget(parent) { resize(16, 16); }

QColor TALed::faceColor() const { return value_ && litPhase_ ? trueColor_ : falseColor_; }

TALed::Spoken TALed::spoken() const { return {value_, isBlinking(), value_ ? trueColor_.rgb() : QRgb(0)}; }

// A screen reader cannot see the lamp: it is told when what the lamp shows changes, not at every
// phase of a blink.
void TALed::announce(const Spoken& before) {
    // Without an assistive tool listening nobody hears it; the check keeps the lamp's switching cheap.
    if (!QAccessible::isActive())
        return;
    const Spoken now = spoken();
    if (now == before)
        return;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (now.blinking != before.blinking) {
        QAccessible::State changed;
        changed.animated = true;
        QAccessibleStateChangeEvent animated(this, changed);
        QAccessible::updateAccessibility(&animated);
    }
}

void TALed::setValue(bool value) {
    if (value == value_)
        return;
    const QColor before = faceColor();
    const Spoken said = spoken();
    value_ = value;
    restartBlinking();
    if (faceColor() != before)
        update();
    announce(said);
}

void TALed::setBlink(bool blink) {
    if (blink == blink_)
        return;
    const Spoken said = spoken();
    blink_ = blink;
    const QColor before = faceColor();
    restartBlinking();
    if (faceColor() != before)
        update();
    announce(said);
}

void TALed::setTrueColor(const QColor& colour) {
    if (colour == trueColor_)
        return;
    const Spoken said = spoken();
    trueColor_ = colour;
    // A dark lamp does not show it; a blinking one shows it at its next lit phase at the latest.
    if (value_)
        update();
    announce(said);
}

void TALed::setFalseColor(const QColor& colour) {
    if (colour == falseColor_)
        return;
    falseColor_ = colour;
    if (!value_ || isBlinking())
        update();
}

void TALed::setInterval(int milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (!value_ || !blink_)
        return;
    if (isBlinking() && interval_ > 0) {
        timer_.start(interval_, this);  // the phase shown goes on; only its length changes
        return;
    }
    const QColor before = faceColor();
    const Spoken said = spoken();
    restartBlinking();
    if (faceColor() != before)
        update();
    announce(said);
}

void TALed::restartBlinking() {
    litPhase_ = true;
    // Like a message timer with a zero interval, a lamp without a positive interval never swaps:
    // it stays lit.
    if (value_ && blink_ && interval_ > 0)
        timer_.start(interval_, this);
    else
        timer_.stop();
}

void TALed::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    litPhase_ = !litPhase_;
    update();
}

void TALed::paintEvent(QPaintEvent*) {
    const int side = std::min(width(), height());
    if (side <= 0)
        return;
    QPainter painter(this);
    const QPoint origin((width() - side) / 2, (height() - side) / 2);
    painter.drawPixmap(origin, lampPixmap(side, devicePixelRatioF(), faceColor()));
}
