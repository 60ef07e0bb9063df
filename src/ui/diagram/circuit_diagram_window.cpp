#include "ui/diagram/circuit_diagram_window.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "diagram/contact_names.h"
#include "diagram/desk_diagram.h"
#include "teaching/desk_session.h"
#include "teaching/narration.h"
#include "ui/diagram/diagram_canvas.h"
#include "ui/diagram/diagram_export.h"
#include "ui/escape_closes.h"
#include "ui/non_modal_window.h"

using namespace torvane;
using namespace torvane::diagram;

namespace {

constexpr QSize footprint{960, 620};

QString qs(const std::string& s) { return QString::fromStdString(s); }

Station stationAt(int index) { return index == 1 ? Station::B : Station::A; }

// The station a circuit is evaluated for so that its first coil is `coil`'s.
Station evaluatedFor(const Circuit& circuit, Station coil) {
    return coilStation(circuit, Station::A) == coil ? Station::A : Station::B;
}

// The list entry of a circuit under its coil's station: "Op", "Lzs i Pwl stacji B".
QString entryName(const Circuit& circuit, Station coil) {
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

CircuitDiagramWindow::CircuitDiagramWindow(const DeskSession& session, std::vector<Circuit> circuits, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), circuits_(std::move(circuits)) {
    setObjectName(QStringLiteral("ObwodyPrzekaznikow"));
    setWindowTitle(QStringLiteral("Obwody przekaźników"));
    closeWithEscape(*this);
    build();
    if (!circuits_.empty()) {
        site_ = {circuits_.front().id, Station::A};
        display(site_, true);
    }
}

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
    bar->addWidget(saveButton_);
    bar->addWidget(printButton_);

    canvas_ = new DiagramCanvas;
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("przewijanieSchematu"));
    scroll_->setWidget(canvas_);
    scroll_->setWidgetResizable(true);  // the drawing fills the view and scrolls only when larger
    scroll_->setBackgroundRole(QPalette::Base);
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* canvasLabel =
        new QLabel(QStringLiteral("S&chemat (strzałki wybierają styk, Enter otwiera obwód jego przekaźnika):"), this);
    canvasLabel->setBuddy(canvas_);

