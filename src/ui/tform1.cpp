#include "ui/tform1.h"

#include <functional>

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
#include "ui/fonts.h"
#include "ui/taled.h"
#include "ui/tform1_indicator.h"
#include "ui/upom/tform2.h"

using namespace torvane;

namespace {

// The outer 493x478 of the original window held its frame, title bar and menu bar; this is the room
// that was left for the elements under the menu bar.
constexpr QSize clientSize(485, 431);

QColor toQColor(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

struct KeyHandler {
    const char* key;
    void (Simulator::*handler)();
};

// "dKoB" and "dPoD" have no handler; "Ko B" has one, but its key stays disabled.
constexpr KeyHandler keyHandlers[] = {
    {"bwbl1", &Simulator::bwbl1Click},   {"bwbl2", &Simulator::bwbl2Click},
    {"bpoz1", &Simulator::bpoz1Click},   {"bpoz2", &Simulator::bpoz2Click},
    {"Button2", &Simulator::Button2Click}, {"Button5", &Simulator::Button5Click},
    {"Button4", &Simulator::Button4Click}, {"Button6", &Simulator::Button6Click},
    {"Button7", &Simulator::Button7Click}, {"Button1", &Simulator::Button1Click},
    {"SpeedButton2", &Simulator::SpeedButton2Click},
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Torvane"));
    setFont(deskFont(kDeskFont8pt));
    buildDesk();
    buildMenus();
    wireHandlers();
    nameDeskElements(*this);
    for (QWidget* element : centralWidget()->findChildren<QWidget*>()) {
        element->installEventFilter(this);
    }
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    // The window is complete: its creation handler runs last.
    sim_.FormCreate();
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

template <typename Handler>
void TForm1::run(Handler handler) {
    std::invoke(handler, sim_);
    draw();
}

void TForm1::wireHandlers() {
    for (const KeyHandler& entry : keyHandlers) {
        auto* button = findChild<QAbstractButton*>(QString::fromLatin1(entry.key));
        connect(button, &QAbstractButton::clicked, this, [this, handler = entry.handler] { run(handler); });
    }
    for (std::size_t i = 0; i < toggleKeyCount; ++i) {
        // The button has flipped itself by the time it reports the click; the simulator flips its own
        // record of the key and runs the action, and draw() then shows the key as the action left it.
        connect(toggleKeys_[i], &QAbstractButton::clicked, this,
                [this, key = static_cast<ToggleKey>(i)] { run([key](Simulator& s) { s.clickToggle(key); }); });
    }
    connect(faultRows_, &QButtonGroup::idClicked, this,
            [this](int row) { run([row](Simulator& s) { s.selectRow(row); }); });
    for (const char* name : {"Stneutralny1", "Stneutralny2"}) {
        connect(findChild<QAction*>(QString::fromLatin1(name)), &QAction::triggered, this,
                [this] { run(&Simulator::Stneutralny1Click); });
    }
    connect(findChild<QAction*>(QStringLiteral("Pulpity1")), &QAction::triggered, this, &TForm1::Pulpity1Click);
    connect(findChild<QAction*>(QStringLiteral("Oprogramie1")), &QAction::triggered, this,
            &TForm1::Oprogramie1Click);
}

void TForm1::draw() {
    const PanelState& panel = sim_.panel();

    for (std::size_t i = 0; i < indicatorCount; ++i) {
        indicators_[i]->setTicked(panel.indicators[i].checked);
        indicators_[i]->setGround(toQColor(faultHidden_ ? normalColour : panel.indicators[i].color));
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
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType() && !static_cast<QWidget*>(watched)->isEnabled()) {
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
