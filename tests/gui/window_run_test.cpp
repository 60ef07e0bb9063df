// Runs through the main window by clicking its real widgets, and checks what the widgets show.

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "ui/taled.h"
#include "ui/tform1.h"
#include "ui/tform1_indicator.h"
#include "ui/tform1_program.h"

using namespace torvane;

namespace {

// What a lamp shows: dark, or lit in a colour, steadily or blinking.
struct Look {
    bool on = false;
    bool blinking = false;
    QColor colour;
};
const Look dark{false, false, {}};
const Look steadyWhite{true, false, Qt::white};
const Look blinkingWhite{true, true, Qt::white};
const Look steadyRed{true, false, Qt::red};
const Look blinkingRed{true, true, Qt::red};

}  // namespace

class WindowRunTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        program_ = std::make_unique<Program>(*qApp);
        program_->show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    void cleanup() { program_.reset(); }

    void wholeRunFromAToB();
    void toggleKeyFlipsBeforeItsAction();
    void disabledKeysAndIndicatorsDoNothing();
    void faultRowAnswersAClickAnywhereInItsCell();
    void faultOutlineIsDrawnRed();
    void tooltipsFollowTheHints();

private:
    TForm1& window() { return program_->form1(); }
    template <typename T = QAbstractButton>
    T* element(const QString& name) {
        return window().findChild<T*>(name);
    }
    void click(const char* name) {
        auto* button = element(QString::fromLatin1(name));
        QVERIFY2(button != nullptr, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Every indicator shows its relay's state as the model holds it.
    void indicatorsMatchRelays();
    void deskLampsShow(const std::array<Look, 6>& looks);

    std::unique_ptr<Program> program_;
};

void WindowRunTest::indicatorsMatchRelays() {
    const BlockModel& model = window().simulator().model();
    const std::pair<const char*, bool> shown[] = {
        {"cwbl1", model.stationA.Wbl}, {"cop1", model.stationA.Op}, {"cdp1", model.stationA.Dp},
        {"cpoz1", model.stationA.Poz}, {"czwbl1", model.stationA.Zwbl}, {"cnc1", model.stationA.Nc},
        {"cic1", model.stationA.Ic}, {"clzs1", model.stationA.Lzs}, {"cpwl1", model.stationA.Pwl},
        {"czp1", model.stationA.Zp}, {"cw1", false}, {"cz1", false}, {"cdkob", false}, {"cpwy1", false},
        {"cwbl2", model.stationB.Wbl}, {"cop2", model.stationB.Op}, {"cdp2", model.stationB.Dp},
        {"cpoz2", model.stationB.Poz}, {"czwbl2", model.stationB.Zwbl}, {"cnc2", model.stationB.Nc},
        {"cic2", model.stationB.Ic}, {"clzs2", model.stationB.Lzs}, {"cpwl2", model.stationB.Pwl},
        {"czp2", model.stationB.Zp}, {"cw2", model.stationB.W}, {"cz2", model.stationB.Z},
        {"cdko2", model.stationB.dKo}, {"cpwy2", model.stationB.Pwy},
    };
    for (const auto& [name, relay] : shown) {
        QVERIFY2(element<IndicatorBox>(QString::fromLatin1(name))->ticked() == relay, name);
    }
}

void WindowRunTest::deskLampsShow(const std::array<Look, 6>& looks) {
    const char* names[] = {"ALed1", "ALed3", "ALed5", "ALed4", "ALed2", "ALed6"};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const TALed* lamp = element<TALed>(QString::fromLatin1(names[i]));
        QVERIFY2(lamp->Value() == looks[i].on, names[i]);
        QVERIFY2(lamp->isBlinking() == looks[i].blinking, names[i]);
        if (looks[i].on) {
            QVERIFY2(lamp->TrueColor() == looks[i].colour, names[i]);
            // A blinking lamp starts its lit phase at the moment it starts blinking or is lit.
            QVERIFY2(lamp->faceColor() == looks[i].colour || looks[i].blinking, names[i]);
        } else {
            QVERIFY2(lamp->faceColor() == QColor(192, 192, 192), names[i]);
        }
    }
}

void WindowRunTest::wholeRunFromAToB() {
    struct Step {
        const char* key = nullptr;
        std::array<Look, 6> desk;  // ALed1, ALed3, ALed5 of A; ALed4, ALed2, ALed6 of B
    };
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
        click(step.key);
        deskLampsShow(step.desk);
        indicatorsMatchRelays();
        if (QTest::currentTestFailed()) {
            qWarning("after %s", step.key);
            return;
        }
    }

    // Signal A cleared on the way showed the train, which stays; both signals are back at red.
    QVERIFY(element<QLabel>(QStringLiteral("stp"))->isVisible());
    QVERIFY(element<TALed>(QStringLiteral("ALed7"))->Value());
    QVERIFY(!element<TALed>(QStringLiteral("ALed8"))->Value());
    QVERIFY(element<TALed>(QStringLiteral("ALed9"))->Value());
    QVERIFY(!element<TALed>(QStringLiteral("ALed10"))->Value());
    for (const char* key : {"sema", "semc", "eonc"}) {
        QVERIFY(!element(QString::fromLatin1(key))->isChecked());
    }
    // Both stations are back in the basic state.
    const BlockModel& model = window().simulator().model();
    StationRelays basic;
    basic.Dp = true;
    QVERIFY(model.stationA == basic);
    QVERIFY(model.stationB == basic);
    QVERIFY(!element<TALed>(QStringLiteral("ALed12"))->Value());
    QVERIFY(!element<TALed>(QStringLiteral("ALed13"))->Value());
    QCOMPARE(element(QStringLiteral("bwbl1"))->toolTip(), QStringLiteral("wbl,nc,ic"));
}

