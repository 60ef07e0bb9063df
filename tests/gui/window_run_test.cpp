// Runs through the main window by clicking its real widgets, and checks what the widgets show.

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "shown_program.h"
#include "ui/taled.h"
#include "ui/tform1.h"
#include "ui/tform1_indicator.h"

using namespace torvane;

namespace {

// What a lamp shows: dark, or lit in a colour, steadily or blinking.
struct Look {
    bool on = false;
    bool blinking = false;
    // Compared only for a lit lamp, so dark can leave it an invalid QColor.
    QColor colour;
};
const Look dark{false, false, {}};
const Look steadyWhite{true, false, Qt::white};
const Look blinkingWhite{true, true, Qt::white};
const Look steadyRed{true, false, Qt::red};
const Look blinkingRed{true, true, Qt::red};

}  // namespace

// Qt Test calls init() before and cleanup() after each test slot, so a slot starts from its own
// fresh program and must click its way to the state it needs. The two private helpers check with
// QVERIFY2, which on failure returns from the helper only; a slot with more steps to run has to
// ask for that failure itself.
class WindowRunTest : public QObject {
    Q_OBJECT

private slots:
    // When this check fails, Qt Test skips the body of the slot, so no test clicks on a window
    // that did not start.
    void init() { QVERIFY(shown_.start()); }
    void cleanup() { shown_.stop(); }

    void wholeRunFromAToB();
    void toggleKeyFlipsBeforeItsAction();
    void disabledKeysAndIndicatorsDoNothing();
    void faultRowAnswersAClickAnywhereInItsCell();
    void faultOutlineIsDrawnRed();
    void tooltipsFollowTheHints();

private:
    // Every indicator shows its relay's state as the model holds it.
    void indicatorsMatchRelays();
    void deskLampsShow(const std::array<Look, 6>& looks);

    ShownProgram shown_;
};

void WindowRunTest::indicatorsMatchRelays() {
    const BlockModel& model = shown_.window().simulator().model();
    // The values are read from the model at this call, so the helper must be called again after
    // each click. Four of station A's boxes (cw1, cz1, cdkob, cpwy1) are tied to no relay and must
    // stay unticked whatever the model holds, while their counterparts for B follow W, Z, dKo and
    // Pwy.
    const std::pair<const char*, bool> shown[] = {
        {"cwbl1", model.stationA.Wbl},
        {"cop1", model.stationA.Op},
        {"cdp1", model.stationA.Dp},
        {"cpoz1", model.stationA.Poz},
        {"czwbl1", model.stationA.Zwbl},
        {"cnc1", model.stationA.Nc},
        {"cic1", model.stationA.Ic},
        {"clzs1", model.stationA.Lzs},
        {"cpwl1", model.stationA.Pwl},
        {"czp1", model.stationA.Zp},
        {"cw1", false},
        {"cz1", false},
        {"cdkob", false},
        {"cpwy1", false},
        {"cwbl2", model.stationB.Wbl},
        {"cop2", model.stationB.Op},
        {"cdp2", model.stationB.Dp},
        {"cpoz2", model.stationB.Poz},
        {"czwbl2", model.stationB.Zwbl},
        {"cnc2", model.stationB.Nc},
        {"cic2", model.stationB.Ic},
        {"clzs2", model.stationB.Lzs},
        {"cpwl2", model.stationB.Pwl},
        {"czp2", model.stationB.Zp},
        {"cw2", model.stationB.W},
        {"cz2", model.stationB.Z},
        {"cdko2", model.stationB.dKo},
        {"cpwy2", model.stationB.Pwy},
    };
    for (const auto& [name, relay] : shown) {
        QVERIFY2(shown_.element<IndicatorBox>(QString::fromLatin1(name))->ticked() == relay, name);
    }
}

