/*
 * Shows one relay circuit at a time, as a drawing and as text, either in the desk's present state
 * or as a recorded step of an action. A choice in the boxes, an opened contact and the back and
 * forward keys go through display(), which ends stepping, sets site_ and both boxes and calls
 * redraw(); steps go through showStep(), which keeps the step list. redraw() gives the canvas its
 * diagram, and export and printing then read the diagram back from the canvas. filling_ is raised
 * while the code itself changes the boxes, so that their signals are not taken for a user's
 * choice.
 */
#include "ui/diagram/circuit_diagram_window.h"

#include <cmath>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "diagram/contact_names.h"
#include "diagram/desk_diagram.h"
#include "diagram/diagram_layout.h"
#include "teaching/desk_session.h"
#include "teaching/narration.h"
#include "ui/desk_follower.h"
#include "ui/diagram/diagram_canvas.h"
#include "ui/diagram/diagram_export.h"
#include "ui/diagram/diagram_painter.h"
#include "ui/escape_closes.h"
#include "ui/files/save_file.h"
#include "ui/non_modal_window.h"
#include "ui/std_text.h"
#include "ui/workspace/notice.h"
#include "ui/workspace/proposed_name.h"

using namespace torvane;
using namespace torvane::diagram;

namespace {

constexpr QSize footprint{960, 620};

// Any index other than 1 gives station A, the -1 of a box without a selection included.
Station stationAt(int index) { return index == 1 ? Station::B : Station::A; }

// The station a circuit is evaluated for so that its first coil is `coil`'s.
Station evaluatedFor(const Circuit& circuit, Station coil) {
    // The station a circuit is evaluated for need not be the one its coil belongs to. If
    // evaluating for A puts the coil at B, a request for B's coil returns A, and a request for A's
    // coil returns B.
    return coilStation(circuit, Station::A) == coil ? Station::A : Station::B;
}

// The list entry of a circuit under its coil's station: "Op", "Lzs i Pwl stacji B".
QString entryName(const Circuit& circuit, Station coil) {
    // Owners are relative to the evaluated station, so that station is worked out first and each
    // coil's owner resolved against it. A coil at the listed station goes by its bare name, and
    // one at the other station has its station added.
    const Station evaluated = evaluatedFor(circuit, coil);
    QStringList names;
    for (int i = 0; i < circuit.coilCount; ++i) {
        const Station s = stationOf(circuit.coilOwners[static_cast<std::size_t>(i)], evaluated);
        const RelayField relay = circuit.coilRelays[static_cast<std::size_t>(i)];
        names << (s == coil ? qs(subjectName(ContactSubject::Relay, relay)) : qs(relayWithStation(relay, s)));
    }
    return names.join(QStringLiteral(" i "));
}

}  // namespace

// The follower is a child of the window and calls refresh() after a desk change, at once or at the
// next show. build() has to come before display(), which writes to the boxes, the canvas and the
// labels. With no circuits the window stays empty and site_ keeps its initial value.
CircuitDiagramWindow::CircuitDiagramWindow(const DeskSession& session, std::vector<Circuit> circuits, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), circuits_(std::move(circuits)) {
    setObjectName(QStringLiteral("ObwodyPrzekaznikow"));
    setWindowTitle(QStringLiteral("Obwody przekaźników"));
    closeWithEscape(*this);
    follower_ = new DeskFollower(*this, [this] { refresh(); });
    build();
    if (!circuits_.empty()) {
        site_ = {circuits_.front().id, Station::A};
        display(site_, true);
    }
}

