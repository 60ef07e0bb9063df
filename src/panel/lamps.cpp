/*
 * Derives both desks' lamps from the relays with one set of rules for the two stations. A lamp's
 * colour is written only when one of its conditions holds; otherwise the lamp goes out and keeps
 * its last colour.
 */
#include "panel/panel_operations.h"

namespace torvane {

void pul(const StationRelays& s, LampState& wyjazd, LampState& przyjazd, LampState& pwl) {
    {
        const bool a = s.Wbl || (!s.Op && (s.Pwl || s.Zp));
        const bool b = (s.Op && s.Pwl && !s.Wbl) || (s.Op && s.exitSignalRepeat && !s.Pwl);
        const bool c = s.Op && !s.Pwl && !s.exitSignalRepeat;
        wyjazd.Value = a || b || c;
        wyjazd.Blink = a;
        if (a || b) {
            wyjazd.TrueColor = white;
        }
        // Tested after white, so red wins when both hold: Wbl and Op energised with Pwl and
        // exitSignalRepeat released gives a blinking red.
        if (c) {
            wyjazd.TrueColor = red;
        }
    }
    {
        const bool a = !s.Pwy && ((s.Ic && !s.Zp) || (!s.Ic && s.Zwbl));
        const bool b = !s.Pwy && !s.Ic && !s.Zwbl && !s.Dp && s.Lzs;
        const bool c = !s.Pwy && !s.Lzs && !s.Dp && !s.Zwbl;
        const bool d = s.Pwy;
        przyjazd.Value = a || b || c || d;
        przyjazd.Blink = a || d;
        if (a || b) {
            przyjazd.TrueColor = white;
        }
        // Red wins here too: with Ic energised and Pwy, Zp, Lzs, Dp and Zwbl released, both a and
        // c hold.
        if (d || c) {
            przyjazd.TrueColor = red;
        }
    }
    pwl.Value = s.Op && !s.Pwl;
}

void pulBoth(PanelState& panel, const BlockModel& model) {
    using enum Lamp;
    // The three lamps share one type, so swapped arguments would still compile; the lamp numbers
    // do not follow the parameter order.
    pul(model.stationA, panel.lamp(ALed1), panel.lamp(ALed3), panel.lamp(ALed5));
    pul(model.stationB, panel.lamp(ALed4), panel.lamp(ALed2), panel.lamp(ALed6));
}

}  // namespace torvane
