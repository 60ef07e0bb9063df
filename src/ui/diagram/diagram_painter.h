#pragma once

#include <QColor>
#include <QFont>

#include "diagram/diagram_layout.h"

class QPainter;
class QPaintDevice;

// Draws a laid-out circuit in logical coordinates: the painter's transform and device pixel ratio take it
// to the screen, an image, an SVG file or a printed page.
namespace diagramview {

// The colours the drawing uses, named so that tests can look for them.
namespace colours {
inline const QColor background{255, 255, 255};
inline const QColor wire{80, 80, 80};
inline const QColor route{11, 110, 46};          // the heavy route of the current
inline const QColor closedContact{46, 155, 74};  // fills the gap of a closed contact
inline const QColor energisedCoil{255, 213, 79};
inline const QColor changed{224, 128, 0};  // a contact or coil that moved in the last action
inline const QColor fault{255, 0, 0};      // the desk's fault colour
inline const QColor focus{25, 90, 200};    // the contact chosen from the keyboard
inline const QColor disagree{160, 82, 0};  // a relay whose state its circuit does not give now
inline const QColor pickUp{26, 79, 156};
inline const QColor holding{122, 74, 0};
inline const QColor drop{106, 27, 154};
}  // namespace colours

// Text measured in the font the diagram is drawn with (on `device`, when not the screen).
[[nodiscard]] torvane::diagram::TextMetrics metricsFor(const QFont& font, const QPaintDevice* device = nullptr);

// The font of every diagram: the application's, at a size that reads well on a handout.
[[nodiscard]] QFont diagramFont();

// Paints the whole diagram; `focused` is the contact chosen from the keyboard (-1: none); `font` the one it
// was laid out with, when not diagramFont().
void paintDiagram(QPainter& painter, const torvane::diagram::CircuitDiagram& diagram,
                  const torvane::diagram::DiagramLayout& layout, int focused = -1, const QFont* font = nullptr);

}  // namespace diagramview
