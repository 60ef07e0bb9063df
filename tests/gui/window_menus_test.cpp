// The main window's menu bar and pop-up menu, the secondary windows they show, and the end of the program.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "shown_program.h"
#include "ui/about/taboutbox.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

using namespace torvane;

class WindowMenusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(shown_.start()); }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->hide();
        }
        shown_.stop();
    }

    void menuBarAndPopupHoldTheirCommands();
    void rightClickOpensThePopupAnywhere_data();
    void rightClickOpensThePopupAnywhere();
    void bothNeutralCommandsDoTheSame();
    void helpWindowShownHiddenAndShownAgain();
    void aboutBoxShownHiddenAndShownAgain();
    void closingTheMainWindowEndsTheProgram();
    void qtsOwnWindowsSpeakPolish();

private:
    // A click on a command of the menu bar, as a user makes it.
    void clickOnMenuBar(const char* action) {
        QMenuBar* bar = shown_.window().menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(shown_.element<QAction>(action)).center());
    }
    QMenu* popup() { return shown_.element<QMenu>("PopupMenu1"); }
    // Opens the pop-up menu with a right click on the element, at the given point or its middle.
    bool rightClick(QWidget* target, QPoint at) {
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        return QTest::qWaitFor([this] { return popup()->isVisible(); }, 2000);
    }
    // Drives the window into a state that every reset must change: relays, a fault, its outline,
    // hints, the signal cleared and "ZPG C" down.
    void leaveTheBlockDisturbed() {
        for (const char* key : {"bwbl1", "rg5", "bpoz2", "semc", "eonc", "rg9"}) {
            shown_.click(key);
        }
    }

    ShownProgram shown_;
};

void WindowMenusTest::menuBarAndPopupHoldTheirCommands() {
    QMenuBar* bar = shown_.window().menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    const QList<QAction*> top = bar->actions();
    QCOMPARE(top.size(), 4);
    QCOMPARE(top[0]->objectName(), QStringLiteral("Pulpity1"));
    QCOMPARE(top[0]->text(), QStringLiteral("POMOC"));
    QVERIFY(top[0]->menu() == nullptr);  // a command on the bar itself
    QCOMPARE(top[1]->text(), QStringLiteral("USTAW"));
    QCOMPARE(top[1]->menu()->objectName(), QStringLiteral("USTAW1"));
    const QList<QAction*> ustaw = top[1]->menu()->actions();
    QCOMPARE(ustaw.size(), 1);
    QCOMPARE(ustaw[0]->objectName(), QStringLiteral("Stneutralny1"));
    QCOMPARE(ustaw[0]->text(), QStringLiteral("St. neutralny"));
    QCOMPARE(top[2]->objectName(), QStringLiteral("Oprogramie1"));
    QCOMPARE(top[2]->text(), QStringLiteral("O PROGRAMIE"));
    QVERIFY(top[2]->menu() == nullptr);
    // The teaching aids come last, beside the desk's own commands.
    QCOMPARE(top[3]->text(), QStringLiteral("NAUKA"));
    QCOMPARE(top[3]->menu()->objectName(), QStringLiteral("Nauka1"));

    const QList<QAction*> popupItems = popup()->actions();
    QCOMPARE(popupItems.size(), 1);
    QCOMPARE(popupItems[0]->objectName(), QStringLiteral("Stneutralny2"));
    QCOMPARE(popupItems[0]->text(), QStringLiteral("St. neutralny"));

    // No command of the desk has a keyboard shortcut, not even one made from an underlined letter; only the
    // exercise's and the scenario player's items in "NAUKA" have keys, since their bars are out of the
    // keyboard's reach from the desk, and the desk's zoom in "NAUKA" > "Widok" (tests/gui/workspace_zoom_test.cpp).
    const QStringList withKeys = {QStringLiteral("ZglosUsterke1"),      QStringLiteral("NastepneZadanie1"),
                                  QStringLiteral("PrzerwijCwiczenie1"), QStringLiteral("ScenariuszDalej1"),
                                  QStringLiteral("ScenariuszWstecz1"),  QStringLiteral("ScenariuszOdPoczatku1"),
                                  QStringLiteral("Pulpit100"),          QStringLiteral("Powieksz1"),
                                  QStringLiteral("Pomniejsz1")};
    for (const QAction* action : shown_.window().findChildren<QAction*>()) {
        QVERIFY2(action->shortcut().isEmpty() == !withKeys.contains(action->objectName()),
                 qPrintable(action->objectName()));
        QVERIFY2(!action->text().contains(QLatin1Char('&')), qPrintable(action->objectName()));
    }
}

