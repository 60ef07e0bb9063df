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
#include "ui/fonts.h"
#include "ui/taled.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1_indicator.h"
#include "ui/upom/tform2.h"

using namespace torvane;

namespace {

// The outer 493x478 of the original window held its frame, title bar and menu bar; this is the room
// that was left for the elements under the menu bar.
constexpr QSize clientSize(485, 431);

// The keys whose clicks reach a handler. "dKoB" and "dPoD" have none; "Ko B" has one, but its key
// stays disabled.
constexpr UserAction clickedKeys[] = {
    UserAction::bwbl1,   UserAction::bwbl2,   UserAction::bpoz1,        UserAction::bpoz2,
    UserAction::Button2, UserAction::Button5, UserAction::Button4,      UserAction::Button6,
    UserAction::Button7, UserAction::Button1, UserAction::SpeedButton2,
};

constexpr UserAction toggleActions[] = {UserAction::sema, UserAction::semc, UserAction::eonc};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Torvane"));
    setFont(deskFont(kDeskFont8pt));
    const StationPanels stations = buildDesk();
    buildMenus();
    wireHandlers();
    addCircuitDiagrams();
    nameDeskElements(*this, stations);
    for (QWidget* element : centralWidget()->findChildren<QWidget*>()) {
        element->installEventFilter(this);
    }
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    // The window is complete: its creation handler runs last.
    session_.FormCreate();
    draw();
}

TForm1::~TForm1() = default;

void TForm1::setSecondaryWindows(TForm2* helpWindow, TAboutBox* aboutBox) {
    helpWindow_ = helpWindow;
    aboutBox_ = aboutBox;
}

void TForm1::Pulpity1Click() {
    if (helpWindow_ != nullptr) {
        helpWindow_->showNonModal();
    }
}

void TForm1::Oprogramie1Click() {
    if (aboutBox_ != nullptr) {
        aboutBox_->showNonModal();
    }
}

void TForm1::perform(UserAction action) {
    session_.perform(action);
    draw();
    if (changeMarksOn_) {
        drawChangeMarks();
    }
    emit actionPerformed();
}

void TForm1::wireHandlers() {
    for (const UserAction action : clickedKeys) {
        const std::string_view name = stepName(action);
        auto* button =
            findChild<QAbstractButton*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        connect(button, &QAbstractButton::clicked, this, [this, action] { perform(action); });
    }
    static_assert(std::size(toggleActions) == toggleKeyCount);
    for (std::size_t i = 0; i < toggleKeyCount; ++i) {
        // The button has flipped itself by the time it reports the click; the simulator flips its own
        // record of the key and runs the action, and draw() then shows the key as the action left it.
        connect(toggleKeys_[i], &QAbstractButton::clicked, this,
                [this, action = toggleActions[i]] { perform(action); });
    }
    connect(faultRows_, &QButtonGroup::idClicked, this,
            [this](int row) { perform(static_cast<UserAction>(static_cast<int>(UserAction::rg0) + row)); });
    for (const char* name : {"Stneutralny1", "Stneutralny2"}) {
        connect(findChild<QAction*>(QString::fromLatin1(name)), &QAction::triggered, this,
                [this] { perform(UserAction::Stneutralny1); });
    }
    connect(findChild<QAction*>(QStringLiteral("Pulpity1")), &QAction::triggered, this, &TForm1::Pulpity1Click);
    connect(findChild<QAction*>(QStringLiteral("Oprogramie1")), &QAction::triggered, this, &TForm1::Oprogramie1Click);
}

void TForm1::draw() {
    const PanelState& panel = session_.simulator().panel();

    for (std::size_t i = 0; i < indicatorCount; ++i) {
        indicators_[i]->setTicked(panel.indicators[i].checked);
        indicators_[i]->setGround(toQColor(faultHidden_ ? normalColour : panel.indicators[i].color),
                                  !faultHidden_ && panel.indicators[i].marked);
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

    const int shownRow = faultHidden_ ? -1 : panel.rgRow;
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
    // Every element without a menu of its own passes the right click up to here.
    popupMenu_->popup(event->globalPos());
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A disabled element swallows the right click that every other element passes up to the window.
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType() &&
        !static_cast<QWidget*>(watched)->isEnabled()) {
        popupMenu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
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
