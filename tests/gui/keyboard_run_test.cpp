// A whole run by keyboard alone: the normal run from A to B, a fault chosen, seen and removed, and the
// block returned to its basic state, every step a key event sent where the keyboard sends it (the
// focused element). After each step the desk is what the same step by mouse leaves, the focus has not
// moved, and the spoken summary says what changed.

#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include "access/desk_shortcuts.h"
#include "desk_script.h"
#include "shown_program.h"
#include "ui/access/focus_mark_style.h"
#include "ui/access/speech_announcer.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

struct KeyStep {
    const char* keys;     // as typed: "W", "Shift+P"
    const char* presses;  // the same step in the desk's words, played on a simulator of its own
    const char* heard;    // a part of the spoken summary
};

// The normal run, then a fault in the Op circuit: chosen, seen when Poz at B brings it into force,
// removed with "Kasuj usterki"; the block is then returned to its basic state by the pop-up menu.
const KeyStep wholeRun[] = {
    {"W", "WblA", "Wyjazd A miga na biało"},
    {"Shift+P", "PozB", "Wzbudzone: Op A, Pwl A"},
    {"A", "A", "Przycisk A wciśnięty. Pociąg w drodze z A do B."},
    {"A", "A", "Przycisk A zwolniony."},
    {"C", "C", "Przycisk C wciśnięty."},
    {"Z", "ZPG", "ZPG C wciśnięty."},
    {"Z", "ZPG", "ZPG C zwolniony."},
    {"Shift+D", "dKoC", "dKoC B świeci na biało."},
    {"Shift+K", "KoC", "Odwzbudzone: Op A, W B, Z B, dKo B."},
    {"7", "rg7", "Wybrana usterka: Op."},
    {"W", "WblA", "Wzbudzone: Wbl A, Nc A, Ic B."},
    {"Shift+P", "PozB", "Przerwa w obwodzie Op stacji A."},
    {"U", "kasuj", "Koniec przerwy w obwodzie Op stacji A. Bez usterki."},
};

}  // namespace

class KeyboardRunTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(shown_.start());
        shown_.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown_.window()));
    }
    void cleanup() { shown_.stop(); }

    void wholeRunByKeysAlone();
    void everyKeyHasItsShortcut();
    void faultRowsChosenByArrowsAndAction();
    void repeatAndWholeState();
    void menusFromTheKeyboard();
    void escapeClosesTheHelpWindow();  // opened with F1
    void looksTheSameUntilTheKeyboardMovesTheFocus();
    void announcementIsANotificationThatShowsNothing();

private:
    // Types the keys at the focused element, as the keyboard does.
    void type(const char* keys) {
        const QKeySequence sequence = QKeySequence::fromString(QString::fromLatin1(keys));
        const QKeyCombination combination = sequence[0];
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &shown_.window();
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
    SpeechAnnouncer& announcer() { return *shown_.window().findChild<SpeechAnnouncer*>(); }

    ShownProgram shown_;
};

void KeyboardRunTest::wholeRunByKeysAlone() {
    QWidget* focused = shown_.element("bwbl2");
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);
    const torvane::BlockModel basicModel = shown_.window().simulator().model();

    torvane::Simulator expected;
    expected.FormCreate();
    for (const KeyStep& step : wholeRun) {
        QVERIFY(torvane::playDeskScript(expected, step.presses).empty());
        const QString before = announcer().lastSummary();
        type(step.keys);
        // A key's shortcut shows the key pressed for a moment, then clicks it.
        QTRY_VERIFY2(shown_.window().simulator().panel() == expected.panel(), step.keys);
        QVERIFY2(shown_.window().simulator().model() == expected.model(), step.keys);
        QVERIFY2(announcer().lastSummary() != before || QString::fromUtf8(step.heard) == before, step.keys);
        QVERIFY2(announcer().lastSummary().contains(utf8(step.heard)), qPrintable(announcer().lastSummary()));
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // "St. neutralny" from the pop-up menu that Shift+F10 opens at the focused key.
    type("Shift+F10");
    auto* popup = shown_.window().findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(popup->geometry().contains(focused->mapToGlobal(focused->rect().center())));
    QCOMPARE(popup->activeAction()->objectName(), QStringLiteral("Stneutralny2"));
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    // The block is back in its basic state (the train arrow, which nothing hides, stays).
    QVERIFY(shown_.window().simulator().model() == basicModel);
    QVERIFY(torvane::playDeskScript(expected, "neutral").empty());
    QVERIFY(shown_.window().simulator().panel() == expected.panel());
    QVERIFY(announcer().lastSummary().contains(utf8("Odwzbudzone:")));
}

