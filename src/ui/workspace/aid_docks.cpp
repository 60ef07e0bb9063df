#include "ui/workspace/aid_docks.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

#include "ui/workspace/scrolling_text.h"

namespace {

const char* const dockSuffix = "Dok";

Qt::DockWidgetArea areaOf(AidDocks::Side side) {
    return side == AidDocks::Side::Beside ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea;
}

QWidget* aidOf(const QDockWidget& dock) {
    const auto* scroller = qobject_cast<const QScrollArea*>(dock.widget());
    return scroller != nullptr ? scroller->widget() : nullptr;
}

// The scroller around an aid in its dock. It asks for the aid's whole size (a plain scroll area asks for at
// most 24 lines), so that the window grows to show the aid whole where the screen has room. Under the desk
// it asks for no width of its own: a bar is as wide as the desk leaves it (its word-wrapped texts would ask
// for more).
class AidScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    void setUnder(bool under) {
        under_ = under;
        setHorizontalScrollBarPolicy(under ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        updateGeometry();
    }
    [[nodiscard]] QSize sizeHint() const override {
        const QWidget* aid = widget();
        if (aid == nullptr) {
            return QScrollArea::sizeHint();
        }
        const QSize whole = aid->sizeHint().expandedTo(aid->minimumSizeHint()).expandedTo(aid->minimumSize());
        // Beside the desk, at least as tall as the aid was as a window of its own: a scrolling part of it (the
        // diagram's schematic) asks for little height of its own and would be left a strip.
        return {under_ ? minimumWidth() : whole.width(), std::max(whole.height(), windowHeight_)};
    }
    void setWindowHeight(int height) { windowHeight_ = height; }

private:
    bool under_ = false;
    int windowHeight_ = 0;
};

// How tall a bar grows: its size hint counts its long texts at their bound already; a hidden one (the
// explanation before the answer) comes with a line's spacing.
int tallest(const QWidget& aid) {
    int height = aid.sizeHint().height();
    const int spacing = aid.layout() != nullptr ? std::max(aid.layout()->spacing(), 0) : 0;
    for (const ScrollingText* text : aid.findChildren<ScrollingText*>()) {
        if (text->isHidden()) {
            height += text->boundHeight() + spacing;
        }
    }
    return height;
}

// Moves a window whole onto the available screen, made smaller where it is larger than that.
void keepWhole(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr || !window.isVisible()) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    if (window.width() + frame.width() > room.width() || window.height() + frame.height() > room.height()) {
        window.resize(window.size().boundedTo(room.size() - frame).expandedTo(window.minimumSize()));
    }
    QRect outer = window.frameGeometry();
    outer.moveRight(std::min(outer.right(), room.right()));
    outer.moveBottom(std::min(outer.bottom(), room.bottom()));
    outer.moveLeft(std::max(outer.left(), room.left()));
    outer.moveTop(std::max(outer.top(), room.top()));
    if (outer.topLeft() != window.frameGeometry().topLeft()) {
        window.move(outer.topLeft());
    }
}

}  // namespace

AidDocks::AidDocks(QMainWindow& window, std::function<QSize()> deskSize, QSize naturalDesk)
    : QObject(&window), window_(window), deskSize_(std::move(deskSize)), naturalDesk_(naturalDesk) {
    // The docks beside the desk take the whole height; a bar under the desk is as wide as the desk.
    window_.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    window_.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window_.setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    // Escape in an aid gives the keyboard back where it last was on the desk, however it went to the aid
    // (the aid opened from the menu, a click into it, Tab). The focus also moves while the window is being
    // destroyed, when it is no longer a main window to ask: the desk and the window are taken now.
    const QPointer<QWidget> desk = window_.centralWidget();
    const QWidget* const top = &window_;
    connect(qApp, &QApplication::focusChanged, this, [this, desk, top](QWidget* old, QWidget* now) {
        if (old != nullptr && now != nullptr && desk != nullptr && desk->isAncestorOf(old) &&
            !desk->isAncestorOf(now) && now->window() == top) {
            deskFocus_ = old;
        }
    });
}