void WindowMenusTest::rightClickOpensThePopupAnywhere_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QPoint>("at");  // (-1,-1): the element's middle
    const QPoint middle(-1, -1);
    QTest::newRow("window background") << "client" << QPoint(226, 150);
    QTest::newRow("track diagram") << "Panel1" << QPoint(200, 70);
    QTest::newRow("track strip") << "Panel4" << QPoint(150, 11);
    QTest::newRow("desk A") << "Panel5" << QPoint(175, 115);
    QTest::newRow("desk B") << "Panel6" << QPoint(40, 110);
    QTest::newRow("indicator panel") << "Panel2" << QPoint(175, 95);
    QTest::newRow("indicator") << "cdp1" << middle;
    QTest::newRow("relay label") << "Label7" << middle;
    QTest::newRow("key") << "bwbl1" << middle;
    QTest::newRow("disabled key") << "Button1" << middle;
    QTest::newRow("lamp") << "ALed7" << middle;
    QTest::newRow("hover label") << "SpotLabel1" << middle;
    QTest::newRow("fault selector") << "rg" << QPoint(300, 6);
    QTest::newRow("Kasuj usterki") << "SpeedButton2" << middle;
}

void WindowMenusTest::rightClickOpensThePopupAnywhere() {
    QFETCH(QString, element);
    QFETCH(QPoint, at);
    QWidget* target = shown_.window().findChild<QWidget*>(element);
    QVERIFY(target != nullptr);
    if (at == QPoint(-1, -1)) {
        at = target->rect().center();
    }
    const BlockModel before = shown_.window().simulator().model();
    QVERIFY(rightClick(target, at));
    // It opens at the pointer and runs nothing by itself.
    QVERIFY((popup()->pos() - target->mapToGlobal(at)).manhattanLength() <= 2);
    QVERIFY(shown_.window().simulator().model() == before);
}

void WindowMenusTest::bothNeutralCommandsDoTheSame() {
    // Through the menu bar: "USTAW", then "St. neutralny" in its drop-down.
    leaveTheBlockDisturbed();
    clickOnMenuBar("USTAW1Action");
    auto* ustaw = shown_.element<QMenu>("USTAW1");
    if (ustaw == nullptr) {
        QFAIL("the menu bar has no USTAW menu");
    }
    QVERIFY(QTest::qWaitFor([ustaw] { return ustaw->isVisible(); }, 2000));
    QTest::mouseClick(ustaw, Qt::LeftButton, {},
                      ustaw->actionGeometry(shown_.element<QAction>("Stneutralny1")).center());
    QVERIFY(QTest::qWaitFor([ustaw] { return !ustaw->isVisible(); }, 2000));
    const BlockModel fromMenuBar = shown_.window().simulator().model();
    const PanelState panelFromMenuBar = shown_.window().simulator().panel();

    // Through the pop-up menu of a fresh program, after the same clicks.
    QVERIFY(shown_.start());
    leaveTheBlockDisturbed();
    QVERIFY(rightClick(shown_.element<QWidget>("Panel6"), QPoint(40, 110)));
    QTest::mouseClick(popup(), Qt::LeftButton, {},
                      popup()->actionGeometry(shown_.element<QAction>("Stneutralny2")).center());
    QVERIFY(QTest::qWaitFor([this] { return !popup()->isVisible(); }, 2000));

    QVERIFY(shown_.window().simulator().model() == fromMenuBar);
    QVERIFY(shown_.window().simulator().panel() == panelFromMenuBar);
    // And that is the basic state, with the signal keys left as they were.
    StationRelays basic;
    basic.Dp = true;
    QVERIFY(fromMenuBar.stationA == basic && fromMenuBar.stationB == basic);
    QCOMPARE(faultRow(fromMenuBar.selectedFault), 0);
    QVERIFY(shown_.element<QAbstractButton>("rg0")->isChecked());
    QVERIFY(shown_.element<QAbstractButton>("eonc")->isChecked());
}

