#include <QTest>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "ui/about/taboutbox.h"
#include "ui/fonts.h"
#include "ui/upom/tform2.h"

namespace {

// The help text as the user must see it, one entry per line.
const QStringList kHelpLines = {
    "OPIS PROGRAMU",
    "",
    "1. Pełną symulacje można dokonać tylko ze stacji „A” do stacji „B”",
    "",
    "2. W jakich obwodach przekaźników można w danym momencie symulować ",
    "przerwę mówi napis pojawiający się pod przyciskiem w chwili najechania myszką nad ",
    "przycisk.",
    "",
    "3. W każdej chwili istnieje możliwość ustawienia blokady w stan zasadniczy ",
    "poprzez klikniecie prawym klawiszem myszy i wybraniu opcji „St. Neutralny. ( dostępne ",
    "również z menu „USTAW”",
    "",
    "4. Jaki obwód w danej chwili jest uszkodzony pokazuje czerwona otoczka stanu ",
    "przekaźnika.",
    "",
    "5. Niestety nie wszystkie rodzaje usterek są dostępne .",
    "",
    "6. Przyciskiem „Kasuj usterkę” można usunąć przerwę w obwodzie i obserwować ",
    "co się będzie działo po ponownym naciśnięciu przycisku.",
    "",
    "7. UWAGA – program nie obsługuje przerw w obwodach przekaźników bez ",
    "obsługi przycisków blokady !. ( Może kiedyś to zmienię).",
    "Również w niektórych przypadkach należy kilkakrotnie nacisnąć przycisk blokady.",
    "",
    "8. W razie jakichkolwiek pytań lub w przypadku stwierdzenia błędu w programie ",
    "proszę o e-maila torvane@example.org.",
};

// Another window of the program, standing for the main window.
struct MainWindowStandIn : QWidget {
    MainWindowStandIn() {
        setWindowTitle(QStringLiteral("Torvane"));
        resize(485, 431);
    }
};

// A secondary window opens first in the middle of the screen, the room it takes being `footprint`;
// moved and closed by the user, it opens again where it was left.
template <typename Window>
void opensCentredThenWhereLeft(Window& window, QSize footprint) {
    window.showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The position includes any window frame, so the footprint must be the size that the window
    // itself uses for centring. Whole-pixel centres can be off by one: the two axes are added up,
    // so an offset of (1, 0) passes and (1, 1), which gives 2, fails.
    const QPoint offCentre =
        QRect(window.pos(), footprint).center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    // Moved away from the centre, so that a window centred again on its second opening would fail
    // the last comparison.
    const QPoint left = window.pos() + QPoint(40, 30);
    window.move(left);
    QVERIFY(window.close());
    window.showNonModal();
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), left);
}

