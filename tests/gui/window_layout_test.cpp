// The main window's layout: every element at its place in its parent, with its text, font, colours,
// bevel, enabled state, pointer, tab order and start-up settings.

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include "shown_program.h"
#include "ui/fonts.h"
#include "ui/taled.h"
#include "ui/tform1.h"
#include "ui/tform1_indicator.h"
#include "ui/tspotlabel.h"

namespace {

// For ASCII names and texts only: bytes above 127 would come out as the wrong characters, so the
// Polish caption in elements_data() goes through fromUtf8 instead.
QString latin(const char* text) { return QString::fromLatin1(text); }

// Asks each kind in turn, since Qt keeps the visible text in text() for keys and labels but in
// title() for a group box. Radio buttons and check boxes count as keys here, being
// QAbstractButtons.
QString shownText(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        return b->text();
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        return l->text();
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        return g->title();
    }
    // A widget of another kind, such as a panel, gives a null string, which compares equal to the
    // "" in the table.
    return {};
}

// Room a kind of element leaves for its text: a key loses its bevels, a group its frame.
int textRoom(const QWidget* w) {
    // SpeedButton3, 16 px wide, leaves 12 px for its "B"; eonc, 37 px wide, leaves 33 px for "ZPG
    // C".
    if (qobject_cast<const QAbstractButton*>(w) != nullptr) {
        return w->width() - 4;
    }
    // The group "rg" is 433 px wide, so its caption may take 417 px.
    if (qobject_cast<const QGroupBox*>(w) != nullptr) {
        return w->width() - 16;
    }
    return w->width();
}

}  // namespace

// Qt Test runs the private slots in the order they are declared and wraps init() and cleanup()
// around each of them, and around each row of a slot with data. A failed init() skips the test
// body it was meant for. The tests that change widgets, such as those that move the focus or add
// buttons, still put back most of what they touch themselves.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(shown_.start()); }
    void cleanup() { shown_.stop(); }

    // A slot whose name ends in _data is not a test of its own: it runs before the slot of the
    // same name and fills its rows. It runs before init() as well, so it must not use shown_.
    void elements_data();
    void elements();
    void windowFrame();
    void elementsKeepClearOfEachOther();
    void touchingKeysPaintApart();
    void panels_data();
    void panels();
    void enabledAndFocus();
    void dragPointer();
    void tabOrder();
    void faultSelector();
    void faultRowsLookAsTheStylesRadioButtons();
    void lampsAtStart_data();
    void lampsAtStart();
    void indicatorsAtStart();
    void trainArrowAndHoverLabels();
    void onlyFiveKeysCarryHints();

private:
    // One object serves the whole run, started and stopped around each test. Pointers got from
    // element() should not be kept from one test to the next.
    ShownProgram shown_;
};

