// The layout keeps every symbol and label apart and every label inside its box, for every circuit, with
// text measured as it would be at scales 1, 1.5 and 2, and it draws the route of the current.

#include <gtest/gtest.h>

#include "diagram/diagram_layout.h"
#include "tests/diagram/layout_checks.h"
#include "tests/diagram/sample_circuits.h"

namespace {

using namespace torvane;
using namespace torvane::diagram;
using namespace diagramtest;
using diagramtest::measuredAt;

TEST(DiagramLayout, NothingOverlapsAndEveryLabelFitsForEverySampleAtEveryScale) {
    BlockModel m;
    for (double scale : {1.0, 1.5, 2.0}) {
        const TextMetrics text = measuredAt(scale);
        for (const Circuit& c : allSamples()) {
            for (Station s : {Station::A, Station::B}) {
                m.activeFault = faultOf(c.id);  // the break and its line take room too
                const CircuitDiagram d = buildDiagram(c, s, m, nullptr);
                SCOPED_TRACE(d.title + " at " + std::to_string(scale));
                expectCleanLayout(d, layoutDiagram(d, text), text);
            }
        }
    }
}

TEST(DiagramLayout, TheConductingRouteIsHeavyFromRailToCoilAndStopsAtTheBreak) {
    BlockModel m;
    m.stationA.Dp = true;
    m.stationA.Wbl = true;  // as the key's evaluation leaves it: current is drawn only into a relay that is up
    m.wblKeyA = true;
    const TextMetrics text = measuredAt(1);
    const CircuitDiagram d = buildDiagram(wblLike(), Station::A, m, nullptr);
    const DiagramLayout l = layoutDiagram(d, text);
    ASSERT_TRUE(d.conducts());
    // A heavy wire leaves the rail and a heavy wire reaches the coil.
    const double railRight = l.plusRail.right();
    const Box coil = l.coils.at(0).box;
    bool fromRail = false;
    bool toCoil = false;
    for (const Wire& w : l.wires) {
        fromRail = fromRail || (w.heavy && w.from.x == railRight);
        toCoil = toCoil || (w.heavy && w.to.x == coil.x);
        EXPECT_FALSE(w.heavy && w.role == WireRole::Path && w.path == 1);  // the holding path is not the route
    }
    EXPECT_TRUE(fromRail);
    EXPECT_TRUE(toCoil);
    EXPECT_FALSE(l.breakMark);

    m.activeFault = FaultKind::WblFault;
    const CircuitDiagram broken = buildDiagram(wblLike(), Station::A, m, nullptr);
    const DiagramLayout lb = layoutDiagram(broken, text);
    ASSERT_TRUE(lb.breakMark);
    for (const Wire& w : lb.wires) {
        if (w.from.x >= lb.breakMark->right()) {
            EXPECT_FALSE(w.heavy);  // nothing reaches the coil past the break
        }
    }
    const Box mark = *lb.breakMark;
    EXPECT_EQ(lb.contactAt(mark.centre()), nullptr);
    const PlacedContact& first = lb.contacts.front();
    EXPECT_EQ(lb.contactAt(first.symbol.centre()), &first);
}

}  // namespace