// Creates the widgets, lays them out and connects them, then fills the relay list and sets the
// first size. It runs once, from the constructor.
void CircuitDiagramWindow::build() {
    stationBox_ = new QComboBox(this);
    stationBox_->setObjectName(QStringLiteral("stacja"));
    stationBox_->addItems({QStringLiteral("Stacja A"), QStringLiteral("Stacja B")});
    relayBox_ = new QComboBox(this);
    relayBox_->setObjectName(QStringLiteral("przekaznik"));
    auto* stationLabel = new QLabel(QStringLiteral("&Stacja:"), this);
    stationLabel->setBuddy(stationBox_);
    auto* relayLabel = new QLabel(QStringLiteral("&Przekaźnik:"), this);
    relayLabel->setBuddy(relayBox_);

    backButton_ = new QPushButton(QStringLiteral("◀ &Wstecz"), this);
    backButton_->setObjectName(QStringLiteral("wstecz"));
    backButton_->setToolTip(QStringLiteral("Poprzedni pokazany obwód (Alt+strzałka w lewo)"));
    forwardButton_ = new QPushButton(QStringLiteral("&Dalej ▶"), this);
    forwardButton_->setObjectName(QStringLiteral("dalej"));
    forwardButton_->setToolTip(QStringLiteral("Następny pokazany obwód (Alt+strzałka w prawo)"));
    saveButton_ = new QPushButton(QStringLiteral("&Zapisz jako…"), this);
    saveButton_->setObjectName(QStringLiteral("zapiszJako"));
    printButton_ = new QPushButton(QStringLiteral("Dru&kuj…"), this);
    printButton_->setObjectName(QStringLiteral("drukuj"));

    stepButton_ = new QPushButton(QStringLiteral("K&rok po kroku"), this);
    stepButton_->setObjectName(QStringLiteral("krokPoKroku"));
    stepButton_->setCheckable(true);
    stepButton_->setToolTip(QStringLiteral("Przejdź kolejno obwody sprawdzone w ostatniej czynności, ze stykami "
                                           "takimi, jakie były w chwili sprawdzania"));
    const auto stepControl = [this](const QString& text, const char* name, const QString& tip) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(tip);
        return button;
    };
    firstStepButton_ =
        stepControl(QStringLiteral("◀◀ Pierwszy"), "pierwszyKrok", QStringLiteral("Pierwszy krok (Ctrl+Home)"));
    previousStepButton_ =
        stepControl(QStringLiteral("◀ Poprzedni"), "poprzedniKrok", QStringLiteral("Poprzedni krok (Page Up)"));
    nextStepButton_ =
        stepControl(QStringLiteral("Następny ▶"), "nastepnyKrok", QStringLiteral("Następny krok (Page Down)"));
    lastStepButton_ =
        stepControl(QStringLiteral("Ostatni ▶▶"), "ostatniKrok", QStringLiteral("Ostatni krok (Ctrl+End)"));
    stepLabel_ = new QLabel(this);
    stepLabel_->setObjectName(QStringLiteral("krokOpis"));
    stepLabel_->setWordWrap(true);  // a long note wraps rather than widening the window past the screen
    auto* stepBar = new QHBoxLayout;
    stepBar->addWidget(stepButton_);
    stepBar->addWidget(firstStepButton_);
    stepBar->addWidget(previousStepButton_);
    stepBar->addWidget(nextStepButton_);
    stepBar->addWidget(lastStepButton_);
    stepBar->addWidget(stepLabel_, 1);

    auto* bar = new QHBoxLayout;
    bar->addWidget(stationLabel);
    bar->addWidget(stationBox_);
    bar->addSpacing(8);
    bar->addWidget(relayLabel);
    bar->addWidget(relayBox_);
    bar->addSpacing(16);
    bar->addWidget(backButton_);
    bar->addWidget(forwardButton_);
    bar->addStretch();
    // Saving and printing sit under the text form, so that the rows above stay narrow enough for a small
    // screen at a large scale.
    auto* files = new QHBoxLayout;
    files->addStretch();
    files->addWidget(saveButton_);
    files->addWidget(printButton_);
    notice_ = addNotice(*files, this);

    // The canvas is made without a parent because setWidget() hands it to the scroll area, which
    // then owns it. That must happen before the setTabOrder() calls below, which need both widgets
    // in the same window.
    canvas_ = new DiagramCanvas;
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("przewijanieSchematu"));
    scroll_->setWidget(canvas_);
    scroll_->setWidgetResizable(true);  // the drawing fills the view and scrolls only when larger
    scroll_->setBackgroundRole(QPalette::Base);
    // The scroll area stays out of the focus chain so that the canvas inside it takes the keyboard
    // and its arrow keys select contacts.
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* canvasLabel =
        new QLabel(QStringLiteral("S&chemat (strzałki wybierają styk, Enter otwiera obwód jego przekaźnika):"), this);
    canvasLabel->setBuddy(canvas_);

    pointed_ = new QLabel(this);
    pointed_->setObjectName(QStringLiteral("wskazanyStyk"));
    pointed_->setWordWrap(true);
    entry_ = new QLabel(this);
    entry_->setObjectName(QStringLiteral("przebieg"));
    entry_->setWordWrap(true);
    entry_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("opisTekstowy"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Tab moves on to the next widget instead of being kept by the text field, so the keyboard can
    // leave it.
    text_->setTabChangesFocus(true);
    text_->setMaximumHeight(150);
    text_->setAccessibleName(QStringLiteral("Opis tekstowy schematu"));
    auto* textLabel = new QLabel(QStringLiteral("&Opis tekstowy:"), this);
    textLabel->setBuddy(text_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(stepBar);
    layout->addWidget(canvasLabel);
    layout->addWidget(scroll_, 1);
    layout->addWidget(pointed_);
    layout->addWidget(entry_);
    layout->addWidget(textLabel);
    layout->addWidget(text_);
    layout->addLayout(files);

    // Without this chain Tab would follow the order of creation, in which the save and print
    // buttons come before the stepping buttons and the canvas. Here they come last, as they do on
    // the screen.
    setTabOrder(stationBox_, relayBox_);
    setTabOrder(relayBox_, backButton_);
    setTabOrder(backButton_, forwardButton_);
    setTabOrder(forwardButton_, stepButton_);
    setTabOrder(stepButton_, firstStepButton_);
    setTabOrder(firstStepButton_, previousStepButton_);
    setTabOrder(previousStepButton_, nextStepButton_);
    setTabOrder(nextStepButton_, lastStepButton_);
    setTabOrder(lastStepButton_, canvas_);
    setTabOrder(canvas_, text_);
    setTabOrder(text_, saveButton_);
    setTabOrder(saveButton_, printButton_);

    auto* back = new QAction(this);
    back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    back->setShortcutContext(Qt::WindowShortcut);
    addAction(back);
    auto* forward = new QAction(this);
    forward->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    forward->setShortcutContext(Qt::WindowShortcut);
    addAction(forward);

    // Makes a window-wide shortcut for one stepping method and drops the method's result. The
    // actions are collected in stepActions_ so that updateStepControls() can switch them on and
    // off together.
    const auto stepKey = [this](const QKeySequence& key, bool (CircuitDiagramWindow::*go)()) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, go] { (this->*go)(); });
        stepActions_ << action;
    };
    stepKey(QKeySequence(Qt::CTRL | Qt::Key_Home), &CircuitDiagramWindow::firstStep);
    stepKey(QKeySequence(Qt::Key_PageUp), &CircuitDiagramWindow::previousStep);
    stepKey(QKeySequence(Qt::Key_PageDown), &CircuitDiagramWindow::nextStep);
    stepKey(QKeySequence(Qt::CTRL | Qt::Key_End), &CircuitDiagramWindow::lastStep);
    // The click has already flipped the button when this runs, so `on` is the new state. If there
    // is no action yet, or the last one checked no circuit, the button is put back. setChecked()
    // does not emit clicked(), so neither this nor updateStepControls() calls the handler again.
    connect(stepButton_, &QPushButton::clicked, this, [this](bool on) {
        if (!on) {
            stopStepping();
        } else if (!stepThroughLast()) {
            stepButton_->setChecked(false);
        }
    });
    connect(firstStepButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::firstStep);
    connect(previousStepButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::previousStep);
    connect(nextStepButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::nextStep);
    connect(lastStepButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::lastStep);

    connect(back, &QAction::triggered, this, &CircuitDiagramWindow::goBack);
    connect(forward, &QAction::triggered, this, &CircuitDiagramWindow::goForward);
    connect(backButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::goBack);
    connect(forwardButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::goForward);
    connect(saveButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::saveAs);
    connect(printButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::print);
    // The entries are worded for the chosen station, so the list is rewritten before the choice is
    // read. fillRelayList() keeps the row, which makes a change of station show the same circuit's
    // row for the other station.
    connect(stationBox_, &QComboBox::currentIndexChanged, this, [this] {
        fillRelayList();
        choiceChanged();
    });
    connect(relayBox_, &QComboBox::currentIndexChanged, this, &CircuitDiagramWindow::choiceChanged);
    connect(canvas_, &DiagramCanvas::contactActivated, this, &CircuitDiagramWindow::contactActivated);
    connect(canvas_, &DiagramCanvas::contactPointed, this, &CircuitDiagramWindow::contactPointed);

    // The order matters here: the stepping controls are set after stepActions_ has been filled,
    // and the size is asked for last because minimumSizeHint() depends on the finished layout.
    fillRelayList();
    updateStepControls();
    resize(preferredSize());
}

