#include <QTest>

#include <QImage>
#include <QPixmap>

#include "ui/taled.h"

namespace {

const QColor kSilver(192, 192, 192);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// A lamp that records what its own timer does to it and how often it is painted.
class ProbeLed : public TALed {
public:
    using TALed::TALed;

    QList<QColor> facesAfterTick;
    int paints = 0;
    // After this many ticks the phase is held for a minute, so that a test can look at it.
    int holdAfterTicks = -1;

protected:
    void timerEvent(QTimerEvent* event) override {
        TALed::timerEvent(event);
        facesAfterTick.append(faceColor());
        if (facesAfterTick.size() == holdAfterTicks)
            setInterval(60000);
    }
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        TALed::paintEvent(event);
    }
};

// A lamp in a shown window, exposed and painted once, so that later paints can be counted.
struct ShownLamp {
    QWidget window;
    ProbeLed* led = new ProbeLed(&window);

    ShownLamp() {
        window.resize(40, 40);
        led->move(10, 10);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("lamp window never exposed");
        QTRY_VERIFY_WITH_TIMEOUT(led->paints > 0, 5000);
        settle();
    }
    // Lets every queued repaint happen, then forgets it.
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        led->paints = 0;
    }
    int paintsAfterEvents() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return led->paints;
    }
};

}  // namespace

class LampTest : public QObject {
    Q_OBJECT

private slots:
    void defaults() {
        TALed led;
        QCOMPARE(led.Value(), false);
        QCOMPARE(led.Blink(), true);
        QCOMPARE(led.TrueColor(), kGreen);
        QCOMPARE(led.FalseColor(), kSilver);
        QCOMPARE(led.Interval(), 1000);
        QCOMPARE(led.size(), QSize(16, 16));
        QCOMPARE(led.faceColor(), kSilver);
        QVERIFY(!led.isBlinking());
        // The window's design sets the lamps through these names.
        QVERIFY(led.setProperty("Value", true));
        QVERIFY(led.setProperty("TrueColor", kRed));
        QCOMPARE(led.property("TrueColor").value<QColor>(), kRed);
        QCOMPARE(led.faceColor(), kRed);
    }

    // A timer runs exactly while Value and Blink are both set (and there is an interval to run).
    void timerRunsOnlyWhileBlinking_data() {
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("blink");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("blinking");
        QTest::addColumn<QColor>("face");
        QTest::newRow("off, blink") << false << true << 500 << false << kSilver;
        QTest::newRow("off, steady") << false << false << 500 << false << kSilver;
        QTest::newRow("on, steady") << true << false << 500 << false << kWhite;
        QTest::newRow("on, blink") << true << true << 500 << true << kWhite;
        QTest::newRow("on, blink, no interval") << true << true << 0 << false << kWhite;
    }
    void timerRunsOnlyWhileBlinking() {
        QFETCH(bool, value);
        QFETCH(bool, blink);
        QFETCH(int, interval);
        QFETCH(bool, blinking);
        QFETCH(QColor, face);
        // Set in every order, so that no order leaves a stray timer behind.
        for (int order = 0; order < 3; ++order) {
            TALed led;
            led.setTrueColor(kWhite);
            if (order == 0) {
                led.setInterval(interval);
                led.setBlink(blink);
                led.setValue(value);
            } else if (order == 1) {
                led.setValue(value);
                led.setBlink(blink);
                led.setInterval(interval);
            } else {
                led.setValue(true);
                led.setBlink(true);
                led.setInterval(interval);
                led.setBlink(blink);
                led.setValue(value);
            }
            QCOMPARE(led.isBlinking(), blinking);
            QCOMPARE(led.faceColor(), face);
        }
    }

    void blinkStartsLitAndSwapsAtEachTick() {
        ProbeLed led;
        led.setTrueColor(kWhite);
        led.setInterval(20);
        led.setValue(true);
        QCOMPARE(led.faceColor(), kWhite);
        QTRY_VERIFY_WITH_TIMEOUT(led.facesAfterTick.size() >= 4, 5000);
        led.setValue(false);
        for (qsizetype i = 0; i < led.facesAfterTick.size(); ++i)
            QCOMPARE(led.facesAfterTick[i], i % 2 == 0 ? kSilver : kWhite);
    }

    void phaseLastsTheInterval() {
        ProbeLed led;
        led.setInterval(60000);
        led.setValue(true);
        QTest::qWait(100);
        QVERIFY(led.facesAfterTick.isEmpty());
        QCOMPARE(led.faceColor(), kGreen);
    }

    void valueOffStopsTheTimerAndShowsTheOffColour() {
        ProbeLed led;
        led.holdAfterTicks = 1;
        led.setInterval(20);
        led.setValue(true);
        QTRY_VERIFY_WITH_TIMEOUT(!led.facesAfterTick.isEmpty(), 5000);
        QCOMPARE(led.faceColor(), kSilver);  // in its dark phase
        led.setValue(false);
        QVERIFY(!led.isBlinking());
        QCOMPARE(led.faceColor(), kSilver);
        led.setInterval(20);  // a timer left running would now tick again
        const qsizetype ticks = led.facesAfterTick.size();
        QTest::qWait(100);
        QCOMPARE(led.facesAfterTick.size(), ticks);
        // Switched on again it starts lit, whatever phase it stopped in.
        led.setValue(true);
        QCOMPARE(led.faceColor(), kGreen);
        QVERIFY(led.isBlinking());
    }

