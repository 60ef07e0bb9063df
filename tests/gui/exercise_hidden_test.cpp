// A task's hidden fault can be learnt from the relays alone. For each of the ten rows a task is started
// with only that row drawable, "St. neutralny" is chosen and the normal run played key by key; at every
// step the test takes every text, accessible name and description of the program's windows (the aids
// open) and every accessibility event they sent, which is what the accessibility bus carries to any
// listener. Up to the first action after which the relays differ from those of the task without a
// fault, all ten rows must give the same; after it, no text may name the broken circuit.
//
// The program runs on an X server with the desktop's accessibility on (a11y_atspi_run.sh provides both),
// so that Qt sends its accessibility events as it does for a screen reader; the test takes them where
// the bus bridge would.

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "exercise_texts.h"
#include "shown_program.h"
#include "ui/exercise/exercise_mode.h"
#include "ui/teaching/action_log_model.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"

using namespace torvane;

namespace {

QStringList* eventSink = nullptr;

QString stateWords(QAccessible::State changed, QAccessible::State now) {
    QStringList words;
    // The states a desk element can change; each with its value now.
    const auto add = [&](const char* name, bool isChanged, bool value) {
        if (isChanged) {
            words << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value ? 1 : 0);
        }
    };
    add("checked", changed.checked, now.checked);
    add("pressed", changed.pressed, now.pressed);
    add("disabled", changed.disabled, now.disabled);
    add("invisible", changed.invisible, now.invisible);
    add("focused", changed.focused, now.focused);
    add("selected", changed.selected, now.selected);
    add("expanded", changed.expanded, now.expanded);
    add("active", changed.active, now.active);
    return words.join(QLatin1Char(','));
}

// One event as a listener on the bus learns it: what happened, to which element, and what it reads now.
void takeEvent(QAccessibleEvent* event) {
    if (eventSink == nullptr) {
        return;
    }
    QAccessibleInterface* element = event->accessibleInterface();
    QString line = QString::number(static_cast<int>(event->type()));
    if (element != nullptr && element->isValid()) {
        line += QStringLiteral(" %1 \"%2\" \"%3\"")
                    .arg(static_cast<int>(element->role()))
                    .arg(element->text(QAccessible::Name), element->text(QAccessible::Description));
        if (event->type() == QAccessible::StateChanged) {
            line += QLatin1Char(' ') +
                    stateWords(static_cast<QAccessibleStateChangeEvent*>(event)->changedStates(), element->state());
        } else if (event->type() == QAccessible::ValueChanged) {
            line += QLatin1Char(' ') + static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        }
    }
    eventSink->append(line);
}

// What one step left: the events it caused, every text readable after it, and the relays.
struct Step {
    QStringList events;
    QStringList texts;
    StationRelays a;
    StationRelays b;
};

const char* const normalRun[] = {"bwbl1", "bpoz2", "sema", "sema", "semc", "eonc", "eonc", "Button7", "Button6"};

}  // namespace

class ExerciseHiddenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X server with the desktop's accessibility on (a11y_atspi_run.sh)");
        }
        // Asking the session bus for the accessibility bus starts it; the program's bridge then reaches
        // it and, with the accessibility on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), sends events from then on.
        QDBusMessage ask =
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusMessage address = QDBusConnection::sessionBus().call(ask, QDBus::Block, 10000);
        if (address.type() != QDBusMessage::ReplyMessage) {
            QSKIP("the session bus offers no accessibility bus (at-spi2-core)");
        }
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(takeEvent);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void tenRowsReadAlikeUntilTheRelaysDiffer();

private:
    std::vector<Step> playTask(int row);
    Step snapshot(const QString& label);
    void startTask(int row);
    QStringList texts();

    ShownProgram shown_;
    QStringList events_;
};

QStringList ExerciseHiddenTest::texts() {
    QStringList all;
    QWidgetList tops = QApplication::topLevelWidgets();
    std::ranges::sort(tops, {}, [](const QWidget* w) { return w->objectName(); });
    for (QWidget* top : tops) {
        // The help window describes every relay and fault alike, whatever the task.
        if (!top->isVisible() || top->objectName() == QLatin1String("Form2")) {
            continue;
        }
        all << QStringLiteral("[%1]").arg(top->objectName()) << textsOf(top);
        for (QWidget* w : top->findChildren<QWidget*>()) {
            all << textsOf(w);
        }
    }
    if (ActionLogWindow* log = shown_.window().actionLogWindow()) {
        all << log->model().plainText().split(QLatin1Char('\n'));
    }
    if (RelayChartWindow* chart = shown_.window().relayChartWindow()) {
        for (int column = 0; column < static_cast<int>(chart->chart().columnCount); ++column) {
            all << chart->canvas().columnEntry(column);
        }
        all << QString::number(chart->chart().faultSpans.size());
    }
    return all;
}

