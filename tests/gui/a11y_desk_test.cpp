// What a screen reader finds on the desk, read through the accessibility interfaces as an assistive tool
// reads them: the names of keys, lamps and indicators, the lamps' states in words, keys pressed from the
// keyboard, and the toggle keys pressed through their accessible action.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "shown_program.h"
#include "ui/taled.h"
#include "ui/tform1.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

// Every interface under the root, depth first, as an assistive tool walks the tree.
void walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& out) {
    out << node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            walk(child, out);
        }
    }
}

// One line per element of the tree: what a screen reader can say of it.
QStringList spoken(QWidget& window) {
    QList<QAccessibleInterface*> nodes;
    walk(QAccessible::queryAccessibleInterface(&window), nodes);
    QStringList lines;
    for (QAccessibleInterface* node : nodes) {
        const QAccessible::State s = node->state();
        lines << QStringLiteral("%1|%2|%3|%4%5%6")
                     .arg(node->role())
                     .arg(node->text(QAccessible::Name), node->text(QAccessible::Description))
                     .arg(s.checked ? "checked " : "", s.disabled ? "disabled " : "", s.animated ? "animated" : "");
    }
    return lines;
}

}  // namespace

class A11yDeskTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(shown_.start()); }
    void cleanup() { shown_.stop(); }

    void names_data();
    void names();
    void everyKeyLampAndIndicatorIsNamedOnce();
    void lampsSayWhatTheyShow_data();
    void lampsSayWhatTheyShow();
    void markedIndicatorSaysItsCircuitIsBroken();
    void hintIsTheKeysDescription();
    void keysAreReachedAndPressedFromTheKeyboard();
    void toggleKeysArePressedThroughTheirAction();
    void disabledToggleKeyIgnoresItsAction();

private:
    QAccessibleInterface* element(const char* name) {
        QObject* found = shown_.element<QObject>(name);
        return found != nullptr ? QAccessible::queryAccessibleInterface(found) : nullptr;
    }
    QString description(const char* name) { return element(name)->text(QAccessible::Description); }

    ShownProgram shown_;
};

