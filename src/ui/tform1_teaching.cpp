// The menu "NAUKA": the teaching aids beside the desk. Each aid adds its items here; its window is
// created the first time it is opened, so that start-up stays as quick as before, and docked beside the
// desk (AidDocks).
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "teaching/change_marks.h"
#include "ui/diagram/circuit_diagram_window.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/change_marks.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1.h"
#include "ui/tform1_indicator.h"
#include "ui/workspace/aid_docks.h"

using namespace torvane;

namespace {

// The place of the relay's name beside its indicator: the label that names the box.
QRect namePlace(const IndicatorBox& box) {
    for (const QLabel* label : box.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // The match goes by buddy among the direct children of the box's parent, so the label's
        // geometry and the fallback below share the same coordinates. The box must have a parent.
        if (label->buddy() == &box) {
            return label->geometry();
        }
    }
    return box.geometry();
}

}  // namespace

void TForm1::buildTeachingMenu() {
    teachingMenu_ = menuBar()->addMenu(QStringLiteral("NAUKA"));
    teachingMenu_->setObjectName(QStringLiteral("Nauka1"));
    teachingMenu_->menuAction()->setObjectName(QStringLiteral("Nauka1Action"));
    // Menus are windows of their own and would not inherit the desk's font.
    teachingMenu_->setFont(font());

    logCommand_ = teachingMenu_->addAction(QStringLiteral("Przebieg"));
    logCommand_->setObjectName(QStringLiteral("Przebieg1"));
    connect(logCommand_, &QAction::triggered, this, &TForm1::showActionLog);

    changeMarksCommand_ = teachingMenu_->addAction(QStringLiteral("Znaczniki zmian"));
    changeMarksCommand_->setObjectName(QStringLiteral("Znacznikizmian1"));
    changeMarksCommand_->setCheckable(true);
    // toggled also fires when code calls setChecked, so a change made outside the menu reaches
    // setChangeMarks too.
    connect(changeMarksCommand_, &QAction::toggled, this, &TForm1::setChangeMarks);

    chartCommand_ = teachingMenu_->addAction(QStringLiteral("Wykres przekaźników"));
    chartCommand_->setObjectName(QStringLiteral("Wykresprzekaznikow1"));
    connect(chartCommand_, &QAction::triggered, this, &TForm1::showRelayChart);
}

// The three commands must exist before this is called, whereas a window may still be null because
// it is created on demand. Allowing an aid only enables its item; forbidding it also closes its
// open window.
void TForm1::allowAids(bool log, bool chart, bool diagrams) {
    logCommand_->setEnabled(log);
    chartCommand_->setEnabled(chart);
    diagramsCommand_->setEnabled(diagrams);
    diagramsAllowed_ = diagrams;
    const auto closeUnless = [](QWidget* window, bool allowed) {
        if (window != nullptr && !allowed) {
            window->close();
        }
    };
    closeUnless(actionLog_.get(), log);
    closeUnless(relayChart_.get(), chart);
    closeUnless(circuitDiagrams_, diagrams);
}

void TForm1::showActionLog() {
    if (!actionLog_) {
        actionLog_ = std::make_unique<ActionLogWindow>(controller_.history());
        // Connected only on creation, so opening the log again does not add a second connection
        // that would run follow twice for one action.
        connect(this, &TForm1::actionPerformed, actionLog_.get(), &ActionLogWindow::follow);
        connect(actionLog_.get(), &ActionLogWindow::stepThroughRequested, this, [this](std::size_t serial) {
            CircuitDiagramWindow& window = circuitDiagrams();
            docks_->present(window, AidDocks::Side::Beside);
            (void)window.stepThrough(serial);
        });
        actionLog_->setFaultHidden(faultHidden());
        // A callable rather than a number, so that each call reads the row the simulator's panel
        // holds at that moment.
        actionLog_->setRowNow([this] { return controller_.simulator().panel().rgRow; });
    }
    docks_->present(*actionLog_, AidDocks::Side::Beside);
}

void TForm1::showRelayChart() {
    if (!relayChart_) {
        relayChart_ = std::make_unique<RelayChartWindow>(controller_.history());
        connect(this, &TForm1::actionPerformed, relayChart_.get(), &RelayChartWindow::follow);
        relayChart_->setFaultHidden(faultHidden());
    }
    docks_->present(*relayChart_, AidDocks::Side::Beside);
}

void TForm1::setChangeMarks(bool on) {
    // This also ends the round trip with the menu item. setChecked below emits toggled, which
    // calls back here with the same value; changeMarksOn_ is already updated by then, so the inner
    // call returns at once.
    if (changeMarksOn_ == on) {
        return;
    }
    changeMarksOn_ = on;
    if (on && changeMarks_[0] == nullptr) {
        changeMarks_ = {new ChangeMarks(relayPanels_[0]), new ChangeMarks(relayPanels_[1])};
    }
    for (ChangeMarks* overlay : changeMarks_) {
        overlay->setVisible(on);
        if (on) {
            overlay->raise();
        }
    }
    drawChangeMarks();
    if (changeMarksCommand_->isChecked() != on) {
        changeMarksCommand_->setChecked(on);
    }
}

// Rebuilds the marks from the last action in the history. With the marks off or the history empty,
// the changes stay value-initialised, yet each box still gets its text set, which replaces what
// the previous action left there. Places are read afresh on each call, so setDeskZoom calls this
// after resizing the desk.
void TForm1::drawChangeMarks() {
    IndicatorChanges changes{};
    if (changeMarksOn_ && !controller_.history().empty()) {
        changes = relayChanges(controller_.history().back());
    }
    std::array<std::vector<ChangeMarks::Mark>, 2> marks;
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        IndicatorBox* box = indicators_[i];
        const RelayChange change = changes[i];
        const std::string_view said = changeText(change);
        box->setChange(QString::fromUtf8(said.data(), static_cast<qsizetype>(said.size())));
        if (change != RelayChange::Unchanged) {
            // The first half of the indicators goes to the first panel's overlay: with 10 of them,
            // 0 to 4 go to marks[0] and 5 to 9 to marks[1].
            marks[i < indicatorCount / 2 ? 0 : 1].push_back({namePlace(*box), change});
        }
    }
    // The overlays are null until the marks are first turned on.
    if (changeMarks_[0] != nullptr) {
        changeMarks_[0]->setMarks(std::move(marks[0]));
        changeMarks_[1]->setMarks(std::move(marks[1]));
    }
}