void WindowRunTest::deskLampsShow(const std::array<Look, 6>& looks) {
    // The order must match the columns of Step::desk, and it is not numeric: ALed4 comes before
    // ALed2. The fifth look of a row is therefore ALed2's.
    const char* names[] = {"ALed1", "ALed3", "ALed5", "ALed4", "ALed2", "ALed6"};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const TALed* lamp = shown_.element<TALed>(QString::fromLatin1(names[i]));
        QVERIFY2(lamp->Value() == looks[i].on, names[i]);
        QVERIFY2(lamp->isBlinking() == looks[i].blinking, names[i]);
        if (looks[i].on) {
            QVERIFY2(lamp->TrueColor() == looks[i].colour, names[i]);
            // A blinking lamp starts its lit phase at the moment it starts blinking or is lit.
            QVERIFY2(lamp->faceColor() == looks[i].colour || looks[i].blinking, names[i]);
        } else {
            // An unlit lamp is judged by its grey face alone, and the colour in its Look is
            // ignored.
            QVERIFY2(lamp->faceColor() == QColor(192, 192, 192), names[i]);
        }
    }
}

void WindowRunTest::wholeRunFromAToB() {
    struct Step {
        const char* key = nullptr;
        std::array<Look, 6> desk;  // ALed1, ALed3, ALed5 of A; ALed4, ALed2, ALed6 of B
    };
    // Each row holds the lamps expected after its click, on top of all the clicks before it. In
    // the third row, the first "sema" leaves ALed1 steady white, lights ALed5 red and turns ALed2
    // from steady white to blinking red; the second "sema" makes ALed1 and ALed2 steady red. The
    // desk lamps then stay the same until "Button6" darkens them, so for the rows between it is
    // mainly the relay check that can tell one step from another.
    const Step run[] = {
        {"bwbl1", {blinkingWhite, dark, dark, dark, blinkingWhite, dark}},
        {"bpoz2", {steadyWhite, dark, dark, dark, steadyWhite, dark}},
        {"sema", {steadyWhite, dark, steadyRed, dark, blinkingRed, dark}},
        {"sema", {steadyRed, dark, steadyRed, dark, steadyRed, dark}},
        {"semc", {steadyRed, dark, steadyRed, dark, steadyRed, dark}},
        {"eonc", {steadyRed, dark, steadyRed, dark, steadyRed, dark}},
        {"eonc", {steadyRed, dark, steadyRed, dark, steadyRed, dark}},
        {"Button7", {steadyRed, dark, steadyRed, dark, steadyRed, dark}},
        {"Button6", {dark, dark, dark, dark, dark, dark}},
    };
    for (const Step& step : run) {
        shown_.click(step.key);
        deskLampsShow(step.desk);
        indicatorsMatchRelays();
        // A failed check in a helper does not end this slot. Without this test the run would go on
        // and report follow-on failures; the warning adds the key, since the failure message names
        // only the lamp or indicator.
        if (QTest::currentTestFailed()) {
            qWarning("after %s", step.key);
            return;
        }
    }

    // Signal A cleared on the way showed the train, which stays; both signals are back at red.
    QVERIFY(shown_.element<QLabel>(QStringLiteral("stp"))->isVisible());
    // ALed7 and ALed8 belong together, as do ALed9 and ALed10: the second of a pair is lit while
    // its signal is cleared, the first otherwise.
    QVERIFY(shown_.element<TALed>(QStringLiteral("ALed7"))->Value());
    QVERIFY(!shown_.element<TALed>(QStringLiteral("ALed8"))->Value());
    QVERIFY(shown_.element<TALed>(QStringLiteral("ALed9"))->Value());
    QVERIFY(!shown_.element<TALed>(QStringLiteral("ALed10"))->Value());
    for (const char* key : {"sema", "semc", "eonc"}) {
        // All three end up by different ways: "sema" and "eonc" were each clicked twice, while
        // "semc" was clicked once and put up by the first "eonc".
        QVERIFY(!shown_.element<QAbstractButton>(QString::fromLatin1(key))->isChecked());
    }
    // Both stations are back in the basic state.
    const BlockModel& model = shown_.window().simulator().model();
    StationRelays basic;
    basic.Dp = true;
    // Whole structs are compared, so a relay left behind by the run fails here even if no lamp
    // shows it.
    QVERIFY(model.stationA == basic);
    QVERIFY(model.stationB == basic);
    QVERIFY(!shown_.element<TALed>(QStringLiteral("ALed12"))->Value());
    QVERIFY(!shown_.element<TALed>(QStringLiteral("ALed13"))->Value());
    // This is the hint the key has in a new program, so the hints have come full circle as well.
    QCOMPARE(shown_.element<QAbstractButton>(QStringLiteral("bwbl1"))->toolTip(), QStringLiteral("wbl,nc,ic"));
}

