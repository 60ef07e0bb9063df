#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QMainWindow>

#include "actions/simulator.h"
#include "actions/user_action.h"
#include "model/circuit.h"
#include "teaching/desk_controller.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class IndicatorBox;
class TAboutBox;
class TALed;
class TForm2;
class ActionLogWindow;
class ChangeMarks;
class RelayChartWindow;
struct StationPanels;
class CircuitDiagramWindow;
class DeskEvents;
class QFrame;
class DeskZoom;
class AidDocks;

// The main window: the track diagram, both desks, the relay indicator panels, "Kasuj usterki" and the
// fault selector. It owns the desk controller; every click asks the controller for its element's action,
// and every finished action, whoever asked for it, redraws the widgets from the panel data.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    [[nodiscard]] const torvane::Simulator& simulator() const { return controller_.simulator(); }
    [[nodiscard]] const torvane::DeskSession& session() const { return controller_.session(); }
    [[nodiscard]] torvane::DeskController& controller() { return controller_; }
    [[nodiscard]] const torvane::DeskController& controller() const { return controller_; }
    // The controller's notifications as signals; the window's own slots are connected first.
    [[nodiscard]] DeskEvents& deskEvents() const { return *deskEvents_; }

    // Asks the controller for one user action; the window draws it once it has finished.
    void perform(torvane::UserAction action);

    // The key, toggle key or selector row that performs the action, or null for a menu command.
    [[nodiscard]] QAbstractButton* keyOf(torvane::UserAction action) const {
        // cppcheck reads the array, declared further down, as integers.
        // cppcheck-suppress CastIntegerToAddressAtReturn
        return actionKeys_[static_cast<std::size_t>(action)];
    }
    // While a task's fault is hidden, the fault selector and "Kasuj usterki" cannot be used.
    void lockFaultControls(bool locked);
    // Which teaching aids may be opened (an examination's task allows none); a window of an aid that is
    // not allowed is closed.
    void allowAids(bool log, bool chart, bool diagrams);
    [[nodiscard]] QMenu* teachingMenu() const { return teachingMenu_; }
    [[nodiscard]] QMenu* popupMenu() const { return popupMenu_; }

    // The windows that "POMOC" and "O PROGRAMIE" show, each given as the call that returns it: the
    // program builds them when they are first asked for, not at start-up.
    void setSecondaryWindows(std::function<TForm2&()> helpWindow, std::function<TAboutBox&()> aboutBox);

    // Shows the help window (menu "POMOC") without making it modal.
    void Pulpity1Click();
    // Shows the About box (menu "O PROGRAMIE") without making it modal.
    void Oprogramie1Click();

    // Brings every widget in line with the panel data.
    void draw();

    // While an exercise task runs the fault in force stays unseen: no outline, no selected row, nothing
    // said to a screen reader. The controller holds it; every window follows it (tform1_exercise.cpp).
    [[nodiscard]] bool faultHidden() const { return controller_.faultHidden(); }
    // Teaching aids (menu "NAUKA"), each window created the first time it is opened.
    void showActionLog();
    void showRelayChart();
    void setChangeMarks(bool on);
    [[nodiscard]] bool changeMarksOn() const { return changeMarksOn_; }
    // The windows once opened, else null.
    [[nodiscard]] ActionLogWindow* actionLogWindow() const { return actionLog_.get(); }
    [[nodiscard]] RelayChartWindow* relayChartWindow() const { return relayChart_.get(); }
    // "Obwody przekaźników" (tform1_diagrams.cpp): the window, created when first asked for, and the
    // circuit of one relay opened in it (nothing happens for a relay no circuit drives).
    CircuitDiagramWindow& circuitDiagrams();
    void openCircuitDiagram(torvane::RelayField relay, torvane::Station station);
    // Opens the circuit that a fault breaks (its relay at station A, or where its coil is station B's).
    void openCircuitDiagramOf(torvane::FaultKind fault);

    // The desk enlarged for a projector (tform1_workspace.cpp): 100, 150 or 200 per cent. A level whose
    // window would not fit the screen is refused.
    bool setDeskZoom(int percent);
    [[nodiscard]] int deskZoom() const;
    [[nodiscard]] bool deskZoomFits(int percent) const;
    // The aids docked beside the desk (tform1_workspace.cpp).
    [[nodiscard]] AidDocks& aidDocks() const { return *docks_; }

signals:
    // The main window has been closed: the program ends.
    void closed();
    // A user action has been performed and the desk drawn; every live teaching window follows it.
    void actionPerformed();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    StationPanels buildDesk();
    void buildMenus();
    // The pop-up menu ("St. neutralny") where the event asks for it.
    void showPopupMenu(const QContextMenuEvent& event);
    // The menu "NAUKA" and its items (tform1_teaching.cpp).
    void buildTeachingMenu();
    void wireHandlers();
    // Marks the indicators the last action changed, or none with the marks off.
    void drawChangeMarks();
    // Its item in "NAUKA" and the double click on the relay indicators (tform1_diagrams.cpp).
    void addCircuitDiagrams();
    // Draws an action once the controller has finished it, then tells the live windows.
    void actionFinished();
    void followFaultHidden(bool hidden);
    // The zoom items of "NAUKA" (tform1_workspace.cpp).
    void addWorkspace(QSize deskSize);

    torvane::DeskController controller_;
    DeskEvents* deskEvents_ = nullptr;
    std::array<QAbstractButton*, torvane::userActionCount> actionKeys_{};
    std::array<QAction*, 2> neutralCommands_{};  // "USTAW" > "St. neutralny" and the pop-up menu's
    QAction* helpCommand_ = nullptr;
    QAction* aboutCommand_ = nullptr;
    QAction* changeMarksCommand_ = nullptr;
    std::array<QFrame*, 2> relayPanels_{};  // station A's and B's indicator panels

    std::array<IndicatorBox*, torvane::indicatorCount> indicators_{};
    std::array<TALed*, torvane::lampCount> lamps_{};
    std::array<QAbstractButton*, torvane::hintKeyCount> hintKeys_{};
    std::array<QAbstractButton*, torvane::toggleKeyCount> toggleKeys_{};
    QLabel* trainArrow_ = nullptr;
    QButtonGroup* faultRows_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QMenu* teachingMenu_ = nullptr;  // "NAUKA"

    CircuitDiagramWindow* circuitDiagrams_ = nullptr;

    std::function<TForm2&()> helpWindow_;
    std::function<TAboutBox&()> aboutBox_;
    bool centred_ = false;
    bool diagramsAllowed_ = true;
    QAction* logCommand_ = nullptr;
    QAction* chartCommand_ = nullptr;
    QAction* diagramsCommand_ = nullptr;

    std::unique_ptr<ActionLogWindow> actionLog_;
    std::unique_ptr<RelayChartWindow> relayChart_;
    std::array<ChangeMarks*, 2> changeMarks_{};  // over station A's and B's indicator panels
    bool changeMarksOn_ = false;
    std::unique_ptr<DeskZoom> zoom_;
    AidDocks* docks_ = nullptr;
};