void A11yDeskTest::names_data() {
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("role");
    const int key = QAccessible::Button;
    const int lamp = QAccessible::StaticText;  // a label whose text is its name and its state
    const int drawing = QAccessible::StaticText;
    const int panel = QAccessible::Grouping;
    const int row = QAccessible::RadioButton;
    const int box = QAccessible::CheckBox;
    struct Row {
        const char* element;
        const char* name;
        int role;
    };
    const Row rows[] = {
        // keys: the caption without its trailing blank; the station where both desks have the key
        {"Button2", "oWbl – stacja A", key},
        {"bwbl1", "Wbl – stacja A", key},
        {"bpoz1", "Poz – stacja A", key},
        {"Button1", "Ko B", key},
        {"Button3", "dKoB", key},
        {"Button4", "dPoA", key},
        {"Button5", "oWbl – stacja B", key},
        {"bwbl2", "Wbl – stacja B", key},
        {"bpoz2", "Poz – stacja B", key},
        {"Button6", "Ko C", key},
        {"Button7", "dKoC", key},
        {"Button8", "dPoD", key},
        {"sema", "A", key},
        {"SpeedButton3", "B", key},
        {"semc", "C", key},
        {"SpeedButton4", "D", key},
        {"eonc", "ZPG C", key},
        {"SpeedButton2", "Kasuj usterki", key},
        // lamps: the label or key beside them, the signal and its light, the end of the track strip
        {"ALed1", "Wyjazd – stacja A", lamp},
        {"ALed3", "Przyjazd – stacja A", lamp},
        {"ALed5", "Pwl – stacja A", lamp},
        {"ALed14", "dKoB – stacja A", lamp},
        {"ALed4", "Wyjazd – stacja B", lamp},
        {"ALed2", "Przyjazd – stacja B", lamp},
        {"ALed6", "Pwl – stacja B", lamp},
        {"ALed12", "dKoC – stacja B", lamp},
        {"ALed7", "Semafor A – światło czerwone", lamp},
        {"ALed8", "Semafor A – światło zielone", lamp},
        {"ALed15", "Semafor B – światło czerwone", lamp},
        {"ALed16", "Semafor B – światło zielone", lamp},
        {"ALed9", "Semafor C – światło czerwone", lamp},
        {"ALed10", "Semafor C – światło zielone", lamp},
        {"ALed17", "Semafor D – światło czerwone", lamp},
        {"ALed18", "Semafor D – światło zielone", lamp},
        {"ALed11", "Szlak – koniec przy stacji A", lamp},
        {"ALed13", "Szlak – koniec przy stacji B", lamp},
        // indicators: the relay as its label reads, and the station
        {"cwbl1", "Wbl – stacja A", box},
        {"cop1", "Op – stacja A", box},
        {"cdp1", "Dp – stacja A", box},
        {"cpoz1", "Poz – stacja A", box},
        {"czwbl1", "Zwbl – stacja A", box},
        {"cnc1", "Nc – stacja A", box},
        {"cic1", "Ic – stacja A", box},
        {"clzs1", "Lzs – stacja A", box},
        {"cpwl1", "Pwl – stacja A", box},
        {"czp1", "Zp – stacja A", box},
        {"cw1", "W – stacja A", box},
        {"cz1", "Z – stacja A", box},
        {"cdkob", "dKo – stacja A", box},
        {"cpwy1", "Pwy – stacja A", box},
        {"cwbl2", "Wbl – stacja B", box},
        {"cop2", "Op – stacja B", box},
        {"cdp2", "Dp – stacja B", box},
        {"cpoz2", "Poz – stacja B", box},
        {"czwbl2", "Zwbl – stacja B", box},
        {"cnc2", "Nc – stacja B", box},
        {"cic2", "Ic – stacja B", box},
        {"clzs2", "Lzs – stacja B", box},
        {"cpwl2", "Pwl – stacja B", box},
        {"czp2", "Zp – stacja B", box},
        {"cw2", "W – stacja B", box},
        {"cz2", "Z – stacja B", box},
        {"cdko2", "dKo – stacja B", box},
        {"cpwy2", "Pwy – stacja B", box},
        // panels: groupings, not windows of their own
        {"Panel1", "Schemat torowy", panel},
        {"Panel4", "Szlak", panel},
        {"Panel5", "Pulpit stacji A", panel},
        {"Panel6", "Pulpit stacji B", panel},
        {"Panel2", "Przekaźniki stacji A", panel},
        {"Panel3", "Przekaźniki stacji B", panel},
        {"rg", "Przerwa w obwodzie przekaźnika :", panel},
        // the drawn masts and the train arrow: what they mean, not their dashes
        {"Label1", "sygnał A", drawing},
        {"Label3", "sygnał B", drawing},
        {"Label2", "sygnał C", drawing},
        {"Label4", "sygnał D", drawing},
        {"stp", "pociąg w drodze z A do B", drawing},
        // the fault selector's rows
        {"rg0", "Bez usterki", row},
        {"rg2", "Nc ", row},
        {"rg9", "ZP", row},
    };
    for (const Row& entry : rows) {
        QTest::newRow(entry.element) << utf8(entry.name) << entry.role;
    }
}

void A11yDeskTest::names() {
    QAccessibleInterface* iface = element(QTest::currentDataTag());
    QVERIFY(iface != nullptr && iface->isValid());
    QFETCH(QString, expected);
    QFETCH(int, role);
    QCOMPARE(iface->text(QAccessible::Name), expected);
    if (role >= 0) {
        QCOMPARE(int(iface->role()), role);
    }

    // An assistive tool finds the element by walking down from the window.
    QList<QAccessibleInterface*> tree;
    walk(QAccessible::queryAccessibleInterface(&shown_.window()), tree);
    QVERIFY(tree.contains(iface));
}

void A11yDeskTest::everyKeyLampAndIndicatorIsNamedOnce() {
    // Within each kind of element no two share a name: a key and the relay it works may.
    QList<QAccessibleInterface*> tree;
    walk(QAccessible::queryAccessibleInterface(&shown_.window()), tree);
    QHash<int, QStringList> namesByRole;
    for (QAccessibleInterface* node : tree) {
        // A lamp is a label of its own kind: the relay panels' labels repeat across the stations.
        const int role =
            qobject_cast<TALed*>(node->object()) != nullptr ? int(QAccessible::Indicator) : int(node->role());
        if (role == QAccessible::Button || role == QAccessible::Indicator || role == QAccessible::CheckBox) {
            const QString name = node->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(node->object()->objectName()));
            QVERIFY2(!namesByRole[role].contains(name), qPrintable(name));
            namesByRole[role] << name;
        }
    }
    QCOMPARE(namesByRole[QAccessible::Button].size(), 18);
    QCOMPARE(namesByRole[QAccessible::Indicator].size(), 18);
    QCOMPARE(namesByRole[QAccessible::CheckBox].size(), 28);
}