void CircuitDiagramWindow::fillRelayList() {
    // The earlier value is restored at the end rather than set to false, because display() and
    // showStep() call this with filling_ already raised and still have a box to set afterwards.
    // Lowering it here would let that later change come back through choiceChanged().
    const bool wasFilling = filling_;
    filling_ = true;
    const Station coil = stationAt(stationBox_->currentIndex());
    const int keep = relayBox_->currentIndex();
    relayBox_->clear();
    // Rows are added in the order of circuits_, so a row number is also an index into circuits_.
    // choiceChanged(), display() and showStep() rely on this.
    for (const Circuit& c : circuits_) {
        relayBox_->addItem(entryName(c, coil), static_cast<int>(c.id));
    }
    // Before the first fill the index is -1, which becomes row 0. On an empty list the call
    // selects nothing, and choiceChanged() then returns at its check for a negative index.
    relayBox_->setCurrentIndex(std::max(keep, 0));
    filling_ = wasFilling;
}

// Turns the two boxes into a circuit site. The station box names the coil's station, so it is
// converted to the station of evaluation before display() gets it.
void CircuitDiagramWindow::choiceChanged() {
    if (filling_ || relayBox_->currentIndex() < 0) {
        return;
    }
    const Circuit& circuit = circuits_[static_cast<std::size_t>(relayBox_->currentIndex())];
    display({circuit.id, evaluatedFor(circuit, stationAt(stationBox_->currentIndex()))}, true);
}

