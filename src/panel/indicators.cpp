#include "panel/panel_operations.h"

namespace torvane {

void markFault(PanelState& panel, Indicator indicator, FaultKind activeFault, FaultKind k) {
    panel.indicator(indicator).outline(activeFault == k);
}

void sprawdza(PanelState& panel, const StationRelays& a) {
    using enum Indicator;
    panel.indicator(cwbl1).checked = a.Wbl;
    panel.indicator(cop1).checked = a.Op;
    panel.indicator(cdp1).checked = a.Dp;
    panel.indicator(cpoz1).checked = a.Poz;
    panel.indicator(czwbl1).checked = a.Zwbl;
    panel.indicator(cnc1).checked = a.Nc;
    panel.indicator(cic1).checked = a.Ic;
    panel.indicator(clzs1).checked = a.Lzs;
    panel.indicator(cpwl1).checked = a.Pwl;
    panel.indicator(czp1).checked = a.Zp;
    // cw1, cz1, cdkob and cpwy1 show nothing: station A's W, Z, dKo and Pwy are never energised.
}

void sprawdzb(PanelState& panel, const StationRelays& b) {
    using enum Indicator;
    panel.indicator(cwbl2).checked = b.Wbl;
    panel.indicator(cop2).checked = b.Op;
    panel.indicator(cdp2).checked = b.Dp;
    panel.indicator(cpoz2).checked = b.Poz;
    panel.indicator(czwbl2).checked = b.Zwbl;
    panel.indicator(cnc2).checked = b.Nc;
    panel.indicator(cic2).checked = b.Ic;
    panel.indicator(clzs2).checked = b.Lzs;
    panel.indicator(cpwl2).checked = b.Pwl;
    panel.indicator(czp2).checked = b.Zp;
    panel.indicator(cw2).checked = b.W;
    panel.indicator(cz2).checked = b.Z;
    panel.indicator(cdko2).checked = b.dKo;
    panel.indicator(cpwy2).checked = b.Pwy;
}

void kolor(PanelState& panel, FaultKind activeFault) {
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
