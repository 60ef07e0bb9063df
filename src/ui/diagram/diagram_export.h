#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "diagram/diagram_layout.h"
#include "ui/output/output_devices.h"

class QPagedPaintDevice;

namespace diagramview {

// The diagram as an image of its logical size times `scale`.
[[nodiscard]] QImage renderImage(const torvane::diagram::CircuitDiagram& diagram,
                                 const torvane::diagram::DiagramLayout& layout, double scale = 1.0);

// Writes the diagram to `path` (see saveFile), as SVG when the name ends in ".svg" and as PNG otherwise.
// Returns an empty string, or a Polish message naming the file.
[[nodiscard]] QString saveDiagram(const QString& path, const torvane::diagram::CircuitDiagram& diagram,
                                  const torvane::diagram::DiagramLayout& layout);

// What a handout's header says: the station, the relay's circuit, when, what the drawing shows and the
// fault's state.
struct HandoutHeader {
    QString station;
    QString circuit;
    QString printed;
    QString shown;
    QString fault;
};

// Paints the diagram as a classroom handout on a printer's pages: the header, the drawing scaled to the
// page's width (the page turned landscape for a wide circuit; never larger than on the screen) with every
// text in it at 10 pt or more, and the text form at 10 pt under it, continued on further pages. False
// when the device could not be painted on.
[[nodiscard]] bool printHandout(QPagedPaintDevice& printer, const torvane::diagram::CircuitDiagram& diagram,
                                const HandoutHeader& header);

// What the user is told when a handout could not be printed, in Polish.
[[nodiscard]] QString printFailedMessage(const OutputDevices::PrintOutcome& outcome);

}  // namespace diagramview
