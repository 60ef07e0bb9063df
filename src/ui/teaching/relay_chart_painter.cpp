/*
 * Lays out and paints the relay chart, both for the screen and for export. The geometry functions
 * are the single source of positions, so row names and columns painted separately still line up.
 * paintChartColumns() paints only the columns meeting the exposed area, while paintRelayChart()
 * joins the names and all columns. For export, relayChartPage() measures a page with title and
 * legend, and paintRelayChartPage() fills it using the same measurements.
 */
#include "ui/teaching/relay_chart_painter.h"

#include <algorithm>
#include <utility>

#include <QList>
#include <QPainter>

#include "teaching/relay_chart.h"
#include "ui/fonts.h"

using namespace torvane;
namespace g = chart_geometry;

namespace {

const QColor paper(Qt::white);
const QColor gridColour(220, 220, 220);
const QColor barColour(20, 80, 160);
const QColor faultShade(255, 214, 214);
const QColor faultText(150, 0, 0);

// A string_view need not end in a null character, so its length is passed along.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A scalable face: the key names are written upwards, which a bitmap strike cannot be.
QFont chartFont() { return fallbackDeskFont(kDeskFont8pt); }

}  // namespace

// Row 0 starts at 18 and row 1 at 32; rows in the second half move down a further 8. The gap
// separates the stations only while chartRows() keeps each station's rows in its own half.
int g::rowTop(std::size_t row) {
    const int gap = row >= chartRowCount / 2 ? stationGap : 0;
    return headerHeight + static_cast<int>(row) * rowHeight + gap;
}

int g::rowsBottom() { return rowTop(chartRowCount - 1) + rowHeight; }

int g::height() { return rowsBottom() + footerHeight; }

int g::columnsWidth(std::size_t columnCount) { return static_cast<int>(columnCount) * columnWidth; }

// Both column numbers are inclusive, hence the + 1. With left 0, row 0 and columns 2 to 4, the bar
// starts at (44, 21) and is 66 wide and 8 high.
QRect g::barRect(int left, std::size_t row, std::size_t first, std::size_t last) {
    const int x = left + static_cast<int>(first) * columnWidth;
    const int width = static_cast<int>(last - first + 1) * columnWidth;
    return {x, rowTop(row) + barInset, width, rowHeight - 2 * barInset};
}

QSize relayChartSize(const RelayChart& chart) {
    return {g::labelWidth + g::columnsWidth(chart.columnCount), g::height()};
}

