#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "model/block_model.h"
#include "model/relay_field.h"
#include "panel/panel_state.h"

namespace torvane {

// The relay a desk indicator shows. Station A's W, Z, dKo and Pwy indicators stand on the panel but show
// nothing (`shows` false): those relays are never energised at A.
struct IndicatorRelay {
    Station station = Station::A;
    RelayField relay = RelayField::Wbl;
    bool shows = true;
    friend bool operator==(const IndicatorRelay&, const IndicatorRelay&) = default;
};

// Each station's panel lists its relays in this order, station A's panel first (see Indicator).
inline constexpr std::array<RelayField, indicatorCount / 2> panelRelayOrder{
    RelayField::Wbl, RelayField::Op, RelayField::Dp,  RelayField::Poz, RelayField::Zwbl,
    RelayField::Nc,  RelayField::Ic, RelayField::Lzs, RelayField::Pwl, RelayField::Zp,
    RelayField::W,   RelayField::Z,  RelayField::dKo, RelayField::Pwy,
};

[[nodiscard]] constexpr IndicatorRelay relayOfIndicator(Indicator indicator) {
    const auto i = static_cast<std::size_t>(indicator);
    const Station station = i < panelRelayOrder.size() ? Station::A : Station::B;
    const RelayField relay = panelRelayOrder[i % panelRelayOrder.size()];
    using enum RelayField;
    const bool shows = station == Station::B || (relay != W && relay != Z && relay != dKo && relay != Pwy);
    return {station, relay, shows};
}

// The indicator that shows a relay of a station, if its panel has one.
[[nodiscard]] constexpr std::optional<Indicator> indicatorOfRelay(RelayField relay, Station station) {
    for (std::size_t i = 0; i < panelRelayOrder.size(); ++i) {
        if (panelRelayOrder[i] == relay) {
            return static_cast<Indicator>(i + (station == Station::A ? 0 : panelRelayOrder.size()));
        }
    }
    return std::nullopt;
}

}  // namespace torvane
