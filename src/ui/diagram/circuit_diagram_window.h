#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "diagram/circuit_diagram.h"
#include "diagram/step_through.h"
#include "teaching/history.h"
#include "ui/diagram/diagram_export.h"
#include "ui/output/output_devices.h"

class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class DiagramCanvas;
class Notice;

namespace torvane {
class DeskSession;
}

// "Obwody przekaźników": one relay's circuit at a time, drawn from the circuit data for the block as it
// is now. Non-modal; it follows every action (refresh()), marks what the last action changed and shows that
// action's "Przebieg" entry. A contact's relay's circuit opens by click or Enter; back and forward retrace
// the circuits shown. The diagram is also shown as text for a screen reader.
class DeskFollower;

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

    // The block changed: redraw from the session's model and its last action. Stepping through an action
    // ends, since the desk has moved on.
    void refresh();
    // After each action on the desk: refreshes the window if it is shown; a closed window does no work
    // until it is shown again.
    void followDesk();

    // "Krok po kroku": steps through the recorded evaluations of the action numbered `serial` as
    // "Przebieg" numbers it, or of the last action; false (nothing changes) when it evaluated nothing.
    // It reads the recorded trace and never changes the desk.
    bool stepThrough(std::size_t serial);
    bool stepThroughLast();
    void stopStepping();
    bool firstStep();
    bool previousStep();
    bool nextStep();
    bool lastStep();
    [[nodiscard]] bool stepping() const { return step_ >= 0; }
    [[nodiscard]] int stepIndex() const { return step_; }
    [[nodiscard]] int stepCount() const { return static_cast<int>(steps_.size()); }
    [[nodiscard]] const std::vector<torvane::diagram::EvaluationStep>& steps() const { return steps_; }

    // An exercise hides which circuit is broken: no break is drawn and nothing names the fault.
    void setFaultHidden(bool hidden);
    [[nodiscard]] bool faultHidden() const { return faultHidden_; }

    bool goBack();
    bool goForward();

    // Writes the diagram shown to `path` (PNG, or SVG by the name); an empty string or a Polish message.
    [[nodiscard]] QString exportTo(const QString& path) const;
    // Prints the diagram shown as a handout; an empty string or a Polish message.
    [[nodiscard]] QString printTo(QPrinter& printer) const;
    // A size that shows the widest circuit whole, within the screen's available area.
    [[nodiscard]] QSize preferredSize() const;

    [[nodiscard]] DiagramCanvas* canvas() const { return canvas_; }

signals:
    // While stepping, the relay the step evaluated, for the desk to mark its indicator; `shown` false when
    // stepping ends.
    void stepRelayShown(bool shown, torvane::RelayField relay, torvane::Station station);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    // What the save and print dialogs propose: the circuit, its station and the time.
    [[nodiscard]] QString proposedName(const QString& suffix) const;
    // What a handout's header says of the diagram as it is shown now.
    [[nodiscard]] diagramview::HandoutHeader handoutHeader() const;
    [[nodiscard]] OutputDevices::PaintPages handoutPainter() const;
    // Shows the circuit at `site`; `remember` adds it to the circuits retraced by back and forward.
    void display(torvane::diagram::CircuitSite site, bool remember);
    void fillRelayList();
    void choiceChanged();
    void contactActivated(int index);
    void contactPointed(int index);
    void saveAs();
    void print();
    void updateNavigation();
    void redraw();
    void showStep(int index);
    void updateStepControls();
    void fitZoom();

    const torvane::DeskSession& session_;
    std::vector<torvane::Circuit> circuits_;
    torvane::diagram::CircuitSite site_{};
    std::vector<torvane::diagram::CircuitSite> visited_;
    std::size_t visitedAt_ = 0;
    bool faultHidden_ = false;
    bool placed_ = false;
    bool filling_ = false;
    // The action stepped through (a copy: the history may drop it meanwhile), its steps, the one shown.
    torvane::ActionRecord stepRecord_;
    std::vector<torvane::diagram::EvaluationStep> steps_;
    int step_ = -1;
    DeskFollower* follower_ = nullptr;

    QComboBox* stationBox_ = nullptr;
    QComboBox* relayBox_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    Notice* notice_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    DiagramCanvas* canvas_ = nullptr;
    QPushButton* stepButton_ = nullptr;
    QPushButton* firstStepButton_ = nullptr;
    QPushButton* previousStepButton_ = nullptr;
    QPushButton* nextStepButton_ = nullptr;
    QPushButton* lastStepButton_ = nullptr;
    QLabel* stepLabel_ = nullptr;
    QList<QAction*> stepActions_;
    QLabel* pointed_ = nullptr;
    QLabel* entry_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};