    pointed_ = new QLabel(this);
    pointed_->setObjectName(QStringLiteral("wskazanyStyk"));
    entry_ = new QLabel(this);
    entry_->setObjectName(QStringLiteral("przebieg"));
    entry_->setWordWrap(true);
    entry_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("opisTekstowy"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setTabChangesFocus(true);
    text_->setMaximumHeight(150);
    text_->setAccessibleName(QStringLiteral("Opis tekstowy schematu"));
    auto* textLabel = new QLabel(QStringLiteral("&Opis tekstowy:"), this);
    textLabel->setBuddy(text_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(canvasLabel);
    layout->addWidget(scroll_, 1);
    layout->addWidget(pointed_);
    layout->addWidget(entry_);
    layout->addWidget(textLabel);
    layout->addWidget(text_);

    setTabOrder(stationBox_, relayBox_);
    setTabOrder(relayBox_, backButton_);
    setTabOrder(backButton_, forwardButton_);
    setTabOrder(forwardButton_, canvas_);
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

    connect(back, &QAction::triggered, this, &CircuitDiagramWindow::goBack);
    connect(forward, &QAction::triggered, this, &CircuitDiagramWindow::goForward);
    connect(backButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::goBack);
    connect(forwardButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::goForward);
    connect(saveButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::saveAs);
    connect(printButton_, &QPushButton::clicked, this, &CircuitDiagramWindow::print);
    connect(stationBox_, &QComboBox::currentIndexChanged, this, [this] {
        fillRelayList();
        choiceChanged();
    });
    connect(relayBox_, &QComboBox::currentIndexChanged, this, &CircuitDiagramWindow::choiceChanged);
    connect(canvas_, &DiagramCanvas::contactActivated, this, &CircuitDiagramWindow::contactActivated);
    connect(canvas_, &DiagramCanvas::contactPointed, this, &CircuitDiagramWindow::contactPointed);

    fillRelayList();
    resize(footprint);
}

void CircuitDiagramWindow::fillRelayList() {
    const bool wasFilling = filling_;
    filling_ = true;
    const Station coil = stationAt(stationBox_->currentIndex());
    const int keep = relayBox_->currentIndex();
    relayBox_->clear();
    for (const Circuit& c : circuits_) {
        relayBox_->addItem(entryName(c, coil), static_cast<int>(c.id));
    }
    relayBox_->setCurrentIndex(std::max(keep, 0));
    filling_ = wasFilling;
}

void CircuitDiagramWindow::choiceChanged() {
    if (filling_ || relayBox_->currentIndex() < 0) {
        return;
    }
    const Circuit& circuit = circuits_[static_cast<std::size_t>(relayBox_->currentIndex())];
    display({circuit.id, evaluatedFor(circuit, stationAt(stationBox_->currentIndex()))}, true);
}

void CircuitDiagramWindow::showNonModal() { showNonModalWindow(*this, footprint, placed_); }

bool CircuitDiagramWindow::openRelay(RelayField relay, Station station) {
    const std::optional<CircuitSite> site = siteOfCoil(circuits_, relay, station);
    if (!site) {
        return false;
    }
    openCircuit(*site);
    return true;
}

void CircuitDiagramWindow::openCircuit(CircuitSite site) { display(site, true); }

void CircuitDiagramWindow::display(CircuitSite site, bool remember) {
    const Circuit* circuit = findCircuit(circuits_, site.id);
    if (circuit == nullptr) {
        return;
    }
    if (remember && !placed_) {
        visited_.clear();  // what the window showed before it was ever opened was never seen
    }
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
    const Station coil = coilStation(*circuit, site.evaluated);
    stationBox_->setCurrentIndex(coil == Station::A ? 0 : 1);
    fillRelayList();
    relayBox_->setCurrentIndex(static_cast<int>(circuit - circuits_.data()));
    filling_ = false;
    refresh();
    updateNavigation();
}

void CircuitDiagramWindow::refresh() {
    const Circuit* circuit = findCircuit(circuits_, site_.id);
    if (circuit == nullptr) {
        return;
    }
    const History& history = session_.history();
    const ActionRecord* last = history.empty() ? nullptr : &history.back();
    canvas_->setDiagram(deskDiagram(*circuit, site_.evaluated, session_.simulator().model(),
                                    session_.simulator().panel(), history, faultHidden_));
    const CircuitDiagram& d = canvas_->diagram();
    entry_->setText(last != nullptr
                        ? QStringLiteral("Ostatnia czynność: ") + qs(entryText(*last, {.hideFault = faultHidden_}))
                        : QStringLiteral("Ostatnia czynność: jeszcze żadnej."));
    QStringList lines;
    for (const std::string& line : diagramText(d)) {
        lines << qs(line);
    }
    text_->setPlainText(lines.join(QChar('\n')));
    canvas_->setAccessibleDescription(lines.join(QChar(' ')));
    contactPointed(canvas_->focusedContact());
    setWindowTitle(QStringLiteral("Obwody przekaźników: ") + qs(d.title));
}

void CircuitDiagramWindow::setFaultHidden(bool hidden) {
    if (faultHidden_ != hidden) {
        faultHidden_ = hidden;
        refresh();
    }
}

bool CircuitDiagramWindow::goBack() {
    if (visitedAt_ == 0 || visited_.empty()) {
        return false;
    }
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
    forwardButton_->setEnabled(visitedAt_ + 1 < visited_.size());
}

void CircuitDiagramWindow::contactActivated(int index) {
    const DiagramContact& c = canvas_->diagram().contacts.at(static_cast<std::size_t>(index));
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

void CircuitDiagramWindow::contactPointed(int index) {
    const auto& contacts = canvas_->diagram().contacts;
    pointed_->setText(index >= 0 && index < static_cast<int>(contacts.size())
                          ? qs(contacts[static_cast<std::size_t>(index)].description)
                          : QStringLiteral("Wskaż styk, aby zobaczyć jego nazwę i stan; kliknij, aby otworzyć "
                                           "obwód jego przekaźnika."));
}

QString CircuitDiagramWindow::exportTo(const QString& path) const {
    return diagramview::saveDiagram(path, canvas_->diagram(), canvas_->layout());
}

void CircuitDiagramWindow::printTo(QPrinter& printer) const {
    diagramview::printDiagram(printer, canvas_->diagram(), canvas_->layout());
}

void CircuitDiagramWindow::saveAs() {
    QString filter = QStringLiteral("Obraz PNG (*.png)");
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz schemat obwodu"), QStringLiteral("obwod.png"),
                                     QStringLiteral("Obraz PNG (*.png);;Rysunek SVG (*.svg)"), &filter);
    if (path.isEmpty()) {
        return;
    }
    QString target = path;
    if (QFileInfo(target).suffix().isEmpty()) {
        target += filter.contains(QStringLiteral("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    }
    const QString error = exportTo(target);
    if (!error.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Zapisz schemat obwodu"), error);
    }
}

void CircuitDiagramWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Drukuj schemat obwodu"));
    if (dialog.exec() == QDialog::Accepted) {
        printTo(printer);
    }
}
