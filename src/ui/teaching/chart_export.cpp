#include "ui/teaching/chart_export.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "teaching/relay_chart.h"
#include "ui/files/save_file.h"
#include "ui/teaching/relay_chart_painter.h"

namespace {

bool writeSvg(const torvane::RelayChart& chart, const QString& saved, QIODevice& file) {
    const QSize size = relayChartPage(chart).size;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Wykres przekaźników"));
    svg.setDescription(QStringLiteral("Torvane: stany przekaźników obu stacji po kolejnych działaniach"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    paintRelayChartPage(painter, chart, saved);
    return painter.end();
}

bool writePng(const torvane::RelayChart& chart, const QString& saved, QIODevice& file) {
    QImage image(relayChartPage(chart).size, QImage::Format_RGB32);
    if (image.isNull()) {
        return false;  // too large to hold in memory
    }
    QPainter painter(&image);
    paintRelayChartPage(painter, chart, saved);
    painter.end();
    return image.save(&file, "PNG");
}

}  // namespace

QString exportRelayChart(const torvane::RelayChart& chart, const QString& path, const QString& saved) {
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    return saveFile(path,
                    [&](QIODevice& out) { return svg ? writeSvg(chart, saved, out) : writePng(chart, saved, out); });
}
