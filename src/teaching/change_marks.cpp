#include "teaching/change_marks.h"

#include "panel/relay_words.h"

namespace torvane {
namespace {

using enum RelayField;

// In Indicator order: each station's panel shows Wbl, Op, Dp, Poz, Zwbl, Nc, Ic, Lzs, Pwl, Zp, W, Z, dKo, Pwy.
constexpr std::array<RelayField, 14> panelRelays{Wbl, Op, Dp, Poz, Zwbl, Nc, Ic, Lzs, Pwl, Zp, W, Z, dKo, Pwy};
static_assert(2 * panelRelays.size() == indicatorCount);

}  // namespace

IndicatorSource indicatorSource(Indicator indicator) {
    const auto i = static_cast<std::size_t>(indicator);
    const Station station = i < panelRelays.size() ? Station::A : Station::B;
    const RelayField relay = panelRelays[i % panelRelays.size()];
    const bool shows = station == Station::B || (relay != W && relay != Z && relay != dKo && relay != Pwy);
    return {station, relay, shows};
}

IndicatorChanges relayChanges(const BlockModel& before, const BlockModel& after) {
    IndicatorChanges changes{};
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        const IndicatorSource source = indicatorSource(static_cast<Indicator>(i));
        if (!source.shows) {
            continue;
        }
        const bool was = relayState(before.relays(source.station), source.relay);
        const bool is = relayState(after.relays(source.station), source.relay);
        if (was != is) {
            changes[i] = is ? RelayChange::PickedUp : RelayChange::Dropped;
        }
    }
    return changes;
}

IndicatorChanges relayChanges(const ActionRecord& record) { return relayChanges(record.before, record.after); }

std::string_view changeText(RelayChange change) {
    switch (change) {
        case RelayChange::PickedUp: return words::pickedUp;
        case RelayChange::Dropped: return words::dropped;
        case RelayChange::Unchanged: return "";
    }
    return "";
}

}  // namespace torvane
