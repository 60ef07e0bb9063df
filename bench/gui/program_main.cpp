// The program as the user starts it (the start-up of src/app), measured by the probe.

#include <cstdio>
#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "app/program.h"
#include "probe.h"
#include "ui/taled.h"
#include "ui/tform1.h"

namespace {

template <typename T>
T* element(TForm1& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        std::fprintf(stderr, "probe: the main window has no %s\n", name);
        std::exit(1);
    }
    return found;
}

// Wbl at A sets the Wyjazd lamp of A and the Przyjazd lamp of B blinking through the desk's own
// handlers; no action lights more than four lamps blinking at once, so the other four lamps that
// are designed to blink (the other two desk lamps, the left end of the track, the lamp beside
// "dKoB") are lit directly, each keeping its own interval.
void startBlinking(TForm1& window) {
    QTest::mouseClick(element<QAbstractButton>(window, "bwbl1"), Qt::LeftButton);
    for (const char* name : {"ALed3", "ALed4", "ALed11", "ALed14"}) {
        TALed* lamp = element<TALed>(window, name);
        lamp->setBlink(true);
        lamp->setValue(true);
    }
    int blinking = 0;
    for (const TALed* lamp : window.findChildren<TALed*>())
        blinking += lamp->isBlinking() ? 1 : 0;
    if (blinking != 6) {
        std::fprintf(stderr, "probe: %d lamps blink, not 6\n", blinking);
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Program program(app);
    TForm1& window = program.form1();

    ProbeSubject subject;
    subject.window = &window;
    subject.show = [&program] { program.show(); };
    // Wbl at A, then oWbl at A, which lets the blocking go again. From the second round on, each pair
    // leaves the desk as it found it: three relay boxes ticked and cleared, two lamps set blinking and
    // put out. The probe's warm-up clicks cover the first round.
    subject.clickCycle = {element<QAbstractButton>(window, "bwbl1"), element<QAbstractButton>(window, "Button2")};
    subject.startBlinking = [&window] { startBlinking(window); };
    return runProbe(argc, argv, subject);
}
