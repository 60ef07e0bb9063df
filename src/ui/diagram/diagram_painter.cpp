/*
 * Draws a laid-out relay circuit through a QPainter. The layout says where things go and the
 * diagram what state they are in; the index kept in a placed contact or coil joins the two, so
 * both must describe the same circuit. paintDiagram works from back to front, with background,
 * wires, rails, contacts, coils, break mark and texts, so a later layer covers an earlier one. The
 * helpers leave their pens and brushes set, and the save and restore in paintDiagram keep these
 * from the caller. metricsFor supplies the text sizes for the layout and has to measure the font
 * used for painting, or labels may not fit their boxes.
 */
#include "ui/diagram/diagram_painter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace diagramview {
namespace {

using namespace torvane;
using namespace torvane::diagram;

QRectF rectOf(const Box& b) { return {b.x, b.y, b.w, b.h}; }
QPointF pointOf(const Point& p) { return {p.x, p.y}; }
QString textOf(const std::string& s) { return QString::fromStdString(s); }

QColor kindColour(PathKind kind) {
    switch (kind) {
        case PathKind::PickUp: return colours::pickUp;
        case PathKind::Holding: return colours::holding;
        case PathKind::Drop: return colours::drop;
    }
    // Reached only by a value outside the enumerators; with no default in the switch, compilers
    // can warn when a new kind is not handled.
    return colours::wire;
}

// Pick-up paths are drawn solid, holding paths dashed, drop paths dash-dotted.
Qt::PenStyle kindStyle(PathKind kind) {
    switch (kind) {
        case PathKind::PickUp: return Qt::SolidLine;
        case PathKind::Holding: return Qt::DashLine;
        case PathKind::Drop: return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

void paintWires(QPainter& p, const CircuitDiagram& d, const DiagramLayout& l) {
    for (const Wire& w : l.wires) {
        // The test for a negative path comes before the cast below, which would turn -1 into a
        // huge index.
        const bool inPath = w.role == WireRole::Path && w.path >= 0;
        const Qt::PenStyle style = inPath ? kindStyle(d.paths[static_cast<std::size_t>(w.path)].kind) : Qt::SolidLine;
        // Heavy wins over the path's kind: a heavy wire is solid and 4 units wide even on a
        // holding path. The flat cap ends the line exactly at its end points, where Qt's default
        // square cap would add half the pen's width, 2 units here.
        QPen pen(w.heavy ? colours::route : colours::wire, w.heavy ? 4.0 : 1.5, w.heavy ? Qt::SolidLine : style,
                 Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(pointOf(w.from), pointOf(w.to));
    }
}

void paintContact(QPainter& p, const DiagramContact& c, const PlacedContact& pc, bool focused) {
    const QRectF symbol = rectOf(pc.symbol);
    // Filled before the plates are drawn, so that the colour cannot cover their lines.
    if (c.closed) {
        p.fillRect(rectOf(pc.gap), colours::closedContact);
    }
    const double left = symbol.left() + metrics::plateInset;
    const double right = symbol.right() - metrics::plateInset;
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(left, symbol.top()), QPointF(left, symbol.bottom()));
    p.drawLine(QPointF(right, symbol.top()), QPointF(right, symbol.bottom()));
    if (!c.contact.front) {
        // A back (break) contact: the slash across the plates, as relay diagrams draw it.
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(left - 4, symbol.bottom() - 1), QPointF(right + 4, symbol.top() + 1));
    }
    p.setPen(Qt::black);
    p.drawText(rectOf(pc.label), Qt::AlignCenter, textOf(c.label));
    if (c.changed) {
        p.setPen(QPen(colours::changed, 2.0, Qt::DashLine));
        // drawRoundedRect fills with the current brush, which would hide the symbol and label
        // already drawn.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(rectOf(pc.cell).adjusted(2, 2, -2, -2), 4, 4);
    }
    if (focused) {
        p.setPen(QPen(colours::focus, 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // Inset by half the 1.5 pen, so the dotted line stays within the cell. The frame for a
        // changed contact lies further in, at 2 units, so both can show at once.
        p.drawRect(rectOf(pc.cell).adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

void paintCoil(QPainter& p, const DiagramCoil& coil, const PlacedCoil& pc) {
    const QRectF box = rectOf(pc.box);
    p.setPen(QPen(Qt::black, 2.0));
    // The relay's state shows on the coil, or on the setting winding of a latching relay.
    const bool filled = coil.energised && coil.winding != Winding::Releasing;
    p.setBrush(filled ? colours::energisedCoil : colours::background);
    p.drawRect(box);
    // The coil's fill must not stay set, or the outline of a changed coil would be painted over
    // the label.
    p.setBrush(Qt::NoBrush);
    p.drawText(rectOf(pc.label), Qt::AlignCenter, textOf(coil.label));
    if (coil.changed) {
        p.setPen(QPen(colours::changed, 2.0, Qt::DashLine));
        // Drawn 4 units outside the coil's box, while a contact's frame lies inside its cell.
        p.drawRoundedRect(box.adjusted(-4, -4, 4, 4), 4, 4);
    }
    if (pc.disagreeMark) {
        // The state and the circuit disagree: a "!" in a circle, explained in the text form.
        const QRectF mark = rectOf(*pc.disagreeMark);
        p.setPen(QPen(colours::disagree, 1.5));
        p.setBrush(colours::background);
        p.drawEllipse(mark.adjusted(0.75, 0.75, -0.75, -0.75));
        QFont font = p.font();
        font.setBold(true);
        // Saved after the pen is set, so the "!" takes the circle's colour; the restore drops the
        // bold font, which would otherwise carry over to later labels.
        p.save();
        p.setFont(font);
        p.drawText(mark, Qt::AlignCenter, QStringLiteral("!"));
        p.restore();
        p.setBrush(Qt::NoBrush);
    }
}

// A fault chosen but not in force: the wire stays whole, a dashed cross says where it will open it.
void paintPendingBreak(QPainter& p, const Box& b) {
    const QRectF r = rectOf(b);
    const QPointF c = r.center();
    p.setPen(QPen(colours::fault, 2.0, Qt::DashLine, Qt::FlatCap));
    // The cross has a fixed reach of 8 units from the centre, whatever the size of the box.
    p.drawLine(c + QPointF(-8, -8), c + QPointF(8, 8));
    p.drawLine(c + QPointF(-8, 8), c + QPointF(8, -8));
}

// For a box from x = 100 to 130, the wire ends run 100 to 105 and 125 to 130, their end bars stand
// at 105 and 125, and the cross spans 109 to 121.
void paintBreak(QPainter& p, const Box& b) {
    const QRectF r = rectOf(b);
    const double y = r.center().y();
    p.setPen(QPen(colours::fault, 3.0, Qt::SolidLine, Qt::FlatCap));
    // The wire's two open ends, and a cross where the circuit is open.
    p.drawLine(QPointF(r.left(), y), QPointF(r.left() + 5, y));
    p.drawLine(QPointF(r.right() - 5, y), QPointF(r.right(), y));
    p.drawLine(QPointF(r.left() + 5, y - 6), QPointF(r.left() + 5, y + 6));
    p.drawLine(QPointF(r.right() - 5, y - 6), QPointF(r.right() - 5, y + 6));
    const QPointF c = r.center();
    p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
    p.drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
}

void paintText(QPainter& p, const CircuitDiagram& d, const PlacedText& t) {
    QColor colour = Qt::black;
    // A path tag takes the colour of its path's kind, so its path must be a valid index here;
    // roles not listed stay black.
    if (t.role == TextRole::PathTag) {
        colour = kindColour(d.paths[static_cast<std::size_t>(t.path)].kind);
    } else if (t.role == TextRole::FaultLine) {
        colour = colours::fault;
    } else if (t.role == TextRole::WindingTag) {
        colour = colours::wire;
    }
    p.setPen(colour);
    p.drawText(rectOf(t.box), Qt::AlignLeft | Qt::AlignVCenter, textOf(t.text));
}

}  // namespace

QFont diagramFont() {
    QFont font = QApplication::font();
    // Only the size is replaced; family and style remain the application's.
    font.setPointSizeF(10);
    return font;
}

TextMetrics metricsFor(const QFont& font, const QPaintDevice* device) {
    // A size in points becomes more pixels on a finer device: 10 pt is about 13 pixels at 96 dpi
    // and 167 at 1200. Text for a printer must therefore be measured on that printer.
    const QFontMetricsF fm = device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
    // The metrics are captured by value, so the function returned here outlives this call. The
    // length is passed along because a string_view need not end in a null character.
    return {[fm](std::string_view s) {
                return fm.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
            },
            fm.height()};
}

void paintDiagram(QPainter& painter, const CircuitDiagram& diagram, const DiagramLayout& layout, int focused,
                  const QFont* font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Set after the save, so the caller's own font comes back at the end.
    painter.setFont(font != nullptr ? *font : diagramFont());
    painter.fillRect(QRectF(0, 0, layout.width, layout.height), colours::background);
    paintWires(painter, diagram, layout);
    painter.fillRect(rectOf(layout.plusRail), QColor(40, 40, 40));
    painter.fillRect(rectOf(layout.minusRail), QColor(40, 40, 40));
    for (const PlacedContact& pc : layout.contacts) {
        // No index equals -1, so the default value of focused marks no contact.
        paintContact(painter, diagram.contacts[pc.index], pc, static_cast<int>(pc.index) == focused);
    }
    for (const PlacedCoil& pc : layout.coils) {
        paintCoil(painter, diagram.coils[pc.index], pc);
    }
    if (layout.breakMark) {
        if (layout.breakPending) {
            paintPendingBreak(painter, *layout.breakMark);
        } else {
            paintBreak(painter, *layout.breakMark);
        }
    }
    for (const PlacedText& t : layout.texts) {
        paintText(painter, diagram, t);
    }
    painter.restore();
}

}  // namespace diagramview