void WindowLayoutTest::elements_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");  // width and height 0: sized to its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontCell");  // 0: no text
    // Compared only where fontCell is not 0; in the other rows the value has no effect.
    QTest::addColumn<bool>("bold");

    // One line of the table. The name serves twice, as the tag of the test row and as the object
    // name looked up in the window, so it has to be unique and match exactly.
    struct Row {
        const char* name = nullptr;
        const char* parent = nullptr;
        QRect place;
        // nullptr stands for the caption held in przerwa, while "" means that the element must
        // show no text.
        const char* text = nullptr;
        int cell = 0;
        bool bold = false;
    };
    // The letter "ź" is not in Latin-1, so latin() could not carry this text.
    const QString przerwa = QString::fromUtf8("Przerwa w obwodzie przekaźnika :");
    // Places count from the top left of the named parent, not of the window: Label33 at (9, 5) in
    // Panel1, itself at (9, 2), stands at (18, 7) in "client". A negative place is allowed: ALed11
    // starts one pixel left of Panel4, which cuts that column off.
    const Row rows[] = {
        // directly on the window
        {"Panel1", "client", {9, 2, 439, 84}, "", 0, false},
        {"Panel5", "client", {10, 92, 185, 130}, "", 0, false},
        {"Panel6", "client", {259, 90, 192, 128}, "", 0, false},
        {"Panel2", "client", {13, 230, 182, 102}, "", 0, false},
        {"Panel3", "client", {257, 225, 184, 107}, "", 0, false},
        {"SpeedButton2", "client", {160, 336, 145, 25}, "Kasuj usterki", 16, true},
        {"rg", "client", {16, 360, 433, 57}, nullptr, 13, false},
        // track diagram
        {"Label33", "Panel1", {9, 5, 0, 0}, "Stacja A", 13, true},
        {"Label34", "Panel1", {283, 4, 0, 0}, "Stacja B", 13, true},
        {"ALed16", "Panel1", {75, 9, 16, 16}, "", 0, false},
        {"ALed15", "Panel1", {92, 9, 16, 16}, "", 0, false},
        {"Label3", "Panel1", {109, 11, 0, 0}, "----I", 13, false},
        {"SpeedButton3", "Panel1", {125, 9, 16, 17}, "B", 13, true},
        {"ALed18", "Panel1", {346, 9, 16, 16}, "", 0, false},
        {"ALed17", "Panel1", {360, 9, 16, 16}, "", 0, false},
        {"Label4", "Panel1", {376, 11, 0, 0}, "----I", 13, false},
        {"SpeedButton4", "Panel1", {392, 7, 16, 17}, "D", 13, true},
        {"Panel4", "Panel1", {12, 29, 410, 22}, "", 0, false},
        {"sema", "Panel1", {12, 58, 16, 17}, "A", 13, true},
        {"Label1", "Panel1", {43, 59, 0, 0}, "I--", 13, false},
        {"ALed7", "Panel1", {54, 57, 16, 16}, "", 0, false},
        {"ALed8", "Panel1", {71, 57, 16, 16}, "", 0, false},
        {"semc", "Panel1", {295, 57, 16, 17}, "C", 13, true},
        {"Label2", "Panel1", {314, 59, 0, 0}, "I--", 13, false},
        {"ALed9", "Panel1", {326, 57, 16, 16}, "", 0, false},
        {"ALed10", "Panel1", {342, 57, 16, 16}, "", 0, false},
        // track strip
        {"ALed11", "Panel4", {-1, 3, 16, 16}, "", 0, false},
        {"stp", "Panel4", {263, 4, 0, 0}, "-------->", 13, true},
        {"eonc", "Panel4", {337, 3, 37, 15}, "ZPG C", 13, false},
        {"ALed13", "Panel4", {376, 3, 16, 16}, "", 0, false},
        // desk of station A
        {"Button2", "Panel5", {15, 11, 36, 25}, "oWbl", 13, true},
        {"bwbl1", "Panel5", {50, 11, 33, 25}, "Wbl ", 13, true},
        {"bpoz1", "Panel5", {15, 36, 69, 25}, "Poz ", 13, true},
        {"Button1", "Panel5", {15, 61, 69, 25}, "Ko B", 13, true},
        {"ALed14", "Panel5", {19, 101, 16, 16}, "", 0, false},
        {"Button3", "Panel5", {38, 97, 35, 25}, "dKoB", 13, true},
        {"Button4", "Panel5", {74, 97, 35, 25}, "dPoA", 13, true},
        {"SpotLabel1", "Panel5", {95, 17, 52, 16}, "Wyjazd", 16, true},
        {"ALed1", "Panel5", {149, 16, 16, 16}, "", 0, false},
        {"SpotLabel3", "Panel5", {88, 44, 60, 16}, "Przyjazd", 16, true},
        {"ALed3", "Panel5", {149, 43, 16, 16}, "", 0, false},
        {"SpotLabel5", "Panel5", {117, 69, 25, 16}, "Pwl", 16, true},
        {"ALed5", "Panel5", {149, 69, 16, 16}, "", 0, false},
        // desk of station B
        {"ALed4", "Panel6", {9, 16, 16, 16}, "", 0, false},
        {"SpotLabel4", "Panel6", {29, 15, 52, 16}, "Wyjazd", 16, true},
        {"ALed2", "Panel6", {9, 43, 16, 16}, "", 0, false},
        {"SpotLabel2", "Panel6", {28, 43, 60, 16}, "Przyjazd", 16, true},
        {"ALed6", "Panel6", {9, 69, 16, 16}, "", 0, false},
        {"SpotLabel6", "Panel6", {30, 69, 25, 16}, "Pwl", 16, true},
        {"bwbl2", "Panel6", {94, 13, 33, 25}, "Wbl ", 13, true},
        {"Button5", "Panel6", {127, 13, 39, 25}, "oWbl", 13, true},
        {"bpoz2", "Panel6", {94, 38, 72, 25}, "Poz ", 13, true},
        {"Button6", "Panel6", {94, 64, 72, 25}, "Ko C", 13, true},
        {"ALed12", "Panel6", {75, 103, 16, 16}, "", 0, false},
        {"Button7", "Panel6", {94, 97, 35, 25}, "dKoC", 13, true},
        {"Button8", "Panel6", {132, 97, 35, 25}, "dPoD", 13, true},
        // relay indicators of station A
        {"cwbl1", "Panel2", {12, 5, 16, 17}, "", 0, false},
        {"cop1", "Panel2", {12, 22, 14, 17}, "", 0, false},
        {"cdp1", "Panel2", {12, 40, 17, 17}, "", 0, false},
        {"cpoz1", "Panel2", {12, 57, 16, 17}, "", 0, false},
        {"czwbl1", "Panel2", {12, 75, 17, 17}, "", 0, false},
        {"cnc1", "Panel2", {71, 4, 16, 17}, "", 0, false},
        {"cic1", "Panel2", {71, 22, 16, 17}, "", 0, false},
        {"clzs1", "Panel2", {71, 40, 16, 17}, "", 0, false},
        {"cpwl1", "Panel2", {71, 56, 16, 17}, "", 0, false},
        {"czp1", "Panel2", {71, 76, 16, 17}, "", 0, false},
        {"cw1", "Panel2", {127, 6, 16, 17}, "", 0, false},
        {"cz1", "Panel2", {127, 23, 16, 17}, "", 0, false},
        {"cdkob", "Panel2", {128, 40, 16, 17}, "", 0, false},
        {"cpwy1", "Panel2", {127, 59, 16, 17}, "", 0, false},
        {"Label5", "Panel2", {32, 8, 0, 0}, "Wbl", 13, true},
        {"Label6", "Panel2", {32, 24, 0, 0}, "Op", 13, true},
        {"Label7", "Panel2", {32, 42, 0, 0}, "Dp", 13, true},
        {"Label8", "Panel2", {32, 58, 0, 0}, "Poz", 13, true},
        {"Label9", "Panel2", {32, 75, 0, 0}, "Zwbl", 13, true},
        {"Label10", "Panel2", {88, 6, 0, 0}, "Nc", 13, true},
        {"Label11", "Panel2", {88, 24, 0, 0}, "Ic", 13, true},
        {"Label12", "Panel2", {88, 42, 0, 0}, "Lzs", 13, true},
        {"Label13", "Panel2", {88, 59, 0, 0}, "Pwl", 13, true},
        {"Label14", "Panel2", {88, 77, 0, 0}, "Zp", 13, true},
        {"Label15", "Panel2", {146, 5, 0, 0}, "W", 13, true},
        {"Label16", "Panel2", {146, 24, 0, 0}, "Z", 13, true},
        {"Label17", "Panel2", {146, 41, 0, 0}, "dKo", 13, true},
        {"Label18", "Panel2", {146, 60, 0, 0}, "Pwy", 13, true},
        // relay indicators of station B
        {"cwbl2", "Panel3", {14, 4, 16, 17}, "", 0, false},
        {"cop2", "Panel3", {14, 24, 16, 17}, "", 0, false},
        {"cdp2", "Panel3", {14, 40, 16, 17}, "", 0, false},
        {"cpoz2", "Panel3", {14, 61, 16, 17}, "", 0, false},
        {"czwbl2", "Panel3", {14, 77, 16, 17}, "", 0, false},
        {"cnc2", "Panel3", {78, 4, 16, 17}, "", 0, false},
        {"cic2", "Panel3", {78, 21, 16, 17}, "", 0, false},
        {"clzs2", "Panel3", {78, 38, 16, 17}, "", 0, false},
        {"cpwl2", "Panel3", {78, 57, 16, 17}, "", 0, false},
        {"czp2", "Panel3", {78, 79, 16, 17}, "", 0, false},
        {"cw2", "Panel3", {127, 6, 16, 17}, "", 0, false},
        {"cz2", "Panel3", {128, 23, 16, 17}, "", 0, false},
        {"cdko2", "Panel3", {128, 40, 16, 17}, "", 0, false},
        {"cpwy2", "Panel3", {127, 59, 16, 17}, "", 0, false},
        {"Label19", "Panel3", {32, 8, 0, 0}, "Wbl", 13, true},
        {"Label20", "Panel3", {32, 24, 0, 0}, "Op", 13, true},
        {"Label21", "Panel3", {32, 42, 0, 0}, "Dp", 13, true},
        {"Label22", "Panel3", {32, 58, 0, 0}, "Poz", 13, true},
        {"Label23", "Panel3", {32, 75, 0, 0}, "Zwbl", 13, true},
        {"Label24", "Panel3", {95, 7, 0, 0}, "Nc", 13, true},
        {"Label25", "Panel3", {95, 22, 0, 0}, "Ic", 13, true},
        {"Label26", "Panel3", {95, 41, 0, 0}, "Lzs", 13, true},
        {"Label27", "Panel3", {95, 60, 0, 0}, "Pwl", 13, true},
        {"Label28", "Panel3", {95, 76, 0, 0}, "Zp", 13, true},
        {"Label29", "Panel3", {146, 5, 0, 0}, "W", 13, true},
        {"Label30", "Panel3", {146, 24, 0, 0}, "Z", 13, true},
        {"Label31", "Panel3", {146, 41, 0, 0}, "dKo", 13, true},
        {"Label32", "Panel3", {146, 60, 0, 0}, "Pwy", 13, true},
    };
    // The tag is the only way the element's name reaches elements(); there is no column for it.
    for (const Row& row : rows) {
        QTest::newRow(row.name) << latin(row.parent) << row.place
                                << (row.text != nullptr ? QString::fromUtf8(row.text) : przerwa) << row.cell
                                << row.bold;
    }
}

