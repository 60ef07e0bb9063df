#include "teaching/relay_chart.h"

#include <algorithm>

#include "panel/indicator_relays.h"

namespace torvane {

namespace {

// A row for each indicator of the desk, in the same order.
static_assert(chartRowCount == indicatorCount);
IndicatorRelay rowRelay(std::size_t row) { return relayOfIndicator(static_cast<Indicator>(row)); }

constexpr std::array<std::string_view, userActionCount> columnLabels{
    "Wbl A",
    "Wbl B",
    "Poz A",
    "Poz B",
    "oWbl A",
    "oWbl B",
    "dPoA",
    "Ko C",
    "dKoC",
    "Sem. A",
    "Sem. C",
    "ZPG C",
    "Kasuj usterki",
    "Usterka: brak",
    "Usterka: Wbl",
    "Usterka: Nc",
    "Usterka: Ic",
    "Usterka: Poz",
    "Usterka: Dp",
    "Usterka: Pwl i Lzs",
    "Usterka: Op",
    "Usterka: Zwbl",
    "Usterka: ZP",
    "St. neutralny",
    "Ko B",
    "dKoB",
    "dPoD",
    "",
    "",
};

constexpr std::string_view hiddenFaultLabel = "Wybór usterki";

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
            made[i] = {rowRelay(i).station, relayFieldName(rowRelay(i).relay)};
        }
        return made;
    }();
    return rows;
}

bool energised(const BlockModel& model, std::size_t row) {
    return relayState(model.relays(rowRelay(row).station), rowRelay(row).relay);
}

std::string_view columnLabel(UserAction action) { return columnLabels[static_cast<std::size_t>(action)]; }

std::string_view RelayChart::label(std::size_t column) const {
    const UserAction action = actions[column];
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
    for (std::size_t column = 0; column < chart.columnCount; ++column) {
        const ActionRecord& record = history[chart.firstRecord + column];
        chart.actions.push_back(record.action);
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
