#include <QTest>

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "ui/fonts.h"

namespace {

// Dark pixels of a text drawn black on white.
int ink(const QFont& font, const QString& text) {
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 30, text);
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
    return count;
}

// A character drawn black on white, as a mask of its dark pixels.
QImage glyphMask(const QFont& font, QChar character) {
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(8, 24, QString(character));
    painter.end();
    return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

bool dark(const QImage& mask, int x, int y) { return x >= 0 && qGray(mask.pixel(x, y)) < 128; }

// Captions of the windows with the box the layout gives them: none may need more room.
void addCaptionRows() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("boxWidth");
    QTest::newRow("Wyjazd") << QStringLiteral("Wyjazd") << kDeskFont10pt << true << 52;
    QTest::newRow("Przyjazd") << QStringLiteral("Przyjazd") << kDeskFont10pt << true << 60;
    QTest::newRow("Pwl") << QStringLiteral("Pwl") << kDeskFont10pt << true << 25;
    QTest::newRow("WERSJA") << QStringLiteral("WERSJA :  1.01") << kDeskFont10pt << true << 108;
    QTest::newRow("TORVANE") << QStringLiteral("TORVANE") << kDeskFont12pt << true << 256;
    QTest::newRow("Kasuj usterki") << QStringLiteral("Kasuj usterki") << kDeskFont10pt << true << 145 - 8;
    QTest::newRow("oWbl") << QStringLiteral("oWbl") << kDeskFont8pt << true << 36 - 4;
    QTest::newRow("dKoB") << QStringLiteral("dKoB") << kDeskFont8pt << true << 35 - 4;
    QTest::newRow("ZPG C") << QStringLiteral("ZPG C") << kDeskFont8pt << false << 37 - 4;
}

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    // The build cuts the strikes into the build tree, so they are always there: a test that found them
    // missing would pass without testing them.
    void initTestCase() {
        const QString dir = deskFontDir();
        QVERIFY2(!dir.isEmpty(), "no desk fonts above the test's own folder");
        for (int cell : {kDeskFont8pt, kDeskFont10pt, kDeskFont12pt})
            for (bool bold : {false, true})
                QVERIFY2(QDir(dir).exists(deskFontFileName(cell, bold)), qPrintable(deskFontFileName(cell, bold)));
        QVERIFY(registerDeskFonts());
        QVERIFY(registerDeskFonts());  // a second call changes nothing
        QVERIFY(deskFontsAreBitmap());
    }

    // Every strike is found at its own size, plain and bold.
    void strikesAtTheirSizes_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("bold");
        for (int cell : {kDeskFont8pt, kDeskFont10pt, kDeskFont12pt})
            for (bool bold : {false, true})
                QTest::addRow("%d px%s", cell, bold ? " bold" : "") << cell << bold;
    }
    void strikesAtTheirSizes() {
        QFETCH(int, cell);
        QFETCH(bool, bold);
        const QFont font = deskFont(cell, bold);
        const QFontInfo info(font);
        QCOMPARE(info.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(info.pixelSize(), cell);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(QFontMetrics(font).height(), cell);
        // The Polish letters are in the font itself.
        QVERIFY(QFontMetrics(font).inFont(QChar(u'ż')));
        QVERIFY(QFontMetrics(font).inFont(QChar(u'„')));
    }

    // Bold must look bold: clearly more ink, and one pixel more per character in width.
    void boldLooksBold_data() {
        QTest::addColumn<int>("cell");
        for (int cell : {kDeskFont8pt, kDeskFont10pt, kDeskFont12pt})
            QTest::addRow("%d px", cell) << cell;
    }
    void boldLooksBold() {
        QFETCH(int, cell);
        const QString text = QStringLiteral("Wyjazd Przyjazd Kasuj usterki ŻÓŁĆ");
        const QFont plain = deskFont(cell, false);
        const QFont bold = deskFont(cell, true);
        QVERIFY2(ink(bold, text) * 10 >= ink(plain, text) * 13,
                 qPrintable(QStringLiteral("ink %1 bold vs %2 plain").arg(ink(bold, text)).arg(ink(plain, text))));
        QCOMPARE(QFontMetrics(bold).horizontalAdvance(text),
                 QFontMetrics(plain).horizontalAdvance(text) + int(text.size()));
    }

    // A bold glyph is its plain glyph drawn again one pixel to the right, pixel for pixel.
    void boldIsThePlainGlyphOverstruck_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QChar>("character");
        for (int cell : {kDeskFont8pt, kDeskFont10pt, kDeskFont12pt})
            for (QChar character : QStringLiteral("WMgjŻął@1"))
                QTest::addRow("%d px %s", cell, qPrintable(QString(character))) << cell << character;
    }
    void boldIsThePlainGlyphOverstruck() {
        QFETCH(int, cell);
        QFETCH(QChar, character);
        const QImage plain = glyphMask(deskFont(cell, false), character);
        const QImage bold = glyphMask(deskFont(cell, true), character);
        int inked = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                inked += dark(plain, x, y) ? 1 : 0;
                const bool expected = dark(plain, x, y) || dark(plain, x - 1, y);
                QVERIFY2(dark(bold, x, y) == expected, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        QVERIFY(inked > 0);
    }

    void captionsFitTheirBoxes_data() { addCaptionRows(); }
    void captionsFitTheirBoxes() {
        QFETCH(QString, text);
        QFETCH(int, cell);
        QFETCH(bool, bold);
        QFETCH(int, boxWidth);
        const QFontMetrics metrics(deskFont(cell, bold));
        QVERIFY2(metrics.horizontalAdvance(text) <= boxWidth,
                 qPrintable(QString::number(metrics.horizontalAdvance(text))));
        QVERIFY(metrics.height() <= cell);
    }

    // Without the strikes, or on a scaled screen, the stand-in must fit wherever the bitmap font fits.
    void fallbackFitsTheSameBoxes_data() { addCaptionRows(); }
    void fallbackFitsTheSameBoxes() {
        QFETCH(QString, text);
        QFETCH(int, cell);
        QFETCH(bool, bold);
        QFETCH(int, boxWidth);
        const QFont font = fallbackDeskFont(cell, bold);
        const QFontMetrics metrics(font);
        QVERIFY2(metrics.horizontalAdvance(text) <= boxWidth,
                 qPrintable(QString::number(metrics.horizontalAdvance(text))));
        QVERIFY(metrics.height() <= cell + 1);
        QVERIFY(font.pixelSize() >= cell * 6 / 10);
        QCOMPARE(QFontInfo(font).bold(), bold);
    }
};

QTEST_MAIN(FontsTest)
#include "widgets_fonts_test.moc"