void CircuitDiagramWindow::showNonModal() {
    // Until the window has been placed its size is worked out afresh at each call; after that the
    // size it has now is passed on, so a user's resizing is kept.
    if (!placed_) {
        resize(preferredSize());
    }
    showNonModalWindow(*this, size(), placed_);
}

QSize CircuitDiagramWindow::preferredSize() const {
    // The widest circuit, at either station, as the window lays it out, with the frame around the view.
    const TextMetrics text = diagramview::metricsFor(diagramview::diagramFont());
    double widest = 0;
    for (const Circuit& c : circuits_) {
        for (Station s : {Station::A, Station::B}) {
            widest = std::max(widest, layoutDiagram(buildDiagram(c, s, BlockModel{}, nullptr), text).width);
        }
    }
    QSize wanted(static_cast<int>(std::ceil(widest)) + 40, footprint.height());
    // The screen's limit is applied after the minimum size, so it wins where the two conflict.
    // With 1024 by 768 pixels available the window gets at most 1008 by 720.
    wanted = wanted.expandedTo(minimumSizeHint());
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        // Never larger than the screen leaves for windows, with room for the window's frame.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        wanted = wanted.boundedTo(room);
    }
    return wanted;
}

// Returns false and changes nothing when no circuit in the list has this relay's coil at this
// station. contactActivated() uses that answer to show a message instead.
bool CircuitDiagramWindow::openRelay(RelayField relay, Station station) {
    const std::optional<CircuitSite> site = siteOfCoil(circuits_, relay, station);
    if (!site) {
        return false;
    }
    openCircuit(*site);
    return true;
}

void CircuitDiagramWindow::openCircuit(CircuitSite site) { display(site, true); }

// Makes `site` the circuit in view. `remember` is true for a new choice, which is entered in the
// list of visited circuits, and false for goBack() and goForward(), which have already moved
// within that list. An unknown circuit is ignored before anything changes.
void CircuitDiagramWindow::display(CircuitSite site, bool remember) {
    const Circuit* circuit = findCircuit(circuits_, site.id);
    if (circuit == nullptr) {
        return;
    }
    // Stepping has to end first, since redraw() would otherwise go on drawing the current step
    // instead of the chosen circuit.
    stopStepping();
    if (remember && !placed_) {
        visited_.clear();  // what the window showed before it was ever opened was never seen
    }
    // The list works as a browser's history does: opening W while at Y in X, Y, Z drops Z and
    // leaves X, Y, W with W current. Opening the circuit that is already current adds nothing and
    // keeps the entries ahead of it. The cut is skipped on an empty list, where resize() would
    // insert a default site before the first real one.
    if (remember && !(visitedAt_ < visited_.size() && visited_[visitedAt_] == site)) {
        if (!visited_.empty()) {
            visited_.resize(visitedAt_ + 1);
        }
        visited_.push_back(site);
        visitedAt_ = visited_.size() - 1;
    }
    if (site != site_) {
        // Another circuit is read from its rail, at the left, whatever part of the last one was in view.
        scroll_->horizontalScrollBar()->setValue(0);
        scroll_->verticalScrollBar()->setValue(0);
    }
    site_ = site;
    filling_ = true;
    // The station box shows where the coil is, while site_ keeps the station of evaluation.
    // Setting the box may itself refill the relay list through its signal, but filling_ stops that
    // signal from reaching display() again.
    const Station coil = coilStation(*circuit, site.evaluated);
    stationBox_->setCurrentIndex(coil == Station::A ? 0 : 1);
    fillRelayList();
    // The pointer's distance from the start of circuits_ is the row, as the list has one row for
    // each circuit in the same order.
    relayBox_->setCurrentIndex(static_cast<int>(circuit - circuits_.data()));
    filling_ = false;
    redraw();
    updateNavigation();
}

