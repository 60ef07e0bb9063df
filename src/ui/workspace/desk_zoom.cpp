/*
 * Enlarges or shrinks a desk of fixed-position widgets by rewriting their geometry, fonts and
 * frame widths. The first change of percentage records each widget as it stands, and every later
 * one is computed from those records, so rounding errors don't add up and 100 % restores the
 * recorded values. The factor is also left on the desk as a property, which deskZoomOf() finds
 * from a widget inside it.
 */
#include "ui/workspace/desk_zoom.h"

#include <cmath>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>

#include "ui/fonts.h"

namespace {

const char* const zoomProperty = "deskZoom";

int scaled(int value, qreal zoom) { return static_cast<int>(std::lround(value * zoom)); }

// Both edges scaled, so that neighbours that touched still touch.
QRect scaled(const QRect& r, qreal zoom) {
    const int left = scaled(r.left(), zoom);
    const int top = scaled(r.top(), zoom);
    // At zoom 1.5, left 3 and width 5 give edges 5 and 12, hence width 7; scaling the width alone
    // would give 8 and overlap a neighbour starting at 8, which moves to 12.
    return {left, top, scaled(r.left() + r.width(), zoom) - left, scaled(r.top() + r.height(), zoom) - top};
}

QString shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    return {};
}

// The stand-in enlarged. Where it still draws a text wider than the enlarged element (the signal masts,
// whose hyphens the bitmap font sets close), its characters are set closer, as at a high density.
QFont zoomedFont(const QFont& original, const QString& text, int room, qreal zoom) {
    QFont font = zoomedDeskFont(deskFontCell(original), original.bold(), zoom);
    if (text.size() < 2 || room <= 0) {
        return font;
    }
    const qreal spacing = font.letterSpacing();
    // Half a pixel closer at a time, up to twice the zoom.
    for (int halves = 0; halves <= qRound(zoom * 4); ++halves) {
        // The first pass subtracts nothing, so a text that fits keeps its spacing; if none fits,
        // the closest spacing tried stays.
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing - halves / 2.0);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room) {
            break;
        }
    }
    return font;
}

}  // namespace

DeskZoom::DeskZoom(QWidget& desk, QSize natural) : desk_(desk), size_(natural) {}

// Uses the same edge rounding as the elements, so one ending at the desk's natural edge still
// does.
QSize DeskZoom::deskSize(int percent) const { return scaled(QRect(QPoint(0, 0), size_), percent / 100.0).size(); }

void DeskZoom::record() {
    const auto remember = [this](QWidget* w) {
        Original o{w, w->geometry(), w->testAttribute(Qt::WA_SetFont), w->font()};
        if (const auto* frame = qobject_cast<const QFrame*>(w)) {
            o.lineWidth = frame->lineWidth();
        }
        originals_.push_back(o);
    };
    remember(&desk_);
    // Takes in nested children too; widgets added after this are not zoomed.
    for (QWidget* element : desk_.findChildren<QWidget*>()) {
        remember(element);
    }
}

void DeskZoom::setPercent(int percent) {
    if (percent == percent_) {
        return;
    }
    if (originals_.empty()) {
        record();
    }
    percent_ = percent;
    const qreal zoom = percent / 100.0;
    const bool natural = percent == 100;
    desk_.setProperty(zoomProperty, natural ? QVariant() : QVariant(zoom));
    for (const Original& o : originals_) {
        QWidget* w = o.widget;
        if (w == nullptr) {
            continue;
        }
        // The desk's own size is not set here; deskSize() tells what it needs.
        if (w != &desk_) {
            w->setGeometry(natural ? o.geometry : scaled(o.geometry, zoom));
        }
        if (natural) {
            // A widget that inherited its font inherits again.
            w->setFont(o.ownFont ? o.font : QFont());
        } else if (o.ownFont || w == &desk_) {
            w->setFont(zoomedFont(o.font, shownText(w), scaled(o.geometry.width(), zoom), zoom));
        }
        if (o.lineWidth >= 0) {
            // record() sets the line width from a QFrame only, which the cast relies on.
            static_cast<QFrame*>(w)->setLineWidth(natural ? o.lineWidth : std::max(1, scaled(o.lineWidth, zoom)));
        }
        w->update();
    }
}

qreal deskZoomOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        const QVariant zoom = w->property(zoomProperty);
        if (zoom.isValid()) {
            return zoom.toReal();
        }
    }
    return 1.0;
}
