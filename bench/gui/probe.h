#pragma once

#include <array>
#include <functional>

class QAbstractButton;
class QWidget;

// What one bench process measures about a window. The program's bench and the bare window's bench
// run the same probe, so both sides are timed in the same way.
//
//   first-frame        shows the window and ends the process as soon as its first frame is painted;
//                      the runner times the process and reads its peak memory
//   idle <seconds>     shows the window, lets it settle, starts six lamps blinking, then prints the
//                      process's CPU time over <seconds> as a percentage of one core
//   clicks <count>     shows the window, then clicks the subject's keys in turn, each click with the
//                      repaint it causes, and prints the median time of one click in microseconds and
//                      the process's mean CPU time per click (which leaves out the display server's)
struct ProbeSubject {
    QWidget* window = nullptr;
    // Shows the window the way the program's start-up does.
    std::function<void()> show;
    // Keys clicked in turn; the sequence leaves the window as it found it, so every round of the
    // cycle does the same work.
    std::array<QAbstractButton*, 2> clickCycle{};
    // Sets six lamps blinking.
    std::function<void()> startBlinking;
};

// Runs the probe named by the process's arguments (after Qt has taken its own) and returns the exit
// code for main(). Call with the QApplication constructed and the window built but not yet shown.
int runProbe(int argc, char* argv[], const ProbeSubject& subject);