void KeyboardRunTest::everyKeyHasItsShortcut() {
    for (const torvane::DeskShortcut& entry : torvane::deskShortcuts) {
        const std::string_view step = torvane::stepName(entry.action);
        const QString name = QString::fromLatin1(step.data(), qsizetype(step.size()));
        auto* key = shown_.element<QAbstractButton>(name);
        QVERIFY2(key != nullptr && key->isEnabled(), qPrintable(name));
        const QString keys = QString::fromLatin1(entry.keys.data(), qsizetype(entry.keys.size()));
        // The fault rows are chosen by shortcuts of the window's, which leave the focus alone.
        if (qobject_cast<QRadioButton*>(key) == nullptr) {
            QCOMPARE(key->shortcut(), QKeySequence::fromString(keys));
        }
        // A screen reader reads it as the key's keyboard shortcut.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(key);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY2(actions != nullptr, qPrintable(name));
        QCOMPARE(actions->keyBindingsForAction(actions->actionNames().constFirst()), QStringList{keys});
    }
}

void KeyboardRunTest::faultRowsChosenByArrowsAndAction() {
    // The arrow keys move through the rows and choose each.
    auto* first = shown_.element("rg0");
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Down);
    QCOMPARE(shown_.window().simulator().model().selectedFault, torvane::FaultKind::WblFault);
    QCOMPARE(announcer().lastSummary(), utf8("Wybrana usterka: Wbl."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // the rows fill two to a column
    QCOMPARE(shown_.window().simulator().model().selectedFault, torvane::FaultKind::IcFault);

    // The accessible action chooses the row too, and the next key brings the fault into force.
    QAccessibleInterface* op = QAccessible::queryAccessibleInterface(shown_.element("rg7"));
    QCOMPARE(op->role(), QAccessible::RadioButton);
    op->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(op->state().checked);
    QCOMPARE(shown_.window().simulator().model().selectedFault, torvane::FaultKind::OpFault);
    shown_.click("bwbl1");
    shown_.click("bpoz2");
    QCOMPARE(shown_.window().simulator().model().activeFault, torvane::FaultKind::OpFault);
    QCOMPARE(shown_.window().simulator().panel().rgRow, 7);
}

void KeyboardRunTest::repeatAndWholeState() {
    type("W");
    QTRY_VERIFY(announcer().lastSpoken().contains(utf8("Wyjazd A miga na biało")));
    type("S");
    QVERIFY2(
        announcer().lastSpoken().startsWith(utf8("Stacja A, wzbudzone: Wbl, Dp, Nc. Stacja B, wzbudzone: Dp, Ic.")),
        qPrintable(announcer().lastSpoken()));
    QVERIFY(announcer().lastSpoken().contains(utf8("Bez usterki.")));
    type("R");
    QCOMPARE(announcer().lastSpoken(), announcer().lastSummary());
    QVERIFY(announcer().lastSummary().startsWith(utf8("Wyjazd A miga na biało")));
}

void KeyboardRunTest::menusFromTheKeyboard() {
    QWidget* focused = shown_.element("bpoz1");
    focused->setFocus(Qt::TabFocusReason);
    // F10: the menu bar takes the keyboard with its first menu highlighted; Escape gives it back.
    QMenuBar* bar = shown_.window().menuBar();
    type("F10");
    QTRY_VERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("Pulpity1"));
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("USTAW1Action"));
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    // The menu key opens the pop-up menu at the focused key with its first command highlighted, as
    // Shift+F10 does: by its shortcut here, and by the context menu event that X11 sends for it before
    // the key itself. A right click opens it with nothing highlighted.
    auto* popup = shown_.window().findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    const QPoint middle = focused->rect().center();
    const struct {
        const char* how;
        std::function<void()> open;
        bool firstHighlighted;
    } openings[] = {
        {"menu key", [focused] { QTest::keyClick(focused, Qt::Key_Menu); }, true},
        {"context menu from the keyboard",
         [focused, middle] {
             QContextMenuEvent ask(QContextMenuEvent::Keyboard, middle, focused->mapToGlobal(middle));
             QApplication::sendEvent(focused, &ask);
         },
         true},
        {"right click",
         [focused, middle] {
             QContextMenuEvent click(QContextMenuEvent::Mouse, middle, focused->mapToGlobal(middle));
             QApplication::sendEvent(focused, &click);
         },
         false},
    };
    for (const auto& opening : openings) {
        opening.open();
        QTRY_VERIFY2(popup->isVisible(), opening.how);
        QVERIFY2(popup->geometry().contains(focused->mapToGlobal(middle)), opening.how);
        QAction* highlighted = popup->activeAction();
        QCOMPARE(highlighted != nullptr ? highlighted->objectName() : QString(),
                 opening.firstHighlighted ? QStringLiteral("Stneutralny2") : QString());
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY2(!popup->isVisible(), opening.how);
    }
}

