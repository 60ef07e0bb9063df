/*
 * Looks for an indicator in the fault colour that belongs to one of the circuit's coils, comparing
 * relays alone and stopping at the first match.
 */
#include "diagram/indicator_relays.h"

#include "panel/indicator_relays.h"

namespace torvane::diagram {

bool deskOutlines(const PanelState& panel, const Circuit& circuit) {
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        const auto indicator = static_cast<Indicator>(i);
        if (panel.indicator(indicator).color != faultColour) {
            continue;
        }
        const RelayField relay = relayOfIndicator(indicator).relay;
        // Only the first coilCount entries of coilRelays are compared.
        for (int c = 0; c < circuit.coilCount; ++c) {
            if (circuit.coilRelays[static_cast<std::size_t>(c)] == relay) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace torvane::diagram