// Runs once for each row of elements_data(): finds the element by its tag, then checks parent,
// place, size, text and font in that order. The first check that fails ends the row, so a wrong
// parent hides a wrong place behind it.
void WindowLayoutTest::elements() {
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, fontCell);
    QFETCH(bool, bold);

    const QWidget* w = shown_.element(latin(QTest::currentDataTag()));
    QVERIFY(w != nullptr);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // isVisibleTo() asks whether the element would show along with the window, so a hidden panel
    // in between counts too. The arrow "stp" is let off because it starts hidden, which
    // trainArrowAndHoverLabels() checks.
    QVERIFY(w->isVisibleTo(&shown_.window()) || w->objectName() == QLatin1String("stp"));
    QCOMPARE(w->pos(), place.topLeft());
    // Width 0 marks a row without a fixed size. Label33 is given as {9, 5, 0, 0}, so only its
    // position is fixed and its size must follow from its font and text.
    if (place.width() > 0) {
        QCOMPARE(w->size(), place.size());
    } else {
        QCOMPARE(w->size(), w->sizeHint());  // a label sized to its text
    }
    QCOMPARE(shownText(w), text);
    // Elements without text end here, as their font shows nowhere.
    if (fontCell == 0) {
        return;
    }
    QCOMPARE(w->font(), deskFont(fontCell, bold));
    // Checked against the table and not only through deskFont(), so a deskFont() that ignored its
    // bold argument would be caught.
    QCOMPARE(w->font().bold(), bold);

    // Nothing is clipped: the text's cell fits in the element.
    const QFontMetrics metrics(w->font());
    // The width counts trailing blanks too, as in "Wbl ". Button3, 35 px wide, has 31 px for
    // "dKoB". On failure the message gives both widths.
    QVERIFY2(
        metrics.horizontalAdvance(text) <= textRoom(w),
        qPrintable(QStringLiteral("text %1 px wide, room %2").arg(metrics.horizontalAdvance(text)).arg(textRoom(w))));
    // The tightest fixed height among the elements with text is that of eonc, 15 px.
    QVERIFY(metrics.height() <= w->height());
}