void WindowRunTest::toggleKeyFlipsBeforeItsAction() {
    // In the basic state "A" goes down, but without the permission its action clears nothing.
    click("sema");
    QVERIFY(element(QStringLiteral("sema"))->isChecked());
    QVERIFY(element<TALed>(QStringLiteral("ALed7"))->Value());
    QVERIFY(element<QLabel>(QStringLiteral("stp"))->isHidden());
    // With the permission, the next click puts it up and still clears nothing; the one after clears.
    click("bwbl1");
    click("bpoz2");
    click("sema");
    QVERIFY(!element(QStringLiteral("sema"))->isChecked());
    QVERIFY(element<TALed>(QStringLiteral("ALed7"))->Value());
    click("sema");
    QVERIFY(element(QStringLiteral("sema"))->isChecked());
    QVERIFY(element<TALed>(QStringLiteral("ALed8"))->Value());
    QVERIFY(element<QLabel>(QStringLiteral("stp"))->isVisible());

    // "C" follows its key at any time; "ZPG C" puts it up without running its action.
    click("semc");
    QVERIFY(element(QStringLiteral("semc"))->isChecked());
    QVERIFY(element<TALed>(QStringLiteral("ALed10"))->Value());
    click("eonc");
    QVERIFY(element(QStringLiteral("eonc"))->isChecked());
    QVERIFY(!element(QStringLiteral("semc"))->isChecked());
    QVERIFY(element<TALed>(QStringLiteral("ALed9"))->Value());
    QVERIFY(window().simulator().model().stationB.W);
}

void WindowRunTest::disabledKeysAndIndicatorsDoNothing() {
    click("bwbl1");
    click("bpoz2");
    const BlockModel model = window().simulator().model();
    const PanelState panel = window().simulator().panel();
    for (const char* key : {"Button1", "Button3", "Button8", "SpeedButton3", "SpeedButton4", "cwbl1", "cdp2", "cpwy2"}) {
        click(key);
    }
    QVERIFY(window().simulator().model() == model);
    QVERIFY(window().simulator().panel() == panel);
    for (const char* key : {"SpeedButton3", "SpeedButton4"}) {
        QVERIFY(!element(QString::fromLatin1(key))->isChecked());
    }
    indicatorsMatchRelays();
}

void WindowRunTest::faultRowAnswersAClickAnywhereInItsCell() {
    click("bwbl1");
    const BlockModel before = window().simulator().model();
    auto* row = element(QStringLiteral("rg7"));
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 2, row->height() / 2));
    QVERIFY(row->isChecked());
    QVERIFY(!element(QStringLiteral("rg0"))->isChecked());
    // Only the choice changes: no relay, no fault in force, no colour.
    BlockModel expected = before;
    expected.selectedFault = 7;
    QVERIFY(window().simulator().model() == expected);
    for (const IndicatorBox* box : window().findChildren<IndicatorBox*>()) {
        QCOMPARE(box->ground(), QColor(0, 179, 179));
    }
}

void WindowRunTest::faultOutlineIsDrawnRed() {
    click("rg1");
    click("bwbl1");
    auto* marked = element<IndicatorBox>(QStringLiteral("cwbl1"));
    QCOMPARE(marked->ground(), QColor(Qt::red));
    const QImage image = marked->grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(marked->width() - 1, marked->height() - 1), QColor(Qt::red));
    QVERIFY(!marked->ticked());
    // "Kasuj usterki" takes the outline away again.
    click("SpeedButton2");
    QCOMPARE(marked->ground(), QColor(0, 179, 179));
    QVERIFY(element(QStringLiteral("rg0"))->isChecked());
}

void WindowRunTest::tooltipsFollowTheHints() {
    auto tooltipOf = [this](const char* name) -> QString {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
            return QStringLiteral("(the last tooltip stayed)");
        }
        QWidget* key = element(QString::fromLatin1(name));
        const QPoint middle = key->rect().center();
        QHelpEvent rest(QEvent::ToolTip, middle, key->mapToGlobal(middle));
        QApplication::sendEvent(key, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tooltipOf("bwbl1"), QStringLiteral("wbl,nc,ic"));
    QCOMPARE(tooltipOf("bpoz2"), QString());  // an empty hint shows nothing
    click("bwbl1");
    QCOMPARE(tooltipOf("bpoz2"), QStringLiteral("poz, dp,lzs,op"));
    click("bpoz2");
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
