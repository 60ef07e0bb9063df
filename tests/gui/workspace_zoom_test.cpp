// The desk enlarged for a projector ("NAUKA" > "Widok"): at 100 % exactly the desk it always was, at
// 150 % and 200 % every element enlarged in proportion with its text whole and drawn sharp.
//
// With TORVANE_SCREENSHOT_DIR set, the window at each level is saved there as zoom-<percent>.png.

#include <tuple>

#include <QAbstractButton>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include "shown_program.h"
#include "text_room.h"
#include "ui/fonts.h"
#include "ui/teaching/change_marks.h"
#include "ui/tform1_indicator.h"

namespace {

int scaled(int v, qreal zoom) { return qRound(v * zoom); }

// A place enlarged edge by edge, so that elements that touched still touch.
QRect scaled(const QRect& r, qreal zoom) {
    return QRect(QPoint(scaled(r.left(), zoom), scaled(r.top(), zoom)),
                 QPoint(scaled(r.left() + r.width(), zoom) - 1, scaled(r.top() + r.height(), zoom) - 1));
}

}  // namespace

class WorkspaceZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(shown_.start()); }
    void cleanup() { shown_.stop(); }

    void backAtHundredIsTheSameDesk();
    void levelsEnlargeInProportion_data();
    void levelsEnlargeInProportion();
    void keysStepThroughTheLevels();
    void levelThatDoesNotFitIsRefused();

private:
    QImage window() { return shown_.window().grab().toImage(); }
    void expectTextsWhole(qreal zoom);
    ShownProgram shown_;
};

void WorkspaceZoomTest::backAtHundredIsTheSameDesk() {
    shown_.click("bwbl1");
    shown_.window().setChangeMarks(true);
    const QImage before = window();
    const QSize size = shown_.window().size();
    const QFont keyFont = shown_.element("bwbl1")->font();
    for (const int percent : {150, 200, 100, 200, 150, 100}) {
        QVERIFY2(shown_.window().setDeskZoom(percent), qPrintable(QString::number(percent)));
        QCOMPARE(shown_.window().deskZoom(), percent);
    }
    QCOMPARE(shown_.window().size(), size);
    QCOMPARE(shown_.element("bwbl1")->font(), keyFont);
    QCOMPARE(window(), before);
}

void WorkspaceZoomTest::levelsEnlargeInProportion_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
}

void WorkspaceZoomTest::levelsEnlargeInProportion() {
    QFETCH(int, percent);
    const qreal zoom = percent / 100.0;
    const QList<QWidget*> elements = shown_.window().centralWidget()->findChildren<QWidget*>();
    QList<QRect> natural;
    for (const QWidget* w : elements) {
        natural << w->geometry();
    }
    QVERIFY(shown_.window().setDeskZoom(percent));
    QCOMPARE(shown_.window().centralWidget()->size(), scaled(QRect(0, 0, 485, 431), zoom).size());
    // Every element at its own place within its parent, enlarged.
    for (qsizetype i = 0; i < elements.size(); ++i) {
        QCOMPARE(elements[i]->geometry(), scaled(natural[i], zoom));
    }
    // Sharp: no text is left to a bitmap strike, which would be drawn at its own small size.
    for (const QWidget* w : shown_.window().centralWidget()->findChildren<QWidget*>()) {
        QVERIFY2(QFontInfo(w->font()).family() != QStringLiteral("MS Sans Serif"), qPrintable(w->objectName()));
    }
    expectTextsWhole(zoom);

    // The change marks grow with the desk and still follow their relay's name.
    shown_.click("bwbl1");
    shown_.window().setChangeMarks(true);
    auto* marks = shown_.element<ChangeMarks>("Panel2Zmiany");
    QVERIFY(marks != nullptr);
    QCOMPARE(marks->size(), shown_.element("Panel2")->size());
    QVERIFY(!marks->marks().empty());
    for (const ChangeMarks::Mark& mark : marks->marks()) {
        const QRect drawn = ChangeMarks::markRect(mark.name, zoom);
        QCOMPARE(drawn.height(), qRound(9 * zoom));
        QVERIFY(marks->rect().contains(drawn));
    }

    const QString dir = qEnvironmentVariable("TORVANE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QVERIFY(window().save(QDir(dir).filePath(QStringLiteral("zoom-%1.png").arg(percent))));
    }
}

void WorkspaceZoomTest::expectTextsWhole(qreal zoom) {
    // Each text, as its font measures it, within the room its element leaves for it.
    int checked = 0;
    for (QWidget* w : shown_.window().centralWidget()->findChildren<QWidget*>()) {
        QString text;
        int room = 0;
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            // Drawn at its own size and enlarged as a whole.
            QStyleOptionButton option;
            option.initFrom(radio);
            text = radio->text();
            const QFontMetricsF natural(fallbackDeskFont(kDeskFont8pt));
            const qreal needs = natural.horizontalAdvance(text) +
                                radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio) +
                                radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
            QVERIFY2(needs * zoom <= radio->width(), qPrintable(radio->objectName()));
            ++checked;
            continue;
        }
        std::tie(text, room) = textAndRoom(w);
        if (text.trimmed().isEmpty()) {
            continue;
        }
        const QFontMetricsF metrics(w->font());
        QVERIFY2(metrics.horizontalAdvance(text) <= room, qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                                         .arg(w->objectName(), text)
                                                                         .arg(metrics.horizontalAdvance(text))
                                                                         .arg(room)));
        QVERIFY2(metrics.height() <= w->height() + zoom, qPrintable(w->objectName()));
        ++checked;
    }
    QVERIFY(checked >= 70);
    // A label grown with its text must not run into the element beside it.
    for (const QLabel* label : shown_.window().centralWidget()->findChildren<QLabel*>()) {
        for (const QObject* sibling : label->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(sibling);
            if (other != nullptr && other != label && other->isVisible() && !qobject_cast<const ChangeMarks*>(other)) {
                QVERIFY2(!label->geometry().intersects(other->geometry()),
                         qPrintable(label->objectName() + u'+' + other->objectName()));
            }
        }
    }
}

void WorkspaceZoomTest::keysStepThroughTheLevels() {
    QWidget& form = shown_.window();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const struct {
        QKeySequence keys;
        int percent;
    } steps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 150}, {QKeySequence(Qt::CTRL | Qt::Key_Equal), 200},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 200}, {QKeySequence(Qt::CTRL | Qt::Key_Minus), 150},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 100},    {QKeySequence(Qt::CTRL | Qt::Key_Minus), 100},
    };
    for (const auto& step : steps) {
        QTest::keySequence(&form, step.keys);
        QCOMPARE(shown_.window().deskZoom(), step.percent);
    }
}

void WorkspaceZoomTest::levelThatDoesNotFitIsRefused() {
    // A window taller than the screen would hide the fault selector: such a level is not offered.
    QScreen* screen = shown_.window().screen();
    const QSize room = screen->availableGeometry().size();
    for (const int percent : {150, 200}) {
        const QSize desk = (QSizeF(485, 431) * (percent / 100.0)).toSize();
        const bool fits =
            desk.width() <= room.width() && desk.height() + shown_.window().menuBar()->height() <= room.height();
        QCOMPARE(shown_.window().deskZoomFits(percent), fits);
        QCOMPARE(shown_.window().setDeskZoom(percent), fits);
        if (fits) {
            QVERIFY(screen->availableGeometry().contains(shown_.window().frameGeometry()));
        }
    }
    QVERIFY(!shown_.window().setDeskZoom(120));
}

QTEST_MAIN(WorkspaceZoomTest)
#include "workspace_zoom_test.moc"
