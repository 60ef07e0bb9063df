#include "monkey_driver.h"

#include <array>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include "app/program.h"
#include "ui/about/taboutbox.h"
#include "ui/files/file_choice.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

namespace {

constexpr std::array<const char*, 13> workingKeys{
    "bwbl1",   "bwbl2",   "bpoz1", "bpoz2", "Button2", "Button5",      "Button4",
    "Button6", "Button7", "sema",  "semc",  "eonc",    "SpeedButton2",
};
constexpr std::array<const char*, 5> disabledKeys{"Button1", "Button3", "Button8", "SpeedButton3", "SpeedButton4"};
constexpr std::array<const char*, 7> menuActions{"Stneutralny1", "Stneutralny2",    "Pulpity1",           "Oprogramie1",
                                                 "Przebieg1",    "Znacznikizmian1", "Wykresprzekaznikow1"};

struct NamedKey {
    Qt::Key key;
    const char* name;
    int weight;
};
constexpr std::array<NamedKey, 11> keys{{
    {Qt::Key_Tab, "Tab", 6},
    {Qt::Key_Backtab, "Backtab", 2},
    {Qt::Key_Space, "Space", 6},
    {Qt::Key_Return, "Return", 3},
    {Qt::Key_Enter, "Enter", 2},
    {Qt::Key_Up, "Up", 1},
    {Qt::Key_Down, "Down", 1},
    {Qt::Key_Left, "Left", 1},
    {Qt::Key_Right, "Right", 1},
    {Qt::Key_Escape, "Escape", 1},
    {Qt::Key_F10, "F10", 1},
}};

QString where(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

// The widget a typed key reaches: the one holding the keyboard, an open pop-up, the focus, or the
// active window.
QWidget* keyboardTarget(QWidget* fallback) {
    if (QWidget* grabber = QWidget::keyboardGrabber()) {
        return grabber;
    }
    if (QWidget* open = QApplication::activePopupWidget()) {
        return open->focusWidget() != nullptr ? open->focusWidget() : open;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return fallback;
}

// A user can only click what the window's area shows.
bool reachable(const QWidget* widget, QPoint at) {
    const QWidget* window = widget->window();
    return window->rect().contains(widget->mapTo(window, at));
}

QString nameOf(const QWidget* w) {
    const QString name = w->objectName();
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

}  // namespace

MonkeyDriver::MonkeyDriver(Program& program, std::uint64_t seed)
    : program_(program), random_(seed), unblocker_(new QTimer(this)) {
    helpText_ = program_.form2().richEdit()->toPlainText();
    // A menu that runs an event loop of its own would hold the event that opened it; the user answers
    // it, and so does this timer.
    unblocker_->setInterval(20);
    connect(unblocker_, &QTimer::timeout, this, &MonkeyDriver::unblock);
    unblocker_->start();
    prepareExerciseFiles();
}

MonkeyDriver::~MonkeyDriver() {
    setFileChoosersForTest({}, {});
    setFilesChooserForTest({});
}

int MonkeyDriver::below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

QPoint MonkeyDriver::pointIn(const QWidget* widget) {
    const QSize size = widget->size();
    return {below(qMax(1, size.width())), below(qMax(1, size.height()))};
}

QString MonkeyDriver::step() {
    eventBroke_.clear();
    // Weights: the keys that drive the block most, then everything else a user can reach.
    const int roll = below(100);
    QString done;
    if (roll < 34) {
        done = clickDeskKey(true);
    } else if (roll < 37) {
        done = clickDeskKey(false);
    } else if (roll < 45) {
        done = clickFaultRow();
    } else if (roll < 61) {
        done = clickAnywhere(below(10));
    } else if (roll < 66) {
        done = menu();
    } else if (roll < 69) {
        done = menuBar();
    } else if (roll < 81) {
        done = keyboard();
    } else if (roll < 86) {
        done = helpWindow();
    } else if (roll < 91) {
        done = aboutBox();
    } else if (roll < 93) {
        done = activate();
    } else if (roll < 96) {
        done = teaching();
    } else if (roll < 98) {
        done = exerciseWindows();
    } else {
        done = mainWindow();
    }
    settle();
    if (QWidget* open = QApplication::activePopupWidget()) {
        done += QStringLiteral("; ") + popup(open);
        settle();
    }
    done += answerExerciseDialogs();
    return done;
}

QString MonkeyDriver::clickDeskKey(bool enabled) {
    const char* name = enabled ? workingKeys[static_cast<std::size_t>(below(workingKeys.size()))]
                               : disabledKeys[static_cast<std::size_t>(below(disabledKeys.size()))];
    auto* key = program_.form1().findChild<QAbstractButton*>(QLatin1String(name));
    const QPoint at = pointIn(key);
    if (!reachable(key, at)) {
        return QStringLiteral("%1 is outside the shrunk window: nothing").arg(QLatin1String(name));
    }
    QTest::mouseClick(key, Qt::LeftButton, {}, at);
    return QStringLiteral("left click %1 at %2").arg(QLatin1String(name), where(at));
}

QString MonkeyDriver::clickFaultRow() {
    const int row = below(10);
    auto* button = program_.form1().findChild<QAbstractButton*>(QStringLiteral("rg%1").arg(row));
    const QPoint at = pointIn(button);
    if (!reachable(button, at)) {
        return QStringLiteral("rg%1 is outside the shrunk window: nothing").arg(row);
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    return QStringLiteral("left click rg%1 at %2").arg(row).arg(where(at));
}

QString MonkeyDriver::clickAnywhere(int kind) {
    // Anywhere in the main window, frame of the client area and menu bar included: keys, disabled
    // keys, indicators, labels, lamps and the bare panels.
    TForm1& window = program_.form1();
    const QPoint at = pointIn(&window);
    if (!reachable(&window, at)) {
        return QStringLiteral("Form1 changes its size: nothing");
    }
    const QWidget* under = window.childAt(at);
    const QString what = under != nullptr ? nameOf(under) : QStringLiteral("Form1");
    if (kind < 5) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
        return QStringLiteral("left click Form1 at %1 (%2)").arg(where(at), what);
    }
    if (kind < 8) {
        const bool menuOpen = QApplication::activePopupWidget() != nullptr;
        QTest::mouseClick(&window, Qt::RightButton, {}, at);
        // Anywhere in the window outside the docked aids, disabled keys and the menu bar included, the right
        // button offers "St. neutralny" (with a menu open, the click only closes it).
        bool inAid = false;
        for (const QWidget* up = under; up != nullptr && !inAid; up = up->parentWidget()) {
            inAid = qobject_cast<const QDockWidget*>(up) != nullptr;
        }
        const QWidget* offered = QApplication::activePopupWidget();
        if (!menuOpen && !inAid && (offered == nullptr || offered->objectName() != QLatin1String("PopupMenu1"))) {
            eventBroke_ = QStringLiteral("a right click did not open the pop-up menu");
        }
        return QStringLiteral("right click Form1 at %1 (%2)").arg(where(at), what);
    }
    if (kind < 9) {
        QTest::mouseDClick(&window, Qt::LeftButton, {}, at);
        return QStringLiteral("double click Form1 at %1 (%2)").arg(where(at), what);
    }
    QTest::mouseMove(&window, at);
    return QStringLiteral("move the pointer over Form1 to %1 (%2)").arg(where(at), what);
}

QString MonkeyDriver::menu() {
    const char* name = menuActions[static_cast<std::size_t>(below(menuActions.size()))];
    program_.form1().findChild<QAction*>(QLatin1String(name))->trigger();
    QString done = QStringLiteral("menu command %1").arg(QLatin1String(name));
    if (QLatin1String(name) == QLatin1String("Pulpity1") && !program_.form2().isVisible()) {
        eventBroke_ = QStringLiteral("\"POMOC\" left the help window hidden");
    }
    if (QLatin1String(name) == QLatin1String("Oprogramie1") && !program_.aboutBox().isVisible()) {
        eventBroke_ = QStringLiteral("\"O PROGRAMIE\" left the About box hidden");
    }
    return done;
}

QString MonkeyDriver::menuBar() {
    // A click on the bar itself: "POMOC" and "O PROGRAMIE" are commands, "USTAW" opens its drop-down.
    QMenuBar* bar = program_.form1().menuBar();
    const QList<QAction*> actions = bar->actions();
    QAction* chosen = actions.at(below(static_cast<int>(actions.size())));
    const QRect place = bar->actionGeometry(chosen);
    const QPoint at = place.topLeft() + QPoint(below(qMax(1, place.width())), below(qMax(1, place.height())));
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    return QStringLiteral("left click on the menu bar's \"%1\" at %2").arg(chosen->text(), where(at));
}

QString MonkeyDriver::keyboard() {
    int total = 0;
    for (const NamedKey& k : keys) {
        total += k.weight;
    }
    int roll = below(total);
    const NamedKey* chosen = keys.data();
    for (const NamedKey& k : keys) {
        if (roll < k.weight) {
            chosen = &k;
            break;
        }
        roll -= k.weight;
    }
    // Mostly the user works in the main window, and turns to it first.
    QString done;
    TForm1& window = program_.form1();
    if (below(3) != 0 && QApplication::activeWindow() != &window && QApplication::activePopupWidget() == nullptr) {
        window.activateWindow();
        QCoreApplication::processEvents();
        done = QStringLiteral("activate Form1, ");
    }
    QWidget* target = keyboardTarget(&window);
    const QString what = nameOf(target);
    QTest::keyClick(target, chosen->key);
    return done + QStringLiteral("key %1 to %2").arg(QLatin1String(chosen->name), what);
}

QString MonkeyDriver::helpWindow() {
    TForm2& help = program_.form2();
    QPlainTextEdit* text = help.richEdit();
    QString done;
    int what = below(8);
    if (!help.isVisible() && what >= 2 && what <= 4) {
        what = 0;  // a hidden window cannot be clicked or typed into: the user opens it first
    }
    switch (what) {
        case 0:
        case 1:
            program_.form1().Pulpity1Click();
            if (!help.isVisible()) {
                eventBroke_ = QStringLiteral("\"POMOC\" left the help window hidden");
            }
            return QStringLiteral("\"POMOC\"");
        case 2: {
            const QPoint at = pointIn(text->viewport());
            if (!reachable(text->viewport(), at)) {
                return QStringLiteral("the help window changes its size: nothing");
            }
            QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, at);
            done = QStringLiteral("left click into the help text at %1").arg(where(at));
            break;
        }
        case 3: {
            const QPoint at = pointIn(text->viewport());
            if (!reachable(text->viewport(), at)) {
                return QStringLiteral("the help window changes its size: nothing");
            }
            QTest::mouseClick(text->viewport(), Qt::RightButton, {}, at);
            done = QStringLiteral("right click into the help text at %1").arg(where(at));
            break;
        }
        case 4: {
            QTest::keyClicks(text, QStringLiteral("Ala ma kota"));
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClick(text, Qt::Key_Backspace);
            QTest::keyClick(text, Qt::Key_Delete);
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
            done = QStringLiteral("type into the help text");
            break;
        }
        case 5:
            help.close();
            if (help.isVisible()) {
                eventBroke_ = QStringLiteral("closing the help window left it visible");
            }
            return QStringLiteral("close the help window");
        case 6: help.showMinimized(); return QStringLiteral("minimise the help window");
        default: {
            const QSize size(50 + below(900), 50 + below(700));
            help.resize(size);
            return QStringLiteral("resize the help window to %1x%2").arg(size.width()).arg(size.height());
        }
    }
    QCoreApplication::processEvents();
    if (text->toPlainText() != helpText_) {
        eventBroke_ = QStringLiteral("the help text changed");
    }
    return done;
}

QString MonkeyDriver::aboutBox() {
    TAboutBox& about = program_.aboutBox();
    int what = below(7);
    if (!about.isVisible() && what >= 2 && what <= 5) {
        what = 0;  // a hidden box cannot be clicked or typed into: the user opens it first
    }
    switch (what) {
        case 0:
        case 1:
            program_.form1().Oprogramie1Click();
            if (!about.isVisible()) {
                eventBroke_ = QStringLiteral("\"O PROGRAMIE\" left the About box hidden");
            }
            return QStringLiteral("\"O PROGRAMIE\"");
        case 2: {
            const QPoint at = pointIn(&about);
            if (!reachable(&about, at)) {
                return QStringLiteral("the About box changes its size: nothing");
            }
            QTest::mouseClick(&about, Qt::LeftButton, {}, at);
            return QStringLiteral("left click into the About box at %1").arg(where(at));
        }
        case 3: {
            // With a pop-up menu open, the click only closes the menu, as it would for any user.
            const bool menuOpen = QApplication::activePopupWidget() != nullptr;
            QTest::mouseClick(about.okButton(), Qt::LeftButton);
            if (!menuOpen && about.isVisible()) {
                eventBroke_ = QStringLiteral("\"OK\" left the About box open");
            }
            return QStringLiteral("left click \"OK\"");
        }
        case 4: {
            QTest::keyClick(about.focusWidget() != nullptr ? about.focusWidget() : &about, Qt::Key_Return);
            if (about.isVisible()) {
                eventBroke_ = QStringLiteral("Enter left the About box open");
            }
            return QStringLiteral("key Return to the About box");
        }
        case 5:
            QTest::keyClick(about.focusWidget() != nullptr ? about.focusWidget() : &about, Qt::Key_Escape);
            return QStringLiteral("key Escape to the About box");
        default:
            about.close();
            if (about.isVisible()) {
                eventBroke_ = QStringLiteral("closing the About box left it visible");
            }
            return QStringLiteral("close the About box");
    }
}

QString MonkeyDriver::activate() {
    // The user turns to one of the program's windows, as a window manager would on a click.
    std::array<QWidget*, 3> windows{&program_.form1(), &program_.form2(), &program_.aboutBox()};
    QWidget* chosen = windows[static_cast<std::size_t>(below(3))];
    if (!chosen->isVisible()) {
        return QStringLiteral("activate %1 (hidden: nothing)").arg(nameOf(chosen));
    }
    const bool helpWasOpen = program_.form2().isVisible();
    chosen->activateWindow();
    QCoreApplication::processEvents();
    if (helpWasOpen && chosen != &program_.form2() && program_.form2().isVisible() &&
        QApplication::activeWindow() == chosen) {
        eventBroke_ = QStringLiteral("the help window stayed open while another window became active");
    }
    return QStringLiteral("activate %1").arg(nameOf(chosen));
}

QString MonkeyDriver::teaching() {
    TForm1& window = program_.form1();
    // Half the time a teaching window is closed again: open, each redraws after every action.
    switch (below(14)) {
        case 0: window.showActionLog(); return QStringLiteral("\"Przebieg\"");
        case 1: window.showRelayChart(); return QStringLiteral("\"Wykres przekaźników\"");
        case 2: {
            const bool on = !window.changeMarksOn();
            window.findChild<QAction*>(QStringLiteral("Znacznikizmian1"))->trigger();
            if (window.changeMarksOn() != on) {
                eventBroke_ = QStringLiteral("\"Znaczniki zmian\" did not switch the marks");
            }
            return QStringLiteral("\"Znaczniki zmian\"");
        }
        case 3: {
            ActionLogWindow* log = window.actionLogWindow();
            if (log == nullptr || !log->isVisible()) {
                return QStringLiteral("\"Przebieg\" is not open: nothing");
            }
            auto* list = log->findChild<QTreeView*>(QStringLiteral("PrzebiegLista"));
            const QPoint at = pointIn(list->viewport());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            return QStringLiteral("double click into \"Przebieg\" at %1").arg(where(at));
        }
        case 4: {
            ActionLogWindow* log = window.actionLogWindow();
            if (log == nullptr || !log->isVisible()) {
                return QStringLiteral("\"Przebieg\" is not open: nothing");
            }
            QTest::mouseClick(log->findChild<QPushButton*>(QStringLiteral("PrzebiegKopiuj")), Qt::LeftButton);
            return QStringLiteral("\"Kopiuj do schowka\"");
        }
        case 5: {
            RelayChartWindow* chart = window.relayChartWindow();
            if (chart == nullptr || !chart->isVisible()) {
                return QStringLiteral("the relay chart is not open: nothing");
            }
            RelayChartCanvas& canvas = chart->canvas();
            auto* scroller = chart->findChild<QScrollArea*>();
            scroller->horizontalScrollBar()->setValue(below(scroller->horizontalScrollBar()->maximum() + 1));
            const QPoint at = pointIn(&canvas);
            QTest::mouseMove(&canvas, at);
            QHelpEvent hover(QEvent::ToolTip, at, canvas.mapToGlobal(at));
            QApplication::sendEvent(&canvas, &hover);
            return QStringLiteral("scroll the relay chart and hover it at %1").arg(where(at));
        }
        case 6: {
            // The user opens "Zapisz jako…" and thinks better of it: nothing is written. Where the monkey's
            // chooser stands in for the dialog, it answers instead.
            RelayChartWindow* chart = window.relayChartWindow();
            if (chart == nullptr || !chart->isVisible()) {
                return QStringLiteral("the relay chart is not open: nothing");
            }
            // With a pop-up menu open, the click only closes the menu, as it would for any user.
            const bool menuOpen = QApplication::activePopupWidget() != nullptr;
            const int asksBefore = saveAsks_;
            auto* save = chart->findChild<QPushButton*>(QStringLiteral("WykresZapisz"));
            // Docked where the window has less room than the chart, the user scrolls to the button first.
            for (QWidget* up = save->parentWidget(); up != nullptr; up = up->parentWidget()) {
                if (auto* area = qobject_cast<QScrollArea*>(up)) {
                    area->ensureWidgetVisible(save, 0, 0);
                }
            }
            // Behind another aid's tab the button is out of sight: the user clicks what is there instead.
            const QPoint middle = save->mapTo(save->window(), save->rect().center());
            if (!menuOpen && save->window()->childAt(middle) != save) {
                return QStringLiteral("the relay chart is behind another aid: nothing");
            }
            QTest::mouseClick(save, Qt::LeftButton);
            if (saveAsks_ != asksBefore) {
                return QStringLiteral("\"Zapisz jako…\", answered by the chooser");
            }
            if (auto* dialog = chart->findChild<QFileDialog*>()) {
                dialog->reject();
            } else if (!menuOpen) {
                eventBroke_ = QStringLiteral("\"Zapisz jako…\" opened no file dialog");
            }
            return QStringLiteral("\"Zapisz jako…\", cancelled");
        }
        default: {
            std::array<QWidget*, 2> windows{window.actionLogWindow(), window.relayChartWindow()};
            QWidget* chosen = windows[static_cast<std::size_t>(below(2))];
            if (chosen == nullptr) {
                return QStringLiteral("close a teaching window never opened: nothing");
            }
            chosen->close();
            return QStringLiteral("close %1").arg(nameOf(chosen));
        }
    }
}

QString MonkeyDriver::mainWindow() {
    TForm1& window = program_.form1();
    switch (below(4)) {
        case 0: {
            // Half the time at least the size of the design, so that every key stays within reach.
            const QSize size =
                below(2) == 0 ? QSize(485 + below(500), 460 + below(400)) : QSize(1 + below(1000), 1 + below(800));
            window.resize(size);
            return QStringLiteral("resize Form1 to %1x%2").arg(size.width()).arg(size.height());
        }
        case 1: window.showMinimized(); return QStringLiteral("minimise Form1");
        case 2: window.showMaximized(); return QStringLiteral("maximise Form1");
        default: window.showNormal(); return QStringLiteral("restore Form1");
    }
}

QString MonkeyDriver::popup(QWidget* open) {
    // Some pop-ups delete themselves once closed: name it while it is there.
    const QString name = nameOf(open);
    auto* menu = qobject_cast<QMenu*>(open);
    const int roll = below(10);
    if (menu != nullptr && roll < 5) {
        const QList<QAction*> actions = menu->actions();
        if (!actions.isEmpty()) {
            QAction* chosen = actions.at(below(static_cast<int>(actions.size())));
            const QRect place = menu->actionGeometry(chosen);
            const QString text = chosen->text();
            QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
            return QStringLiteral("choose \"%1\" in %2").arg(text, name);
        }
    }
    if (roll < 8) {
        QTest::keyClick(open, Qt::Key_Escape);
        return QStringLiteral("Escape closes %1").arg(name);
    }
    return QStringLiteral("%1 left open").arg(name);
}

void MonkeyDriver::settle() {
    // What the message loop does between two user events, objects deleted later included (a closed
    // pop-up menu of the help text deletes itself that way).
    QCoreApplication::processEvents();
    // A file dialog that a key or click on "Zapisz jako…" opened is cancelled at once; where the monkey's
    // chooser answered instead and the chart or a diagram could not be saved, the user reads the message and
    // closes it.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog != nullptr && dialog->isVisible()) {
            dialog->reject();
        }
        if (auto* message = qobject_cast<QMessageBox*>(top);
            message != nullptr && message->isVisible() && message->objectName().endsWith(QLatin1String("BladZapisu"))) {
            message->close();
        }
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MonkeyDriver::unblock() {
    // Only a pop-up inside an event loop of its own holds up the event that opened it.
    if (QThread::currentThread()->loopLevel() == 0) {
        return;
    }
    if (QWidget* open = QApplication::activePopupWidget()) {
        open->close();
    }
}