void WindowLayoutTest::windowFrame() {
    QCOMPARE(shown_.window().objectName(), latin("Form1"));
    QCOMPARE(shown_.window().windowTitle(), latin("Torvane"));
    QCOMPARE(shown_.window().centralWidget()->objectName(), latin("client"));
    // The room the original frame, title bar and menu bar left for the elements.
    QCOMPARE(shown_.window().centralWidget()->size(), QSize(485, 431));
    // The elements' area has to start right below the menu bar, with no gap and no overlap.
    QCOMPARE(shown_.window().centralWidget()->y(), shown_.window().menuBar()->height());
    QCOMPARE(shown_.window().font(), deskFont(kDeskFont8pt));
    // Pins the size as a number, so that a changed kDeskFont8pt fails here although the line above
    // would still pass.
    QCOMPARE(shown_.window().font().pixelSize(), 13);
    QVERIFY(!shown_.window().font().bold());
    // Centred on the screen at the first show.
    const QPoint offCentre =
        shown_.window().frameGeometry().center() - shown_.window().screen()->availableGeometry().center();
    // QRect::center() rounds to whole pixels, so an exact match cannot be asked for. The length is
    // |x| + |y|: one pixel off in both directions passes, two in one and one in the other does
    // not.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void WindowLayoutTest::elementsKeepClearOfEachOther() {
    // The places in the tables touch in these few pairs, by a pixel or two; every other pair of
    // neighbours, labels sized to their text included, keeps clear.
    const QSet<QString> touching{"ALed18+ALed17", "clzs1+cpwl1",   "cop2+cdp2",
                                 "cpoz2+czwbl2",  "Button2+bwbl1", "SpeedButton2+rg"};
    QList<QWidget*> parents = shown_.window().centralWidget()->findChildren<QWidget*>();
    // findChildren() returns only what lies below the client, so the client is added by hand to
    // have the panels compared with one another.
    parents << shown_.window().centralWidget();
    for (const QWidget* parent : parents) {
        QList<const QWidget*> siblings;
        for (const QObject* child : parent->children()) {
            // Child windows are left out because their geometry is in screen coordinates and
            // cannot be compared with that of the siblings. Hidden elements stay in, so "stp" must
            // keep clear as well.
            if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow()) {
                siblings << static_cast<const QWidget*>(child);
            }
        }
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            // Starting at i + 1 takes each pair once and never compares an element with itself.
            for (qsizetype j = i + 1; j < siblings.size(); ++j) {
                const QString pair = siblings[i]->objectName() + QLatin1Char('+') + siblings[j]->objectName();
                // Two rectangles intersect only if they share a pixel. bpoz1 ends at row 60 and
                // Button1 starts at row 61, so they stand edge to edge and need no entry in the
                // list.
                QVERIFY2(!siblings[i]->geometry().intersects(siblings[j]->geometry()) || touching.contains(pair),
                         qPrintable(pair));
            }
        }
    }
}

