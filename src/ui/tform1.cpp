#include "ui/tform1.h"

#include <iterator>
#include <string_view>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "ui/about/taboutbox.h"
#include "ui/accessibility.h"
#include "ui/desk_colour.h"
#include "ui/desk_events.h"
#include "ui/fonts.h"
#include "ui/taled.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1_indicator.h"
#include "ui/upom/tform2.h"
#include "ui/workspace/desk_zoom.h"

using namespace torvane;

namespace {

// The outer 493x478 of the original window held its frame, title bar and menu bar; this is the room
// that was left for the elements under the menu bar.
constexpr QSize clientSize(485, 431);

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Torvane"));
    setFont(deskFont(kDeskFont8pt));
    deskEvents_ = new DeskEvents(controller_, this);
    connect(deskEvents_, &DeskEvents::actionFinished, this, &TForm1::actionFinished);
    connect(deskEvents_, &DeskEvents::faultHiddenChanged, this, &TForm1::followFaultHidden);
    const StationPanels stations = buildDesk();
    buildMenus();
    wireHandlers();
    addCircuitDiagrams();
    addWorkspace(clientSize);
    nameDeskElements(*this, stations);
    for (QWidget* element : centralWidget()->findChildren<QWidget*>()) {
        element->installEventFilter(this);
    }
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    // The window is complete: its creation handler runs last.
    controller_.start();
    draw();
}

TForm1::~TForm1() = default;

void TForm1::setSecondaryWindows(std::function<TForm2&()> helpWindow, std::function<TAboutBox&()> aboutBox) {
    helpWindow_ = std::move(helpWindow);
    aboutBox_ = std::move(aboutBox);
}

void TForm1::Pulpity1Click() {
    if (helpWindow_) {
        helpWindow_().showNonModal();
    }
}

void TForm1::Oprogramie1Click() {
    if (aboutBox_) {
        aboutBox_().showNonModal();
    }
}

void TForm1::perform(UserAction action) { controller_.perform(action); }

void TForm1::actionFinished() {
    draw();
    if (changeMarksOn_) {
        drawChangeMarks();
    }
    emit actionPerformed();
}

void TForm1::wireHandlers() {
    // A toggle key has flipped itself by the time it reports the click; the simulator flips its own
    // record of the key and runs the action, and draw() then shows the key as the action left it. The
    // disabled keys take no clicks.
    for (std::size_t i = 0; i < userActionCount; ++i) {
        if (QAbstractButton* key = actionKeys_[i]) {
            connect(key, &QAbstractButton::clicked, this,
                    [this, action = static_cast<UserAction>(i)] { perform(action); });
        }
    }
    for (QAction* command : neutralCommands_) {
        connect(command, &QAction::triggered, this, [this] { perform(UserAction::Stneutralny1); });
    }
    connect(helpCommand_, &QAction::triggered, this, &TForm1::Pulpity1Click);
    connect(aboutCommand_, &QAction::triggered, this, &TForm1::Oprogramie1Click);
}

void TForm1::draw() {
    const PanelState& panel = controller_.simulator().panel();
    const bool hidden = controller_.faultHidden();

    for (std::size_t i = 0; i < indicatorCount; ++i) {
        indicators_[i]->setTicked(panel.indicators[i].checked);
        indicators_[i]->setGround(toQColor(hidden ? normalColour : panel.indicators[i].color),
                                  !hidden && panel.indicators[i].marked);
    }

    for (std::size_t i = 0; i < lampCount; ++i) {
        const LampState& state = panel.lamps[i];
        lamps_[i]->setValue(state.Value);
        lamps_[i]->setBlink(state.Blink);
        lamps_[i]->setTrueColor(toQColor(state.TrueColor));
    }

    for (std::size_t i = 0; i < hintKeyCount; ++i) {
        const std::string_view text = panel.hintTexts[i];
        const QString hint = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (hintKeys_[i]->toolTip() != hint) {
            hintKeys_[i]->setToolTip(hint);
        }
    }

    for (std::size_t i = 0; i < toggleKeyCount; ++i) {
        toggleKeys_[i]->setChecked(panel.toggleDown[i]);
    }

    if (trainArrow_->isHidden() == panel.trainArrowVisible) {
        trainArrow_->setVisible(panel.trainArrowVisible);
    }

    const int shownRow = hidden ? -1 : panel.rgRow;
    if (faultRows_->checkedId() != shownRow) {
        if (shownRow >= 0) {
            faultRows_->button(shownRow)->setChecked(true);
        } else {
            // An exclusive group keeps one row checked; no row at all needs the exclusivity lifted.
            faultRows_->setExclusive(false);
            faultRows_->checkedButton()->setChecked(false);
            faultRows_->setExclusive(true);
        }
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // Every element without a menu of its own passes the right click, and the menu key, up to here.
    showPopupMenu(*event);
    event->accept();
}

void TForm1::showPopupMenu(const QContextMenuEvent& event) {
    popupMenu_->popup(event.globalPos());
    // Asked for from the keyboard (the menu key, Shift+F10), its first command is highlighted, so that
    // Enter runs it and a screen reader names it at once.
    if (event.reason() == QContextMenuEvent::Keyboard && !popupMenu_->actions().isEmpty()) {
        popupMenu_->setActiveAction(popupMenu_->actions().constFirst());
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A disabled element swallows the right click that every other element passes up to the window.
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType() &&
        !static_cast<QWidget*>(watched)->isEnabled()) {
        showPopupMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        emit closed();
    }
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        // The menu bar's final height is known only now that the window's layout has run.
        const QSize shortfall = clientSize - centralWidget()->size();
        if (!shortfall.isNull()) {
            resize(size() + shortfall);
        }
        if (const QScreen* where = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(where->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}
