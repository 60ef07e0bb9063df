#include <QTest>

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include "ui/about/taboutbox.h"
#include "ui/fonts.h"
#include "ui/upom/tform2.h"

namespace {

// The strikes' folder as the test is asked to find it (environment FONTS_FALLBACK_CASE):
//   missing - there is none, and no Tahoma either: DejaVu Sans stands in;
//   damaged - each strike's head table claims 40 bytes, too short to be read (the first font a
//             reviewer broke the old start-up parser with): the strikes must be refused as a whole;
//   damaged-12pt - only the 12 point strikes are damaged, which are read when first asked for, after
//             start-up has chosen the bitmap font: they alone get the stand-in.
QString fallbackCase() { return qEnvironmentVariable("FONTS_FALLBACK_CASE"); }

bool onlyLargeDamaged() { return fallbackCase() == QStringLiteral("damaged-12pt"); }

QString prepareFontDir(QTemporaryDir& scratch) {
    if (!fallbackCase().startsWith(QStringLiteral("damaged")))
        return QStringLiteral("/nonexistent");
    for (int cell : {kDeskFont8pt, kDeskFont10pt, kDeskFont12pt})
        for (bool bold : {false, true}) {
            const QString name = deskFontFileName(cell, bold);
            QFile source(deskFontDir() + QLatin1Char('/') + name);
            if (!source.open(QIODevice::ReadOnly))
                return {};
            QByteArray font = source.readAll();
            const int tables = qFromBigEndian<quint16>(font.constData() + 4);
            for (int i = 0; i < tables && (cell == kDeskFont12pt || !onlyLargeDamaged()); ++i) {
                char* record = font.data() + 12 + static_cast<qsizetype>(i) * 16;
                if (QByteArrayView(record, 4) == "head")
                    qToBigEndian<quint32>(40, record + 12);
            }
            QFile damaged(scratch.filePath(name));
            if (!damaged.open(QIODevice::WriteOnly) || damaged.write(font) != font.size())
                return {};
        }
    return scratch.path();
}

}  // namespace

// A machine without the desk's bitmap strikes, or with damaged ones: the windows are built with the
// stand-in font where a strike cannot serve, and every caption still fits the box the layout gives it.
class FontsFallbackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(scratch_.isValid());
        const QString dir = prepareFontDir(scratch_);
        QVERIFY(!dir.isEmpty());
        QCOMPARE(registerDeskFonts(dir, QStringLiteral("/nonexistent/tahoma.ttf")), onlyLargeDamaged());
        QCOMPARE(deskFontsAreBitmap(), onlyLargeDamaged());
    }

    void standInIsAScalableSans() {
        const int standInCell = onlyLargeDamaged() ? kDeskFont12pt : kDeskFont10pt;
        for (bool bold : {false, true}) {
            const QFontInfo info(deskFont(standInCell, bold));
            QVERIFY(info.family() != QStringLiteral("MS Sans Serif"));
            QCOMPARE(info.bold(), bold);
            QVERIFY(info.pixelSize() >= 9 && info.pixelSize() <= standInCell);
        }
        if (onlyLargeDamaged())
            for (bool bold : {false, true})
                QCOMPARE(QFontInfo(deskFont(kDeskFont10pt, bold)).family(), QStringLiteral("MS Sans Serif"));
    }

    void aboutBoxCaptionsFit() {
        TAboutBox about;
        for (const char* name : {"Nazwa", "Label3"}) {
            auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(label->sizeHint().width() <= label->width());
            QVERIFY(QFontMetrics(label->font()).height() <= label->height());
        }
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"));
        QVERIFY(QFontMetrics(ok->font()).horizontalAdvance(ok->text()) < ok->width());
        TForm2 help;
        QVERIFY(help.font().pixelSize() > 0);
    }

private:
    QTemporaryDir scratch_;
};

QTEST_MAIN(FontsFallbackTest)
#include "widgets_fonts_fallback_test.moc"
