// The main window's part in the exercise mode: hiding the fault in force while a task runs.
#include "ui/tform1.h"

void TForm1::setFaultHidden(bool hidden) {
    if (faultHidden_ == hidden) {
        return;
    }
    faultHidden_ = hidden;
    draw();
}
