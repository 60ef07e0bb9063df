#pragma once

#include <cstdint>

#include "model/block_model.h"
#include "panel/panel_state.h"

namespace torvane {

// Outlines the indicator red while fault k is the one in force, else gives it the panel's colour.
void markFault(PanelState& panel, Indicator indicator, FaultKind activeFault, FaultKind k);

// Copy station A's ten shown relays / all fourteen of station B's to the ticks.
void sprawdza(PanelState& panel, const StationRelays& a);
void sprawdzb(PanelState& panel, const StationRelays& b);

// Clears every outline, but only once no fault is in force.
void kolor(PanelState& panel, FaultKind activeFault);

// Recomputes one station's desk lamps (Wyjazd, Przyjazd, Pwl) from its relays.
void pul(const StationRelays& station, LampState& wyjazd, LampState& przyjazd, LampState& pwl);

// The two calls every action makes: station A with desk A's lamps, then station B with desk B's.
void pulBoth(PanelState& panel, const BlockModel& model);
// sprawdza, then sprawdzb.
void sprawdzBoth(PanelState& panel, const BlockModel& model);

}  // namespace torvane
