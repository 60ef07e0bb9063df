// The main window on a screen of the device pixel ratio that QT_SCALE_FACTOR sets (ctest runs this at 1,
// 1.5 and 2). The window is rendered offscreen and checked by its structure, not against a stored
// picture: the layout keeps its logical places, the lamps are round discs drawn at the screen's density,
// and every text fits its element in the font that the ratio calls for.
//
// With TORVANE_SCREENSHOT_DIR set, the rendered window is saved there as scaling-<ratio>.png.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <tuple>

#include "shown_program.h"
#include "text_room.h"
#include "ui/about/taboutbox.h"
#include "ui/fonts.h"
#include "ui/taled.h"
#include "ui/tform1.h"

namespace {

qreal requestedRatio() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }

// Whether a pixel shows something other than the ground it is drawn on.
bool inked(const QColor& pixel, const QColor& ground) {
    return std::abs(pixel.red() - ground.red()) + std::abs(pixel.green() - ground.green()) +
               std::abs(pixel.blue() - ground.blue()) >
           24;
}

// Height, in device pixels, of the ink of a text drawn at the given ratio.
int inkHeight(const QFont& font, const QString& text, qreal ratio) {
    const QFontMetrics metrics(font);
    const QSize logical(metrics.horizontalAdvance(text) + 8, metrics.height() + 8);
    QImage image(QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom - top + 1;
}

}  // namespace

class ScalingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(shown_.start());
        shot_ = shown_.window().grab().toImage();
        const QString dir = qEnvironmentVariable("TORVANE_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QVERIFY(shot_.save(QDir(dir).filePath(QStringLiteral("scaling-%1.png").arg(requestedRatio()))));
        }
    }
    void cleanupTestCase() { shown_.stop(); }

    void rendersAtTheScreensDensity();
    void deskFontSuitsTheDensity();
    void layoutKeepsItsLogicalPlaces_data();
    void layoutKeepsItsLogicalPlaces();
    void lampsAreRoundAndSharp_data();
    void lampsAreRoundAndSharp();
    void textsFitTheirElements();
    void labelsKeepClearOfTheirNeighbours();
    void aboutBoxCaptionsFit();

private:
    // The element's place in the window's screenshot, in device pixels.
    QRect deviceRect(const QWidget* w) const {
        const QPointF at = QPointF(w->mapTo(w->window(), QPoint(0, 0))) * ratio_;
        return {QPoint(qRound(at.x()), qRound(at.y())),
                QSize(qRound(w->width() * ratio_), qRound(w->height() * ratio_))};
    }

    ShownProgram shown_;
    qreal ratio_ = requestedRatio();
    QImage shot_;
};

void ScalingWindowTest::rendersAtTheScreensDensity() {
    QCOMPARE(shown_.window().devicePixelRatioF(), ratio_);
    QCOMPARE(shot_.devicePixelRatio(), ratio_);
    QCOMPARE(shot_.size(), (QSizeF(shown_.window().size()) * ratio_).toSize());
    // The room for the elements is the same in logical pixels whatever the density.
    QCOMPARE(shown_.window().centralWidget()->size(), QSize(485, 431));
}

void ScalingWindowTest::deskFontSuitsTheDensity() {
    const bool unscaled = qFuzzyCompare(ratio_, 1.0);
    QCOMPARE(deskFontsUseBitmap(), unscaled && deskFontsAreBitmap());
    const auto* wyjazd = qobject_cast<QLabel*>(shown_.element(QStringLiteral("SpotLabel1")));
    const QFontInfo info(wyjazd->font());
    if (!deskFontsUseBitmap()) {
        QVERIFY(info.family() != QStringLiteral("MS Sans Serif"));
    }
    // The letters grow with the screen: drawn at this ratio, the text's ink is as tall as its logical
    // size says. (A bitmap strike would be drawn at its own pixel size, too small by the ratio.)
    for (const QFont& font : {shown_.window().font(), wyjazd->font()}) {
        const int ink = inkHeight(font, QStringLiteral("Wyjazd"), ratio_);
        const qreal expected = QFontMetricsF(font).height() * ratio_;
        QVERIFY2(ink >= 0.7 * expected && ink <= 1.05 * expected,
                 qPrintable(QStringLiteral("ink %1 px for a %2 px line").arg(ink).arg(expected)));
    }
}