void WindowRunTest::toggleKeyFlipsBeforeItsAction() {
    // In the basic state "A" goes down, but without the permission its action clears nothing.
    shown_.click("sema");
    QVERIFY(shown_.element<QAbstractButton>(QStringLiteral("sema"))->isChecked());
    QVERIFY(shown_.element<TALed>(QStringLiteral("ALed7"))->Value());
    QVERIFY(shown_.element<QLabel>(QStringLiteral("stp"))->isHidden());
    // With the permission, the next click puts it up and still clears nothing; the one after clears.
    shown_.click("bwbl1");
    shown_.click("bpoz2");
    shown_.click("sema");
    QVERIFY(!shown_.element<QAbstractButton>(QStringLiteral("sema"))->isChecked());
    // This click tells the two orders apart. An action that read the key before the flip would
    // still find it down, with the permission now given, and would clear the signal here.
    QVERIFY(shown_.element<TALed>(QStringLiteral("ALed7"))->Value());
    shown_.click("sema");
    QVERIFY(shown_.element<QAbstractButton>(QStringLiteral("sema"))->isChecked());
    QVERIFY(shown_.element<TALed>(QStringLiteral("ALed8"))->Value());
    QVERIFY(shown_.element<QLabel>(QStringLiteral("stp"))->isVisible());

    // "C" follows its key at any time; "ZPG C" puts it up without running its action.
    shown_.click("semc");
    QVERIFY(shown_.element<QAbstractButton>(QStringLiteral("semc"))->isChecked());
    QVERIFY(shown_.element<TALed>(QStringLiteral("ALed10"))->Value());
    shown_.click("eonc");
    QVERIFY(shown_.element<QAbstractButton>(QStringLiteral("eonc"))->isChecked());
    QVERIFY(!shown_.element<QAbstractButton>(QStringLiteral("semc"))->isChecked());
    // The lamp has to follow although "semc" itself was not clicked.
    QVERIFY(shown_.element<TALed>(QStringLiteral("ALed9"))->Value());
    QVERIFY(shown_.window().simulator().model().stationB.W);
}

void WindowRunTest::disabledKeysAndIndicatorsDoNothing() {
    shown_.click("bwbl1");
    shown_.click("bpoz2");
    // These are copies on purpose: a reference would follow the simulator, and the comparisons
    // below would hold whatever the clicks did.
    const BlockModel model = shown_.window().simulator().model();
    const PanelState panel = shown_.window().simulator().panel();
    for (const char* key :
         {"Button1", "Button3", "Button8", "SpeedButton3", "SpeedButton4", "cwbl1", "cdp2", "cpwy2"}) {
        shown_.click(key);
    }
    QVERIFY(shown_.window().simulator().model() == model);
    QVERIFY(shown_.window().simulator().panel() == panel);
    // The comparisons above see the simulator only; a button that stayed down by itself would show
    // just in its widget.
    for (const char* key : {"SpeedButton3", "SpeedButton4"}) {
        QVERIFY(!shown_.element<QAbstractButton>(QString::fromLatin1(key))->isChecked());
    }
    indicatorsMatchRelays();
}