Step ExerciseHiddenTest::snapshot(const QString& label) {
    // Whatever the step posted (an announcement hidden again, a repaint) is let out first.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    Step step{events_, texts(), shown_.window().simulator().model().stationA,
              shown_.window().simulator().model().stationB};
    step.events.prepend(label);
    events_.clear();
    return step;
}

void ExerciseHiddenTest::startTask(int row) {
    ExerciseMode* mode = ExerciseMode::of(shown_.window());
    mode->openSettings();
    QWidget* dialog = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("ExerciseSettingsDialog") && top->isVisible()) {
                    dialog = top;
                }
            }
            return dialog != nullptr;
        },
        3000));
    for (int r = 0; r < faultKindCount; ++r) {
        auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("ExerciseAllowRow%1").arg(r));
        box->setChecked(r == row);
    }
    events_.clear();
    eventSink = &events_;
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ExerciseStart")), Qt::LeftButton);
    QVERIFY(mode->running());
    QCOMPARE(static_cast<int>(mode->exercise()->hiddenFault()), row);
}

std::vector<Step> ExerciseHiddenTest::playTask(int row) {
    std::vector<Step> steps;
    [&] { QVERIFY(shown_.start()); }();
    // Every aid open, so that its texts are read too.
    for (QAction* item : shown_.window().teachingMenu()->actions()) {
        if (item->objectName() == QLatin1String("Przebieg1") ||
            item->objectName() == QLatin1String("Wykresprzekaznikow1") ||
            item->objectName() == QLatin1String("ObwodyPrzekaznikow1")) {
            item->trigger();
        }
    }
    startTask(row);
    steps.push_back(snapshot(QStringLiteral("start")));
    shown_.element<QAction>("Stneutralny1")->trigger();
    steps.push_back(snapshot(QStringLiteral("Stneutralny1")));
    for (const char* key : normalRun) {
        shown_.click(key);
        steps.push_back(snapshot(QString::fromLatin1(key)));
    }
    eventSink = nullptr;
    shown_.stop();
    return steps;
}

void ExerciseHiddenTest::tenRowsReadAlikeUntilTheRelaysDiffer() {
    const std::vector<Step> clean = playTask(0);
    QVERIFY(!clean.empty());
    // The task's start sends events (its label aside): the check hears.
    QVERIFY2(clean.front().events.size() > 1, qPrintable(clean.front().events.join('\n')));
    int rowsThatDiffered = 0;
    for (int row = 1; row < faultKindCount; ++row) {
        const std::vector<Step> steps = playTask(row);
        QCOMPARE(steps.size(), clean.size());
        std::size_t first = steps.size();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].a != clean[i].a || steps[i].b != clean[i].b) {
                first = i;
                break;
            }
        }
        rowsThatDiffered += first < steps.size() ? 1 : 0;
        for (std::size_t i = 0; i < first; ++i) {
            const QString where = QStringLiteral("row %1, %2").arg(row).arg(clean[i].events.front());
            for (qsizetype k = 0; k < std::max(steps[i].events.size(), clean[i].events.size()); ++k) {
                const QString mine = steps[i].events.value(k);
                const QString theirs = clean[i].events.value(k);
                QVERIFY2(mine == theirs, qPrintable(QStringLiteral("%1: event %2 is \"%3\", without a fault \"%4\"")
                                                        .arg(where)
                                                        .arg(k)
                                                        .arg(mine, theirs)));
            }
            for (qsizetype k = 0; k < std::max(steps[i].texts.size(), clean[i].texts.size()); ++k) {
                const QString mine = steps[i].texts.value(k);
                const QString theirs = clean[i].texts.value(k);
                QVERIFY2(mine == theirs, qPrintable(QStringLiteral("%1: text %2 is \"%3\", without a fault \"%4\"")
                                                        .arg(where)
                                                        .arg(k)
                                                        .arg(mine, theirs)));
            }
        }
        for (std::size_t i = first; i < steps.size(); ++i) {
            const QStringList named = namingTheFault(static_cast<FaultKind>(row), steps[i].texts);
            QVERIFY2(named.isEmpty(), qPrintable(QStringLiteral("row %1 after %2: %3")
                                                     .arg(row)
                                                     .arg(steps[i].events.front(), named.join(QStringLiteral(" | ")))));
        }
    }
    QVERIFY2(rowsThatDiffered >= 5, "the run shows most faults: the check after the difference is not empty");
}

QTEST_MAIN(ExerciseHiddenTest)
#include "exercise_hidden_test.moc"
