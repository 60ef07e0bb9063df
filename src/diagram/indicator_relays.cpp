#include "diagram/indicator_relays.h"

#include <array>

namespace torvane::diagram {

namespace {

// Each station's panel lists its relays in the same order.
constexpr std::array<RelayField, indicatorCount / 2> panelOrder{
    RelayField::Wbl, RelayField::Op, RelayField::Dp,  RelayField::Poz, RelayField::Zwbl,
    RelayField::Nc,  RelayField::Ic, RelayField::Lzs, RelayField::Pwl, RelayField::Zp,
    RelayField::W,   RelayField::Z,  RelayField::dKo, RelayField::Pwy,
};

}  // namespace

IndicatorRelay relayOfIndicator(Indicator indicator) {
    const auto i = static_cast<std::size_t>(indicator);
    return {panelOrder[i % panelOrder.size()], i < panelOrder.size() ? Station::A : Station::B};
}

std::optional<Indicator> indicatorOfRelay(RelayField relay, Station station) {
    for (std::size_t i = 0; i < panelOrder.size(); ++i) {
        if (panelOrder[i] == relay) {
            return static_cast<Indicator>(i + (station == Station::A ? 0 : panelOrder.size()));
        }
    }
    return std::nullopt;
}

bool deskOutlines(const PanelState& panel, const Circuit& circuit) {
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        const auto indicator = static_cast<Indicator>(i);
        if (panel.indicator(indicator).color != faultColour) {
            continue;
        }
        const RelayField relay = relayOfIndicator(indicator).relay;
        for (int c = 0; c < circuit.coilCount; ++c) {
            if (circuit.coilRelays[static_cast<std::size_t>(c)] == relay) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace torvane::diagram