void A11yDeskTest::lampsSayWhatTheyShow_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("lamps");
    QTest::addColumn<QStringList>("descriptions");
    const QStringList desk{"ALed1", "ALed3", "ALed5", "ALed4", "ALed2", "ALed6"};
    const QString off = QStringLiteral("zgaszona");
    const QString blinkingWhite = QStringLiteral("miga na biało");
    const QString steadyWhite = utf8("świeci na biało");
    const QString steadyRed = utf8("świeci na czerwono");
    const QString blinkingRed = QStringLiteral("miga na czerwono");
    const QString steadyGreen = utf8("świeci na zielono");

    QTest::newRow("start") << QStringList{} << desk + QStringList{"ALed7", "ALed8", "ALed15", "ALed16"}
                           << QStringList{off, off, off, off, off, off, steadyRed, off, steadyRed, off};
    QTest::newRow("Wbl at A") << QStringList{"bwbl1"} << desk
                              << QStringList{blinkingWhite, off, off, off, blinkingWhite, off};
    QTest::newRow("Poz at B") << QStringList{"bwbl1", "bpoz2"} << desk
                              << QStringList{steadyWhite, off, off, off, steadyWhite, off};
    QTest::newRow("A down") << QStringList{"bwbl1", "bpoz2", "sema"} << desk + QStringList{"ALed7", "ALed8"}
                            << QStringList{steadyWhite, off, steadyRed, off, blinkingRed, off, off, steadyGreen};
    QTest::newRow("A up") << QStringList{"bwbl1", "bpoz2", "sema", "sema"} << desk + QStringList{"ALed7", "ALed8"}
                          << QStringList{steadyRed, off, steadyRed, off, steadyRed, off, steadyRed, off};
    QTest::newRow("ZPG C") << QStringList{"bwbl1", "bpoz2", "sema", "sema", "semc", "eonc", "eonc", "Button7"}
                           << QStringList{"ALed9", "ALed10", "ALed13", "ALed12"}
                           << QStringList{steadyRed, off, steadyWhite, steadyWhite};
    QTest::newRow("Ko C") << QStringList{"bwbl1", "bpoz2", "sema", "sema", "semc", "eonc", "eonc", "Button6"} << desk
                          << QStringList{off, off, off, off, off, off};
}

void A11yDeskTest::lampsSayWhatTheyShow() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, lamps);
    QFETCH(QStringList, descriptions);
    for (const QString& key : clicks) {
        shown_.click(qPrintable(key));
    }
    QStringList said;
    for (const QString& lamp : lamps) {
        said << description(qPrintable(lamp));
    }
    QCOMPARE(said, descriptions);
    // A blinking lamp is also flagged as animated, and only a blinking one.
    for (qsizetype i = 0; i < lamps.size(); ++i) {
        QCOMPARE(bool(element(qPrintable(lamps[i]))->state().animated), descriptions[i].startsWith(u"miga"));
    }
}

void A11yDeskTest::markedIndicatorSaysItsCircuitIsBroken() {
    QAccessibleInterface* wbl = element("cwbl1");
    QCOMPARE(wbl->text(QAccessible::Description), QString());
    QVERIFY(!wbl->state().checked);
    shown_.click("rg1");  // "Wbl"
    shown_.click("bwbl1");
    QCOMPARE(wbl->text(QAccessible::Description), QStringLiteral("przerwa w obwodzie"));
    QCOMPARE(element("cnc1")->text(QAccessible::Description), QString());
    QVERIFY(!wbl->state().checked);  // the broken circuit never picked the relay up
    shown_.click("SpeedButton2");    // "Kasuj usterki"
    QCOMPARE(wbl->text(QAccessible::Description), QString());
    // An indicator is never operated: it is disabled, and a checked one says so.
    shown_.click("bwbl1");
    QVERIFY(wbl->state().checked);
    QVERIFY(wbl->state().disabled);
}