void CircuitDiagramWindow::followDesk() { follower_->deskChanged(); }

// A change of the desk ends stepping and returns to the present state. The redraw is needed here
// as well because stopStepping() returns without drawing when no step is shown.
void CircuitDiagramWindow::refresh() {
    stopStepping();
    redraw();
}

// Rebuilds what depends on the circuit in view: the drawing, the line about the action, the text
// form, the description for a screen reader and the window title. It leaves the boxes and the
// visited list alone, so it can be called after any change of state.
void CircuitDiagramWindow::redraw() {
    const Circuit* circuit = findCircuit(circuits_, site_.id);
    if (circuit == nullptr) {
        return;
    }
    const NarrationOptions narration{.hideFault = faultHidden_};
    // A step is drawn from its own recorded data, with its caption taken from the copied action
    // record. Otherwise the drawing comes from the simulator's present model and panel, and the
    // caption from the newest action, if there is one.
    if (stepping()) {
        const EvaluationStep& step = steps_[static_cast<std::size_t>(step_)];
        canvas_->setDiagram(stepDiagram(step, {.hideFault = faultHidden_}));
        entry_->setText(QStringLiteral("Krok %1 z %2 czynności nr %3 („%4”): %5")
                            .arg(step_ + 1)
                            .arg(steps_.size())
                            .arg(stepRecord_.serial)
                            .arg(qs(actionTitle(stepRecord_)))
                            .arg(qs(stepLine(stepRecord_.trace[step.traceIndex], narration))));
    } else {
        const History& history = session_.history();
        const ActionRecord* last = history.empty() ? nullptr : &history.back();
        canvas_->setDiagram(deskDiagram(*circuit, site_.evaluated, session_.simulator().model(),
                                        session_.simulator().panel(), history, faultHidden_));
        entry_->setText(last != nullptr ? QStringLiteral("Ostatnia czynność: ") + qs(entryText(*last, narration))
                                        : QStringLiteral("Ostatnia czynność: jeszcze żadnej."));
    }
    // The zoom depends on the width of the new layout, so it is set after the canvas has its
    // diagram.
    fitZoom();
    const CircuitDiagram& d = canvas_->diagram();
    QStringList lines;
    // The text field and the canvas's accessible description are made from the same lines, so both
    // readings agree with the drawing. The field gets one line each, the description a single run
    // of text.
    for (const std::string& line : diagramText(d)) {
        lines << qs(line);
    }
    text_->setPlainText(lines.join(QChar('\n')));
    canvas_->setAccessibleDescription(lines.join(QChar(' ')));
    // The label below the drawing still describes a contact of the previous diagram; this rewrites
    // it for the contact that has the focus now, or with the general hint if there is none.
    contactPointed(canvas_->focusedContact());
    setWindowTitle((stepping() ? QStringLiteral("Obwody przekaźników, krok po kroku: ")
                               : QStringLiteral("Obwody przekaźników: ")) +
                   qs(d.title));
}

// Unlike a change of the desk, this keeps the current step and draws it again with the fault
// hidden or shown.
void CircuitDiagramWindow::setFaultHidden(bool hidden) {
    if (faultHidden_ != hidden) {
        faultHidden_ = hidden;
        redraw();
    }
}

void CircuitDiagramWindow::fitZoom() {
    // A circuit wider than the view is shrunk to fit it, down to a size still legible; past that it scrolls.
    constexpr double smallest = 0.6;
    const double width = canvas_->diagramLayout().width;
    const double view = scroll_->viewport()->width();
    // A drawing 1200 wide in a view of 900 gets 0.75. One of 2000 would need 0.45, is held at 0.6
    // and scrolls. A drawing that fits stays at 1.0 and is not enlarged, and a width of zero is
    // caught before the division.
    canvas_->setZoom(width <= 0 || view >= width ? 1.0 : std::max(smallest, view / width));
}

void CircuitDiagramWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitZoom();
}

bool CircuitDiagramWindow::stepThroughLast() {
    const History& history = session_.history();
    return !history.empty() && stepThrough(history.back().serial);
}