void WindowLayoutTest::touchingKeysPaintApart() {
    // Station A's oWbl and Wbl touch by the column Wbl covers. oWbl leaves that column out of the area it
    // paints, so that pressing one key repaints nothing of the other (on X11 each such overlap made Qt
    // wait for the display server); the desk looks the same with the keys up or down.
    auto* owbl = shown_.element<QPushButton>("Button2");
    auto* wbl = shown_.element<QPushButton>("bwbl1");
    QVERIFY(owbl != nullptr && wbl != nullptr);
    // A mask is in the key's own coordinates; moving it by pos() puts it in those of the desk,
    // where geometry() is.
    const QRegion painted = owbl->mask().translated(owbl->pos());
    // A key without a mask returns an empty region, which would pass the next check without
    // proving anything.
    QVERIFY(!painted.isEmpty());
    QVERIFY(!painted.intersects(wbl->geometry()));
    // Together with the check above this fixes the mask exactly: oWbl covers columns 15 to 50 and
    // Wbl starts at 50, so oWbl paints 15 to 49 and the column left out is one that Wbl fills. A
    // mask that left out more would open a gap and fail here.
    QCOMPARE(painted + wbl->geometry(), QRegion(owbl->geometry()) + wbl->geometry());

    auto* desk = owbl->parentWidget();
    // Kept as a copy, since clearMask() below drops the key's own.
    const QRegion mask = owbl->mask();
    // Three rounds: both keys up, then oWbl down, then Wbl down. The cast gives the empty entry
    // the same type as the others, without which the list would not compile.
    for (QPushButton* down : {static_cast<QPushButton*>(nullptr), owbl, wbl}) {
        if (down != nullptr) {
            // setDown() changes only the look; it sends no pressed or clicked signal, so the
            // program does not act on it.
            down->setDown(true);
        }
        // The parent is grabbed and not the key, since the column in question shows what both keys
        // draw there together.
        const QImage masked = desk->grab().toImage();
        owbl->clearMask();
        const QImage whole = desk->grab().toImage();
        // The mask goes back on before the next round, which would otherwise compare two pictures
        // without it.
        owbl->setMask(mask);
        if (down != nullptr) {
            down->setDown(false);
        }
        QVERIFY2(masked == whole, down != nullptr ? qPrintable(down->objectName() + QStringLiteral(" down")) : "up");
    }
}

void WindowLayoutTest::panels_data() {
    QTest::addColumn<QColor>("colour");
    // Held as an int, as is the value read from the panel, so that the two compare as plain
    // numbers.
    QTest::addColumn<int>("shadow");
    QTest::addColumn<int>("lineWidth");
    const QColor diagram(128, 255, 128);
    const QColor desk(179, 255, 179);
    const QColor relays(0, 179, 179);
    QTest::newRow("Panel1") << diagram << int(QFrame::Raised) << 1;
    QTest::newRow("Panel5") << desk << int(QFrame::Raised) << 1;
    QTest::newRow("Panel6") << desk << int(QFrame::Raised) << 1;
    QTest::newRow("Panel2") << relays << int(QFrame::Raised) << 1;
    QTest::newRow("Panel3") << relays << int(QFrame::Raised) << 1;
    // The track strip has no colour of its own in the table: it takes the application's window
    // colour. It is also the one lowered panel, with a line of 2 px.
    QTest::newRow("Panel4") << QApplication::palette().color(QPalette::Window) << int(QFrame::Sunken) << 2;
}

void WindowLayoutTest::panels() {
    QFETCH(QColor, colour);
    QFETCH(int, shadow);
    QFETCH(int, lineWidth);
    auto* panel = shown_.element<QFrame>(latin(QTest::currentDataTag()));
    // A child widget does not fill its own background by default, so without this flag the palette
    // colour could be right and still not be seen.
    QVERIFY(panel->autoFillBackground());
    QCOMPARE(panel->palette().color(QPalette::Window), colour);
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(int(panel->frameShadow()), shadow);
    QCOMPARE(panel->lineWidth(), lineWidth);
    // The bevel shows on the panel as drawn: light at the top left, dark at the bottom right, or the
    // reverse for a lowered one.
    const QImage image = panel->grab().toImage();
    // Taken at the middle of the top and bottom edges, away from the corners where the light and
    // dark lines meet.
    const QColor topLeft = image.pixelColor(panel->width() / 2, 0);
    const QColor bottomRight = image.pixelColor(panel->width() / 2, panel->height() - 1);
    if (shadow == QFrame::Raised) {
        QCOMPARE(topLeft, QColor(Qt::white));
        QCOMPARE(bottomRight, QColor(128, 128, 128));
    } else {
        QCOMPARE(topLeft, QColor(128, 128, 128));
        QCOMPARE(bottomRight, QColor(Qt::white));
    }
    // Its bottom right corner, inside the bevel, is free of elements and shows the panel's colour.
    QCOMPARE(image.pixelColor(panel->width() - 4, panel->height() - 4), colour);
}

