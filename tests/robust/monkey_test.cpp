// A long stream of random user events through the real windows, checking after every one what must
// always hold. TORVANE_MONKEY_SEED picks the stream (default 1), TORVANE_MONKEY_EVENTS its length
// (default 10000); TORVANE_MONKEY_TRACE=1 prints every event as it is played. A failure prints the
// seed, the event's number and the events before it; the same seed and that number of events play it
// again.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <QApplication>
#include <QCheckBox>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include "app/program.h"
#include "monkey_driver.h"
#include "monkey_invariants.h"
#include "ui/about/taboutbox.h"
#include "ui/taled.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

namespace {

constexpr std::size_t kHistory = 20;
constexpr std::chrono::seconds kStuckAfter{120};

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The last events played, for the report; shared with the watchdog, which reports a handler that
// never returns.
class PlayedEvents {
public:
    void add(std::uint64_t index, const QString& event) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(QStringLiteral("  #%1 %2").arg(index).arg(event).toStdString());
        if (lines_.size() > kHistory) {
            lines_.pop_front();
        }
        ++played_;
    }
    std::uint64_t played() const {
        const std::lock_guard lock(mutex_);
        return played_;
    }
    std::string text() const {
        const std::lock_guard lock(mutex_);
        std::string all;
        for (const std::string& line : lines_) {
            all += line + '\n';
        }
        return all;
    }

private:
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    std::uint64_t played_ = 0;
};

std::string replayHint(std::uint64_t seed, std::uint64_t events) {
    return "play it again: TORVANE_MONKEY_SEED=" + std::to_string(seed) +
           " TORVANE_MONKEY_EVENTS=" + std::to_string(events) + " monkey_test randomEvents\n";
}

// Ends the run with a report when no event has finished for a long time: a handler that loops, or an
// event loop nobody ends.
class Watchdog {
public:
    Watchdog(const PlayedEvents& history, std::uint64_t seed)
        : thread_([this, &history, seed] { watch(history, seed); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void watch(const PlayedEvents& history, std::uint64_t seed) {
        std::unique_lock lock(mutex_);
        std::uint64_t seen = history.played();
        while (!wake_.wait_for(lock, kStuckAfter, [this] { return done_; })) {
            const std::uint64_t now = history.played();
            if (now == seen) {
                std::fprintf(stderr, "monkey: seed %llu: event #%llu never finished; the events before it:\n%s%s",
                             static_cast<unsigned long long>(seed), static_cast<unsigned long long>(now),
                             history.text().c_str(), replayHint(seed, now + 1).c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
            seen = now;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// The offscreen platform says so whenever a window is raised or a pop-up grabs the keyboard, which a
// real desktop does; Qt Test says so when a click lands outside the open pop-up menu, which closes it
// as a user's click would. Everything else is passed on.
QtMessageHandler passOn = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && (message.startsWith(QLatin1String("This plugin does not support")) ||
                                 message.contains(QLatin1String("occurs outside target window")))) {
        return;
    }
    passOn(type, context, message);
}

// The program answers: its main window is up, nothing modal holds it, and no event loop was left running.
QString answers(const TForm1& window) {
    QCoreApplication::processEvents();
    if (!window.isVisible()) {
        return QStringLiteral("the main window is gone");
    }
    if (QApplication::activeModalWidget() != nullptr) {
        return QStringLiteral("a modal window is open");
    }
    if (QThread::currentThread()->loopLevel() != 0) {
        return QStringLiteral("an event loop was left running");
    }
    // The help window and the About box are built when first opened and never again, however often they
    // were opened and closed.
    int helpWindows = 0;
    int aboutBoxes = 0;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        helpWindows += qobject_cast<const TForm2*>(top) != nullptr ? 1 : 0;
        aboutBoxes += qobject_cast<const TAboutBox*>(top) != nullptr ? 1 : 0;
    }
    if (helpWindows > 1 || aboutBoxes > 1) {
        return QStringLiteral("%1 help windows and %2 About boxes").arg(helpWindows).arg(aboutBoxes);
    }
    return {};
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomEvents();
    void invariantsCatchABrokenPicture_data();
    void invariantsCatchABrokenPicture();

private:
    void play(std::uint64_t seed, std::uint64_t events);
};

void MonkeyTest::play(std::uint64_t seed, std::uint64_t events) {
    passOn = qInstallMessageHandler(quietPlatform);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });
    // The program as it starts: the main window with its creation handler run, the help window and the
    // About box created hidden, the main window shown.
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    const auto program = std::make_unique<Program>(app);
    program->show();
    TForm1& window = program->form1();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    MonkeyDriver monkey(*program, seed);
    PlayedEvents history;
    const Watchdog watchdog(history, seed);
    QString broken = brokenInvariant(window);
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("at start-up: ") + broken));