// Starts stepping through the action with this serial number and shows its first step. It returns
// false, leaving the stored record and steps as they were, if the history does not hold the action
// or the action checked no circuit.
bool CircuitDiagramWindow::stepThrough(std::size_t serial) {
    const History& history = session_.history();
    // Serials count from 1 over all actions, while the history holds those after the first
    // dropped() ones. With 100 dropped and 150 in total, serial 101 is index 0 and serial 150 is
    // index 49, while 100 and 151 are refused. Serial 0 is refused too, so the unsigned
    // subtraction below cannot wrap.
    if (serial <= history.dropped() || serial > history.total()) {
        return false;
    }
    const ActionRecord& record = history[serial - history.dropped() - 1];
    std::vector<EvaluationStep> steps = evaluationSteps(record);
    if (steps.empty()) {
        stepLabel_->setText(QStringLiteral("Czynność nr %1 nie sprawdzała żadnego obwodu.").arg(serial));
        return false;
    }
    // The record is copied so that the captions do not depend on the history keeping it. The steps
    // hold indexes into this record's trace, so the record and the steps must be replaced
    // together.
    stepRecord_ = record;
    steps_ = std::move(steps);
    step_ = 0;
    showStep(0);
    return true;
}

// Goes back to the present state of the circuit in view, which is the last step's circuit. It does
// nothing when no step is shown, so callers need not check first.
void CircuitDiagramWindow::stopStepping() {
    if (!stepping()) {
        return;
    }
    // The step state is cleared before the controls and the drawing are updated, since both ask
    // stepping() what to show. Any reference into steps_ is invalid from here on.
    step_ = -1;
    steps_.clear();
    updateStepControls();
    // The false tells listeners that no step is shown any more.
    emit stepRelayShown(false, RelayField::Wbl, Station::A);
    redraw();
}

// Shows the step at a zero-based index, which must lie within steps_. It repeats part of display()
// instead of calling it, because display() would end stepping, and so the circuits passed on the
// way do not enter the visited list.
void CircuitDiagramWindow::showStep(int index) {
    step_ = index;
    const EvaluationStep& step = steps_[static_cast<std::size_t>(index)];
    const Circuit* circuit = findCircuit(circuits_, step.site.id);
    if (circuit == nullptr) {
        return;
    }
    if (step.site != site_) {
        scroll_->horizontalScrollBar()->setValue(0);
        scroll_->verticalScrollBar()->setValue(0);
    }
    site_ = step.site;
    // Without this flag the changes to the boxes would reach display() and stopStepping(), which
    // clears steps_ while `step` still refers to an element of it.
    filling_ = true;
    stationBox_->setCurrentIndex(coilStation(*circuit, site_.evaluated) == Station::A ? 0 : 1);
    fillRelayList();
    relayBox_->setCurrentIndex(static_cast<int>(circuit - circuits_.data()));
    filling_ = false;
    updateStepControls();
    redraw();
    emit stepRelayShown(true, step.relay, step.storedAt);
}

bool CircuitDiagramWindow::firstStep() {
    // The four stepping methods return false when there is nothing to do, either because no step
    // is shown or because the end in that direction is already reached.
    if (!stepping() || step_ == 0) {
        return false;
    }
    showStep(0);
    return true;
}

bool CircuitDiagramWindow::previousStep() {
    if (!stepping() || step_ == 0) {
        return false;
    }
    showStep(step_ - 1);
    return true;
}

bool CircuitDiagramWindow::nextStep() {
    // With five steps the last index is 4, so 4 + 1 reaches the count and the call is refused.
    if (!stepping() || step_ + 1 >= stepCount()) {
        return false;
    }
    showStep(step_ + 1);
    return true;
}

bool CircuitDiagramWindow::lastStep() {
    if (!stepping() || step_ + 1 >= stepCount()) {
        return false;
    }
    showStep(stepCount() - 1);
    return true;
}

void CircuitDiagramWindow::updateStepControls() {
    const bool on = stepping();
    // The button follows the real state, so it also comes up when stepping ends by another way
    // than a click on it, such as a change of the desk or the choice of another circuit.
    stepButton_->setChecked(on);
    firstStepButton_->setEnabled(on && step_ > 0);
    previousStepButton_->setEnabled(on && step_ > 0);
    nextStepButton_->setEnabled(on && step_ + 1 < stepCount());
    lastStepButton_->setEnabled(on && step_ + 1 < stepCount());
    // While nothing is being stepped through the shortcuts are off, which leaves Page Up, Page
    // Down, Ctrl+Home and Ctrl+End to the widget with the focus, such as the text form.
    for (QAction* action : stepActions_) {
        action->setEnabled(on);
    }
    // The index counts from 0 and the label from 1, so index 0 of five steps reads "krok 1 z 5".
    // Clearing the label also removes an earlier message that an action checked no circuit.
    stepLabel_->setText(on ? QStringLiteral("krok %1 z %2").arg(step_ + 1).arg(stepCount()) : QString());
}

