/*
 * Compares the relay behind each panel indicator in two block states and marks which picked up or
 * dropped.
 */
#include "teaching/change_marks.h"

#include "panel/relay_words.h"

namespace torvane {
IndicatorChanges relayChanges(const BlockModel& before, const BlockModel& after) {
    IndicatorChanges changes{};
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        const IndicatorRelay source = relayOfIndicator(static_cast<Indicator>(i));
        // An indicator with no relay to show stays Unchanged, the zero value the array starts
        // with.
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
    // The switch returns for each named change, so this serves a value outside the enum.
    return "";
}

}  // namespace torvane
