/*
 * Marks the indicators whose tick differs between an action's recorded panels, reading the ticks
 * rather than the relays; equal ticks leave None, the array's zero value.
 */
#include "teaching/desk_changes.h"

namespace torvane {

std::array<IndicatorChange, indicatorCount> indicatorChanges(const ActionRecord& record) {
    std::array<IndicatorChange, indicatorCount> changes{};
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        const bool was = record.panelBefore.indicators[i].checked;
        const bool is = record.panelAfter.indicators[i].checked;
        if (was != is) {
            changes[i] = is ? IndicatorChange::PickedUp : IndicatorChange::Dropped;
        }
    }
    return changes;
}

}  // namespace torvane