void KeyboardRunTest::escapeClosesTheHelpWindow() {
    TForm2& help = shown_.program().form2();
    // F1 opens it from the desk, as "POMOC" does.
    type("F1");
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QCOMPARE(QAccessible::queryAccessibleInterface(help.richEdit())->text(QAccessible::Name), utf8("Opis programu"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!help.isVisible());
}

void KeyboardRunTest::looksTheSameUntilTheKeyboardMovesTheFocus() {
    TForm1& window = shown_.window();
    // The same window drawn by the style the focus mark wraps, which then goes back in.
    const auto withPlainStyle = [&window] {
        qApp->setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        QImage plain = window.grab().toImage();
        qApp->setStyle(new FocusMarkStyle(QStyleFactory::create(QStringLiteral("Windows"))));
        return plain;
    };
    // No key pressed yet: the window is the desk as the plain style draws it, pixel for pixel.
    QVERIFY(qobject_cast<FocusMarkStyle*>(qApp->style()) != nullptr);
    const QImage untouched = window.grab().toImage();
    QCOMPARE(untouched, withPlainStyle());
    QCOMPARE(window.grab().toImage(), untouched);

    // Tab to "Wbl – stacja A": the focused key, and nothing else, shows a mark the plain style does not.
    auto* key = shown_.element("bwbl1");
    shown_.element("Button2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), key);
    const QImage marked = window.grab().toImage();
    const QImage plain = withPlainStyle();
    QVERIFY(marked != plain);
    const QRect keyArea(key->mapTo(&window, QPoint(0, 0)), key->size());
    int differing = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                QVERIFY2(keyArea.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++differing;
            }
        }
    }
    // A solid frame two pixels wide rather than a dotted line: well over the dotted line's pixels.
    QVERIFY2(differing > 60, qPrintable(QString::number(differing)));
}

void KeyboardRunTest::announcementIsANotificationThatShowsNothing() {
    // As if a screen reader listened: the announcement is shown, named with what is said.
    announcer().showAnnouncementsForTest();
    TForm1& window = shown_.window();
    const QImage before = window.grab().toImage();
    announcer().sayWholeState();
    auto* speck = window.findChild<Announcement*>();
    QVERIFY(speck != nullptr && speck->isVisible());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(speck);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), announcer().lastSpoken());
    QCOMPARE(window.grab().toImage(), before);
    QTRY_VERIFY(!speck->isVisible());
}

QTEST_MAIN(KeyboardRunTest)
#include "keyboard_run_test.moc"
