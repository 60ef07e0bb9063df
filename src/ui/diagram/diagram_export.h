#pragma once

#include <QImage>
#include <QString>

#include "diagram/diagram_layout.h"

class QPrinter;

namespace diagramview {

// The diagram as an image of its logical size times `scale`.
[[nodiscard]] QImage renderImage(const torvane::diagram::CircuitDiagram& diagram,
                                 const torvane::diagram::DiagramLayout& layout, double scale = 1.0);

// Writes the diagram to `path`, as SVG when the name ends in ".svg" and as PNG otherwise, through a
// temporary file renamed into place. Returns an empty string, or a Polish message naming the file;
// after an error no file is left behind.
[[nodiscard]] QString saveDiagram(const QString& path, const torvane::diagram::CircuitDiagram& diagram,
                                  const torvane::diagram::DiagramLayout& layout);

// Prints the diagram on one page, as large as fits (never larger than at its screen size), with the
// text form under it for a handout.
void printDiagram(QPrinter& printer, const torvane::diagram::CircuitDiagram& diagram,
                  const torvane::diagram::DiagramLayout& layout);

}  // namespace diagramview
