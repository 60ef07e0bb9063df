// The help window and the About box brought to the front by clicks that the X server delivers, made
// with xdotool, under a window manager (twm) and under none (x11_session_run.sh). Also: the windows
// carry the class and the desktop file name that tie them to the desktop entry.
//
// A click on "POMOC" makes the main window active; whether the window system reports that before or
// after the command runs depends on timing. Each order is produced on purpose: the click and then the
// focus given to the main window, as a click-to-focus window manager does, all sent while the program
// reads nothing (the report comes after the command); and the button pressed, the main window seen
// active, then released (the report comes first).

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include "shown_program.h"
#include "ui/about/taboutbox.h"
#include "ui/upom/tform2.h"

namespace {

constexpr int kTimeoutMs = 10000;  // generous: the machine may be loaded

// Runs an X tool to its end, the program reading no events meanwhile; its standard output.
QString runTool(const QString& tool, const QStringList& arguments, bool* ok) {
    QProcess process;
    process.start(tool, arguments);
    *ok =
        process.waitForFinished(kTimeoutMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!*ok)
        qWarning("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool xdotool(const QStringList& arguments) {
    bool ok = false;
    runTool(QStringLiteral("xdotool"), arguments, &ok);
    return ok;
}

QStringList at(QPoint global) { return {QString::number(global.x()), QString::number(global.y())}; }

// The X server's answer, not Qt's: which of the program's windows is uppermost at the widget's middle.
bool isOnTop(const QWidget& window) {
    return window.isVisible() &&
           QGuiApplication::topLevelAt(window.mapToGlobal(window.rect().center())) == window.windowHandle();
}

bool isActive(const QWidget& window) {
    return window.isVisible() && QGuiApplication::focusWindow() == window.windowHandle();
}

// A window manager puts every top-level window into a frame of its own.
bool isFramed(const QWidget& window) {
    bool ok = false;
    const QString tree =
        runTool(QStringLiteral("xwininfo"),
                {QStringLiteral("-tree"), QStringLiteral("-id"), QString::number(window.winId())}, &ok);
    const QRegularExpressionMatch parent = QRegularExpression(QStringLiteral("Parent window id: [^\n]*")).match(tree);
    return ok && parent.hasMatch() && !parent.captured().contains(QStringLiteral("(the root window)"));
}

}  // namespace

class WindowFrontX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "runs on an X server");
        wm_ = qEnvironmentVariable("TORVANE_X11_WM");
        qApp->installEventFilter(this);
        QVERIFY(wm_ == QStringLiteral("twm") || wm_ == QStringLiteral("none"));
    }

    void init() {
        QVERIFY(shown_.start());
        help_ = &shown_.program().form2();
        TForm1& main = shown_.window();
        // In the screen's top-left corner, so that it lies under the secondary windows, which open
        // in the middle of the screen.
        main.move(0, 0);
        if (wm_ == QStringLiteral("twm"))
            QTRY_VERIFY_WITH_TIMEOUT(isFramed(main), kTimeoutMs);
        else
            QVERIFY(!isFramed(main));
        // twm gives the focus to the window under the pointer: the pointer rests on the menu bar.
        QVERIFY(xdotool(QStringList{QStringLiteral("mousemove")} + at(command("Pulpity1"))));
        main.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(isActive(main), kTimeoutMs);
    }

    void cleanup() {
        help_ = nullptr;
        shown_.stop();
    }

    void helpComesToFrontWhicheverOrderTheActivationIsReported_data() {
        QTest::addColumn<bool>("reportBeforeCommand");
        QTest::newRow("activation reported after the command") << false;
        QTest::newRow("activation reported before the command") << true;
    }

    void helpComesToFrontWhicheverOrderTheActivationIsReported() {
        QFETCH(bool, reportBeforeCommand);
        TForm2& help = shown_.program().form2();
        TForm1& main = shown_.window();

        QVERIFY(clickOn(command("Pulpity1")));
        QTRY_VERIFY_WITH_TIMEOUT(isActive(help) && isOnTop(help), kTimeoutMs);
        QVERIFY(settle());

        // "POMOC" again while the help window is open and active: it stays open all along.
        helpHidings_ = 0;
        if (reportBeforeCommand) {
            QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
            QTRY_VERIFY_WITH_TIMEOUT(isActive(main), kTimeoutMs);
            QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        } else {
            QVERIFY(xdotool(QStringList{QStringLiteral("mousemove")} + at(command("Pulpity1")) +
                            QStringList{QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("windowfocus"),
                                        QString::number(main.winId())}));
        }
        // Once the program has read all the X server sent after the command ran, it stays so.
        QVERIFY(settle());
        QVERIFY(settle());
        QVERIFY(help.isVisible());
        QCOMPARE(helpHidings_, 0);
        QTRY_VERIFY_WITH_TIMEOUT(isActive(help) && isOnTop(help), kTimeoutMs);

        // A click into the main window still hides it, and "POMOC" shows it again.
        QVERIFY(clickOn(emptyMenuBar()));
        QTRY_VERIFY_WITH_TIMEOUT(help.isHidden(), kTimeoutMs);
        QVERIFY(clickOn(command("Pulpity1")));
        QTRY_VERIFY_WITH_TIMEOUT(isActive(help) && isOnTop(help), kTimeoutMs);
    }

    // "POMOC" clicked while another of the program's windows is active: the click makes the main window
    // active, and that is reported after the command has asked for the help window, which the window
    // system has not mapped yet. The help window opens and stays open.
    void helpOpensFromAnotherActiveWindow() {
        TAboutBox& about = shown_.program().aboutBox();
        TForm2& help = shown_.program().form2();
        QVERIFY(clickOn(command("Oprogramie1")));
        QTRY_VERIFY_WITH_TIMEOUT(isActive(about) && isOnTop(about), kTimeoutMs);
        QVERIFY(settle());

        helpHidings_ = 0;
        QVERIFY(clickOn(command("Pulpity1")));
        QTRY_VERIFY_WITH_TIMEOUT(isActive(help) && isOnTop(help), kTimeoutMs);
        QVERIFY(settle());
        QVERIFY(settle());
        QVERIFY(help.isVisible());
        QCOMPARE(helpHidings_, 0);

        // Once it has been active, leaving it for the main window hides it as before.
        QVERIFY(clickOn(emptyMenuBar()));
        QTRY_VERIFY_WITH_TIMEOUT(help.isHidden(), kTimeoutMs);
    }

    void aboutBoxComesToFront() {
        TAboutBox& about = shown_.program().aboutBox();
        TForm1& main = shown_.window();
        QVERIFY(clickOn(command("Oprogramie1")));
        QTRY_VERIFY_WITH_TIMEOUT(isActive(about) && isOnTop(about), kTimeoutMs);

        // The main window over it (it stays open), then "O PROGRAMIE" again.
        main.raise();
        QVERIFY(clickOn(emptyMenuBar()));
        QTRY_VERIFY_WITH_TIMEOUT(isActive(main) && !isOnTop(about), kTimeoutMs);
        QVERIFY(about.isVisible());
        QVERIFY(clickOn(command("Oprogramie1")));
        QTRY_VERIFY_WITH_TIMEOUT(isOnTop(about), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(isActive(about), kTimeoutMs);
    }

    // The desktop matches a window to its launcher by the window's class (X11) or the desktop file
    // name (Wayland): both must name the installed desktop entry.
    void windowsNameTheirDesktopEntry() {
        const QString entryName = QStringLiteral(TORVANE_DESKTOP_ENTRY);
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), entryName);

        QSettings entry(QStringLiteral(TORVANE_DESKTOP_ENTRY_SOURCE), QSettings::IniFormat);
        const QString startupClass = entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
        QVERIFY(!startupClass.isEmpty());
        bool ok = false;
        const QString wmClass =
            runTool(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(shown_.window().winId()), QStringLiteral("WM_CLASS")}, &ok);
        QVERIFY(ok);
        // WM_CLASS(STRING) = "instance", "class"
        const QRegularExpressionMatch names =
            QRegularExpression(QString::fromLatin1(R"re(= "([^"]*)", "([^"]*)")re")).match(wmClass);
        QVERIFY2(names.hasMatch(), qPrintable(wmClass));
        QCOMPARE(names.captured(2), startupClass);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWindowType() && event->type() == QEvent::MouseMove)
            lastMotion_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (event->type() == QEvent::Hide && help_ != nullptr && watched == help_)
            ++helpHidings_;
        return QObject::eventFilter(watched, event);
    }

