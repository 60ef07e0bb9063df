#pragma once

#include <array>

#include <QMainWindow>

#include "actions/simulator.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class IndicatorBox;
class TAboutBox;
class TALed;
class TForm2;

// The main window: the track diagram, both desks, the relay indicator panels, "Kasuj usterki" and the
// fault selector. It owns the simulator; every click runs the simulator's handler for its element and
// then redraws the widgets from the panel data.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    [[nodiscard]] const torvane::Simulator& simulator() const { return sim_; }

    // The windows that "POMOC" and "O PROGRAMIE" show; created after this one at start-up.
    void setSecondaryWindows(TForm2* helpWindow, TAboutBox* aboutBox);

    // Shows the help window (menu "POMOC") without making it modal.
    void Pulpity1Click();
    // Shows the About box (menu "O PROGRAMIE") without making it modal.
    void Oprogramie1Click();

    // Brings every widget in line with the panel data.
    void draw();

    // While an exercise task runs the fault in force stays unseen: no outline, no selected row, nothing
    // said to a screen reader (tform1_exercise.cpp).
    void setFaultHidden(bool hidden);
    [[nodiscard]] bool faultHidden() const { return faultHidden_; }

signals:
    // The main window has been closed: the program ends.
    void closed();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildDesk();
    void buildMenus();
    void wireHandlers();
    // Runs one handler of the simulator, then shows what it changed.
    template <typename Handler>
    void run(Handler handler);

    torvane::Simulator sim_;

    std::array<IndicatorBox*, torvane::indicatorCount> indicators_{};
    std::array<TALed*, torvane::lampCount> lamps_{};
    std::array<QAbstractButton*, torvane::hintKeyCount> hintKeys_{};
    std::array<QAbstractButton*, torvane::toggleKeyCount> toggleKeys_{};
    QLabel* trainArrow_ = nullptr;
    QButtonGroup* faultRows_ = nullptr;
    QMenu* popupMenu_ = nullptr;

    TForm2* helpWindow_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    bool centred_ = false;
    bool faultHidden_ = false;
};