    const bool trace = !qEnvironmentVariableIsEmpty("TORVANE_MONKEY_TRACE");
    const auto started = std::chrono::steady_clock::now();
    for (std::uint64_t index = 1; index <= events; ++index) {
        const QString event = monkey.step();
        history.add(index, event);
        if (index % 100000 == 0) {
            const std::chrono::duration<double> sofar = std::chrono::steady_clock::now() - started;
            qInfo("monkey: %llu events, %.0f events/s", static_cast<unsigned long long>(index),
                  static_cast<double>(index) / sofar.count());
        }
        if (trace) {
            std::fprintf(stderr, "  #%llu %s\n", static_cast<unsigned long long>(index), qPrintable(event));
        }
        broken = monkey.eventBroke();
        if (broken.isEmpty()) {
            broken = brokenInvariant(window);
        }
        if (broken.isEmpty()) {
            broken = answers(window);
        }
        if (!broken.isEmpty()) {
            const std::string report = "monkey: seed " + std::to_string(seed) + ", event #" + std::to_string(index) +
                                       ": " + broken.toStdString() + "\nthe last events:\n" + history.text() +
                                       replayHint(seed, index);
            std::fputs(report.c_str(), stderr);
            QFAIL(qPrintable(broken));
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    qInfo("monkey: seed %llu, %llu events in %.1f s (%.0f events/s)", static_cast<unsigned long long>(seed),
          static_cast<unsigned long long>(events), took.count(), static_cast<double>(events) / took.count());
}

void MonkeyTest::randomEvents() {
    play(fromEnvironment("TORVANE_MONKEY_SEED", 1), fromEnvironment("TORVANE_MONKEY_EVENTS", 10000));
}

// The checks the monkey relies on do see a picture that has gone wrong.
void MonkeyTest::invariantsCatchABrokenPicture_data() {
    using Break = std::function<void(TForm1&, torvane::Simulator&)>;
    QTest::addColumn<Break>("breakIt");
    QTest::addColumn<QString>("expected");
    QTest::newRow("relay changed, indicator not")
        << Break([](TForm1&, torvane::Simulator& s) { s.modelForTest().stationB.Nc = true; }) << QStringLiteral("cnc2");
    QTest::newRow("indicator ticked by hand") << Break([](TForm1& w, torvane::Simulator&) {
        w.findChild<QCheckBox*>(QStringLiteral("cop1"))->setCheckState(Qt::Checked);
    }) << QStringLiteral("cop1");
    QTest::newRow("station A's W energised")
        << Break([](TForm1&, torvane::Simulator& s) { s.modelForTest().stationA.W = true; }) << QStringLiteral("A.W");
    QTest::newRow("key flag left set") << Break([](TForm1&, torvane::Simulator& s) { s.modelForTest().pozKeyB = true; })
                                       << QStringLiteral("key flag");
    QTest::newRow("desk lamp off its rule")
        << Break([](TForm1&, torvane::Simulator& s) { s.panelForTest().lamp(torvane::Lamp::ALed5).Value = true; })
        << QStringLiteral("ALed5");
    QTest::newRow("fixed lamp lit") << Break([](TForm1&, torvane::Simulator& s) {
        s.panelForTest().lamp(torvane::Lamp::ALed16).Value = true;
    }) << QStringLiteral("ALed16");
    QTest::newRow("lamp widget differs") << Break([](TForm1& w, torvane::Simulator&) {
        w.findChild<TALed*>(QStringLiteral("ALed7"))->setValue(false);
    }) << QStringLiteral("ALed7");
    QTest::newRow("rg row differs from the choice")
        << Break([](TForm1&, torvane::Simulator& s) { s.modelForTest().selectedFault = torvane::FaultKind::PozFault; })
        << QStringLiteral("selectedFault 4");
}

void MonkeyTest::invariantsCatchABrokenPicture() {
    QFETCH(const std::function<void(TForm1&, torvane::Simulator&)>, breakIt);
    QFETCH(const QString, expected);
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    Program program(app);
    TForm1& window = program.form1();
    QVERIFY(brokenInvariant(window).isEmpty());
    // The window holds its simulator as a plain member; only the accessor is const.
    breakIt(window, const_cast<torvane::Simulator&>(window.simulator()));
    const QString broken = brokenInvariant(window);
    QVERIFY2(broken.contains(expected), qPrintable(broken));
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
