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

bool writeSvg(const torvane::RelayChart& chart, const QString& saved, QSaveFile& file) {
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

bool writePng(const torvane::RelayChart& chart, const QString& saved, QSaveFile& file) {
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
    const bool drawn = svg ? writeSvg(chart, saved, file) : writePng(chart, saved, file);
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
