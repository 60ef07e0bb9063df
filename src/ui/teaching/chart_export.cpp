/*
 * Writes a relay chart to a file, choosing the format by the path's ending. Both formats draw
 * through paintRelayChartPage() on a page sized by relayChartPage(), so they share one layout.
 */
#include "ui/teaching/chart_export.h"

#include <QImage>
#include <QPainter>

#include "teaching/relay_chart.h"
#include "ui/files/save_file.h"
#include "ui/output/output_devices.h"
#include "ui/teaching/relay_chart_painter.h"

namespace {

bool writePng(const torvane::RelayChart& chart, const QString& saved, QIODevice& file) {
    QImage image(relayChartPage(chart).size, QImage::Format_RGB32);
    if (image.isNull()) {
        return false;  // too large to hold in memory
    }
    QPainter painter(&image);
    paintRelayChartPage(painter, chart, saved);
    // Painting has to be finished before the image is encoded.
    painter.end();
    return image.save(&file, "PNG");
}

}  // namespace

QString exportRelayChart(const torvane::RelayChart& chart, const QString& path, const QString& saved) {
    // Case is ignored, so "chart.SVG" also becomes a vector file; any other ending, or none, gives
    // PNG data.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return saveSvg(path, relayChartPage(chart).size, QStringLiteral("Wykres przekaźników"),
                       QStringLiteral("Torvane: stany przekaźników obu stacji po kolejnych działaniach"),
                       [&](QPainter& painter) { paintRelayChartPage(painter, chart, saved); });
    }
    return saveFile(path, [&](QIODevice& out) { return writePng(chart, saved, out); });
}
