#pragma once

#include <QRect>
#include <QSize>

class QPainter;

namespace torvane {
struct RelayChart;
}

// How the relay chart is drawn, on the screen and into an exported file alike: row names on the
// left, a column per action, a filled bar where a relay is picked up, faults shaded, key names under
// their columns.
namespace chart_geometry {
inline constexpr int labelWidth = 56;
inline constexpr int headerHeight = 18;  // the fault names above the shading
inline constexpr int rowHeight = 14;
inline constexpr int stationGap = 8;
inline constexpr int columnWidth = 22;
inline constexpr int footerHeight = 104;  // the key names, written upwards
inline constexpr int barInset = 3;        // above and below a bar within its row

// Top of a row, station B's rows below a gap.
[[nodiscard]] int rowTop(std::size_t row);
[[nodiscard]] int rowsBottom();
[[nodiscard]] int height();
// The columns' part of the chart, without the row names.
[[nodiscard]] int columnsWidth(std::size_t columnCount);
// A bar's rectangle across columns [first, last] of a row, its columns starting at x = left.
[[nodiscard]] QRect barRect(int left, std::size_t row, std::size_t first, std::size_t last);
}  // namespace chart_geometry

// The whole chart's size, row names included.
[[nodiscard]] QSize relayChartSize(const torvane::RelayChart& chart);

// Draws the columns that meet `exposed`, the first column starting at x = left.
void paintChartColumns(QPainter& painter, const torvane::RelayChart& chart, int left, const QRect& exposed);
// Draws the row names in a strip of labelWidth starting at x = 0.
void paintRowNames(QPainter& painter);
// Draws the whole chart, row names included.
void paintRelayChart(QPainter& painter, const torvane::RelayChart& chart);

// The chart as it is exported: a title with the date and time it was saved above it, a legend below.
struct ChartPage {
    QSize size;
    QPoint chartAt;  // the chart's top left corner on the page
};
[[nodiscard]] ChartPage relayChartPage(const torvane::RelayChart& chart);
// `saved` is the date and time the title gives, as the user reads it ("13.12.2026 05:12").
void paintRelayChartPage(QPainter& painter, const torvane::RelayChart& chart, const QString& saved);
