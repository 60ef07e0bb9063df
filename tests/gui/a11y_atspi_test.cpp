// The desk as a screen reader on a Linux desktop reaches it: through the accessibility bus (AT-SPI). The
// program runs as a process of its own on a real X server; this test is the assistive tool. It switches
// the desktop's accessibility on, finds the program among the registry's applications, reads names and
// descriptions, presses keys through their accessible actions and listens for the lamps' announcements.
//
// It needs a session bus with the AT-SPI bus launcher and an X server; a11y_atspi_run.sh provides both
// and skips the test where they cannot be had.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

namespace {

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kAction = QStringLiteral("org.a11y.atspi.Action");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// An object on the accessibility bus: the connection that serves it and its path.
struct Ref {
    QString bus;
    QString path;
};

// An element as the tool sees it.
struct Node {
    Ref ref;
    QString name;
    QString role;
};

}  // namespace

class A11yAtspiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void programIsListedByTheRegistry();
    void elementsCarryTheirNames_data();
    void elementsCarryTheirNames();
    void keyPressedThroughTheBusRunsItsAction();
    void toggleKeyPressedThroughTheBusRunsItsAction();
    void keysGiveTheirShortcutsAndLampsTheirState();

public slots:
    // Any object's property change announced on the bus: the property's name comes first. The tool then
    // reads the new value from the object.
    void propertyChanged(const QDBusMessage& message);

private:
    QDBusMessage call(const Ref& at, const QString& interface, const QString& method, const QVariantList& args = {});
    QString property(const Ref& at, const QString& name);
    QList<Ref> children(const Ref& at);
    QList<Node> tree();
    Node find(const QString& name, const QString& role);
    bool waitForDescription(const Ref& at, const QString& expected);

    QDBusConnection a11yBus_{QStringLiteral("unset")};
    QProcess program_;
    Ref app_;
    QStringList announcements_;  // paths of the objects whose description changed
};

QDBusMessage A11yAtspiTest::call(const Ref& at, const QString& interface, const QString& method,
                                 const QVariantList& args) {
    QDBusMessage message = QDBusMessage::createMethodCall(at.bus, at.path, interface, method);
    message.setArguments(args);
    return a11yBus_.call(message, QDBus::Block, 5000);
}

QString A11yAtspiTest::property(const Ref& at, const QString& name) {
    const QDBusMessage reply = call(at, kProperties, QStringLiteral("Get"), {kAccessible, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

QList<Ref> A11yAtspiTest::children(const Ref& at) {
    const QDBusMessage reply = call(at, kAccessible, QStringLiteral("GetChildren"));
    QList<Ref> refs;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return refs;
    }
    const auto list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Ref ref;
        QDBusObjectPath path;
        list.beginStructure();
        list >> ref.bus >> path;
        list.endStructure();
        ref.path = path.path();
        refs << ref;
    }
    list.endArray();
    return refs;
}

QList<Node> A11yAtspiTest::tree() {
    QList<Node> nodes;
    QList<Ref> pending{app_};
    while (!pending.isEmpty() && nodes.size() < 2000) {
        const Ref ref = pending.takeFirst();
        const QDBusReply<QString> role = call(ref, kAccessible, QStringLiteral("GetRoleName"));
        nodes << Node{ref, property(ref, QStringLiteral("Name")), role.isValid() ? role.value() : QString()};
        pending << children(ref);
    }
    return nodes;
}

Node A11yAtspiTest::find(const QString& name, const QString& role) {
    // The bridge replaces objects as the window changes, and a walk that meets one being replaced misses
    // its subtree; on a loaded machine that happens now and then, so a missing node is looked for again.
    QDeadlineTimer deadline(5000);
    do {
        for (const Node& node : tree()) {
            if (node.name == name && node.role == role) {
                return node;
            }
        }
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return {};
}

bool A11yAtspiTest::waitForDescription(const Ref& at, const QString& expected) {
    QDeadlineTimer deadline(5000);
    while (property(at, QStringLiteral("Description")) != expected) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

void A11yAtspiTest::propertyChanged(const QDBusMessage& message) {
    const QVariantList args = message.arguments();
    if (!args.isEmpty() && args[0].toString() == QLatin1String("accessible-description")) {
        announcements_ << message.path();
    }
}

void A11yAtspiTest::initTestCase() {
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        QSKIP("no session bus");
    }
    // Plain messages rather than QDBusInterface, whose introspected interfaces Qt keeps to the end.
    const auto busCall = [&session](const QString& interface, const QString& method, const QVariantList& args) {
        QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                                              QStringLiteral("/org/a11y/bus"), interface, method);
        message.setArguments(args);
        return session.call(message, QDBus::Block, 10000);
    };
    const QDBusReply<QString> address = busCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"), {});
    if (!address.isValid() || address.value().isEmpty()) {
        QSKIP("the session bus offers no accessibility bus (at-spi2-core)");
    }
    // The desktop's switch that a screen reader turns on; applications register while it is on.
    const QDBusMessage enabled = busCall(
        kProperties, QStringLiteral("Set"),
        {QStringLiteral("org.a11y.Status"), QStringLiteral("IsEnabled"), QVariant::fromValue(QDBusVariant(true))});
    QVERIFY2(enabled.type() == QDBusMessage::ReplyMessage, qPrintable(enabled.errorMessage()));

    a11yBus_ = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    QVERIFY(a11yBus_.isConnected());
    // A screen reader tells the registry which events it listens to; applications send only those.
    const QDBusMessage registered =
        call({kRegistry, QStringLiteral("/org/a11y/atspi/registry")}, kRegistry, QStringLiteral("RegisterEvent"),
             {QStringLiteral("object:property-change"), QStringList{}, QString()});
    QVERIFY2(registered.type() == QDBusMessage::ReplyMessage, qPrintable(registered.errorMessage()));
    QVERIFY(a11yBus_.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                             QStringLiteral("PropertyChange"), this, SLOT(propertyChanged(QDBusMessage))));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(QStringLiteral(TORVANE_PROGRAM), {});
    QVERIFY2(program_.waitForStarted(), qPrintable(program_.errorString()));

    // The program registers itself with the registry once its window is up.
    QDeadlineTimer deadline(20000);
    while (app_.bus.isEmpty() && !deadline.hasExpired()) {
        for (const Ref& candidate : children({kRegistry, kRootPath})) {
            if (property(candidate, QStringLiteral("Name")) == QLatin1String("torvane")) {
                app_ = candidate;
            }
        }
        QTest::qWait(100);
    }
    QVERIFY2(!app_.bus.isEmpty(), "the program never appeared among the registry's applications");
    // Its window's contents are there too, not only the application.
    QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("Torvane"), QStringLiteral("frame")).ref.path.isEmpty(), 10000);
}