void ScalingWindowTest::layoutKeepsItsLogicalPlaces_data() {
    QTest::addColumn<QRect>("place");  // in the client area
    QTest::newRow("Panel1") << QRect(9, 2, 439, 84);
    QTest::newRow("Panel5") << QRect(10, 92, 185, 130);
    QTest::newRow("Panel6") << QRect(259, 90, 192, 128);
    QTest::newRow("Panel2") << QRect(13, 230, 182, 102);
    QTest::newRow("Panel3") << QRect(257, 225, 184, 107);
    QTest::newRow("SpeedButton2") << QRect(160, 336, 145, 25);
    QTest::newRow("rg") << QRect(16, 360, 433, 57);
    QTest::newRow("bwbl1") << QRect(10 + 50, 92 + 11, 33, 25);
    QTest::newRow("Button6") << QRect(259 + 94, 90 + 64, 72, 25);
    QTest::newRow("ALed1") << QRect(10 + 149, 92 + 16, 16, 16);
    QTest::newRow("ALed13") << QRect(9 + 12 + 376, 2 + 29 + 3, 16, 16);
    QTest::newRow("sema") << QRect(9 + 12, 2 + 58, 16, 17);
    QTest::newRow("cpwy2") << QRect(257 + 127, 225 + 59, 16, 17);
}

void ScalingWindowTest::layoutKeepsItsLogicalPlaces() {
    QFETCH(QRect, place);
    QWidget* w = shown_.element(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w != nullptr);
    QCOMPARE(QRect(w->mapTo(shown_.window().centralWidget(), QPoint(0, 0)), w->size()), place);
}

void ScalingWindowTest::lampsAreRoundAndSharp_data() {
    QTest::addColumn<QColor>("face");
    QTest::newRow("ALed7") << QColor(Qt::red);         // lit, on the track diagram
    QTest::newRow("ALed8") << QColor(192, 192, 192);   // dark
    QTest::newRow("ALed1") << QColor(192, 192, 192);   // on a desk
    QTest::newRow("ALed13") << QColor(192, 192, 192);  // on the track strip
}

