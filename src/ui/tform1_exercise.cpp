// The main window's part in the exercise mode: hiding the fault in force while a task runs.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>

#include "ui/diagram/circuit_diagram_window.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1.h"

void TForm1::followFaultHidden(bool hidden) {
    draw();
    if (actionLog_) {
        actionLog_->setFaultHidden(hidden);
    }
    if (relayChart_) {
        relayChart_->setFaultHidden(hidden);
    }
    if (circuitDiagrams_) {
        circuitDiagrams_->setFaultHidden(hidden);
    }
}

void TForm1::lockFaultControls(bool locked) {
    faultRows_->button(0)->parentWidget()->setEnabled(!locked);  // the selector's group box
    keyOf(torvane::UserAction::SpeedButton2)->setEnabled(!locked);
}