void A11yDeskTest::hintIsTheKeysDescription() {
    QCOMPARE(description("bwbl1"), QStringLiteral("wbl,nc,ic"));
    QCOMPARE(description("bpoz2"), QString());
    shown_.click("bwbl1");
    QCOMPARE(description("bpoz2"), QStringLiteral("poz, dp,lzs,op"));
    QCOMPARE(description("sema"), QStringLiteral("przycisk semafora A"));
}

void A11yDeskTest::keysAreReachedAndPressedFromTheKeyboard() {
    // What a mouse click on Wbl at A leaves, from a program of its own.
    QStringList afterClick;
    {
        Program clicked(*qApp);
        clicked.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clicked.form1()));
        QTest::mouseClick(clicked.form1().findChild<QAbstractButton*>(QStringLiteral("bwbl1")), Qt::LeftButton);
        afterClick = spoken(clicked.form1());
        QVERIFY(clicked.form1().simulator().panel() != Program(*qApp).form1().simulator().panel());
    }

    shown_.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown_.window()));
    // Enabled keys take the focus, toggle keys and disabled keys do not.
    for (const char* name :
         {"Button2", "bwbl1", "bpoz1", "Button4", "Button5", "bwbl2", "bpoz2", "Button6", "Button7"}) {
        const QAccessible::State s = element(name)->state();
        QVERIFY2(s.focusable && !s.disabled, name);
    }
    for (const char* name : {"sema", "semc", "eonc", "SpeedButton2"}) {
        QVERIFY2(!element(name)->state().focusable, name);
    }

    const QString target = utf8("Wbl – stacja A");
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    for (int presses = 0;
         presses < 20 && QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name) != target; ++presses) {
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
    }
    QAccessibleInterface* key = QAccessible::queryAccessibleInterface(focused);
    QCOMPARE(key->text(QAccessible::Name), target);
    QVERIFY(key->state().focused);
    QTest::keyClick(focused, Qt::Key_Space);
    QCOMPARE(spoken(shown_.window()), afterClick);
    QCOMPARE(description("ALed1"), QStringLiteral("miga na biało"));
}

void A11yDeskTest::toggleKeysArePressedThroughTheirAction() {
    shown_.click("bwbl1");
    shown_.click("bpoz2");
    QAccessibleInterface* sema = element("sema");
    QVERIFY(sema != nullptr);
    QAccessibleActionInterface* actions = sema->actionInterface();
    // QFAIL rather than QVERIFY: the analyser cannot tell that a failed QVERIFY returns.
    if (actions == nullptr) {
        QFAIL("the key \"A\" offers no accessible actions");
    }
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(sema->state().checkable);

    // Signal A cleared from the screen reader: the key goes down and its action runs.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(sema->state().checked);
    QVERIFY(sema->state().pressed);  // a toggle button that is down
    QCOMPARE(description("ALed8"), utf8("świeci na zielono"));
    QCOMPARE(description("ALed7"), QStringLiteral("zgaszona"));
    QVERIFY(shown_.window().simulator().panel().trainArrowVisible);

    // Toggling is a click as well: the key comes up and the signal returns to stop.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!sema->state().checked);
    QVERIFY(!sema->state().pressed);
    QCOMPARE(description("ALed7"), utf8("świeci na czerwono"));
    QCOMPARE(shown_.window().simulator().panel().toggleDown[0], false);

    // The arrival side through the same actions: "C" clears signal C; "ZPG C" down puts "C" up again,
    // as its action does on a click, and "ZPG C" up lights the end of the track.
    element("semc")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(element("semc")->state().checked);
    QCOMPARE(description("ALed10"), utf8("świeci na zielono"));
    QAccessibleActionInterface* zpg = element("eonc")->actionInterface();
    zpg->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(element("eonc")->state().checked);
    QVERIFY(!element("semc")->state().checked);
    QCOMPARE(description("ALed9"), utf8("świeci na czerwono"));
    QCOMPARE(description("ALed13"), QStringLiteral("zgaszona"));
    zpg->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!element("eonc")->state().checked);
    QCOMPARE(description("ALed13"), utf8("świeci na biało"));
}

void A11yDeskTest::disabledToggleKeyIgnoresItsAction() {
    QAccessibleInterface* b = element("SpeedButton3");
    QVERIFY(b->state().disabled);
    const torvane::PanelState before = shown_.window().simulator().panel();
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    b->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!b->state().checked);
    QVERIFY(shown_.window().simulator().panel() == before);
}

QTEST_MAIN(A11yDeskTest)
#include "a11y_desk_test.moc"