// Paints from back to front: paper, fault shading, grid, bars, then key names. Moving the shading
// later would cover the grid and the bars.
void paintChartColumns(QPainter& painter, const RelayChart& chart, int left, const QRect& exposed) {
    painter.fillRect(exposed, paper);
    painter.setFont(chartFont());
    // Must come before the subtraction below, where an unsigned count of 0 minus 1 would wrap to a
    // huge number. The paper is already painted by then, so an empty chart still shows a clean
    // background.
    if (chart.columnCount == 0) {
        return;
    }
    // The columns that meet the exposed area; a chart of thousands of actions draws only these.
    const int fromX = std::max(0, exposed.left() - left);
    const int toX = exposed.right() - left;
    // The exposed area lies wholly left of the first column. Going on would turn a negative number
    // into a huge unsigned one.
    if (toX < 0) {
        return;
    }
    // With left 0 and an exposed area from x = 50 to 100, first is 50 / 22 = 2 and last is 100 /
    // 22 = 4, or the final column if the chart ends sooner.
    const std::size_t first = static_cast<std::size_t>(fromX / g::columnWidth);
    const std::size_t last = std::min(chart.columnCount - 1, static_cast<std::size_t>(toX / g::columnWidth));
    // Happens when the exposed area lies to the right of the final column.
    if (first > last) {
        return;
    }
    const int spanLeft = left + static_cast<int>(first) * g::columnWidth;
    const int spanRight = left + static_cast<int>(last + 1) * g::columnWidth;

    // Faults in force, shaded behind everything, named above.
    for (const FaultSpan& span : chart.faultSpans) {
        if (span.columns.last < first || span.columns.first > last) {
            continue;
        }
        // The whole span is used, not just its exposed part, so the fault's name starts at the
        // same place whichever strip is being repainted.
        const QRect shade(left + static_cast<int>(span.columns.first) * g::columnWidth, 0,
                          static_cast<int>(span.columns.last - span.columns.first + 1) * g::columnWidth,
                          g::rowsBottom());
        painter.fillRect(shade, faultShade);
        painter.setPen(faultText);
        painter.drawText(
            shade.adjusted(2, 0, -1, 0).intersected(QRect(shade.left(), 0, shade.width(), g::headerHeight)),
            Qt::AlignLeft | Qt::AlignVCenter, text(torvane::faultName(span.fault)));
    }

    // Row lines and column boundaries.
    painter.setPen(gridColour);
    for (std::size_t row = 0; row < chartRowCount; ++row) {
        const int y = g::rowTop(row) + g::rowHeight - 1;
        painter.drawLine(spanLeft, y, spanRight - 1, y);
    }
    // Runs one past `last` to close the final column on its right: columns 2 to 4 need lines at
    // boundaries 2, 3, 4 and 5.
    for (std::size_t column = first; column <= last + 1 && column <= chart.columnCount; ++column) {
        const int x = left + static_cast<int>(column) * g::columnWidth;
        painter.drawLine(x, g::headerHeight, x, g::rowsBottom() - 1);
    }

    // Energised relays as bars.
    for (std::size_t row = 0; row < chartRowCount; ++row) {
        // `from` and `to` index the row's bars as a half-open range, so equal values mean nothing
        // to draw. The columns inside each bar are inclusive at both ends.
        const auto [from, to] = chart.barsBetween(row, first, last);
        for (std::size_t i = from; i < to; ++i) {
            const ColumnSpan& bar = chart.bars[row][i];
            painter.fillRect(g::barRect(left, row, bar.first, bar.last), barColour);
        }
    }

    // The key under each column, written upwards.
    painter.setPen(Qt::black);
    for (std::size_t column = first; column <= last; ++column) {
        painter.save();
        const int x = left + static_cast<int>(column) * g::columnWidth;
        painter.translate(x, g::height());
        // With the origin at the column's bottom left corner, this turn makes x run upwards and y
        // run to the right. The text rectangle therefore spans 4 to 100 pixels above the bottom
        // edge, and right alignment puts the end of the name next to the rows.
        painter.rotate(-90);
        painter.drawText(QRect(4, 0, g::footerHeight - 8, g::columnWidth), Qt::AlignRight | Qt::AlignVCenter,
                         text(chart.label(column)));
        painter.restore();
    }
}

