#include "probe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

using Clock = std::chrono::steady_clock;

// Ends the process once the window's first frame is complete. The window itself is painted first
// and its children after it in the same pass, which also hands the frame to the window system; a
// call queued from the window's first paint event therefore runs when the whole frame is out.
// Nothing is torn down: the process's life is start-up and the first frame, no more.
class FirstFrameExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !armed_) {
            armed_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    QGuiApplication::sync();  // the frame has reached the display server
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool armed_ = false;
};

// Notes when the window handles a repaint request: the pass that paints every widget marked dirty
// since the last frame and hands the frame to the window system.
class RepaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest)
            seen = true;
        return QObject::eventFilter(watched, event);
    }

    bool seen = false;
};

// Notes the process's CPU time and the wall time at every repaint pass the blinking causes. The time
// from one pass to the next is one blink cycle of the lamps that change together.
class BlinkCycleLog : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            timespec cpu{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            cpuSeconds.push_back(static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9);
            wall.push_back(Clock::now());
        }
        return QObject::eventFilter(watched, event);
    }

    // CPU per wall time of the median cycle: a cycle in which the host stole the processor or charged
    // its own interrupts to this process stands out and does not move the median.
    double typicalPercent() const {
        std::vector<double> cpu;
        std::vector<double> seconds;
        for (std::size_t i = 1; i < wall.size(); ++i) {
            cpu.push_back(cpuSeconds[i] - cpuSeconds[i - 1]);
            seconds.push_back(std::chrono::duration<double>(wall[i] - wall[i - 1]).count());
        }
        if (cpu.empty())
            return 0;
        auto median = [](std::vector<double>& v) {
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        return 100.0 * median(cpu) / median(seconds);
    }

    std::vector<double> cpuSeconds;
    std::vector<Clock::time_point> wall;
};

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Lets the event loop run, sleeping while it has nothing to do, for the given time.
void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int firstFrame(const ProbeSubject& subject) {
    FirstFrameExit exitAtFirstFrame;
    subject.window->installEventFilter(&exitAtFirstFrame);
    subject.show();
    QApplication::exec();
    std::fprintf(stderr, "probe: the event loop ended before the first frame\n");
    return 1;
}

// Shows the subject's windows and waits until its window is on screen.
bool shownAndExposed(const ProbeSubject& subject) {
    subject.show();
    if (QTest::qWaitForWindowExposed(subject.window))
        return true;
    std::fprintf(stderr, "probe: the window was never exposed\n");
    return false;
}

int idle(const ProbeSubject& subject, double seconds) {
    if (!shownAndExposed(subject))
        return 1;
    settle(1500);  // start-up work that trails the first frame (fonts, style caches) is not idling
    subject.startBlinking();
    settle(1500);  // every lamp face has been drawn once

    BlinkCycleLog cycles;
    subject.window->installEventFilter(&cycles);
    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = Clock::now();
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, qApp, &QCoreApplication::quit);
    end.start(static_cast<int>(seconds * 1000));
    QApplication::exec();
    const double cpu = processCpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    std::printf("idle-cpu-percent %.4f\nidle-cpu-typical-percent %.4f\nidle-wall-seconds %.3f\nidle-cycles %zu\n",
                100.0 * cpu / wall, cycles.typicalPercent(), wall, cycles.wall.size());
    return 0;
}

int clicks(const ProbeSubject& subject, int count) {
    if (!shownAndExposed(subject))
        return 1;
    settle(500);

    RepaintWatch watch;
    subject.window->installEventFilter(&watch);
    int missed = 0;
    // One click and the repaint it causes: the press and the release reach the key, its handler runs,
    // and the events are then dispatched until the window has painted what changed.
    auto click = [&](QAbstractButton* key) {
        watch.seen = false;
        QTest::mouseClick(key, Qt::LeftButton);
        const auto deadline = Clock::now() + std::chrono::seconds(1);
        while (!watch.seen && Clock::now() < deadline)
            QCoreApplication::processEvents();
        missed += watch.seen ? 0 : 1;
    };

    for (int i = 0; i < 100; ++i)
        click(subject.clickCycle[static_cast<std::size_t>(i) % 2]);
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(count));
    const double cpuBefore = processCpuSeconds();
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        click(subject.clickCycle[static_cast<std::size_t>(i) % 2]);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    const double cpuPerClick = (processCpuSeconds() - cpuBefore) * 1e6 / count;
    if (missed > 0) {
        std::fprintf(stderr, "probe: %d clicks caused no repaint\n", missed);
        return 1;
    }
    std::sort(micros.begin(), micros.end());
    std::printf("click-median-us %.2f\nclick-cpu-us %.2f\n", micros[micros.size() / 2], cpuPerClick);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: <bench> first-frame | idle <seconds> | clicks <count>\n");
    return 2;
}

}  // namespace

int runProbe(int argc, char* argv[], const ProbeSubject& subject) {
    if (argc < 2)
        return usage();
    const std::string mode = argv[1];
    if (mode == "first-frame")
        return firstFrame(subject);
    if (mode == "idle" && argc == 3)
        return idle(subject, std::atof(argv[2]));
    if (mode == "clicks" && argc == 3)
        return clicks(subject, std::atoi(argv[2]));
    return usage();
}