// Goes over every key of the window, the rows of "rg" and the indicators included, so a key added
// later is expected to be enabled unless its name is put in the list.
void WindowLayoutTest::enabledAndFocus() {
    const QStringList disabledKeys{"Button1", "Button3", "Button8", "SpeedButton3", "SpeedButton4"};
    for (QAbstractButton* key : shown_.window().findChildren<QAbstractButton*>()) {
        const bool isIndicator = qobject_cast<IndicatorBox*>(key) != nullptr;
        // Indicators only display and are all disabled; of the other keys exactly the five listed
        // are.
        QCOMPARE(key->isEnabled(), !isIndicator && !disabledKeys.contains(key->objectName()));
        if (isIndicator) {
            QVERIFY(static_cast<QCheckBox*>(key)->isTristate());
        }
        // Keys drawn on a panel, toggle keys among them, never take the keyboard focus.
        if (qobject_cast<QToolButton*>(key) != nullptr) {
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
        }
    }
    // These keys stay down once pressed, unlike SpeedButton2 below, which has to spring back.
    for (const char* toggle : {"sema", "semc", "eonc", "SpeedButton3", "SpeedButton4"}) {
        QVERIFY(shown_.element<QAbstractButton>(latin(toggle))->isCheckable());
    }
    QVERIFY(!shown_.element<QAbstractButton>(latin("SpeedButton2"))->isCheckable());
}

void WindowLayoutTest::dragPointer() {
    const QStringList dragKeys{"Button3", "Button4", "Button7", "Button8"};
    for (QAbstractButton* key : shown_.window().findChildren<QAbstractButton*>()) {
        const bool drag = dragKeys.contains(key->objectName());
        // cursor() on a widget without a pointer of its own returns its parent's. The attribute
        // tells whether one was set on the key itself, so this also catches a pointer set on a key
        // that should have none.
        QCOMPARE(key->testAttribute(Qt::WA_SetCursor), drag);
        if (drag) {
            QCOMPARE(key->cursor().shape(), Qt::DragMoveCursor);
        }
    }
}