void ScalingWindowTest::lampsAreRoundAndSharp() {
    QFETCH(QColor, face);
    auto* lamp = qobject_cast<TALed*>(shown_.element(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(lamp != nullptr);
    const qreal radius = 7.5 * ratio_;  // the rim's circle, in device pixels
    const auto distance = [](const QImage& image, int x, int y) {
        return std::hypot(x + 0.5 - image.width() / 2.0, y + 0.5 - image.height() / 2.0);
    };

    // In the window's picture the lamp's square shows the ground it stands on around the disc: no
    // square of its own, no neighbour running into its corners.
    const QImage square = shot_.copy(deviceRect(lamp));
    const QColor ground = lamp->parentWidget()->palette().color(QPalette::Window);
    for (int y = 0; y < square.height(); ++y) {
        for (int x = 0; x < square.width(); ++x) {
            if (distance(square, x, y) > radius + 1.0) {
                QVERIFY2(square.pixelColor(x, y) == ground,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(square.pixelColor(x, y).name()).arg(x).arg(y)));
            }
        }
    }

    // The lamp alone on a transparent ground: its coverage is its shape.
    QImage alone(square.size(), QImage::Format_ARGB32_Premultiplied);
    alone.setDevicePixelRatio(ratio_);
    alone.fill(Qt::transparent);
    lamp->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);

    // Round and sharp: opaque well inside the rim's circle, untouched well outside; only a band of one
    // device pixel either side of the circle is partly covered, as its edge is smoothed. A lamp drawn
    // for a lower density and enlarged fails this: its smoothed edge comes out as wide as the ratio, or
    // in steps as tall.
    int inside = 0;
    QStringList wrong;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            const qreal d = distance(alone, x, y);
            const int alpha = qAlpha(alone.pixel(x, y));
            if ((d < radius - 1.0 && alpha != 255) || (d > radius + 1.0 && alpha != 0)) {
                wrong << QStringLiteral("%1,%2").arg(x).arg(y);
            }
            inside += d < radius - 1.0 ? 1 : 0;
        }
    }
    QVERIFY(inside > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("off the disc: ") + wrong.join(u' ')));
    // And centred: the coverage mirrored left to right and top to bottom is the same, to a step of
    // smoothing.
    for (const QImage& mirrored : {alone.mirrored(true, false), alone.mirrored(false, true)}) {
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                QVERIFY2(std::abs(qAlpha(alone.pixel(x, y)) - qAlpha(mirrored.pixel(x, y))) <= 8,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    // The face shows its colour below and to the right of the highlight.
    const QColor middle =
        alone.pixelColor(qRound(alone.width() / 2.0 + 1.5 * ratio_), qRound(alone.height() / 2.0 + 1.5 * ratio_));
    QVERIFY2(!inked(middle, face), qPrintable(middle.name()));

    // At a whole ratio, a 16-pixel picture enlarged pixel by pixel is made of blocks of repeated pixels,
    // each aligned block along the smoothed edge one shade, while an edge drawn at this density varies
    // within its blocks.
    const int block = static_cast<int>(ratio_);
    if (block >= 2 && qFuzzyCompare(ratio_, block)) {
        int edgeBlocks = 0;
        int mixed = 0;
        for (int y = 0; y + block <= alone.height(); y += block) {
            for (int x = 0; x + block <= alone.width(); x += block) {
                if (std::abs(distance(alone, x, y) - radius) > block) {
                    continue;
                }
                ++edgeBlocks;
                bool uniform = true;
                for (int dy = 0; dy < block; ++dy) {
                    for (int dx = 0; dx < block; ++dx) {
                        uniform = uniform && qAlpha(alone.pixel(x + dx, y + dy)) == qAlpha(alone.pixel(x, y));
                    }
                }
                mixed += uniform ? 0 : 1;
            }
        }
        QVERIFY2(mixed * 2 >= edgeBlocks,
                 qPrintable(QStringLiteral("%1 of %2 edge blocks vary").arg(mixed).arg(edgeBlocks)));
    }
}

void ScalingWindowTest::textsFitTheirElements() {
    // Each element's text, as its font measures it, within the room the element leaves for it.
    int checked = 0;
    for (QWidget* w : shown_.window().centralWidget()->findChildren<QWidget*>()) {
        QString text;
        int room = 0;
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            text = radio->text();
            room = radio->width() - radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio) -
                   radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
        } else {
            std::tie(text, room) = textAndRoom(w);
        }
        if (text.trimmed().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(w->font());
        QVERIFY2(metrics.horizontalAdvance(text) <= room, qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                                         .arg(w->objectName(), text)
                                                                         .arg(metrics.horizontalAdvance(text))
                                                                         .arg(room)));
        QVERIFY2(metrics.height() <= w->height() + 1, qPrintable(w->objectName()));
        ++checked;
    }
    QVERIFY(checked >= 70);

    // The menu bar gives each of its items the room its text needs.
    QMenuBar* bar = shown_.window().menuBar();
    for (QAction* item : bar->actions()) {
        QVERIFY(bar->actionGeometry(item).width() >= bar->fontMetrics().horizontalAdvance(item->text()));
    }
}

void ScalingWindowTest::labelsKeepClearOfTheirNeighbours() {
    // A label sized to its text must not run into the element beside it: where the stand-in font draws
    // a text wider than the bitmap font did, it would slide under a key or a lamp.
    QStringList overlaps;
    for (const QLabel* label : shown_.window().centralWidget()->findChildren<QLabel*>()) {
        for (const QObject* sibling : label->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(sibling);
            if (other != nullptr && other != label && !other->isWindow() &&
                label->geometry().intersects(other->geometry())) {
                overlaps << label->objectName() + QLatin1Char('+') + other->objectName();
            }
        }
    }
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(u' ')));
}

void ScalingWindowTest::aboutBoxCaptionsFit() {
    TAboutBox& about = shown_.program().aboutBox();
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || label->pixmap().isNull() == false) {
            continue;
        }
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
    }
    for (const QAbstractButton* key : about.findChildren<QAbstractButton*>()) {
        QVERIFY2(key->fontMetrics().horizontalAdvance(key->text()) < key->width(), qPrintable(key->objectName()));
    }
}

QTEST_MAIN(ScalingWindowTest)
#include "scaling_window_test.moc"
