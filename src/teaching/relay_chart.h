#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/block_model.h"
#include "teaching/history.h"

namespace torvane {

// The relays the chart has a row for: the fourteen of each station's indicator panel, in panel order.
inline constexpr std::size_t chartRowCount = 28;

struct ChartRow {
    Station station = Station::A;
    std::string_view relay;  // "Wbl", "Op", ...
};

// The rows, station A's first, each station in the order of its indicator panel.
[[nodiscard]] const std::array<ChartRow, chartRowCount>& chartRows();

// Whether the relay of that row is picked up in the block.
[[nodiscard]] bool energised(const BlockModel& model, std::size_t row);

// The name of the key or command under an action's column: "Wbl A", "Ko C", "Usterka: Dp".
[[nodiscard]] std::string_view columnLabel(UserAction action);

// A run of consecutive columns over which a relay stays picked up, or a fault stays in force.
struct ColumnSpan {
    std::size_t first = 0;
    std::size_t last = 0;  // inclusive
    friend bool operator==(const ColumnSpan&, const ColumnSpan&) = default;
};

struct FaultSpan {
    ColumnSpan columns;
    FaultKind fault = FaultKind::NoFault;
    friend bool operator==(const FaultSpan&, const FaultSpan&) = default;
};

// What the relay chart shows: a column per action since start-up or the last "St. neutralny", each
// relay's energised state after the action as bars, and where a fault was in force.
struct RelayChart {
    std::size_t firstRecord = 0;  // history index of column 0
    std::size_t columnCount = 0;
    std::vector<UserAction> actions;                          // one per column
    std::vector<bool> keyDown;                                // per column: a toggle key left down
    std::array<std::vector<ColumnSpan>, chartRowCount> bars;  // per row, in column order
    std::vector<FaultSpan> faultSpans;                        // in column order
    // Built for an exercise: no fault spans, and a fault row's column says only that the choice changed.
    bool faultHidden = false;

    // The words under a column: its action's label, a toggle key's with the way it went ("Sem. A
    // wciśnięty", "Sem. A zwolniony"), or "Wybór usterki" for a fault row while hidden.
    [[nodiscard]] std::string_view label(std::size_t column) const;
    [[nodiscard]] bool energisedAt(std::size_t row, std::size_t column) const;
    // The bars of a row that reach into the columns [first, last], as a range into bars[row].
    [[nodiscard]] std::pair<std::size_t, std::size_t> barsBetween(std::size_t row, std::size_t first,
                                                                  std::size_t last) const;
};

[[nodiscard]] RelayChart buildRelayChart(const History& history, bool hideFault = false);

}  // namespace torvane