// Checks the order twice: first by pressing Tab as a user would, then by reading the chain behind
// it, where the disabled keys can be seen as well.
void WindowLayoutTest::tabOrder() {
    // Desk A's keys in their order, then desk B's, then the selected row of "rg"; disabled keys and
    // keys that take no focus are passed over.
    const QStringList expected{"Button2", "bwbl1", "bpoz1",   "Button4", "Button5",
                               "bwbl2",   "bpoz2", "Button7", "Button6", "rg0"};
    shown_.window().activateWindow();
    // Only an active window has a focus widget. Without this wait focusWidget() could be null and
    // be dereferenced below.
    QVERIFY(QTest::qWaitForWindowActive(&shown_.window()));
    shown_.element(latin("Button2"))->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Starts at 1 because the first name is the key that was given the focus, so ten names take
    // nine presses of Tab.
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);

    // The whole chain as it was set, disabled keys included.
    const QStringList chain{"Button2", "bwbl1", "bpoz1",   "Button3", "Button4", "Button1", "Button5",
                            "bwbl2",   "bpoz2", "Button7", "Button8", "Button6", "rg0"};
    QStringList seen;
    QWidget* const start = shown_.element(latin("Button2"));
    QWidget* w = start;
    // The focus chain is a ring through all widgets of the window, so the walk ends when it is
    // back at the start. The test comes after the step because the start is itself the first
    // entry.
    do {
        // Panels, labels and the other rows of "rg" are in the ring too; only the order of the
        // listed names among themselves is compared.
        if (chain.contains(w->objectName())) {
            seen << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(seen, chain);
}

void WindowLayoutTest::faultSelector() {
    const auto* rg = shown_.element<QGroupBox>(latin("rg"));
    // The texts are compared exactly, including the blank at the end of "Nc ". The position in
    // this list is also the number in the object name, rg0 to rg9.
    const QStringList rows{"Bez usterki", "Wbl", "Nc ", "Ic", "Poz", "Dp", "Pwl i Lzs", "Op", "Zwbl", "ZP"};
    QList<QRadioButton*> buttons;
    for (int row = 0; row < rows.size(); ++row) {
        auto* button = shown_.element<QRadioButton>(QStringLiteral("rg%1").arg(row));
        QVERIFY(button != nullptr);
        QCOMPARE(button->parentWidget(), rg);
        QCOMPARE(button->text(), rows[row]);
        QCOMPARE(button->isChecked(), row == 0);
        QVERIFY(rg->contentsRect().contains(button->geometry()) || rg->rect().contains(button->geometry()));
        // Nothing clipped: circle, gap and text fit the cell.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style tells where the text starts after the circle and its gap. Adding the width of
        // the text gives its right end, which must not pass the edge of the button.
        const QRect textRect = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        QVERIFY(textRect.left() + button->fontMetrics().horizontalAdvance(button->text()) <= button->width());
        // The whole cell takes the press, past the end of the text too. Released outside, it does nothing.
        const QPoint corner(button->width() - 1, button->height() - 1);
        QTest::mousePress(button, Qt::LeftButton, {}, corner);
        QVERIFY(button->isDown());
        // The release point lies a whole group height below the button, outside it, so Qt drops
        // the press and the selection must still be on the first row.
        QTest::mouseRelease(button, Qt::LeftButton, {}, corner + QPoint(0, rg->height()));
        QVERIFY(!button->isDown());
        QCOMPARE(button->isChecked(), row == 0);
        buttons << button;
    }
    // Five columns of two, filled column by column.
    for (int row = 0; row < rows.size(); ++row) {
        const QRect cell = buttons[row]->geometry();
        if (row % 2 == 1) {
            QCOMPARE(cell.left(), buttons[row - 1]->x());
            QVERIFY(cell.top() >= buttons[row - 1]->geometry().bottom());
        }
        if (row >= 2) {
            QCOMPARE(cell.top(), buttons[row - 2]->y());
            QVERIFY(cell.left() > buttons[row - 2]->geometry().right());
        }
    }
    QVERIFY(buttons.last()->geometry().right() < rg->width());
    QVERIFY(buttons.last()->geometry().bottom() < rg->height());
    // The caption keeps clear of the rows.
    QVERIFY(buttons.first()->y() >= rg->fontMetrics().height());
}

void WindowLayoutTest::faultRowsLookAsTheStylesRadioButtons() {
    // The rows draw each circle once and copy it after that: the selector must look exactly as it does with
    // the style's own radio buttons in their place, in every state a row can be in.
    auto* rg = shown_.element<QGroupBox>(latin("rg"));
    QWidget* window = rg->window();
    // The group's place in window coordinates, as the picture is taken of the window and cut to
    // this area.
    const QRect area(rg->mapTo(window, QPoint(0, 0)), rg->size());
    QList<QRadioButton*> rows;
    QList<QRadioButton*> twins;
    for (int row = 0; row < 10; ++row) {
        auto* button = shown_.element<QRadioButton>(QStringLiteral("rg%1").arg(row));
        auto* twin = new QRadioButton(button->text(), rg);
        // Radio buttons of one parent normally exclude each other, and the checked one then
        // refuses to be unchecked. The twins copy their states one by one, so each has to obey
        // setChecked() alone.
        twin->setAutoExclusive(false);
        twin->setFont(button->font());
        twin->setGeometry(button->geometry());
        twin->hide();
        rows << button;
        twins << twin;
    }
    // Shows one set of ten buttons, hides the other and returns a picture of the group. The state
    // is always read from rows, so the twins follow whatever was last set there, and for the rows
    // themselves the copy changes nothing.
    const auto lookWith = [&](const QList<QRadioButton*>& shown, const QList<QRadioButton*>& hidden, int focused) {
        for (int row = 0; row < rows.size(); ++row) {
            shown[row]->setChecked(rows[row]->isChecked());
            shown[row]->setDown(rows[row]->isDown());
            shown[row]->setEnabled(rows[row]->isEnabled());
            hidden[row]->hide();
            shown[row]->show();
        }
        // Done after the loop, because hiding a button that has the focus takes the focus away and
        // a hidden one cannot receive it.
        if (focused >= 0) {
            // The reason matters: some styles draw the focus frame only when the focus came by the
            // keyboard.
            shown[focused]->setFocus(Qt::TabFocusReason);
            if (!shown[focused]->hasFocus()) {
                // The null picture reports the failure, since QVERIFY returns without a value and
                // cannot be used in a lambda that returns one.
                return QImage();
            }
        }
        return window->grab(area).toImage();
    };
    // A failed check returns from this lambda only. It still counts as a failure of the test, but
    // the states after it are tried as well.
    const auto compareLooks = [&](const char* state, int focused = -1) {
        const QImage own = lookWith(rows, twins, focused);
        QVERIFY2(!own.isNull(), state);
        QVERIFY2(own == lookWith(twins, rows, focused), state);
    };
    compareLooks("first row checked");
    rows[3]->setChecked(true);
    // The rows count from 0, so index 5 is the sixth row. Down but not checked is how a row looks
    // while the mouse button is held on it.
    rows[5]->setDown(true);
    compareLooks("fourth row checked, sixth held down");
    rows[5]->setDown(false);
    compareLooks("fourth row checked, the third with the keyboard focus", 2);
    for (QRadioButton* row : rows) {
        row->setEnabled(false);
    }
    compareLooks("all disabled");
    for (QRadioButton* row : rows) {
        row->setEnabled(true);
    }
    // In a palette whose inactive colours differ from the active ones, with the window active and then not.
    QPalette twoGroups = rg->palette();
    twoGroups.setColor(QPalette::Inactive, QPalette::Base, Qt::yellow);
    twoGroups.setColor(QPalette::Inactive, QPalette::Text, Qt::blue);
    rg->setPalette(twoGroups);
    compareLooks("the window active, other colours when inactive");
    // A second window takes the activation away, and the wait makes sure that it has before the
    // picture is taken.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    compareLooks("the window inactive");
    // An empty palette removes the group's own colours, so it inherits again.
    rg->setPalette(QPalette());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    rows[0]->setChecked(true);
    // Called for its effect and not its picture: it hides the twins and brings the program's own
    // rows back before the twins are deleted.
    lookWith(rows, twins, -1);
    qDeleteAll(twins);
}

// Each blinking lamp is white and starts dark. The lamps lit at the start are the four red ones
// ALed7, ALed9, ALed15 and ALed17, each beside a dark green one.
void WindowLayoutTest::lampsAtStart_data() {
    QTest::addColumn<QColor>("trueColor");
    QTest::addColumn<bool>("blink");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("interval");
    const QColor white(Qt::white);
    const QColor red(Qt::red);
    const QColor green(0, 255, 0);
    struct Row {
        const char* name = nullptr;
        QColor trueColor;
        bool blink = false;
        bool value = false;
        int interval = 0;
    };
    const Row rows[] = {
        {"ALed1", white, true, false, 500},  {"ALed3", white, true, false, 500},
        {"ALed5", red, false, false, 1000},  {"ALed14", white, true, false, 500},
        {"ALed4", white, true, false, 500},  {"ALed2", white, true, false, 500},
        {"ALed6", red, false, false, 1000},  {"ALed12", white, false, false, 500},
        {"ALed7", red, false, true, 1000},   {"ALed8", green, false, false, 1000},
        {"ALed9", red, false, true, 1000},   {"ALed10", green, false, false, 1000},
        {"ALed15", red, false, true, 1000},  {"ALed16", green, false, false, 1000},
        {"ALed17", red, false, true, 1000},  {"ALed18", green, false, false, 1000},
        {"ALed11", white, true, false, 500}, {"ALed13", white, false, false, 500},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.name) << row.trueColor << row.blink << row.value << row.interval;
    }
}

