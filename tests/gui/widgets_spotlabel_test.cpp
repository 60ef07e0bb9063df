/*
 * Checks a label that changes its text colour while the pointer is over it. Two tests send enter
 * and leave events straight to the label and read the colour back from its palette; another moves
 * the pointer over a shown window, so the events come by the usual route. The last one uses a
 * parent that counts context menu events to see that the label lets them through.
 */
#include <QTest>

#include <QContextMenuEvent>
#include <QEnterEvent>

#include "ui/tspotlabel.h"

namespace {

QColor shownColour(const QWidget& label) { return label.palette().color(QPalette::WindowText); }

void enter(QWidget& label) {
    // The three points are the position in the label, in its window and on the screen.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), label.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(&label, &event);
}

void leave(QWidget& label) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &event);
}

// Counts the right clicks that reach it: the window's pop-up menu hangs on the desk panels.
class Desk : public QWidget {
public:
    int contextMenus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        ++contextMenus;
        // An accepted event goes no further up the parents.
        event->accept();
    }
};

}  // namespace

class SpotLabelTest : public QObject {
    Q_OBJECT

private slots:
    void turnsBlueWhileThePointerIsOver() {
        QWidget desk;
        TSpotLabel label(QStringLiteral("Wyjazd"), &desk);
        const QColor windowText = desk.palette().color(QPalette::WindowText);
        QCOMPARE(label.NormalColor(), windowText);
        QCOMPARE(label.SpotColor(), QColor(0, 0, 255));
        QCOMPARE(shownColour(label), windowText);

        enter(label);
        QVERIFY(label.isSpotted());
        QCOMPARE(shownColour(label), QColor(0, 0, 255));
        leave(label);
        QVERIFY(!label.isSpotted());
        QCOMPARE(shownColour(label), windowText);
        QCOMPARE(label.text(), QStringLiteral("Wyjazd"));
    }

    void followsItsColoursWhenTheyChange() {
        TSpotLabel label(QStringLiteral("Pwl"));
        label.setNormalColor(QColor(10, 20, 30));
        QCOMPARE(shownColour(label), QColor(10, 20, 30));
        enter(label);
        // Set while the label is spotted, so the new colour must show at once, without another
        // enter event.
        label.setSpotColor(QColor(200, 0, 0));
        QCOMPARE(shownColour(label), QColor(200, 0, 0));
        leave(label);
        QCOMPARE(shownColour(label), QColor(10, 20, 30));
    }

    void pointerMovingInForRealSpotsIt() {
        QWidget desk;
        desk.resize(200, 100);
        auto* label = new TSpotLabel(QStringLiteral("Przyjazd"), &desk);
        label->setGeometry(88, 44, 60, 16);
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        // The pointer first rests outside the label, which starts at (88, 44), so that the next
        // move enters it.
        QTest::mouseMove(&desk, QPoint(5, 5));
        QTest::mouseMove(label, QPoint(10, 8));
        QTRY_VERIFY(label->isSpotted());
        QTest::mouseMove(&desk, QPoint(5, 5));
        QTRY_VERIFY(!label->isSpotted());
    }

    // Clicking a hover label does nothing of its own; a right click still reaches the desk
    // under it, whose pop-up menu the label shares.
    void clicksPassThroughToTheDesk() {
        Desk desk;
        desk.resize(200, 100);
        auto* label = new TSpotLabel(QStringLiteral("Przyjazd"), &desk);
        label->setGeometry(88, 44, 60, 16);
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Przyjazd"));
        // Sent to the label, not the desk: a count of 1 shows that it was passed up to the parent
        // once.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(label, &rightClick);
        QCOMPARE(desk.contextMenus, 1);
    }
};

QTEST_MAIN(SpotLabelTest)
#include "widgets_spotlabel_test.moc"
