// The bare window, measured by the same probe as the program.

#include <QApplication>
#include <QPushButton>

#include "baseline_window.h"
#include "probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BaselineWindow window;

    ProbeSubject subject;
    subject.window = &window;
    subject.show = [&window] { window.show(); };
    subject.clickCycle = {window.firstKey(), window.secondKey()};
    subject.startBlinking = [&window] { window.startBlinking(); };
    return runProbe(argc, argv, subject);
}