void WindowMenusTest::helpWindowShownHiddenAndShownAgain() {
    TForm2& help = shown_.program().form2();
    QVERIFY(help.isHidden());
    clickOnMenuBar("Pulpity1");
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(help.windowModality(), Qt::NonModal);

    // Turning back to the main window hides it.
    shown_.window().activateWindow();
    QVERIFY(QTest::qWaitFor([&help] { return help.isHidden(); }, 2000));
    // The main window is usable all along.
    shown_.click("bwbl1");
    QVERIFY(shown_.window().simulator().model().stationA.Wbl);

    clickOnMenuBar("Pulpity1");
    QVERIFY(QTest::qWaitFor([&help] { return help.isVisible(); }, 2000));
    clickOnMenuBar("Pulpity1");
    QVERIFY(help.isVisible());
    int helpWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        helpWindows += qobject_cast<TForm2*>(top) != nullptr ? 1 : 0;
    }
    QCOMPARE(helpWindows, 1);
}

void WindowMenusTest::aboutBoxShownHiddenAndShownAgain() {
    TAboutBox& about = shown_.program().aboutBox();
    QVERIFY(about.isHidden());
    clickOnMenuBar("Oprogramie1");
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!about.isModal());

    // It stays open while the user works in the main window.
    shown_.window().activateWindow();
    shown_.click("bwbl2");
    QVERIFY(shown_.window().simulator().model().stationB.Wbl);
    QVERIFY(about.isVisible());

    QTest::mouseClick(about.okButton(), Qt::LeftButton);
    QVERIFY(about.isHidden());
    clickOnMenuBar("Oprogramie1");
    QVERIFY(QTest::qWaitFor([&about] { return about.isVisible(); }, 2000));
    clickOnMenuBar("Oprogramie1");
    int aboutBoxes = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        aboutBoxes += qobject_cast<TAboutBox*>(top) != nullptr && top->isVisible() ? 1 : 0;
    }
    QCOMPARE(aboutBoxes, 1);
}

void WindowMenusTest::closingTheMainWindowEndsTheProgram() {
    bool aliveAfterSecondariesClosed = false;
    bool secondariesOpenAtTheEnd = false;
    QTimer openAndCloseOthers;
    QTimer closeMain;
    QTimer watchdog;
    for (QTimer* timer : {&openAndCloseOthers, &closeMain, &watchdog}) {
        timer->setSingleShot(true);
    }
    connect(&openAndCloseOthers, &QTimer::timeout, this, [&] {
        shown_.window().Pulpity1Click();
        shown_.window().Oprogramie1Click();
        // Closing the others does not end the program...
        shown_.program().form2().close();
        shown_.program().aboutBox().close();
        closeMain.start(50);
    });
    connect(&closeMain, &QTimer::timeout, this, [&] {
        aliveAfterSecondariesClosed = true;
        // ...closing the main window does, even while both others are open.
        shown_.window().Pulpity1Click();
        shown_.window().Oprogramie1Click();
        secondariesOpenAtTheEnd = shown_.program().form2().isVisible() && shown_.program().aboutBox().isVisible();
        shown_.window().close();
    });
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    openAndCloseOthers.start(0);
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(aliveAfterSecondariesClosed);
    QVERIFY(secondariesOpenAtTheEnd);
    QVERIFY(!shown_.window().isVisible());
}

void WindowMenusTest::qtsOwnWindowsSpeakPolish() {
    // The dialog that "Odtwórz scenariusz…" opens where the desktop offers none of its own.
    QFileDialog dialog(&shown_.window(), QStringLiteral("Odtwórz scenariusz"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.show();
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    // The help text's context menu.
    auto* help = shown_.program().form2().findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
    QVERIFY(help != nullptr);
    std::unique_ptr<QMenu> menu(help->createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    for (const char* polish : {"&Otwórz", "Anuluj", "Szukaj w:", "Nazwa &pliku:", "S&kopiuj\tCtrl+C"}) {
        QVERIFY2(texts.contains(QString::fromUtf8(polish)), qPrintable(texts.join(QStringLiteral(" | "))));
    }
    // A menu item's keys as the menu shows them and a screen reader says them: the Home key is Home (Qt's
    // Polish texts named it the home folder), the others as Qt's Polish texts name them.
    const auto shown = [this](const char* item) {
        return shown_.element<QAction>(item)->shortcut().toString(QKeySequence::NativeText);
    };
    QCOMPARE(shown("ScenariuszOdPoczatku1"), QStringLiteral("Ctrl+Home"));
    QCOMPARE(shown("ZglosUsterke1"), QStringLiteral("Ctrl+U"));
    QCOMPARE(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText), QStringLiteral("Spacja"));
}

QTEST_MAIN(WindowMenusTest)
#include "window_menus_test.moc"
