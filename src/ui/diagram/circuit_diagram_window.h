#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "diagram/circuit_diagram.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class DiagramCanvas;

namespace torvane {
class DeskSession;
}

// "Obwody przekaźników": one relay's circuit at a time, drawn from the circuit data for the block as it
// is now. Non-modal; it follows every action (refresh()), marks what the last action changed and shows that
// action's "Przebieg" entry. A contact's relay's circuit opens by click or Enter; back and forward retrace
// the circuits shown. The diagram is also shown as text for a screen reader.
class CircuitDiagramWindow : public QWidget {
    Q_OBJECT

public:
    CircuitDiagramWindow(const torvane::DeskSession& session, std::vector<torvane::Circuit> circuits,
                         QWidget* parent = nullptr);

    // Shows the window without making it modal (centred the first time) and brings it to the front.
    void showNonModal();

    // Shows the circuit of this relay of this station; false (nothing changes) when no circuit drives it.
    bool openRelay(torvane::RelayField relay, torvane::Station station);
    void openCircuit(torvane::diagram::CircuitSite site);
    [[nodiscard]] torvane::diagram::CircuitSite currentSite() const { return site_; }

    // The block changed: redraw from the session's model and its last action.
    void refresh();

    // An exercise hides which circuit is broken: no break is drawn and nothing names the fault.
    void setFaultHidden(bool hidden);
    [[nodiscard]] bool faultHidden() const { return faultHidden_; }

    bool goBack();
    bool goForward();

    // Writes the diagram shown to `path` (PNG, or SVG by the name); an empty string or a Polish message.
    [[nodiscard]] QString exportTo(const QString& path) const;
    void printTo(QPrinter& printer) const;

    [[nodiscard]] DiagramCanvas* canvas() const { return canvas_; }

private:
    void build();
    // Shows the circuit at `site`; `remember` adds it to the circuits retraced by back and forward.
    void display(torvane::diagram::CircuitSite site, bool remember);
    void fillRelayList();
    void choiceChanged();
    void contactActivated(int index);
    void contactPointed(int index);
    void saveAs();
    void print();
    void updateNavigation();

    const torvane::DeskSession& session_;
    std::vector<torvane::Circuit> circuits_;
    torvane::diagram::CircuitSite site_{};
    std::vector<torvane::diagram::CircuitSite> visited_;
    std::size_t visitedAt_ = 0;
    bool faultHidden_ = false;
    bool placed_ = false;
    bool filling_ = false;

    QComboBox* stationBox_ = nullptr;
    QComboBox* relayBox_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    DiagramCanvas* canvas_ = nullptr;
    QLabel* pointed_ = nullptr;
    QLabel* entry_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};
