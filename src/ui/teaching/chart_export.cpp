#include "ui/teaching/chart_export.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "teaching/relay_chart.h"
#include "ui/teaching/relay_chart_painter.h"

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

bool writeSvg(const torvane::RelayChart& chart, QSaveFile& file) {
    const QSize size = relayChartSize(chart);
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
    paintRelayChart(painter, chart);
    return painter.end();
}

bool writePng(const torvane::RelayChart& chart, QSaveFile& file) {
    QImage image(relayChartSize(chart), QImage::Format_RGB32);
    if (image.isNull()) {
        return false;  // too large to hold in memory
    }
    QPainter painter(&image);
    paintRelayChart(painter, chart);
    painter.end();
    return image.save(&file, "PNG");
}

}  // namespace

QString exportRelayChart(const torvane::RelayChart& chart, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo target(path);
        if (!target.absoluteDir().exists()) {
            return QStringLiteral("Nie można zapisać wykresu: folder „%1” nie istnieje.")
                .arg(shown(target.absolutePath()));
        }
        return QStringLiteral("Nie można zapisać wykresu w pliku „%1”: brak uprawnień do zapisu w tym miejscu.")
            .arg(shown(path));
    }
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    const bool drawn = svg ? writeSvg(chart, file) : writePng(chart, file);
    if (!drawn || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return QStringLiteral("Nie udało się zapisać wykresu w pliku „%1” (być może brakuje miejsca na dysku). "
                              "Wykres nie został zapisany.")
            .arg(shown(path));
    }
    if (!file.commit()) {
        return QStringLiteral("Nie udało się zapisać wykresu w pliku „%1” (być może brakuje miejsca na dysku). "
                              "Wykres nie został zapisany.")
            .arg(shown(path));
    }
    return {};
}
