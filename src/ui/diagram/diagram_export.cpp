#include "ui/diagram/diagram_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "ui/diagram/diagram_painter.h"

namespace diagramview {

using torvane::diagram::CircuitDiagram;
using torvane::diagram::DiagramLayout;

namespace {

QSize logicalSize(const DiagramLayout& layout) {
    return {static_cast<int>(std::ceil(layout.width)), static_cast<int>(std::ceil(layout.height))};
}

QByteArray svgBytes(const CircuitDiagram& diagram, const DiagramLayout& layout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(logicalSize(layout));
    svg.setViewBox(QRect(QPoint(0, 0), logicalSize(layout)));
    svg.setTitle(QString::fromStdString(diagram.title));
    svg.setDescription(QStringLiteral("Torvane: schemat obwodu przekaźnika"));
    QPainter painter(&svg);
    paintDiagram(painter, diagram, layout);
    painter.end();
    return buffer.data();
}

QByteArray pngBytes(const CircuitDiagram& diagram, const DiagramLayout& layout) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    renderImage(diagram, layout).save(&buffer, "PNG");
    return bytes;
}

}  // namespace

QImage renderImage(const CircuitDiagram& diagram, const DiagramLayout& layout, double scale) {
    const QSize size = logicalSize(layout);
    QImage image(qCeil(size.width() * scale), qCeil(size.height() * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(colours::background);
    QPainter painter(&image);
    paintDiagram(painter, diagram, layout);
    return image;
}

QString saveDiagram(const QString& path, const CircuitDiagram& diagram, const DiagramLayout& layout) {
    const bool svg = QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes = svg ? svgBytes(diagram, layout) : pngBytes(diagram, layout);
    QSaveFile file(path);
    const bool written =
        !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (written) {
        return {};
    }
    file.cancelWriting();
    return QStringLiteral("Nie udało się zapisać schematu do pliku „%1”. Sprawdź, czy folder istnieje, czy wolno "
                          "w nim zapisywać i czy na dysku jest miejsce. Nie zapisano nic.")
        .arg(QDir::toNativeSeparators(path));
}

void printDiagram(QPrinter& printer, const CircuitDiagram& diagram, const DiagramLayout& layout) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double perLogicalPixel = printer.resolution() / 96.0;
    const QStringList lines = [&] {
        QStringList out;
        for (const std::string& line : torvane::diagram::diagramText(diagram)) {
            out << QString::fromStdString(line);
        }
        return out;
    }();
    // The text form takes the lower part of the page; the drawing what is left above it.
    QFont font = diagramFont();
    painter.setFont(font);
    const QRectF textArea(0, 0, page.width(), page.height());
    const QRectF textNeeded =
        painter.boundingRect(textArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, lines.join(QChar('\n')));
    const double drawingHeight = std::max(page.height() - textNeeded.height() - 20, page.height() / 2);
    const double scale = std::min({perLogicalPixel, page.width() / layout.width, drawingHeight / layout.height});
    painter.save();
    painter.scale(scale, scale);
    paintDiagram(painter, diagram, layout);
    painter.restore();
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, layout.height * scale + 20, page.width(), page.height() - layout.height * scale - 20),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, lines.join(QChar('\n')));
}

}  // namespace diagramview
