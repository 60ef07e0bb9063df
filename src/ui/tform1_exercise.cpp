// The main window's part in the exercise mode: hiding the fault in force while a task runs.
#include "ui/tform1.h"

#include "ui/diagram/circuit_diagram_window.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"

void TForm1::setFaultHidden(bool hidden) {
    if (faultHidden_ == hidden) {
        return;
    }
    faultHidden_ = hidden;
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