bool CircuitDiagramWindow::goBack() {
    if (visitedAt_ == 0 || visited_.empty()) {
        return false;
    }
    // The position moves before display() runs, because display() ends by setting the back and
    // forward buttons from it. Passing false keeps the entries ahead, so goForward() can return to
    // them.
    --visitedAt_;
    display(visited_[visitedAt_], false);
    return true;
}

bool CircuitDiagramWindow::goForward() {
    if (visitedAt_ + 1 >= visited_.size()) {
        return false;
    }
    ++visitedAt_;
    display(visited_[visitedAt_], false);
    return true;
}

void CircuitDiagramWindow::updateNavigation() {
    backButton_->setEnabled(visitedAt_ > 0);
    // Adding 1 on the left, rather than subtracting it from the size, keeps the unsigned
    // comparison right for an empty list.
    forwardButton_->setEnabled(visitedAt_ + 1 < visited_.size());
}

// Opens the circuit of the relay that works the contact, at the contact's own station, or says why
// there is none. The index must be that of a contact in the present diagram; at() throws on any
// other.
void CircuitDiagramWindow::contactActivated(int index) {
    const DiagramContact& c = canvas_->diagram().contacts.at(static_cast<std::size_t>(index));
    // `c` lies inside the canvas's diagram, which is replaced when another circuit opens, so it
    // must not be used after a successful openRelay(). After a failed one the diagram is unchanged
    // and the message below can still read it.
    if (c.contact.subject == ContactSubject::Relay && openRelay(c.contact.relay, c.station)) {
        return;
    }
    // Keys, the exit signal and the relays the desk works directly have no circuit of their own here.
    pointed_->setText(c.contact.subject == ContactSubject::Relay && c.contact.relay != RelayField::oWblKey
                          ? QStringLiteral("Program nie pokazuje obwodu %1 stacji %2.")
                                .arg(qs(subjectGenitive(c.contact.subject, c.contact.relay)))
                                .arg(QChar(stationLetter(c.station)))
                          : QStringLiteral("To styk przycisku: przycisk nie ma obwodu."));
}

// An index outside the contacts, such as -1, brings up the general hint instead of a description.
void CircuitDiagramWindow::contactPointed(int index) {
    const auto& contacts = canvas_->diagram().contacts;
    pointed_->setText(index >= 0 && index < static_cast<int>(contacts.size())
                          ? qs(contacts[static_cast<std::size_t>(index)].description)
                          : QStringLiteral("Wskaż styk, aby zobaczyć jego nazwę i stan; kliknij, aby otworzyć "
                                           "obwód jego przekaźnika."));
}

// Saves what the canvas shows, a step included. The result is an error text, which saveAs() takes
// as success when it is empty.
QString CircuitDiagramWindow::exportTo(const QString& path) const {
    return diagramview::saveDiagram(path, canvas_->diagram(), canvas_->diagramLayout());
}