// Takes its heights from rowTop(), as the columns do, so the two parts match when placed side by
// side with their tops level.
void paintRowNames(QPainter& painter) {
    painter.fillRect(QRect(0, 0, g::labelWidth, g::height()), paper);
    painter.setFont(chartFont());
    painter.setPen(faultText);
    painter.drawText(QRect(4, 0, g::labelWidth - 4, g::headerHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Usterka"));
    painter.setPen(Qt::black);
    for (std::size_t row = 0; row < chartRowCount; ++row) {
        const ChartRow& name = chartRows()[row];
        const QString station = name.station == Station::A ? QStringLiteral("A") : QStringLiteral("B");
        painter.drawText(QRect(4, g::rowTop(row), g::labelWidth - 8, g::rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 %2").arg(text(name.relay), station));
    }
}

// The area passed on starts after the names, so filling the paper for the columns does not wipe
// them out.
void paintRelayChart(QPainter& painter, const RelayChart& chart) {
    paintRowNames(painter);
    const QSize size = relayChartSize(chart);
    paintChartColumns(painter, chart, g::labelWidth,
                      QRect(g::labelWidth, 0, size.width() - g::labelWidth, size.height()));
}

namespace {

constexpr int pageMargin = 12;
constexpr int titleHeight = 44;  // the title and, under it, when it was saved
constexpr int legendLine = 18;   // a swatch and its meaning, one under another below the chart
constexpr int minimumPageWidth = 420;
constexpr QSize swatch(22, 8);
constexpr int swatchGap = 6;

QFont titleFont() { return fallbackDeskFont(kDeskFont12pt, true); }

// What a bar means and, unless the fault is hidden, what the shading means.
QList<std::pair<QColor, QString>> legend(const RelayChart& chart) {
    QList<std::pair<QColor, QString>> items{{barColour, QStringLiteral("przekaźnik wzbudzony")}};
    if (!chart.faultHidden) {
        items.append({faultShade, QStringLiteral("usterka w obwodzie (jej nazwa nad kolumnami)")});
    }
    return items;
}

}  // namespace

// Ten columns make a chart 56 + 220 = 276 wide, so the minimum applies and the page is 420 wide
// unless a legend line needs more. Below the chart, two legend lines take 2 * 18 + 12 = 48 pixels,
// and one line takes 30.
ChartPage relayChartPage(const RelayChart& chart) {
    const QSize chartSize = relayChartSize(chart);
    // As wide as the chart, and never narrower than the longest line of the legend.
    const QFontMetrics metrics(chartFont());
    int legendWidth = 0;
    const auto items = legend(chart);
    for (const auto& item : items) {
        legendWidth = std::max(legendWidth, swatch.width() + swatchGap + metrics.horizontalAdvance(item.second) + 2);
    }
    const int width = std::max({chartSize.width(), legendWidth, minimumPageWidth - 2 * pageMargin}) + 2 * pageMargin;
    const auto legendHeight = static_cast<int>(items.size()) * legendLine + pageMargin;
    return {{width, titleHeight + chartSize.height() + legendHeight}, {pageMargin, titleHeight}};
}

void paintRelayChartPage(QPainter& painter, const RelayChart& chart, const QString& saved) {
    const ChartPage page = relayChartPage(chart);
    // The whole page is filled because the image used for PNG starts with undefined pixels.
    painter.fillRect(QRect(QPoint(0, 0), page.size), paper);

    painter.setPen(Qt::black);
    painter.setFont(titleFont());
    const QRect titleLine(pageMargin, 6, page.size.width() - 2 * pageMargin, 20);
    painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Wykres przekaźników"));
    painter.setFont(chartFont());
    const QString actions = QStringLiteral("działań: %1").arg(chart.columnCount);
    // The second line runs from y = 26 to 42, inside the 44 pixels kept for the title. Passing
    // both strings to one arg() call keeps a percent sign in the first from being taken for a
    // placeholder.
    painter.drawText(titleLine.translated(0, 20).adjusted(0, 0, 0, -4), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Torvane, zapisano %1; %2").arg(saved, actions));

    painter.save();
    // The chart paints from its own (0, 0), so the painter is moved for it and restored before the
    // legend, which uses page coordinates.
    painter.translate(page.chartAt);
    paintRelayChart(painter, chart);
    painter.restore();

    // Half the margin goes above the legend, leaving the other half below it within the height
    // that relayChartPage() reserved.
    int y = page.chartAt.y() + g::height() + pageMargin / 2;
    for (const auto& [colour, meaning] : legend(chart)) {
        painter.fillRect(QRect(QPoint(pageMargin, y + (legendLine - swatch.height()) / 2), swatch), colour);
        const int x = pageMargin + swatch.width() + swatchGap;
        painter.drawText(QRect(x, y, page.size.width() - x, legendLine), Qt::AlignLeft | Qt::AlignVCenter, meaning);
        y += legendLine;
    }
}
