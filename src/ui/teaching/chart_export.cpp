#include "ui/teaching/chart_export.h"

#include <QImage>
#include <QPainter>

#include "teaching/relay_chart.h"
#include "ui/files/save_file.h"
#include "ui/output/output_devices.h"
#include "ui/teaching/relay_chart_painter.h"

namespace {

bool writeSvg(const OutputDevices& devices, const torvane::RelayChart& chart, const QString& saved, QIODevice& file) {
    const QSize size = relayChartPage(chart).size;
    const std::unique_ptr<QPaintDevice> svg =
        devices.svgWriter(file, size, QStringLiteral("Wykres przekaźników"),
                          QStringLiteral("Torvane: stany przekaźników obu stacji po kolejnych działaniach"));
    QPainter painter;
    if (!painter.begin(svg.get())) {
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
    if (!path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return saveFile(path, [&](QIODevice& out) { return writePng(chart, saved, out); });
    }
    QString error;
    const OutputDevices* devices = outputDevices(&error);
    if (devices == nullptr) {
        return error;
    }
    return saveFile(path, [&](QIODevice& out) { return writeSvg(*devices, chart, saved, out); });
}