    void blinkOffShowsTheSteadyColourOfValue() {
        ProbeLed led;
        led.holdAfterTicks = 1;
        led.setInterval(20);
        led.setValue(true);
        QTRY_VERIFY_WITH_TIMEOUT(!led.facesAfterTick.isEmpty(), 5000);
        QCOMPARE(led.faceColor(), kSilver);
        led.setBlink(false);
        QVERIFY(!led.isBlinking());
        QCOMPARE(led.faceColor(), kGreen);
        led.setValue(false);
        led.setBlink(true);
        led.setBlink(false);
        QCOMPARE(led.faceColor(), kSilver);
    }

    void newIntervalKeepsBlinking() {
        ProbeLed led;
        led.setValue(true);
        led.setInterval(20);
        QVERIFY(led.isBlinking());
        QTRY_VERIFY_WITH_TIMEOUT(led.facesAfterTick.size() >= 2, 5000);
        led.setInterval(0);
        QVERIFY(!led.isBlinking());
        QCOMPARE(led.faceColor(), kGreen);
        led.setInterval(20);
        QVERIFY(led.isBlinking());
    }

    void settersThatChangeNothingPaintNothing() {
        ShownLamp shown;
        ProbeLed& led = *shown.led;
        led.setInterval(60000);
        led.setValue(true);
        led.setTrueColor(kRed);
        shown.settle();

        led.setValue(led.Value());
        led.setBlink(led.Blink());
        led.setTrueColor(led.TrueColor());
        led.setFalseColor(led.FalseColor());
        led.setInterval(led.Interval());
        QCOMPARE(shown.paintsAfterEvents(), 0);
        QVERIFY(led.isBlinking());

        // What the lamp shows does change: it is painted.
        led.setValue(false);
        QVERIFY(shown.paintsAfterEvents() > 0);
    }

    void newTrueColorWhileBlinkingRepaintsAndKeepsBlinking() {
        ShownLamp shown;
        ProbeLed& led = *shown.led;
        led.setInterval(60000);
        led.setTrueColor(kWhite);
        led.setValue(true);
        shown.settle();

        led.setTrueColor(kRed);
        QVERIFY(shown.paintsAfterEvents() > 0);
        QVERIFY(led.isBlinking());
        QCOMPARE(led.faceColor(), kRed);
        QCOMPARE(led.grab().toImage().pixelColor(8, 8), kRed);
    }

    // The face fills the middle of the lamp; the corners outside the round rim show what lies
    // behind; the rim is shaded, darker at the upper left than at the lower right.
    void drawing_data() {
        QTest::addColumn<bool>("value");
        QTest::addColumn<QColor>("face");
        QTest::newRow("dark") << false << kSilver;
        QTest::newRow("lit red") << true << kRed;
        QTest::newRow("lit white") << true << kWhite;
    }
    void drawing() {
        QFETCH(bool, value);
        QFETCH(QColor, face);
        TALed led;
        led.setBlink(false);
        led.setTrueColor(face);
        led.setValue(value);
        const QPixmap pixmap = led.grab();
        const qreal ratio = pixmap.devicePixelRatio();
        const QImage image = pixmap.toImage();
        // Drawn at the screen's density, not scaled up from a 16x16 picture.
        QCOMPARE(image.size(), QSize(qRound(16 * ratio), qRound(16 * ratio)));
        auto at = [&](qreal x, qreal y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
        QCOMPARE(at(8, 8), face);
        QCOMPARE(at(10, 10), face);
        // Outside the rim: nothing of the lamp's own (grabbed alone, the window background).
        const QRgb behind = led.palette().color(QPalette::Window).rgb();
        for (QColor corner : {at(0, 0), at(15.5, 0), at(0, 15.5), at(15.5, 15.5)})
            QVERIFY(corner.alpha() == 0 || corner.rgb() == behind);
        QVERIFY(at(2, 4).lightness() < at(13.5, 11.5).lightness());
        // The highlight: near white at the upper left of the face.
        QVERIFY(at(5.9, 5.9).lightness() > 240);
        if (ratio >= 2) {
            // Drawn at device resolution rather than enlarged from a 16x16 picture, whose every
            // logical pixel would come out as a uniform block of device pixels.
            int mixedBlocks = 0;
            const int step = int(ratio);
            for (int y = 0; y + step <= image.height(); y += step)
                for (int x = 0; x + step <= image.width(); x += step)
                    if (image.pixel(x, y) != image.pixel(x + 1, y + 1) ||
                        image.pixel(x + 1, y) != image.pixel(x, y + 1))
                        ++mixedBlocks;
            QVERIFY(mixedBlocks > 8);
        }
    }
};

QTEST_MAIN(LampTest)
#include "widgets_lamp_test.moc"
