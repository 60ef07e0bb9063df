#include <QtTest>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include "ui/about/taboutbox.h"
#include "ui/fonts.h"
#include "ui/upom/tform2.h"

// A machine without fonts-wine: the windows are built with the stand-in font and every caption
// still fits the box the layout gives it.
class FontsFallbackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!registerDeskFonts(QStringLiteral("/nonexistent/ms_sans_serif.ttf")));
        QVERIFY(!deskFontsAreBitmap());
    }

    void standInIsAScalableSans()
    {
        for (bool bold : {false, true}) {
            const QFontInfo info(deskFont(kDeskFont10pt, bold));
            QVERIFY(info.family() != QStringLiteral("MS Sans Serif"));
            QCOMPARE(info.bold(), bold);
            QVERIFY(info.pixelSize() >= 9 && info.pixelSize() <= kDeskFont10pt);
        }
    }

    void aboutBoxCaptionsFit()
    {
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
};

QTEST_MAIN(FontsFallbackTest)
#include "widgets_fonts_fallback_test.moc"
