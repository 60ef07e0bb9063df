#include "teaching/relay_chart.h"

#include <algorithm>

namespace torvane {

namespace {

// Each row's relay flag, in indicator panel order.
constexpr std::array<bool StationRelays::*, chartRowCount / 2> rowFlags{
    &StationRelays::Wbl, &StationRelays::Op, &StationRelays::Dp,  &StationRelays::Poz, &StationRelays::Zwbl,
    &StationRelays::Nc,  &StationRelays::Ic, &StationRelays::Lzs, &StationRelays::Pwl, &StationRelays::Zp,
    &StationRelays::W,   &StationRelays::Z,  &StationRelays::dKo, &StationRelays::Pwy,
};
constexpr std::array<std::string_view, chartRowCount / 2> rowNames{
    "Wbl", "Op", "Dp", "Poz", "Zwbl", "Nc", "Ic", "Lzs", "Pwl", "Zp", "W", "Z", "dKo", "Pwy",
};

constexpr std::string_view hiddenFaultLabel = "Wybór usterki";

// A toggle key's column says which way it went: each press flips it, and "Sem. A" twice would not.
struct ToggleLabels {
    UserAction action;
    ToggleKey key;
    std::string_view down;
    std::string_view up;
};
constexpr std::array<ToggleLabels, toggleKeyCount> toggleLabels{{
    {UserAction::sema, ToggleKey::sema, "Sem. A wciśnięty", "Sem. A zwolniony"},
    {UserAction::semc, ToggleKey::semc, "Sem. C wciśnięty", "Sem. C zwolniony"},
    {UserAction::eonc, ToggleKey::eonc, "ZPG C wciśnięty", "ZPG C zwolniony"},
}};

const ToggleLabels* toggleOf(UserAction action) {
    const auto found = std::ranges::find(toggleLabels, action, &ToggleLabels::action);
    return found == toggleLabels.end() ? nullptr : &*found;
}

void extend(std::vector<ColumnSpan>& spans, std::size_t column) {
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
            made[i] = {i < rowNames.size() ? Station::A : Station::B, rowNames[i % rowNames.size()]};
        }
        return made;
    }();
    return rows;
}

bool energised(const BlockModel& model, std::size_t row) {
    const StationRelays& relays = model.relays(row < rowFlags.size() ? Station::A : Station::B);
    return relays.*rowFlags[row % rowFlags.size()];
}

std::string_view columnLabel(UserAction action) { return namesOf(action).columnLabel; }

std::string_view RelayChart::label(std::size_t column) const {
    const UserAction action = actions[column];
    if (const ToggleLabels* toggle = toggleOf(action); toggle != nullptr && column < keyDown.size()) {
        return keyDown[column] ? toggle->down : toggle->up;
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
    const auto begin = std::ranges::lower_bound(spans, first, {}, &ColumnSpan::last);
    const auto end = std::ranges::upper_bound(begin, spans.end(), last, {}, &ColumnSpan::first);
    return {static_cast<std::size_t>(begin - spans.begin()), static_cast<std::size_t>(end - spans.begin())};
}

RelayChart buildRelayChart(const History& history, bool hideFault) {
    RelayChart chart;
    chart.faultHidden = hideFault;
    chart.firstRecord = history.chartStart();
    chart.columnCount = history.size() - chart.firstRecord;
    chart.actions.reserve(chart.columnCount);
    chart.keyDown.reserve(chart.columnCount);
    for (std::size_t column = 0; column < chart.columnCount; ++column) {
        const ActionRecord& record = history[chart.firstRecord + column];
        chart.actions.push_back(record.action);
        const ToggleLabels* toggle = toggleOf(record.action);
        chart.keyDown.push_back(toggle != nullptr && record.panelAfter.down(toggle->key));
        for (std::size_t row = 0; row < chartRowCount; ++row) {
            if (energised(record.after, row)) {
                extend(chart.bars[row], column);
            }
        }
        const FaultKind fault = record.after.activeFault;
        if (fault != FaultKind::NoFault && !hideFault) {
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
