#include "diagram/indicator_relays.h"

#include <array>

namespace torvane::diagram {

IndicatorRelay relayOfIndicator(Indicator indicator) {
    // Each station's panel lists its relays in the same order.
    constexpr std::array<RelayField, indicatorCount / 2> panelOrder{
        RelayField::Wbl, RelayField::Op, RelayField::Dp,  RelayField::Poz, RelayField::Zwbl,
        RelayField::Nc,  RelayField::Ic, RelayField::Lzs, RelayField::Pwl, RelayField::Zp,
        RelayField::W,   RelayField::Z,  RelayField::dKo, RelayField::Pwy,
    };
    const auto i = static_cast<std::size_t>(indicator);
    return {panelOrder[i % panelOrder.size()], i < panelOrder.size() ? Station::A : Station::B};
}

}  // namespace torvane::diagram