void WindowRunTest::faultRowAnswersAClickAnywhereInItsCell() {
    shown_.click("bwbl1");
    const BlockModel before = shown_.window().simulator().model();
    auto* row = shown_.element<QAbstractButton>(QStringLiteral("rg7"));
    // Two pixels from the right edge: in a row 100 wide this is x = 98, where the last pixel is
    // 99. A row that answered only over its mark or text would miss it.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 2, row->height() / 2));
    QVERIFY(row->isChecked());
    QVERIFY(!shown_.element<QAbstractButton>(QStringLiteral("rg0"))->isChecked());
    // Only the choice changes: no relay, no fault in force, no colour.
    BlockModel expected = before;
    // Row 7 stands for OpFault. Starting from the earlier model and changing one field makes any
    // other difference fail.
    expected.selectedFault = FaultKind::OpFault;
    QVERIFY(shown_.window().simulator().model() == expected);
    for (const IndicatorBox* box : shown_.window().findChildren<IndicatorBox*>()) {
        QCOMPARE(box->ground(), QColor(0, 179, 179));
    }
}

void WindowRunTest::faultOutlineIsDrawnRed() {
    // The order matters: the fault is chosen first and comes into force with the next command.
    // Chosen after "bwbl1", as in the test above, it marks nothing.
    shown_.click("rg1");
    shown_.click("bwbl1");
    auto* marked = shown_.element<IndicatorBox>(QStringLiteral("cwbl1"));
    QCOMPARE(marked->ground(), QColor(Qt::red));
    QVERIFY(marked->marked());
    // ground() and marked() only report state; the grabbed picture proves that the outline is
    // painted, at two opposite corners.
    const QImage image = marked->grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(marked->width() - 1, marked->height() - 1), QColor(Qt::red));
    // Without the fault, the same click would raise Wbl and tick this box.
    QVERIFY(!marked->ticked());
    // "Kasuj usterki" takes the outline away again.
    shown_.click("SpeedButton2");
    QCOMPARE(marked->ground(), QColor(0, 179, 179));
    QVERIFY(!marked->marked());
    QVERIFY(shown_.element<QAbstractButton>(QStringLiteral("rg0"))->isChecked());
}

void WindowRunTest::tooltipsFollowTheHints() {
    auto tooltipOf = [this](const char* name) -> QString {
        // Qt hides a tooltip after a short delay, so the wait below keeps the previous key's text
        // from being taken for this one's. If it stays, the lambda returns a text that equals no
        // expected hint, because QVERIFY cannot return a QString.
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
            return QStringLiteral("(the last tooltip stayed)");
        }
        QWidget* key = shown_.element<QAbstractButton>(QString::fromLatin1(name));
        const QPoint middle = key->rect().center();
        QHelpEvent rest(QEvent::ToolTip, middle, key->mapToGlobal(middle));
        // sendEvent delivers the event before it returns, so the tooltip can be read at once,
        // without resting a real pointer on the key.
        QApplication::sendEvent(key, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tooltipOf("bwbl1"), QStringLiteral("wbl,nc,ic"));
    QCOMPARE(tooltipOf("bpoz2"), QString());  // an empty hint shows nothing
    shown_.click("bwbl1");
    QCOMPARE(tooltipOf("bpoz2"), QStringLiteral("poz, dp,lzs,op"));
    shown_.click("bpoz2");
    // The hints move along with the procedure: from "bwbl1" to "bpoz2", then to "Button2" and
    // "Button5", while "bwbl1" loses its own.
    QCOMPARE(tooltipOf("Button2"), QStringLiteral("nc"));
    QCOMPARE(tooltipOf("Button5"), QStringLiteral("nc,Dp,ZP,Zwbl"));
    QCOMPARE(tooltipOf("bwbl1"), QString());
    // Keys outside the five never show one.
    for (const char* other : {"bwbl2", "bpoz1", "Button4", "Button7", "SpeedButton2", "sema"}) {
        QCOMPARE(tooltipOf(other), QString());
    }
    QToolTip::hideText();
}

QTEST_MAIN(WindowRunTest)
#include "window_run_test.moc"
