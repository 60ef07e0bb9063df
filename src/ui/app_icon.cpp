#include "ui/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <array>
#include <map>

// The icon's images live in a resource of the static view library; registering it here keeps the linker
// from dropping it from a program that refers to nothing else in that object. Q_INIT_RESOURCE cannot be
// used inside a namespace.
static void registerIconResource() { Q_INIT_RESOURCE(app_icon); }

namespace {

constexpr std::array kRenderedSizes{TORVANE_WINDOW_ICON_SIZES};  // the sizes in the resource, from the build

// Decodes each rendering only when it is first asked for. Qt's engine for image files decodes every
// file as it is added; X11 asks for every size as the window is created, but a platform that takes the
// icon from the desktop entry (Wayland) or shows none (offscreen) never asks for any.
class RenderingsEngine : public QIconEngine {
public:
    // The icon looks the same in every mode and state: only the window system shows it.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QPixmap& source = rendering(nearestSide(size));
        if (source.width() <= size.width() && source.height() <= size.height())
            return source;
        return source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, image);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = nearestSide(size);
        return QSize(side, side).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kRenderedSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QString key() const override { return QStringLiteral("TorvaneRenderings"); }
    QIconEngine* clone() const override { return new RenderingsEngine(*this); }

private:
    // The smallest rendering that fills the size, or the largest there is.
    static int nearestSide(const QSize& size) {
        const int wanted = qMax(size.width(), size.height());
        for (const int side : kRenderedSizes)
            if (side >= wanted)
                return side;
        return kRenderedSizes.back();
    }

    const QPixmap& rendering(int side) {
        auto found = decoded_.find(side);
        if (found == decoded_.end())
            found = decoded_.emplace(side, QPixmap(QStringLiteral(":/icons/torvane-%1.png").arg(side))).first;
        return found->second;
    }

    std::map<int, QPixmap> decoded_;
};

}  // namespace

QIcon torvaneIcon() {
    static const bool registered = [] {
        registerIconResource();
        return true;
    }();
    Q_UNUSED(registered);
    return QIcon(new RenderingsEngine);
}
