#include "ui/fault_row.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/fonts.h"
#include "ui/workspace/desk_zoom.h"

namespace {

// The brush under a widget that does not paint its own background: that of the nearest widget that does.
QBrush faceUnder(const QWidget& widget) {
    const QWidget* w = &widget;
    while (!w->isWindow() && !w->autoFillBackground()) {
        w = w->parentWidget();
    }
    return w->palette().brush(w->backgroundRole());
}

// Everything a style may draw the circle from: the whole state (an active window, focus and hover too, though
// the classic style ignores the last two), the palette with the colour group in use, which its cache key leaves
// out, the size, the face under it and the style.
struct CircleKey {
    QStyle::State state;
    QPalette::ColorGroup group = QPalette::Active;
    qint64 palette = 0;
    QSize size;
    QRgb face = 0;
    const QStyle* style = nullptr;

    bool operator==(const CircleKey&) const = default;
};

size_t qHash(const CircleKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.state.toInt(), key.group, key.palette, key.size.width(), key.size.height(), key.face,
                      key.style);
}

const QImage& circle(const QStyleOptionButton& option, const QColor& face, const QWidget& row) {
    const CircleKey key{
        option.state, option.palette.currentColorGroup(), option.palette.cacheKey(), option.rect.size(), face.rgba(),
        row.style()};
    static QHash<CircleKey, QImage> drawn;
    if (const auto found = drawn.constFind(key); found != drawn.cend()) {
        return *found;
    }
    if (drawn.size() >= 64) {  // a palette or style changed many times: start again
        drawn.clear();
    }
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(face);
    QPainter painter(&image);
    QStyleOptionButton at = option;
    at.rect.moveTo(0, 0);
    row.style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &at, &painter, &row);
    painter.end();
    return *drawn.insert(key, image);
}

}  // namespace

void FaultRow::paintEvent(QPaintEvent* event) {
    const qreal zoom = deskZoomOf(this);
    if (zoom == 1.0) {
        if (!paintWithCopiedCircle()) {
            QRadioButton::paintEvent(event);
        }
        return;
    }
    // On the enlarged desk the row is drawn at its own size and enlarged as a whole, as on a
    // high-density screen: circle and text sharp and in proportion.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont natural = fallbackDeskFont(kDeskFont8pt);
    painter.setFont(natural);
    option.fontMetrics = QFontMetrics(natural);
    option.rect = QRect(0, 0, qRound(width() / zoom), qRound(height() / zoom));
    painter.scale(zoom, zoom);
    painter.drawControl(QStyle::CE_RadioButton, option);
}

bool FaultRow::paintWithCopiedCircle() {
    const QBrush face = faceUnder(*this);
    if (devicePixelRatioF() != 1.0 || face.style() != Qt::SolidPattern || !face.isOpaque()) {
        return false;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The parts in the order the style draws a radio button: circle, caption, focus mark.
    QStyleOptionButton part = option;
    part.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawImage(part.rect.topLeft(), circle(part, face.color(), *this));
    part.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.drawControl(QStyle::CE_RadioButtonLabel, part);
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    return true;
}