AidDocks::Side AidDocks::sideWithRoom(Side side, int tallest) const {
    // On a screen too short for the desk and a bar one above the other, the bar goes beside the desk.
    const QScreen* screen = window_.screen();
    if (side != Side::Under || screen == nullptr) {
        return side;
    }
    const int frame = window_.frameGeometry().height() - window_.height();
    const int titleAndMargins = 2 * window_.fontMetrics().height();
    const int room = screen->availableGeometry().height() - frame - bareSize().height() - titleAndMargins;
    return tallest <= room ? Side::Under : Side::Beside;
}

QDockWidget* AidDocks::dockOf(const QWidget& aid) const {
    for (QDockWidget* dock : window_.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (aidOf(*dock) == &aid) {
            return dock;
        }
    }
    return nullptr;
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
    auto* scroller = new AidScroller(dock);
    scroller->setUnder(side == Side::Under);
    if (side == Side::Beside) {
        scroller->setWindowHeight(aid.height());
    }
    if (side == Side::Under) {
        bars_.insert(dock);
    }
    scroller->setObjectName(aid.objectName() + QStringLiteral("Przewijanie"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    const int wanted = tallest(aid);
    scroller->setWidget(&aid);  // the aid stops being a window of its own
    aid.show();
    dock->setWidget(scroller);
    dock->hide();
    const Qt::DockWidgetArea area = areaOf(sideWithRoom(side, wanted));
    place(*dock, area);
    // Aids beside the desk share the window's height as tabs: each is shown whole, not squeezed in a
    // third of it. A bar is never one of those tabs, nor shares a tab with them: it holds the task's or the
    // lesson's state and its buttons, which must stay in sight while an aid is read. Beside the desk it
    // shares the height with the aids' tabs instead.
    for (QDockWidget* other : window_.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != dock && !bars_.contains(dock) && !bars_.contains(other) && !other->isFloating() &&
            window_.dockWidgetArea(other) == area && area == Qt::RightDockWidgetArea) {
            window_.tabifyDockWidget(other, dock);
            break;
        }
    }
    connect(&aid, &QWidget::windowTitleChanged, dock, &QDockWidget::setWindowTitle);

    // Within the main window an aid's own keys work where the focus is in it; elsewhere the keys are the
    // desk's. Escape closes the dock where it closed the aid's window; in a bar, which Escape does not close,
    // it gives the keyboard back to the desk.
    bool closesWithEscape = false;
    for (QShortcut* shortcut : aid.findChildren<QShortcut*>()) {
        if (shortcut->context() == Qt::WindowShortcut) {
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        }
        closesWithEscape = closesWithEscape || shortcut->key() == QKeySequence(Qt::Key_Escape);
    }
    for (QAction* action : aid.findChildren<QAction*>()) {
        if (action->shortcutContext() == Qt::WindowShortcut && !action->shortcuts().isEmpty()) {
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
    }
    if (!closesWithEscape) {
        auto* back = new QShortcut(QKeySequence(Qt::Key_Escape), dock);
        back->setContext(Qt::WidgetWithChildrenShortcut);
        connect(back, &QShortcut::activated, this, &AidDocks::returnToDesk);
    }
    aid.installEventFilter(this);
    dock->installEventFilter(this);
    connect(dock, &QDockWidget::visibilityChanged, this, [this, scroller](bool visible) {
        if (!visible) {
            // Opened again, a bar starts from the height of its texts.
            scroller->setMinimumHeight(0);
        }
        fitLater();
    });
    connect(dock, &QDockWidget::topLevelChanged, this, [this, dock](bool floating) {
        if (!floating) {
            // Docked again (its title double-clicked, or dragged back): among tabs it is the one shown, once
            // the toolkit has put it in its place.
            QMetaObject::invokeMethod(
                dock, [dock] { dock->raise(); }, Qt::QueuedConnection);
        }
        fitLater();
    });
    connect(dock, &QDockWidget::dockLocationChanged, this, [this, dock] {
        if (!placing_) {
            movedByUser_.insert(dock);
        }
        fitLater();
    });
    return *dock;
}

void AidDocks::place(QDockWidget& dock, Qt::DockWidgetArea area) {
    placing_ = true;
    window_.addDockWidget(area, &dock);
    placing_ = false;
}

void AidDocks::fitLater() {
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
}

void AidDocks::returnToDesk() {
    window_.activateWindow();
    // Where it was before the aid took it, as when the aid's own window closed and the desk's was active
    // again; the desk drawn as it was.
    QWidget* back = deskFocus_ != nullptr && deskFocus_->isVisible() ? deskFocus_.data() : window_.centralWidget();
    back->setFocus(Qt::ActiveWindowFocusReason);
}

bool AidDocks::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    if (auto* dock = qobject_cast<QDockWidget*>(watched)) {
        // A letter or digit typed in an aid beside the desk is the aid's (a list's search, a combo box's
        // choice), as it was in the aid's own window, not the desk key of that letter. A bar has no use for
        // them: there the desk's keys work.
        if (event->type() == QEvent::ShortcutOverride && !bars_.contains(dock)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
                (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
                event->accept();
                return true;
            }
        }
        // Closed with the keyboard in it, the aid gives the keyboard back to the desk before the toolkit
        // passes it to whatever comes next in the window.
        if (event->type() == QEvent::Hide && !dock->isFloating() && dock->isAncestorOf(QApplication::focusWidget())) {
            returnToDesk();
        }
        // The dock's close button, or the window manager's on a floating dock: the aid decides, as it did as
        // a window of its own (the exercise's bar asks first).
        QWidget* aid = aidOf(*dock);
        if (event->type() == QEvent::Close && !askingAid_ && aid != nullptr) {
            QCloseEvent ask;
            askingAid_ = true;
            QCoreApplication::sendEvent(aid, &ask);
            askingAid_ = false;
            if (!ask.isAccepted()) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
    auto* aid = static_cast<QWidget*>(watched);
    QDockWidget* dock = dockOf(*aid);
    if (dock == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::Close:
            // An aid that closes itself (Escape, its own button) closes its dock instead of leaving it empty.
            if (!askingAid_) {
                event->ignore();
                dock->close();
                return true;
            }
            break;
        case QEvent::Hide:
            // An aid that hides itself (the player stopped, the exercise ended) takes its dock along.
            if (aid->isHidden() && !dock->isHidden()) {
                dock->hide();
            }
            break;
        case QEvent::LayoutRequest:
            // Its texts changed: a bar under the desk follows their height, at once (the request itself came
            // after the change, with the events that were waiting).
            if (aid->layout() != nullptr) {
                aid->layout()->activate();
            }
            fit();
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

void AidDocks::present(QWidget& aid, Side side) {
    QDockWidget& shown = dock(aid, side);
    aid.show();
    shown.show();
    shown.raise();
    if (shown.isFloating()) {
        shown.activateWindow();
    }
    fit();
    if (side == Side::Beside && !aid.isAncestorOf(QApplication::focusWidget())) {
        // Opened from the menu, an aid takes the keyboard, as its window did; a bar leaves it on the desk.
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && window_.centralWidget()->isAncestorOf(focused)) {
            deskFocus_ = focused;
        }
        for (QWidget* next = aid.nextInFocusChain(); next != &aid; next = next->nextInFocusChain()) {
            if (aid.isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
                (next->focusPolicy() & Qt::TabFocus) != 0) {
                next->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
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
    for (QDockWidget* dock : window_.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dock->isFloating()) {
            keepWhole(*dock);
        }
    }
    const QSize desk = deskSize_();
    const bool docked = anyDocked();
    window_.centralWidget()->setMinimumSize(docked || desk != naturalDesk_ ? desk : QSize(0, 0));
    // The window's own minimum follows at once, not at the next turn of the event loop.
    window_.layout()->activate();
    const bool free = !window_.isMaximized() && !window_.isFullScreen();
    if (!docked) {
        // Every aid closed: the desk alone, at the size it has without them.
        if (window_.size() != bareSize() && free) {
            window_.resize(bareSize());
        }
        fitted_ = window_.size();
        keepWhole(window_);
        return;
    }
    fitBars();
    window_.layout()->activate();
    const QScreen* screen = window_.screen();
    QSize want = window_.sizeHint().expandedTo(window_.minimumSizeHint());
    if (screen != nullptr && free) {
        const QSize frame = window_.frameGeometry().size() - window_.size();
        const QSize room = screen->availableGeometry().size() - frame;
        want = want.boundedTo(room).expandedTo(window_.minimumSizeHint());
        // Never smaller than the user made it: they may have made room for the aids already.
        if (window_.size() != fitted_) {
            want = want.expandedTo(window_.size().boundedTo(room));
        }
        if (want != window_.size()) {
            window_.resize(want);
            // The docks take their places now, not when the window system reports the new size: whatever
            // comes next (a click on an aid's button) finds them where they are drawn.
            window_.layout()->invalidate();
            window_.layout()->activate();
        }
    }
    fitted_ = window_.size();
    keepWhole(window_);
}

void AidDocks::fitBars() {
    // A bar under the desk is as tall as its texts need at its width, as far as the screen has room, and
    // no taller: the window grows to hold it, the user cannot squeeze its buttons away, and the desk keeps
    // its place. While it stays open it does not shrink either, so that its buttons stay under the pointer
    // as the user steps through.
    const QScreen* screen = window_.screen();
    const int frame = window_.frameGeometry().height() - window_.height();
    int room = screen != nullptr ? screen->availableGeometry().height() - frame - bareSize().height() : QWIDGETSIZE_MAX;
    for (QDockWidget* dock : window_.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* scroller = qobject_cast<QScrollArea*>(dock->widget());
        if (scroller == nullptr || scroller->widget() == nullptr) {
            continue;
        }
        auto* aidScroller = dynamic_cast<AidScroller*>(scroller);
        if (aidScroller == nullptr || !bars_.contains(dock)) {
            continue;  // an aid beside the desk asks for its own size
        }
        if (!dock->isVisible() || dock->isFloating() || window_.dockWidgetArea(dock) != Qt::BottomDockWidgetArea) {
            scroller->setMinimumSize(0, 0);
            scroller->setMaximumHeight(QWIDGETSIZE_MAX);
            aidScroller->setUnder(false);
            continue;
        }
        const QWidget* bar = scroller->widget();
        // As wide as the desk, never narrower than its buttons need; it grows downwards.
        aidScroller->setUnder(true);
        scroller->setMinimumWidth(bar->minimumSizeHint().expandedTo(bar->minimumSize()).width());
        const int width = std::max(scroller->viewport()->width(), bar->minimumSizeHint().width());
        int needed = bar->hasHeightForWidth() ? bar->heightForWidth(width) : bar->sizeHint().height();
        needed = std::max({needed, bar->minimumSizeHint().height(), scroller->minimumHeight()});
        const int title = std::max(dock->height() - scroller->height(), 0);
        if (needed > room - title && !movedByUser_.contains(dock) && window_.screen() != nullptr &&
            window_.screen()->availableGeometry().width() - window_.frameGeometry().width() + window_.width() -
                    deskSize_().width() >=
                bar->minimumSizeHint().width()) {
            // Its texts grew taller than the room under the desk: beside it they have the window's height.
            place(*dock, Qt::RightDockWidgetArea);
            scroller->setMinimumSize(0, 0);
            scroller->setMaximumHeight(QWIDGETSIZE_MAX);
            aidScroller->setUnder(false);
            continue;
        }
        const int given = std::max(0, std::min(needed, room - title));
        scroller->setMinimumHeight(given);
        scroller->setMaximumHeight(given);
        room -= given + title;
    }
}
