#include "ui/workspace/aid_docks.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

namespace {

const char* const dockSuffix = "Dok";

Qt::DockWidgetArea areaOf(AidDocks::Side side) {
    return side == AidDocks::Side::Beside ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea;
}

}  // namespace

AidDocks::AidDocks(QMainWindow& window, std::function<QSize()> deskSize, QSize naturalDesk)
    : QObject(&window), window_(window), deskSize_(std::move(deskSize)), naturalDesk_(naturalDesk) {
    // The docks beside the desk take the whole height; a bar under the desk is as wide as the desk.
    window_.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    window_.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window_.setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
}

AidDocks::Side AidDocks::sideWithRoom(Side side, QSize wanted) const {
    // On a screen too short for the desk and a bar one above the other, the bar goes beside the desk.
    const QScreen* screen = window_.screen();
    if (side != Side::Under || screen == nullptr) {
        return side;
    }
    const int frame = window_.frameGeometry().height() - window_.height();
    const int titleAndMargins = 2 * window_.fontMetrics().height();
    const int room = screen->availableGeometry().height() - frame - bareSize().height() - titleAndMargins;
    return wanted.height() <= room ? Side::Under : Side::Beside;
}

QDockWidget* AidDocks::dockOf(const QWidget& aid) const {
    return window_.findChild<QDockWidget*>(aid.objectName() + QLatin1String(dockSuffix), Qt::FindDirectChildrenOnly);
}

QDockWidget& AidDocks::dock(QWidget& aid, Side side) {
    if (QDockWidget* made = dockOf(aid)) {
        return *made;
    }
    auto* dock = new QDockWidget(aid.windowTitle(), &window_);
    dock->setObjectName(aid.objectName() + QLatin1String(dockSuffix));
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    // An aid larger than the room its dock has scrolls instead of pushing the desk aside.
    auto* scroller = new QScrollArea(dock);
    scroller->setObjectName(aid.objectName() + QStringLiteral("Przewijanie"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    if (side == Side::Under) {
        // A bar is as wide as its dock, never narrower than its buttons need, and grows downwards.
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setMinimumWidth(aid.minimumSizeHint().expandedTo(aid.minimumSize()).width());
    }
    const QSize wanted = aid.sizeHint();
    scroller->setWidget(&aid);  // the aid stops being a window of its own
    aid.show();
    dock->setWidget(scroller);
    dock->hide();
    window_.addDockWidget(areaOf(sideWithRoom(side, wanted)), dock);
    connect(&aid, &QWidget::windowTitleChanged, dock, &QDockWidget::setWindowTitle);

    // Escape within the aid closes its dock; elsewhere in the window it is the desk's.
    for (QShortcut* shortcut : aid.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        if (shortcut->key() == QKeySequence(Qt::Key_Escape)) {
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        }
    }
    aid.installEventFilter(this);
    const auto refit = [this] {
        if (!fitPending_) {
            fitPending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    fitPending_ = false;
                    fit();
                },
                Qt::QueuedConnection);
        }
    };
    connect(dock, &QDockWidget::visibilityChanged, this, refit);
    connect(dock, &QDockWidget::topLevelChanged, this, refit);
    connect(dock, &QDockWidget::dockLocationChanged, this, refit);
    return *dock;
}

bool AidDocks::eventFilter(QObject* watched, QEvent* event) {
    // An aid that closes itself (Escape, its own button) closes its dock instead of leaving it empty.
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        if (QDockWidget* dock = dockOf(*static_cast<QWidget*>(watched))) {
            event->ignore();
            dock->close();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AidDocks::present(QWidget& aid, Side side) {
    QDockWidget& shown = dock(aid, side);
    shown.show();
    shown.raise();
    if (shown.isFloating()) {
        shown.activateWindow();
    }
    fit();
}

bool AidDocks::anyDocked() const {
    const auto docks = window_.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(docks.begin(), docks.end(),
                       [](const QDockWidget* d) { return d->isVisibleTo(d->parentWidget()) && !d->isFloating(); });
}

QSize AidDocks::bareSize() const {
    const QSize desk = deskSize_();
    // The menu bar's height as laid out, which its size hint may miss by a pixel.
    const QMenuBar* bar = window_.menuBar();
    return {desk.width(), desk.height() + (bar->isVisible() ? bar->height() : bar->sizeHint().height())};
}

void AidDocks::fit() {
    const QSize desk = deskSize_();
    const bool docked = anyDocked();
    window_.centralWidget()->setMinimumSize(docked || desk != naturalDesk_ ? desk : QSize(0, 0));
    // The window's own minimum follows at once, not at the next turn of the event loop.
    window_.layout()->activate();
    if (!docked) {
        // Every aid closed: the desk alone, at the size it has without them.
        if (window_.size() != bareSize() && !window_.isMaximized() && !window_.isFullScreen()) {
            window_.resize(bareSize());
        }
        keepOnScreen();
        return;
    }
    fitBars();
    window_.layout()->activate();
    const QScreen* screen = window_.screen();
    QSize want = window_.sizeHint().expandedTo(window_.minimumSizeHint());
    if (screen != nullptr && !window_.isMaximized() && !window_.isFullScreen()) {
        const QSize frame = window_.frameGeometry().size() - window_.size();
        const QSize room = screen->availableGeometry().size() - frame;
        want = want.boundedTo(room).expandedTo(window_.minimumSizeHint());
        // Never smaller than it is: the user may have made room for the aids already.
        want = want.expandedTo(window_.size().boundedTo(room));
        if (want != window_.size()) {
            window_.resize(want);
        }
    }
    keepOnScreen();
}

void AidDocks::fitBars() {
    // A bar under the desk is as tall as its texts need at its width, as far as the screen has room: its
    // least height is set, so that the window grows to hold it and the user cannot squeeze its buttons away.
    const QScreen* screen = window_.screen();
    const int frame = window_.frameGeometry().height() - window_.height();
    int room = screen != nullptr ? screen->availableGeometry().height() - frame - bareSize().height() : QWIDGETSIZE_MAX;
    for (QDockWidget* dock : window_.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* scroller = qobject_cast<QScrollArea*>(dock->widget());
        if (scroller == nullptr || scroller->widget() == nullptr) {
            continue;
        }
        if (!dock->isVisible() || dock->isFloating() || window_.dockWidgetArea(dock) != Qt::BottomDockWidgetArea) {
            scroller->setMinimumHeight(0);
            continue;
        }
        const QWidget* bar = scroller->widget();
        const int width = std::max(scroller->viewport()->width(), bar->minimumSizeHint().width());
        const int needed = bar->hasHeightForWidth() ? bar->heightForWidth(width) : bar->sizeHint().height();
        const int title = dock->height() - scroller->height();
        const int given = std::max(0, std::min(needed, room - std::max(title, 0)));
        scroller->setMinimumHeight(given);
        room -= given + std::max(title, 0);
    }
}

void AidDocks::keepOnScreen() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr || !window_.isVisible()) {
        return;
    }
    const QRect room = screen->availableGeometry();
    QRect frame = window_.frameGeometry();
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    if (frame.topLeft() != window_.frameGeometry().topLeft()) {
        window_.move(frame.topLeft());
    }
}
