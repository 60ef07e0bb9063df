// "Obwody przekaźników" from the desk: its item in "NAUKA", and a double click on a relay indicator or its name,
// which opens that relay's circuit. The window is created the first time it is opened.
#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>

#include "diagram/block_circuits.h"
#include "model/circuits.h"
#include "panel/indicator_relays.h"
#include "ui/diagram/circuit_diagram_window.h"
#include "ui/key_mark.h"
#include "ui/tform1.h"
#include "ui/tform1_indicator.h"
#include "ui/workspace/aid_docks.h"

namespace {

// Indicators are disabled check boxes: the double click reaches only an event filter.
class IndicatorDoubleClick : public QObject {
public:
    IndicatorDoubleClick(TForm1& form, torvane::Indicator indicator)
        : QObject(&form), form_(form), indicator_(indicator) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            const torvane::IndicatorRelay r = torvane::relayOfIndicator(indicator_);
            form_.openCircuitDiagram(r.relay, r.station);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
    torvane::Indicator indicator_;
};

}  // namespace

void TForm1::addCircuitDiagrams() {
    diagramsCommand_ = teachingMenu_->addAction(QStringLiteral("Obwody przekaźników"));
    diagramsCommand_->setObjectName(QStringLiteral("ObwodyPrzekaznikow1"));
    connect(diagramsCommand_, &QAction::triggered, this,
            [this] { docks_->present(circuitDiagrams(), AidDocks::Side::Beside); });
    for (std::size_t i = 0; i < torvane::indicatorCount; ++i) {
        indicators_[i]->installEventFilter(new IndicatorDoubleClick(*this, static_cast<torvane::Indicator>(i)));
    }
    // The relay's name beside the box opens it too: that is where the eye and the pointer go.
    for (QLabel* name : findChildren<QLabel*>()) {
        const auto box = std::find(indicators_.begin(), indicators_.end(), name->buddy());
        if (name->buddy() != nullptr && box != indicators_.end()) {
            name->installEventFilter(
                new IndicatorDoubleClick(*this, static_cast<torvane::Indicator>(box - indicators_.begin())));
        }
    }
}

CircuitDiagramWindow& TForm1::circuitDiagrams() {
    if (circuitDiagrams_ == nullptr) {
        circuitDiagrams_ = new CircuitDiagramWindow(controller_.session(), torvane::diagram::blockCircuits(), this);
        connect(this, &TForm1::actionPerformed, circuitDiagrams_, &CircuitDiagramWindow::followDesk);
        // "Krok po kroku" marks the indicator of the relay each step evaluates; the mark is drawn over the
        // desk and changes nothing on it.
        auto* stepMark = new KeyMark(this);
        stepMark->setObjectName(QStringLiteral("znacznikKroku"));
        connect(circuitDiagrams_, &CircuitDiagramWindow::stepRelayShown, this,
                [this, stepMark](bool shown, torvane::RelayField relay, torvane::Station station) {
                    const auto indicator = torvane::indicatorOfRelay(relay, station);
                    stepMark->markElement(shown && indicator ? indicators_[static_cast<std::size_t>(*indicator)]
                                                             : nullptr);
                });
        circuitDiagrams_->setFaultHidden(faultHidden());
    }
    return *circuitDiagrams_;
}

void TForm1::openCircuitDiagram(torvane::RelayField relay, torvane::Station station) {
    if (!diagramsAllowed_) {
        return;  // a double click on an indicator is no way around an examination's rules
    }
    CircuitDiagramWindow& window = circuitDiagrams();
    if (window.openRelay(relay, station)) {
        docks_->present(window, AidDocks::Side::Beside);
    }
}

void TForm1::openCircuitDiagramOf(torvane::FaultKind fault) {
    if (fault == torvane::FaultKind::NoFault) {
        return;
    }
    const auto id = static_cast<torvane::CircuitId>(static_cast<int>(fault) - 1);
    const torvane::Circuit& circuit = torvane::circuitFor(id);
    const torvane::Station station =
        circuit.coilOwners[0] == torvane::ContactOwner::Far ? torvane::Station::B : torvane::Station::A;
    openCircuitDiagram(circuit.coilRelays[0], station);
}
