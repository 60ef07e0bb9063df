#pragma once

#include <string>

#include "model/block_model.h"
#include "panel/panel_state.h"

namespace torvane {

// The desk as a screen reader user hears it: the relay model and everything the window shows.
struct DeskSnapshot {
    BlockModel model;
    PanelState panel;
};

// What an action changed, in short Polish sentences, most urgent first: the fault that came into force
// or went, toggle keys, the train, lamps, relays picked up and released, the fault chosen.
// "Wyjazd A miga na biało. Wzbudzone: Wbl A, Nc A, Ic B." or "Bez zmian." when nothing changed.
[[nodiscard]] std::string changeSummary(const DeskSnapshot& before, const DeskSnapshot& after);

// The whole desk: the energised relays of each station, the lamps that are lit, the keys held down,
// the train, and the fault chosen and in force.
[[nodiscard]] std::string wholeState(const DeskSnapshot& desk);

// What a lamp shows: "zgaszona", "świeci na czerwono", "miga na biało".
[[nodiscard]] std::string lampWords(const LampState& lamp);

}  // namespace torvane
