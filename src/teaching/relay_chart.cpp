/*
 * Turns the recorded actions into a chart with a column per action and a row per indicator relay.
 * buildRelayChart walks the records once in ascending order and folds each relay's state after the
 * action into runs of consecutive columns; a fault in force becomes spans the same way. The
 * queries then read those runs: energisedAt asks barsBetween, which needs the runs of a row sorted
 * and disjoint, and label picks its words from the action and key position stored for the column.
 */
#include "teaching/relay_chart.h"

#include <algorithm>
#include <string>

#include "panel/indicator_relays.h"

namespace torvane {

namespace {

// A row for each indicator of the desk, in the same order.
static_assert(chartRowCount == indicatorCount);
// The row number is itself the Indicator value, so the order of that enum decides the order of the
// rows.
IndicatorRelay rowRelay(std::size_t row) { return relayOfIndicator(static_cast<Indicator>(row)); }

constexpr std::string_view hiddenFaultLabel = "Wybór usterki";

// A toggle key's column says which way it went: each press flips it, and "Sem. A" twice would not.
struct Toggle {
    UserAction action;
    ToggleKey key;
};
constexpr std::array<Toggle, toggleKeyCount> toggles{{
    {UserAction::sema, ToggleKey::sema},
    {UserAction::semc, ToggleKey::semc},
    {UserAction::eonc, ToggleKey::eonc},
}};

// Null means the action is no toggle key. Otherwise the pointer goes into the constexpr table and
// stays valid.
const Toggle* toggleOf(UserAction action) {
    const auto found = std::ranges::find(toggles, action, &Toggle::action);
    return found == toggles.end() ? nullptr : &*found;
}

// "Sem. A wciśnięty", "Sem. A zwolniony": the key's own label and the way it went.
std::string_view toggleLabel(const Toggle& toggle, bool down) {
    // Built once and kept for the whole run, because callers receive string_views into these
    // strings. The first index is the ToggleKey value, the second 0 for up and 1 for down.
    static const auto labels = [] {
        std::array<std::array<std::string, 2>, toggleKeyCount> made;
        for (const Toggle& each : toggles) {
            const std::string name(namesOf(each.action).columnLabel);
            made.at(static_cast<std::size_t>(each.key)) = {name + " zwolniony", name + " wciśnięty"};
        }
        return made;
    }();
    return labels.at(static_cast<std::size_t>(toggle.key))[down ? 1 : 0];
}

void extend(std::vector<ColumnSpan>& spans, std::size_t column) {
    // Columns must come in ascending order: after a run 2..4, column 5 stretches it to 2..5, while
    // column 7 opens a new run 7..7.
    if (!spans.empty() && spans.back().last + 1 == column) {
        spans.back().last = column;
    } else {
        spans.push_back({column, column});
    }
}

}  // namespace

const std::array<ChartRow, chartRowCount>& chartRows() {
    static const std::array<ChartRow, chartRowCount> rows = [] {
        std::array<ChartRow, chartRowCount> made{};
        for (std::size_t i = 0; i < chartRowCount; ++i) {
            made[i] = {rowRelay(i).station, relayFieldName(rowRelay(i).relay)};
        }
        return made;
    }();
    return rows;
}

bool energised(const BlockModel& model, std::size_t row) {
    return relayState(model.relays(rowRelay(row).station), rowRelay(row).relay);
}

std::string_view columnLabel(UserAction action) { return namesOf(action).columnLabel; }

std::string_view RelayChart::label(std::size_t column) const {
    const UserAction action = actions[column];
    // The action lookup above is unchecked, so column must be below the number of actions. A chart
    // with a shorter keyDown falls back to the plain label.
    if (const Toggle* toggle = toggleOf(action); toggle != nullptr && column < keyDown.size()) {
        return toggleLabel(*toggle, keyDown[column]);
    }
    return faultHidden && faultRowOf(action) ? hiddenFaultLabel : columnLabel(action);
}

bool RelayChart::energisedAt(std::size_t row, std::size_t column) const {
    const auto [from, to] = barsBetween(row, column, column);
    return from != to;
}

std::pair<std::size_t, std::size_t> RelayChart::barsBetween(std::size_t row, std::size_t first,
                                                            std::size_t last) const {
    const std::vector<ColumnSpan>& spans = bars[row];
    // Sorted, disjoint runs ascend by first and by last, so both ends can be found by binary
    // search. With runs 0..1, 3..5 and 8..9, columns 2..4 give {1, 2}, the second run alone;
    // columns 2..2 give {1, 1}, which is empty.
    const auto begin = std::ranges::lower_bound(spans, first, {}, &ColumnSpan::last);
    const auto end = std::ranges::upper_bound(begin, spans.end(), last, {}, &ColumnSpan::first);
    return {static_cast<std::size_t>(begin - spans.begin()), static_cast<std::size_t>(end - spans.begin())};
}

RelayChart buildRelayChart(const History& history, bool hideFault) {
    RelayChart chart;
    chart.faultHidden = hideFault;
    chart.firstRecord = history.chartStart();
    // The subtraction is unsigned, so the start must not exceed the size. Ten records starting at
    // 7 give three columns.
    chart.columnCount = history.size() - chart.firstRecord;
    chart.actions.reserve(chart.columnCount);
    chart.keyDown.reserve(chart.columnCount);
    for (std::size_t column = 0; column < chart.columnCount; ++column) {
        const ActionRecord& record = history[chart.firstRecord + column];
        chart.actions.push_back(record.action);
        const Toggle* toggle = toggleOf(record.action);
        // Pushed for other actions too, as false, to keep the index in step with actions.
        chart.keyDown.push_back(toggle != nullptr && record.panelAfter.down(toggle->key));
        for (std::size_t row = 0; row < chartRowCount; ++row) {
            if (energised(record.after, row)) {
                extend(chart.bars[row], column);
            }
        }
        const FaultKind fault = record.after.activeFault;
        if (fault != FaultKind::NoFault && !hideFault) {
            // A different fault opens a new span even in the very next column, and so does the
            // same fault after a column without one.
            if (!chart.faultSpans.empty() && chart.faultSpans.back().fault == fault &&
                chart.faultSpans.back().columns.last + 1 == column) {
                chart.faultSpans.back().columns.last = column;
            } else {
                chart.faultSpans.push_back({{column, column}, fault});
            }
        }
    }
    return chart;
}

}  // namespace torvane