void WindowLayoutTest::lampsAtStart() {
    QFETCH(QColor, trueColor);
    QFETCH(bool, blink);
    QFETCH(bool, value);
    QFETCH(int, interval);
    const auto* lamp = shown_.element<TALed>(latin(QTest::currentDataTag()));
    QCOMPARE(lamp->TrueColor(), trueColor);
    QCOMPARE(lamp->Blink(), blink);
    QCOMPARE(lamp->Value(), value);
    QCOMPARE(lamp->Interval(), interval);
    QCOMPARE(lamp->FalseColor(), QColor(192, 192, 192));
    // The colour on show must follow from the value: ALed7 starts lit and shows red, while ALed8
    // starts dark and shows grey although its TrueColor is green.
    QCOMPARE(lamp->faceColor(), value ? trueColor : QColor(192, 192, 192));
}

void WindowLayoutTest::indicatorsAtStart() {
    const auto indicators = shown_.window().findChildren<IndicatorBox*>();
    // Fourteen each on Panel2 and Panel3. Without the count the loop would pass even if indicators
    // were missing.
    QCOMPARE(indicators.size(), 28);
    for (IndicatorBox* box : indicators) {
        const bool dp = box->objectName() == QLatin1String("cdp1") || box->objectName() == QLatin1String("cdp2");
        QCOMPARE(box->ticked(), dp);
        // The same colour as Panel2 and Panel3 in panels_data(), so the ground does not stand out
        // from the panel behind it.
        QCOMPARE(box->ground(), QColor(0, 179, 179));
        // The box stands inside its ground, which frames it on every side.
        const QImage image = box->grab().toImage();
        for (const QPoint corner : {QPoint(0, 0), QPoint(box->width() - 1, box->height() - 1)}) {
            QCOMPARE(image.pixelColor(corner), QColor(0, 179, 179));
        }
        // Guards against a widget that paints its ground and nothing else, which the corner checks
        // alone would let through.
        QVERIFY(image.pixelColor(box->width() / 2, box->height() / 2) != QColor(0, 179, 179));
    }
}

void WindowLayoutTest::trainArrowAndHoverLabels() {
    const auto* stp = shown_.element<QLabel>(latin("stp"));
    // isHidden() is true only for a widget hidden in its own right, so this does not pass merely
    // because a parent is hidden.
    QVERIFY(stp->isHidden());
    QCOMPARE(stp->palette().color(QPalette::WindowText), QColor(Qt::red));
    for (const char* name : {"SpotLabel1", "SpotLabel2", "SpotLabel3", "SpotLabel4", "SpotLabel5", "SpotLabel6"}) {
        const auto* label = shown_.element<TSpotLabel>(latin(name));
        QCOMPARE(label->SpotColor(), QColor(0, 0, 255));
        // At the start the labels must wear their normal colour and not the blue one.
        QCOMPARE(label->NormalColor(), label->palette().color(QPalette::WindowText));
    }
}

void WindowLayoutTest::onlyFiveKeysCarryHints() {
    // Takes in every widget, not just keys, so a tool tip on a panel or a label fails too, and the
    // message names it. The text of bwbl1 must match to the letter.
    for (const QWidget* w : shown_.window().findChildren<QWidget*>()) {
        if (w->objectName() == QLatin1String("bwbl1")) {
            QCOMPARE(w->toolTip(), latin("wbl,nc,ic"));
        } else {
            QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
        }
    }
}

// Creates the QApplication before any slot runs, which panels_data() needs for its palette. The
// include after it brings in the code moc generates for a Q_OBJECT class declared in a source
// file; without it the test does not link.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
