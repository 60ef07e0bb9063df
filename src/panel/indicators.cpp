/*
 * Brings the relay indicators in line with the model: ticks follow the relays, outlines follow the
 * fault in force. The two are set apart from each other, so refreshing the ticks keeps the
 * outlines and clearing outlines keeps the ticks.
 */
#include "panel/panel_operations.h"

#include "panel/indicator_relays.h"

namespace torvane {

// Sets or clears on each call, so when one indicator is passed with several faults in turn, the
// last call decides.
void markFault(PanelState& panel, Indicator indicator, FaultKind activeFault, FaultKind k) {
    panel.indicator(indicator).outline(activeFault == k);
}

namespace {

// Sets a station's indicators from its relays; those that show nothing are left alone.
void showRelays(PanelState& panel, const StationRelays& relays, Station station) {
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        // Number 14 gives 14 % 14 = 0, so Wbl at station B; number 10 is station A's W, which
        // shows nothing and is skipped.
        const IndicatorRelay shown = relayOfIndicator(static_cast<Indicator>(i));
        if (shown.station == station && shown.shows) {
            panel.indicators[i].checked = relayState(relays, shown.relay);
        }
    }
}

}  // namespace

void sprawdza(PanelState& panel, const StationRelays& a) { showRelays(panel, a, Station::A); }

void sprawdzb(PanelState& panel, const StationRelays& b) { showRelays(panel, b, Station::B); }

void kolor(PanelState& panel, FaultKind activeFault) {
    // While a fault is in force its outlines have to stay.
    if (activeFault != FaultKind::NoFault) {
        return;
    }
    using enum Indicator;
    for (Indicator i : {cwbl1, cnc1, cic1, cpoz1, cdp1, cpwl1, clzs1, cop1, czwbl1, czp1,
                        cwbl2, cnc2, cic2, cpoz2, cdp2, cpwl2, clzs2, cop2, czwbl2, czp2}) {
        panel.indicator(i).outline(false);
    }
}

void sprawdzBoth(PanelState& panel, const BlockModel& model) {
    sprawdza(panel, model.stationA);
    sprawdzb(panel, model.stationB);
}

}  // namespace torvane