void A11yAtspiTest::cleanupTestCase() {
    if (program_.state() != QProcess::NotRunning) {
        program_.terminate();
        program_.waitForFinished(5000);
    }
    if (a11yBus_.isConnected()) {
        a11yBus_.disconnect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                            QStringLiteral("PropertyChange"), this, SLOT(propertyChanged(QDBusMessage)));
        a11yBus_ = QDBusConnection(QStringLiteral("unset"));
        QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
    }
}

void A11yAtspiTest::programIsListedByTheRegistry() {
    QCOMPARE(property(app_, QStringLiteral("Name")), QStringLiteral("torvane"));
    const QDBusReply<QString> role = call(app_, kAccessible, QStringLiteral("GetRoleName"));
    QCOMPARE(role.value(), QStringLiteral("application"));
}

void A11yAtspiTest::elementsCarryTheirNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* name, const char* role, const char* description) {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromLatin1(role) << QString::fromUtf8(description);
    };
    row("Wbl – stacja A", "push button", "wbl,nc,ic");
    row("oWbl – stacja B", "push button", "");
    row("Kasuj usterki", "push button", "");
    row("Dp – stacja B", "check box", "");
    row("Wyjazd – stacja A", "label", "zgaszona");
    row("Semafor D – światło czerwone", "label", "świeci na czerwono");
    row("Szlak – koniec przy stacji B", "label", "zgaszona");
    row("Pulpit stacji B", "panel", "");
    row("sygnał A", "label", "");
    row("Przerwa w obwodzie przekaźnika :", "panel", "");
}

void A11yAtspiTest::elementsCarryTheirNames() {
    QFETCH(QString, name);
    QFETCH(QString, role);
    QFETCH(QString, description);
    const Node node = find(name, role);
    QVERIFY2(!node.ref.path.isEmpty(), qPrintable(name + QStringLiteral(" as ") + role));
    QCOMPARE(property(node.ref, QStringLiteral("Description")), description);
}