// Describes the drawing for the printed page: the circuit, the time, the moment it shows and the
// fault at that moment.
diagramview::HandoutHeader CircuitDiagramWindow::handoutHeader() const {
    const CircuitDiagram& d = canvas_->diagram();
    diagramview::HandoutHeader header;
    header.station = stationBox_->currentText();
    header.circuit = qs(d.title);
    header.printed =
        QLocale(QLocale::Polish).toString(QDateTime::currentDateTime(), QStringLiteral("d.MM.yyyy, HH:mm"));
    const History& history = session_.history();
    // The fault line has to match the drawing, so this starts as the simulator's model and is
    // replaced by the step's own model when a step is shown.
    BlockModel shown = session_.simulator().model();
    if (stepping()) {
        const EvaluationStep& step = steps_[static_cast<std::size_t>(step_)];
        header.shown = QStringLiteral("Pokazano: krok %1 z %2 czynności nr %3 („%4”), styki w chwili sprawdzania.")
                           .arg(step_ + 1)
                           .arg(steps_.size())
                           .arg(stepRecord_.serial)
                           .arg(qs(actionTitle(stepRecord_)));
        shown = step.then;
    } else if (!history.empty()) {
        header.shown = QStringLiteral("Pokazano: stan po czynności nr %1 („%2”).")
                           .arg(history.back().serial)
                           .arg(qs(actionTitle(history.back())));
    } else {
        header.shown = QStringLiteral("Pokazano: stan przed pierwszą czynnością.");
    }
    const auto faultName = [](FaultKind f) {
        const std::string_view text = torvane::faultName(f);
        // The length is passed along because a string_view need not end in a zero byte.
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    // This test comes first so that an exercise's handout gives away neither an active nor a
    // selected fault. After it an active fault is named before one that is selected but not
    // working now.
    if (faultHidden_) {
        header.fault = QStringLiteral("Usterka: ukryta (ćwiczenie).");
    } else if (shown.activeFault != FaultKind::NoFault) {
        header.fault = QStringLiteral("Usterka: działa „%1”.").arg(faultName(shown.activeFault));
    } else if (shown.selectedFault != FaultKind::NoFault) {
        header.fault = QStringLiteral("Usterka: wybrana „%1”, teraz nie działa.").arg(faultName(shown.selectedFault));
    } else {
        header.fault = QStringLiteral("Usterka: brak.");
    }
    return header;
}

// The returned function keeps a pointer to this window and reads the canvas when it is called, so
// the window must still exist then and the pages show the diagram of that moment.
OutputDevices::PaintPages CircuitDiagramWindow::handoutPainter() const {
    // The header is written as the pages are, after the print dialog: it says when the handout was printed.
    return [this](QPagedPaintDevice& printer) {
        return diagramview::printHandout(printer, canvas_->diagram(), handoutHeader());
    };
}

// Prints without a dialog. The result is empty unless the output devices are unavailable or the
// printing failed, in which case it is the message to show.
QString CircuitDiagramWindow::printTo(QPrinter& printer) const {
    QString error;
    const OutputDevices* devices = outputDevices(&error);
    if (devices == nullptr) {
        return error;
    }
    const OutputDevices::PrintOutcome outcome = devices->printOn(printer, handoutPainter());
    return outcome.result == OutputDevices::PrintOutcome::Result::Failed ? diagramview::printFailedMessage(outcome)
                                                                         : QString();
}

QString CircuitDiagramWindow::proposedName(const QString& suffix) const {
    const QString station = stationBox_->currentIndex() == 1 ? QStringLiteral("B") : QStringLiteral("A");
    // The station's letter comes from the index, as the box's own text is "Stacja A". For Op at
    // station A the subject reads "obwod Op stacja A", and the time and the suffix are passed
    // along with it. Both values are filled in by one arg() call, so a percent sign in the first
    // is not taken for a marker.
    return proposedFileName(QStringLiteral("obwod %1 stacja %2").arg(relayBox_->currentText(), station),
                            QDateTime::currentDateTime(), suffix);
}

void CircuitDiagramWindow::saveAs() {
    askWhereToSave(
        this, QStringLiteral("Zapisz schemat obwodu"), QStringLiteral("SchematZapiszDialog"),
        proposedName(QStringLiteral("png")),
        {{QStringLiteral("Obraz PNG"), QStringLiteral("png")}, {QStringLiteral("Rysunek SVG"), QStringLiteral("svg")}},
        [this](const QString& path) {
            const QString error = exportTo(path);
            if (!error.isEmpty()) {
                showFileMessage(this, QStringLiteral("Zapisz schemat obwodu"), error,
                                QStringLiteral("SchematBladZapisu"));
                return;
            }
            notice_->say(QStringLiteral("Zapisano schemat w pliku „%1”.").arg(QFileInfo(path).fileName()));
        });
}

// Prints through the dialog and reports the outcome. Cancelling is silent, a failure is shown as a
// message, and a finished print goes to the notice.
void CircuitDiagramWindow::print() {
    const QString title = QStringLiteral("Drukuj schemat obwodu");
    QString error;
    const OutputDevices* devices = outputDevices(&error);
    if (devices == nullptr) {
        showFileMessage(this, title, error, QStringLiteral("SchematBladDruku"));
        return;
    }
    // The job's name, which the dialog also proposes for printing to a file.
    const OutputDevices::PrintOutcome outcome =
        devices->printWithDialog(this, title, proposedName(QString()), handoutPainter());
    switch (outcome.result) {
        case OutputDevices::PrintOutcome::Result::Cancelled: return;
        case OutputDevices::PrintOutcome::Result::Failed:
            showFileMessage(this, title, diagramview::printFailedMessage(outcome), QStringLiteral("SchematBladDruku"));
            return;
        case OutputDevices::PrintOutcome::Result::Printed:
            // A non-empty outputFile means that the pages went to a file, so the notice names that
            // file instead of the printer.
            notice_->say(outcome.outputFile.isEmpty()
                             ? QStringLiteral("Wysłano schemat do drukarki „%1”.").arg(outcome.printerName)
                             : QStringLiteral("Zapisano wydruk schematu w pliku „%1”.")
                                   .arg(QFileInfo(outcome.outputFile).fileName()));
            return;
    }
}