void showAndActivate(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    // Activation is granted by the window system and may come later. A failed check marks the test
    // as failed but returns only from this helper, so the caller runs on.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QString helpText(const TForm2& help) {
    return help.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText();
}

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other tests, so the desk fonts are registered before a window is built or a
    // font compared.
    void initTestCase() { registerDeskFonts(); }

    void helpWindowLooksAsDesigned() {
        TForm2 help;
        QCOMPARE(help.objectName(), QStringLiteral("Form2"));
        QCOMPARE(help.windowTitle(), QStringLiteral("Opis programu"));
        QVERIFY(!help.isVisible());
        QVERIFY(help.isWindow());
        QCOMPARE(help.size(), QSize(459, 367));
        const Qt::WindowFlags flags = help.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Compares the fonts actually resolved on this machine, not the ones asked for.
        QCOMPARE(QFontInfo(help.font()).pixelSize(), QFontInfo(deskFont(kDeskFont8pt)).pixelSize());

        auto* edit = help.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
        QVERIFY(edit);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 215));
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        const Qt::TextInteractionFlags interaction = edit->textInteractionFlags();
        QVERIFY(interaction.testFlag(Qt::TextSelectableByMouse));
        QVERIFY(interaction.testFlag(Qt::TextSelectableByKeyboard));
        QVERIFY(!interaction.testFlag(Qt::TextEditable));

        // The view fills the window and follows its size.
        help.showNonModal();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // Equal rectangles mean no margin around the view. After the resize below the check is
        // repeated until it holds, because the new layout may come with a later event.
        QCOMPARE(edit->geometry(), help.rect());
        help.resize(300, 200);
        QTRY_COMPARE(edit->geometry(), help.rect());
    }

    void helpTextIsExact() {
        TForm2 help;
        // A text that ends with a line break gives an empty last entry, which the end of this test
        // relies on.
        const QStringList shown = helpText(help).split(QLatin1Char('\n'));
        // 26 lines, each ended by its line break, then an empty line and the keyboard's section under
        // its own heading.
        QCOMPARE(kHelpLines.size(), 26);
        // More than 29 entries means that indexes 0 to 29 exist, so the fixed indexes 26 to 28 and
        // the search from 29 below stay in range. A line added to the expected list moves all of
        // these numbers.
        QVERIFY(shown.size() > kHelpLines.size() + 3);
        for (qsizetype i = 0; i < kHelpLines.size(); ++i)
            QCOMPARE(shown[i], kHelpLines[i]);
        QCOMPARE(shown[26], QString());
        QCOMPARE(shown[27], QStringLiteral("KLAWIATURA"));
        QCOMPARE(shown[28], QString());
        QVERIFY(shown.contains(QString::fromUtf8("Shift+W – Wbl stacji B")));
        QVERIFY(shown.contains(QString::fromUtf8("U – Kasuj usterki")));
        // The sections that teach the program come after the keyboard's; the scenario format lists every
        // step by name, as a message about an unknown step says.
        const qsizetype keyboardEnd = shown.indexOf(QString(), 29);
        QCOMPARE(shown[keyboardEnd + 1], QString::fromUtf8("ZWYKŁY PRZEBIEG KROK PO KROKU"));
        // The list is searched for whole lines, so a heading that is only part of a longer line
        // does not count. The same holds for the steps below, whose two leading spaces belong to
        // the match.
        for (const char* heading :
             {"POMOCE NAUKOWE (MENU „NAUKA”)", "ĆWICZENIE", "FORMAT SCENARIUSZA", "NAGRYWANIE LEKCJI I WYNIKI KLASY"})
            QVERIFY2(shown.contains(QString::fromUtf8(heading)), heading);
        for (const char* step : {"  bwbl1 – klawisz „Wbl” na pulpicie stacji A", "  eonc – klawisz „ZPG C” na szlaku",
                                 "  rg6 – wiersz „Pwl i Lzs” w polu „Przerwa w obwodzie przekaźnika”",
                                 "  Stneutralny2 – menu podręczne (prawy przycisk myszy) > „St. neutralny”",
                                 "  SpeedButton4 – klawisz semafora D na schemacie (nieczynny)"})
            QVERIFY2(shown.contains(QString::fromUtf8(step)), step);
        QCOMPARE(shown.last(), QString());
    }

    void typingChangesNothingButTextCanBeSelected() {
        TForm2 help;
        // Keyboard focus needs an active window, so this comes before the focus is set.
        showAndActivate(help);
        auto* edit = help.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        const QString before = helpText(help);

        QTest::keyClicks(edit, QStringLiteral("abc "));
        // Carries the letter as text only, with no key code, so the view cannot turn it away by
        // its key.
        QKeyEvent polish(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ą"));
        QCoreApplication::sendEvent(edit, &polish);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
            QTest::keyClick(edit, key);
        // Gives Ctrl+V something to insert; with an empty clipboard the unchanged text would prove
        // nothing.
        QApplication::clipboard()->setText(QStringLiteral("wklejone"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(helpText(help), before);

        QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
        // End stops at the end of the line as shown, so this works on the first line because it is
        // too short to wrap.
        QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(edit->textCursor().selectedText(), kHelpLines.first());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // Only the lengths are compared: selectedText() holds U+2029 where the plain text has a
        // line break, one character for one, so the strings differ while their sizes agree.
        QCOMPARE(edit->textCursor().selectedText().size(), before.size());
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        // "OPIS PROGRAMU" has 13 characters: 4, a space and 8. The clipboard held "wklejone" until
        // now, so a copy that did nothing would fail here.
        QCOMPARE(QApplication::clipboard()->text().left(13), QStringLiteral("OPIS PROGRAMU"));
    }

    void helpHidesWhenAnotherWindowOfTheProgramBecomesActive() {
        MainWindowStandIn main;
        TAboutBox about;
        TForm2 help;
        showAndActivate(main);

        // Shown without being modal; the main window stays usable.
        help.showNonModal();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        // Checks both the window's own modality and that no other modal widget blocks the program.
        QVERIFY(!help.isModal() && !QApplication::activeModalWidget());
        main.activateWindow();
        // The hiding follows the report that another window is active, which comes through the
        // event loop, so it is waited for.
        QTRY_VERIFY(!help.isVisible());

        // Shown again, with the same text; then the About box takes over.
        help.showNonModal();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QCOMPARE(helpText(help).split(QLatin1Char('\n')).first(), kHelpLines.first());
        about.showNonModal();
        QTRY_VERIFY(!help.isVisible());
        QVERIFY(about.isVisible());
    }

    void helpStaysOpenForItsOwnPopups() {
        TForm2 help;
        help.showNonModal();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QMenu menu(&help);
        menu.addAction(QStringLiteral("Kopiuj"));
        menu.popup(help.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // That something does not happen cannot be waited for, so the event loop gets a fixed time
        // in which a wrong hiding would show.
        QTest::qWait(50);
        QVERIFY(help.isVisible());
        menu.close();
    }

    void helpShownTwiceIsOneWindowBroughtToFront() {
        MainWindowStandIn main;
        showAndActivate(main);
        TForm2 help;
        help.showNonModal();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        // Read once the window is active, so that the second call has a settled position to keep.
        const QPoint placed = help.pos();
        help.showNonModal();
        QVERIFY(help.isVisible());
        QCOMPARE(help.pos(), placed);
        // The list holds the program's top-level widgets, so a count of 1 means that the second
        // call added no second entry.
        QCOMPARE(QApplication::topLevelWidgets().count(&help), 1);
    }

    // Its command brings a minimised window back, and the help window, active again, hides as before.
    void minimisedWindowIsRestoredByItsCommand() {
        MainWindowStandIn main;
        showAndActivate(main);
        TForm2 help;
        TAboutBox about;
        // The casts give the list one element type. The windows are told apart again in the
        // command, because showNonModal() is called through each window's own class.
        for (QWidget* window : {static_cast<QWidget*>(&help), static_cast<QWidget*>(&about)}) {
            const auto command = [&] {
                if (window == &help)
                    help.showNonModal();
                else
                    about.showNonModal();
            };
            command();
            QVERIFY(QTest::qWaitForWindowActive(window));
            window->showMinimized();
            QTRY_VERIFY(window->isMinimized());
            command();
            // Checked without waiting: the command must clear the minimised state before it
            // returns. Only the activation may come later.
            QVERIFY(!window->isMinimized());
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        about.close();
        main.activateWindow();
        QTRY_VERIFY(!help.isVisible());
    }

    void secondaryWindowsOpenCentredThenWhereLeft() {
        TForm2 help;
        // Each window is measured with the size constant of its own class; passing the other's
        // would move the expected centre.
        opensCentredThenWhereLeft(help, TForm2::kOuterSize);
        TAboutBox about;
        opensCentredThenWhereLeft(about, TAboutBox::kClientSize);
    }

    void closingHidesWithoutDestroying() {
        // A QPointer turns null when its object is destroyed, so pointers still set after closing
        // show that the windows were only hidden. They have no parent, which is why the test
        // deletes them itself.
        QPointer<TForm2> help = new TForm2;
        QPointer<TAboutBox> about = new TAboutBox;
        help->showNonModal();
        about->showNonModal();
        QVERIFY(help->close());
        QVERIFY(about->close());
        QCoreApplication::processEvents();
        QVERIFY(help && about);
        QVERIFY(!help->isVisible() && !about->isVisible());
        delete help;
        delete about;
    }

    // Closing the main window ends the program even while the other two are open.
    void neitherWindowKeepsTheProgramRunning() {
        MainWindowStandIn main;
        TForm2 help;
        TAboutBox about;
        showAndActivate(main);
        about.showNonModal();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        help.showNonModal();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QVERIFY(about.isVisible());
        // The program's end rests on this setting: closing the main window must count as closing
        // the last one, though two others are still visible.
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        // A zero timer fires only once the event loop runs, so the window closes inside exec() and
        // not before it.
        QTimer::singleShot(0, &main, &QWidget::close);
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // still running: failed
        // Quitting because the last window closed gives 0, while the five-second timer above ends
        // the loop with 1, so a hang becomes a failure.
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void aboutBoxLooksAsDesigned() {
        TAboutBox about;
        QCOMPARE(about.objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QVERIFY(!about.isVisible());
        QVERIFY(!about.isModal());
        QCOMPARE(about.size(), QSize(386, 330));
        // An equal minimum and maximum keep the user from resizing the box.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        const Qt::WindowFlags flags = about.windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::black));

        auto* panel = about.findChild<QFrame*>(QStringLiteral("Panel1"));
        auto* nazwa = about.findChild<QLabel*>(QStringLiteral("Nazwa"));
        auto* label3 = about.findChild<QLabel*>(QStringLiteral("Label3"));
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"));
        // Stops the test here if a child is missing, because the checks below use these pointers
        // directly.
        QVERIFY(panel && nazwa && label3 && ok);
        QCOMPARE(nazwa->parentWidget(), panel);
        QCOMPARE(label3->parentWidget(), panel);
        QCOMPARE(ok->parentWidget(), &about);

        // Geometry is relative to the parent. The panel covers rows 10 to 290 of the box, so the
        // button, a child of the box starting at row 294, lies below it. "Label3" at (106, 67) in
        // the panel is at (130, 77) in the box.
        QCOMPARE(panel->geometry(), QRect(24, 10, 323, 281));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(128, 128, 255));
        QVERIFY(panel->autoFillBackground());

        QCOMPARE(nazwa->text(), QStringLiteral("TORVANE"));
        // The height comes from the font's metrics on this machine; the other three numbers are
        // fixed.
        QCOMPARE(nazwa->geometry(), QRect(33, 5, 256, QFontMetrics(nazwa->font()).height()));
        QVERIFY(nazwa->alignment().testFlag(Qt::AlignHCenter));
        QVERIFY(nazwa->wordWrap());
        QCOMPARE(nazwa->palette().color(QPalette::Window), QColor(0, 255, 255));
        QCOMPARE(nazwa->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(QFontInfo(nazwa->font()).bold());
        QCOMPARE(nazwa->font(), deskFont(kDeskFont12pt, true));

        QCOMPARE(label3->text(), QStringLiteral("WERSJA :  1.01"));
        QCOMPARE(label3->geometry(), QRect(106, 67, 108, 16));
        QCOMPARE(label3->palette().color(QPalette::WindowText), QColor(128, 0, 128));
        QCOMPARE(label3->font(), deskFont(kDeskFont10pt, true));

        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(145, 294, 75, 25));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->font(), deskFont(kDeskFont8pt));
    }

    void aboutBoxHidesOnOkEnterAndClose_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK clicked") << QStringLiteral("click");
        QTest::newRow("Enter") << QStringLiteral("enter");
        QTest::newRow("Return") << QStringLiteral("return");
        QTest::newRow("close button") << QStringLiteral("close");
    }
    void aboutBoxHidesOnOkEnterAndClose() {
        QFETCH(QString, how);
        MainWindowStandIn main;
        showAndActivate(main);
        TAboutBox about;
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"));
        // Shown, hidden and shown again: the same box each time, OK first in the tab order.
        for (int round = 0; round < 2; ++round) {
            about.showNonModal();
            QVERIFY(QTest::qWaitForWindowActive(&about));
            // The Return row sends its key to whichever widget has the focus, so the button must
            // hold it first. The Enter row sends the key to the box itself and so relies on the
            // default button.
            QTRY_COMPARE(QApplication::focusWidget(), ok);
            if (how == QStringLiteral("click"))
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (how == QStringLiteral("enter"))
                QTest::keyClick(&about, Qt::Key_Enter);
            else if (how == QStringLiteral("return"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                about.close();
            QTRY_VERIFY(!about.isVisible());
            // Hiding the box must leave the main window open in every row and in both rounds.
            QVERIFY(main.isVisible());
        }
    }

    void aboutBoxStaysOpenWhileTheMainWindowWorks() {
        MainWindowStandIn main;
        showAndActivate(main);
        TAboutBox about;
        about.showNonModal();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // The same step that hides the help window; here the box must still be visible once the
        // main window is active.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QVERIFY(about.isVisible());
        // Escape is no way out: the box has only "OK".
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // Sent to the box itself. The key is handled before the call returns, so the next line can
        // check at once.
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(about.isVisible());
    }
};

QTEST_MAIN(WindowsTest)
#include "widgets_windows_test.moc"
