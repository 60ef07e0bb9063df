// "Obwody przekaźników" from the desk: opened from "NAUKA" and by a double click on a relay indicator,
// created only when first opened, and following the desk's actions live.

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "shown_program.h"
#include "teaching/narration.h"
#include "ui/diagram/circuit_diagram_window.h"
#include "ui/diagram/diagram_canvas.h"
#include "ui/workspace/aid_docks.h"

using namespace torvane;
using namespace torvane::diagram;

class DiagramDeskTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(shown_.start()); }
    void cleanup() { shown_.stop(); }

    void opensFromTheTeachingMenu();
    void doubleClickOnAnIndicatorOpensItsRelaysCircuit_data();
    void doubleClickOnAnIndicatorOpensItsRelaysCircuit();
    void followsTheDeskLive();
    void anotherCircuitIsShownFromItsStart();

private:
    CircuitDiagramWindow* diagrams() { return shown_.window().findChild<CircuitDiagramWindow*>(); }

    ShownProgram shown_;
};

void DiagramDeskTest::opensFromTheTeachingMenu() {
    QVERIFY(diagrams() == nullptr);  // nothing is built before it is asked for
    QMenuBar* bar = shown_.window().menuBar();
    auto* menu = shown_.element<QMenu>("Nauka1");
    QVERIFY(menu != nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    auto* item = shown_.element<QAction>("ObwodyPrzekaznikow1");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("Obwody przekaźników"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QVERIFY(QTest::qWaitFor([this] { return diagrams() != nullptr && diagrams()->isVisible(); }, 2000));
    QVERIFY(!diagrams()->isModal());
    QCOMPARE(diagrams()->currentSite(), (CircuitSite{CircuitId::Wbl, Station::A}));
}

void DiagramDeskTest::doubleClickOnAnIndicatorOpensItsRelaysCircuit_data() {
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<int>("circuit");
    QTest::addColumn<int>("evaluated");
    QTest::newRow("Op A") << "cop1" << int(CircuitId::Op) << int(Station::A);
    QTest::newRow("Ic A: the far station's circuit") << "cic1" << int(CircuitId::Ic) << int(Station::B);
    QTest::newRow("Pwl B: station A's line circuit") << "cpwl2" << int(CircuitId::PwlLzs) << int(Station::A);
    QTest::newRow("Zp B") << "czp2" << int(CircuitId::Zp) << int(Station::B);
    QTest::newRow("Op A by its name beside the box") << "Label6" << int(CircuitId::Op) << int(Station::A);
}

void DiagramDeskTest::doubleClickOnAnIndicatorOpensItsRelaysCircuit() {
    QFETCH(QString, indicator);
    QFETCH(int, circuit);
    QFETCH(int, evaluated);
    QWidget* box = shown_.element(indicator);
    QVERIFY(box != nullptr);
    QTest::mouseDClick(box, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return diagrams() != nullptr && diagrams()->isVisible(); }, 2000));
    QCOMPARE(diagrams()->currentSite(),
             (CircuitSite{static_cast<CircuitId>(circuit), static_cast<Station>(evaluated)}));
    // Opened at this relay: nothing seen before it to go back to.
    QVERIFY(!diagrams()->findChild<QWidget*>(QStringLiteral("wstecz"))->isEnabled());
}

void DiagramDeskTest::followsTheDeskLive() {
    shown_.window().openCircuitDiagram(RelayField::Op, Station::A);
    QVERIFY(QTest::qWaitForWindowExposed(diagrams()));
    const auto opEnergised = [this] { return diagrams()->canvas()->diagram().coils.at(0).energised; };
    QVERIFY(!opEnergised());
    shown_.click("bwbl1");
    shown_.click("bpoz2");  // permission: Op of A picks up
    QVERIFY(opEnergised());
    QVERIFY(diagrams()->canvas()->diagram().coils.at(0).changed);
    QCOMPARE(diagrams()->findChild<QLabel*>(QStringLiteral("przebieg"))->text(),
             QStringLiteral("Ostatnia czynność: ") +
                 QString::fromStdString(entryText(shown_.window().session().history().back())));
    shown_.click("Button2");  // oWbl at A
    shown_.click("Button5");  // oWbl at B: the permission is cancelled and the block returns to rest
    QVERIFY(!opEnergised());
    // The drawing shown is the model's: every contact as the block has it now.
    const BlockModel& now = shown_.window().simulator().model();
    for (const DiagramContact& c : diagrams()->canvas()->diagram().contacts) {
        QCOMPARE(c.closed, contactClosed(c.contact, Station::A, now));
    }

    // Closed, the window is not redrawn after each action; shown again, it has caught up.
    diagrams()->close();
    shown_.click("bwbl1");
    shown_.click("bpoz2");
    QVERIFY(!opEnergised());  // still the drawing of before
    shown_.element<QAction>("ObwodyPrzekaznikow1")->trigger();
    QVERIFY(opEnergised());
    QCOMPARE(diagrams()->findChild<QLabel*>(QStringLiteral("przebieg"))->text(),
             QStringLiteral("Ostatnia czynność: ") +
                 QString::fromStdString(entryText(shown_.window().session().history().back())));
}

void DiagramDeskTest::anotherCircuitIsShownFromItsStart() {
    shown_.window().openCircuitDiagram(RelayField::Dp, Station::A);  // the longest trunk: the widest drawing
    QVERIFY(QTest::qWaitForWindowExposed(diagrams()));
    // Floated and made as small as the window goes.
    QDockWidget* dock = shown_.window().aidDocks().dockOf(*diagrams());
    QVERIFY(dock != nullptr);
    dock->setFloating(true);
    dock->resize(dock->size() - diagrams()->size() + QSize(320, 240));
    auto* view = diagrams()->findChild<QScrollArea*>(QStringLiteral("przewijanieSchematu"));
    QVERIFY(view != nullptr);
    // Docked, it is no narrower than its buttons: the drawing scrolls one way at least.
    QTRY_VERIFY(view->horizontalScrollBar()->maximum() > 0 || view->verticalScrollBar()->maximum() > 0);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    shown_.window().openCircuitDiagram(RelayField::Op, Station::A);
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(DiagramDeskTest)
#include "diagram_desk_test.moc"