private:
    // Moves the pointer by a pixel and waits until the program has read that motion: by then it has
    // read everything the X server sent before.
    bool settle() {
        const QPoint from = QCursor::pos();
        const QPoint to = from + QPoint(from.x() % 2 == 0 ? 1 : -1, 0);
        lastMotion_ = from;
        return xdotool(QStringList{QStringLiteral("mousemove")} + at(to)) &&
               QTest::qWaitFor([this, to] { return lastMotion_ == to; }, kTimeoutMs);
    }
    // The middle of a menu bar command, on the screen.
    QPoint command(const char* name) {
        QMenuBar* bar = shown_.window().menuBar();
        auto* action = shown_.element<QAction>(name);
        return action == nullptr ? QPoint() : bar->mapToGlobal(bar->actionGeometry(action).center());
    }
    // A point of the menu bar right of its commands, where a click only makes the main window active.
    QPoint emptyMenuBar() {
        QMenuBar* bar = shown_.window().menuBar();
        return bar->mapToGlobal(QPoint(bar->width() - 20, bar->height() / 2));
    }
    // The whole click goes to the X server while the program reads no events.
    static bool clickOn(QPoint global) {
        return xdotool(QStringList{QStringLiteral("mousemove")} + at(global) +
                       QStringList{QStringLiteral("click"), QStringLiteral("1")});
    }

    ShownProgram shown_;
    QString wm_;
    QPoint lastMotion_;
    int helpHidings_ = 0;
    const QObject* help_ = nullptr;  // the running program's help window
};

QTEST_MAIN(WindowFrontX11Test)
#include "window_front_x11_test.moc"
