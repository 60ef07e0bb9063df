#include "ui/diagram/diagram_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>

#include "ui/diagram/diagram_painter.h"
#include "ui/files/save_file.h"

namespace diagramview {

using torvane::diagram::CircuitDiagram;
using torvane::diagram::DiagramLayout;

namespace {

QSize logicalSize(const DiagramLayout& layout) {
    return {static_cast<int>(std::ceil(layout.width)), static_cast<int>(std::ceil(layout.height))};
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
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        return saveSvg(path, logicalSize(layout), QString::fromStdString(diagram.title),
                       QStringLiteral("Torvane: schemat obwodu przekaźnika"),
                       [&](QPainter& painter) { paintDiagram(painter, diagram, layout); });
    }
    const QByteArray bytes = pngBytes(diagram, layout);
    return saveFile(path, [&bytes](QIODevice& out) { return !bytes.isEmpty() && out.write(bytes) == bytes.size(); });
}

namespace {

// The desk's font is a bitmap one, which a PDF cannot carry as letters: a handout is set in an outline
// font, embedded in the file like any other.
QFont handoutFont() {
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))
                                      ? QStringLiteral("DejaVu Sans")
                                      : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont font(family);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// A font that measures, on the printer with the drawing's scale of one unit to 1/96 inch, as `points`
// would on a 96-dpi screen.
QFont drawingFont(double points, const QPagedPaintDevice& printer) {
    QFont font = handoutFont();
    font.setPointSizeF(points * 96.0 / printer.logicalDpiX());
    return font;
}

QFont textFont(double points, bool bold = false) {
    QFont font = handoutFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

constexpr double smallestPoints = 10;

}  // namespace

QString printFailedMessage(const OutputDevices::PrintOutcome& outcome) {
    if (outcome.pdf && !outcome.outputFile.isEmpty()) {
        return QStringLiteral("Nie udało się zapisać wydruku schematu do pliku „%1”. Sprawdź, czy folder istnieje i "
                              "czy wolno w nim zapisywać. Nie zapisano nic.")
            .arg(QDir::toNativeSeparators(outcome.outputFile));
    }
    return QStringLiteral("Nie udało się wydrukować schematu: drukarka nie przyjęła wydruku. Sprawdź, czy jest "
                          "włączona i dostępna, i spróbuj ponownie.");
}

bool printHandout(QPagedPaintDevice& printer, const CircuitDiagram& diagram, const HandoutHeader& header) {
    // A wide circuit turns the page.
    QFont measure = handoutFont();
    measure.setPointSizeF(smallestPoints);
    const DiagramLayout screenLayout = torvane::diagram::layoutDiagram(diagram, metricsFor(measure));
    printer.setPageOrientation(screenLayout.width > screenLayout.height * 1.2 ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const int resolution = printer.logicalDpiX();
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(resolution).size());
    const double unit = resolution / 96.0;  // device pixels in 1/96 inch
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

    // The header.
    double y = 0;
    const auto write = [&](const QString& text, const QFont& font) {
        painter.setFont(font);
        const QRectF need = painter.boundingRect(QRectF(0, 0, page.width(), page.height()), flags, text);
        if (y + need.height() > page.height() && y > 0) {
            printer.newPage();
            y = 0;
        }
        painter.drawText(QRectF(0, y, page.width(), need.height()), flags, text);
        y += need.height();
    };
    painter.setPen(Qt::black);
    write(QStringLiteral("%1: %2").arg(header.station, header.circuit), textFont(12, true));
    write(header.shown, textFont(smallestPoints));
    write(header.fault, textFont(smallestPoints));
    write(QStringLiteral("Wydrukowano: %1").arg(header.printed), textFont(smallestPoints));
    y += 4 * unit;
    painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
    y += 8 * unit;

    // The drawing: as wide as the page lets it be, its letters never under 10 pt. Shrinking a drawing to
    // fit makes its letters smaller, so they are laid out larger until they come out at 10 pt; the
    // symbols do not grow, so this settles in a few rounds.
    const double widthUnits = page.width() / unit;
    const double heightUnits = std::max(page.height() - y, page.height() * 0.5) * 0.75 / unit;
    double points = smallestPoints;
    double scale = 1;
    DiagramLayout layout;
    QFont font;
    for (int round = 0; round < 8; ++round) {
        font = drawingFont(points, printer);
        layout = torvane::diagram::layoutDiagram(diagram, metricsFor(font, &printer));
        scale = std::min({1.0, widthUnits / layout.width, heightUnits / layout.height});
        if (points * scale >= smallestPoints - 1e-6) {
            break;
        }
        points = smallestPoints / scale * 1.001;
    }
    if (y + layout.height * scale * unit > page.height()) {
        printer.newPage();
        y = 0;
    }
    painter.save();
    painter.translate(0, y);
    painter.scale(scale * unit, scale * unit);
    paintDiagram(painter, diagram, layout, -1, &font);
    painter.restore();
    y += layout.height * scale * unit + 12 * unit;

    // The text form, line by line, on as many pages as it takes.
    painter.setPen(Qt::black);
    for (const std::string& line : torvane::diagram::diagramText(diagram)) {
        write(QString::fromStdString(line), textFont(smallestPoints));
        y += 2 * unit;
    }
    return painter.end();
}

}  // namespace diagramview