void A11yAtspiTest::keyPressedThroughTheBusRunsItsAction() {
    const Node key = find(QString::fromUtf8("Wbl – stacja A"), QStringLiteral("push button"));
    const Node lamp = find(QString::fromUtf8("Wyjazd – stacja A"), QStringLiteral("label"));
    QVERIFY(!key.ref.path.isEmpty() && !lamp.ref.path.isEmpty());
    announcements_.clear();
    const QDBusReply<bool> done = call(key.ref, kAction, QStringLiteral("DoAction"), {0});
    QVERIFY2(done.isValid(), qPrintable(done.error().message()));
    QVERIFY(waitForDescription(lamp.ref, QStringLiteral("miga na biało")));
    // The lamp announced its new state on the bus, as a screen reader following the desk hears it; once,
    // not at every phase of its blinking (500 ms). A lamp that stayed dark said nothing.
    QTRY_COMPARE_WITH_TIMEOUT(announcements_.count(lamp.ref.path), 1, 5000);
    QTest::qWait(1200);
    QCOMPARE(announcements_.count(lamp.ref.path), 1);
    const Node dark = find(QString::fromUtf8("Przyjazd – stacja A"), QStringLiteral("label"));
    QVERIFY(!dark.ref.path.isEmpty());
    QVERIFY(!announcements_.contains(dark.ref.path));
    // Station B's Poz key got its hint, which it reads as its description, and said so.
    const Node poz = find(QString::fromUtf8("Poz – stacja B"), QStringLiteral("push button"));
    QVERIFY(waitForDescription(poz.ref, QStringLiteral("poz, dp,lzs,op")));
    QTRY_VERIFY_WITH_TIMEOUT(announcements_.contains(poz.ref.path), 5000);
}

void A11yAtspiTest::toggleKeyPressedThroughTheBusRunsItsAction() {
    // Permission from B first, so that signal A can be cleared.
    const Node poz = find(QString::fromUtf8("Poz – stacja B"), QStringLiteral("push button"));
    QVERIFY(!poz.ref.path.isEmpty());
    QVERIFY(QDBusReply<bool>(call(poz.ref, kAction, QStringLiteral("DoAction"), {0})).isValid());
    const Node exitLamp = find(QString::fromUtf8("Wyjazd – stacja A"), QStringLiteral("label"));
    QVERIFY(waitForDescription(exitLamp.ref, QString::fromUtf8("świeci na biało")));

    Node signalKey;
    for (const Node& node : tree()) {
        if (node.name == QLatin1String("A") && node.role.contains(QLatin1String("button"))) {
            signalKey = node;
        }
    }
    QVERIFY2(!signalKey.ref.path.isEmpty(), "signal key A");
    const QDBusReply<QString> first = call(signalKey.ref, kAction, QStringLiteral("GetName"), {0});
    QCOMPARE(first.value(), QStringLiteral("Press"));
    QVERIFY(QDBusReply<bool>(call(signalKey.ref, kAction, QStringLiteral("DoAction"), {0})).isValid());
    const Node green = find(QString::fromUtf8("Semafor A – światło zielone"), QStringLiteral("label"));
    QVERIFY(waitForDescription(green.ref, QString::fromUtf8("świeci na zielono")));
    QVERIFY(waitForDescription(exitLamp.ref, QString::fromUtf8("świeci na biało")));

    // The key reads as down: checked and pressed, the states of a toggle button.
    const QDBusMessage states = call(signalKey.ref, kAccessible, QStringLiteral("GetState"));
    QVERIFY(states.type() == QDBusMessage::ReplyMessage);
    QList<uint> words;
    const auto array = states.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        uint word = 0;
        array >> word;
        words << word;
    }
    array.endArray();
    QVERIFY(words.size() >= 2);
    const auto has = [&words](int state) { return (words[state / 32] >> (state % 32) & 1U) != 0; };
    constexpr int checked = 4;
    constexpr int pressed = 20;
    QVERIFY(has(checked));
    QVERIFY(has(pressed));
}

void A11yAtspiTest::keysGiveTheirShortcutsAndLampsTheirState() {
    // Each key's shortcut is its keyboard binding, for the push buttons and the keys drawn on panels alike.
    const struct {
        const char* name;
        const char* keys;
    } keys[] = {{"Wbl – stacja A", "W"}, {"Ko C", "Shift+K"}, {"ZPG C", "Z"}, {"Kasuj usterki", "U"}};
    for (const auto& key : keys) {
        const Node node = find(QString::fromUtf8(key.name), QStringLiteral("push button"));
        QVERIFY2(!node.ref.path.isEmpty(), key.name);
        const QDBusReply<QString> binding = call(node.ref, kAction, QStringLiteral("GetKeyBinding"), {0});
        QCOMPARE(binding.value(), QString::fromLatin1(key.keys));
    }
    // A lamp's text, what a screen reader's review of the window reads, is its name and its state.
    const Node lamp = find(QString::fromUtf8("Semafor B – światło czerwone"), QStringLiteral("label"));
    const QDBusReply<QString> text =
        call(lamp.ref, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
    QCOMPARE(text.value(), QString::fromUtf8("Semafor B – światło czerwone, świeci na czerwono"));
}

QTEST_GUILESS_MAIN(A11yAtspiTest)
#include "a11y_atspi_test.moc"
