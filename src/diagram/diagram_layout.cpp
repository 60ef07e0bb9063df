/*
 * Computes where the parts of a circuit diagram go, as plain geometry, without drawing anything.
 * Builder works from left to right: plus rail, trunk, fork into paths, join, coils and minus rail,
 * each step starting at the x where the one before it ended. Meanwhile `bottom` follows the lowest
 * part placed, so the rails and the total size are set after the circuit itself. Placed parts pile
 * up in out_, so one Builder serves one build() call. Placed contacts and coils refer back to the
 * diagram by index.
 */
#include "diagram/diagram_layout.h"

#include <algorithm>

namespace torvane::diagram {
namespace {
using namespace metrics;

// The contacts of each element of one run (the trunk is path -1), as indices into the diagram's list.
std::vector<std::vector<std::size_t>> elementsOf(const CircuitDiagram& d, int path) {
    std::vector<std::vector<std::size_t>> elements;
    for (std::size_t i = 0; i < d.contacts.size(); ++i) {
        const ContactPlace& place = d.contacts[i].place;
        if (place.path != path) {
            continue;
        }
        // Grows to the highest element number met, so contacts may come in any order: element 2
        // first makes three entries. Numbers no contact uses stay as empty entries. An element
        // must be zero or more, as the cast would turn a negative one into a huge index.
        if (static_cast<std::size_t>(place.element) >= elements.size()) {
            elements.resize(static_cast<std::size_t>(place.element) + 1);
        }
        elements[static_cast<std::size_t>(place.element)].push_back(i);
    }
    return elements;
}

std::size_t deepestElement(const std::vector<std::vector<std::size_t>>& elements) {
    // Starts at 1 so that a run without contacts still takes up a row for its wire.
    std::size_t rows = 1;
    for (const auto& e : elements) {
        rows = std::max(rows, e.size());
    }
    return rows;
}

// Keeps references to the diagram and the text metrics, so both have to outlive it; layoutDiagram
// uses it within a single expression.
class Builder {
public:
    // With a line height of 16, a row is 2 * 8 + 16 + 4 + 22 = 58 high and its wire runs 8 + 16 +
    // 4 + 11 = 39 below the row's top, through the middle of the symbol.
    Builder(const CircuitDiagram& d, const TextMetrics& t)
        : d_(d), t_(t), rowHeight_(2 * cellPad + t.lineHeight + labelGap + symbolHeight),
          wireOffset_(cellPad + t.lineHeight + labelGap + symbolHeight / 2) {}

    DiagramLayout build();

private:
    double textWidth(std::string_view s) const { return t_.width(s) + labelSlack; }
    Box textBox(double x, double y, std::string_view s) const { return {x, y, textWidth(s), t_.lineHeight}; }
    // Drops wires of no length, so callers may pass equal ends, as bus() does when the heavy part
    // reaches the bottom.
    void wire(Point a, Point b, WireRole role, int path, bool heavy) {
        if (a.x != b.x || a.y != b.y) {
            out_.wires.push_back({a, b, role, path, heavy});
        }
    }
    // Places one run from x, its first row's top at `top`; returns where it ends.
    double placeRun(int path, double x, double top, bool heavyRun, WireRole role);
    // The place of the fault's break on the wire at `y` from `x` (a plain wire when there is no fault to
    // show); returns where the wire goes on.
    double placeBreak(double x, double y, bool heavy);
    void placeCoil(std::size_t index, double x, double y, double width);
    // A vertical bar joining rows, heavy from its top down to `heavyTo` (no heavy part when below top).
    void bus(double x, double top, double bottom, double heavyTo, WireRole role, int path);

    const CircuitDiagram& d_;
    const TextMetrics& t_;
    double rowHeight_;
    double wireOffset_;
    DiagramLayout out_;
};

// With top 39, heavyTo 97 and bottom 155, the bar is heavy from 39 to 97 and thin from 97 to 155.
// Passing heavyTo equal to top asks for a thin bar. heavyTo must not lie below bottom, or the thin
// part would run back over the heavy one.
void Builder::bus(double x, double top, double bottom, double heavyTo, WireRole role, int path) {
    if (heavyTo > top) {
        wire({x, top}, {x, heavyTo}, role, path, true);
        wire({x, heavyTo}, {x, bottom}, role, path, false);
    } else {
        wire({x, top}, {x, bottom}, role, path, false);
    }
}

// The advance is breakWidth in every case, so a fault appearing or going does not shift the parts
// to the right. A fault in force leaves the wire out and so opens a real gap.
double Builder::placeBreak(double x, double y, bool heavy) {
    const Box mark{x, y - symbolHeight / 2, breakWidth, symbolHeight};
    if (d_.broken) {
        out_.breakMark = mark;
    } else {
        // A fault not in force leaves the wire whole: its mark is drawn over it.
        wire({x, y}, {x + breakWidth, y}, WireRole::CoilSide, -1, heavy);
        if (d_.pending) {
            out_.breakMark = mark;
            out_.breakPending = true;
        }
    }
    return x + breakWidth;
}

// `y` is the height of the wire, which enters the box at half its height.
void Builder::placeCoil(std::size_t index, double x, double y, double width) {
    PlacedCoil pc;
    pc.index = index;
    pc.box = {x, y - coilHeight / 2, width, coilHeight};
    const double lw = textWidth(d_.coils[index].label);
    pc.label = {x + (width - lw) / 2, y - t_.lineHeight / 2, lw, t_.lineHeight};
    if (d_.coils[index].disagrees) {
        // The mark is centred on the coil's right edge and ends 2 above its top, clear of the wire
        // leaving at mid-height.
        pc.disagreeMark =
            Box{pc.box.right() - disagreeSize / 2, pc.box.y - disagreeSize - 2, disagreeSize, disagreeSize};
    }
    out_.coils.push_back(pc);
}

// Elements follow one another in series, and the contacts of one element are stacked as parallel
// rows. A run without elements returns x unchanged.
double Builder::placeRun(int path, double x, double top, bool heavyRun, WireRole role) {
    const double wy = top + wireOffset_;
    const auto elements = elementsOf(d_, path);
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const auto& element = elements[e];
        // Contacts of one element share the widest one's cell width, which lines their symbols up.
        // A text 40 wide gives 42 with the slack, and 42 + 16 = 58; a short label falls back on
        // the symbol, 26 + 16 = 42.
        double inner = 0;
        for (std::size_t i : element) {
            inner = std::max(inner, std::max(symbolWidth, textWidth(d_.contacts[i].label)) + 2 * cellPad);
        }
        const bool parallel = element.size() > 1;
        // A parallel group needs room for its two bars: an inner width of 58 becomes 78, with the
        // cells starting 10 in and the bars standing 5 in from either side.
        const double width = inner + (parallel ? 2 * busPad : 0);
        const double cellX = x + (parallel ? busPad : 0);
        const double busLeft = x + busPad / 2;
        const double busRight = x + width - busPad / 2;
        // Rows are visited from the top down, so this ends at the lowest closed row of a run that
        // carries current. It starts at the first row, which leaves the bars thin if no lower row
        // is closed.
        double lastClosedY = wy;
        for (std::size_t s = 0; s < element.size(); ++s) {
            const DiagramContact& c = d_.contacts[element[s]];
            const double rowTop = top + static_cast<double>(s) * rowHeight_;
            const double rowY = wy + static_cast<double>(s) * rowHeight_;
            PlacedContact pc;
            pc.index = element[s];
            pc.cell = {cellX, rowTop, inner, rowHeight_};
            const double cx = cellX + inner / 2;
            pc.symbol = {cx - symbolWidth / 2, rowY - symbolHeight / 2, symbolWidth, symbolHeight};
            // The plates stand 7 and 19 across the 26 of the symbol, so the gap runs from 8.5 to
            // 17.5 and keeps 1.5 clear of each.
            pc.gap = {pc.symbol.x + plateInset + 1.5, pc.symbol.y + 3, symbolWidth - 2 * plateInset - 3,
                      symbolHeight - 6};
            const double lw = textWidth(c.label);
            pc.label = {cx - lw / 2, rowTop + cellPad, lw, t_.lineHeight};
            // An open contact beside a closed one stays thin even while the run carries current.
            pc.heavy = heavyRun && c.closed;
            if (pc.heavy) {
                lastClosedY = rowY;
            }
            // Rows of a group stop at its bars; a single contact's wires span the whole element.
            const double leftEnd = parallel ? busLeft : x;
            const double rightEnd = parallel ? busRight : x + width;
            wire({leftEnd, rowY}, {pc.symbol.x + plateInset, rowY}, role, path, pc.heavy);
            wire({pc.symbol.right() - plateInset, rowY}, {rightEnd, rowY}, role, path, pc.heavy);
            out_.contacts.push_back(pc);
        }
        if (parallel) {
            const double bottomY = wy + static_cast<double>(element.size() - 1) * rowHeight_;
            // These stubs follow the run and not the first row's contact: with that contact open,
            // current still enters here and goes down the bar to a closed row.
            wire({x, wy}, {busLeft, wy}, role, path, heavyRun);
            wire({busRight, wy}, {x + width, wy}, role, path, heavyRun);
            bus(busLeft, wy, bottomY, heavyRun ? lastClosedY : wy, role, path);
            bus(busRight, wy, bottomY, heavyRun ? lastClosedY : wy, role, path);
        }
        x += width;
        // The last element gets no lead, because the caller draws what follows from the returned
        // x.
        if (e + 1 < elements.size()) {
            wire({x, wy}, {x + lead, wy}, role, path, heavyRun);
            x += lead;
        }
    }
    return x;
}

DiagramLayout Builder::build() {
    out_.texts.push_back({textBox(margin, margin, d_.title), d_.title, TextRole::Title, -1});
    const double contentTop = margin + t_.lineHeight + 12;
    const double wy0 = contentTop + wireOffset_;

    const Box plusLabel = textBox(margin, contentTop, "+");
    out_.texts.push_back({plusLabel, "+", TextRole::RailLabel, -1});
    const double railX = plusLabel.right() + 4;
    double x = railX + railWidth;

    // The trunk, in series from the rail.
    const bool routeHeavy = d_.conducts();
    const auto trunk = elementsOf(d_, -1);
    double bottom = contentTop + rowHeight_;
    if (!trunk.empty()) {
        wire({x, wy0}, {x + lead, wy0}, WireRole::Trunk, -1, routeHeavy);
        x = placeRun(-1, x + lead, contentTop, routeHeavy, WireRole::Trunk);
        bottom = std::max(bottom, contentTop + static_cast<double>(deepestElement(trunk)) * rowHeight_);
    }
    // A latching relay's fault stops both windings: its break stands before the paths fork.
    if (d_.latching) {
        wire({x, wy0}, {x + lead, wy0}, WireRole::Trunk, -1, routeHeavy);
        x = placeBreak(x + lead, wy0, routeHeavy);
    }
    wire({x, wy0}, {x + lead, wy0}, WireRole::Trunk, -1, routeHeavy);
    const double forkX = x + lead;

    // The paths in parallel, each headed by its kind.
    std::vector<double> pathEnds;
    std::vector<double> pathWires;
    double top = contentTop;
    // The first path shares the trunk's row. Each further one starts below the deepest element of
    // the path before it: with rows 58 high, a path holding two contacts in parallel pushes the
    // next one down by 116.
    for (std::size_t p = 0; p < d_.paths.size(); ++p) {
        const int path = static_cast<int>(p);
        const bool heavy = routeHeavy && path == d_.currentPath;
        const double wy = top + wireOffset_;
        const std::string tag = pathKindName(d_.paths[p].kind);
        const Box tagBox = textBox(forkX + lead, top + cellPad, tag);
        out_.texts.push_back({tagBox, tag, TextRole::PathTag, path});
        const double runStart = tagBox.right() + lead;
        wire({forkX, wy}, {runStart, wy}, WireRole::Path, path, heavy);
        pathEnds.push_back(placeRun(path, runStart, top, heavy, WireRole::Path));
        pathWires.push_back(wy);
        top += static_cast<double>(deepestElement(elementsOf(d_, path))) * rowHeight_;
    }
    bottom = std::max(bottom, top);
    // The join lies one lead past the longest path; the loop after this extends the shorter ones
    // to it.
    double joinX = forkX;
    for (double end : pathEnds) {
        joinX = std::max(joinX, end + lead);
    }
    for (std::size_t p = 0; p < pathEnds.size(); ++p) {
        const int path = static_cast<int>(p);
        wire({pathEnds[p], pathWires[p]}, {joinX, pathWires[p]}, WireRole::Path, path,
             routeHeavy && path == d_.currentPath);
    }
    // currentPath is used as an index just when the circuit conducts, and must then name a path.
    // For the first path this equals wy0, so the bars stay thin.
    const double heavyTo = routeHeavy ? pathWires[static_cast<std::size_t>(d_.currentPath)] : wy0;
    if (pathWires.size() > 1) {
        bus(forkX, wy0, pathWires.back(), heavyTo, WireRole::Path, -1);
    }

    // All coils share one width, that of the widest label with room around it, but at least
    // coilMinWidth.
    double coilWidth = coilMinWidth;
    for (const DiagramCoil& coil : d_.coils) {
        coilWidth = std::max(coilWidth, textWidth(coil.label) + 16);
    }
    double minusX = 0;
    if (d_.latching) {
        // Each winding at the row of the first path that feeds it, its paths joined on a bus of their own.
        const double coilX = joinX + 2 * lead;
        minusX = coilX + coilWidth + lead;
        for (std::size_t k = 0; k < d_.coils.size(); ++k) {
            // Filled in path order, so front() is the winding's highest row and back() its lowest.
            std::vector<double> rows;
            for (std::size_t p = 0; p < pathWires.size(); ++p) {
                if (d_.feeds(static_cast<int>(p), k)) {
                    rows.push_back(pathWires[p]);
                }
            }
            // A winding that no path feeds is not placed, so out_.coils can be shorter than the
            // diagram's list; match coils by their index field, not by position.
            if (rows.empty()) {
                continue;
            }
            // Current reaches this winding if the conducting path feeds it. That path's row is
            // then among `rows`, which keeps heavyTo between cy and rows.back().
            const bool heavy = routeHeavy && d_.feeds(d_.currentPath, k);
            const double cy = rows.front();
            if (rows.size() > 1) {
                bus(joinX, cy, rows.back(), heavy ? heavyTo : cy, WireRole::CoilSide, -1);
            }
            wire({joinX, cy}, {coilX, cy}, WireRole::CoilSide, -1, heavy);
            placeCoil(k, coilX, cy, coilWidth);
            wire({coilX + coilWidth, cy}, {minusX, cy}, WireRole::CoilSide, -1, heavy);
            // The tag goes by position: the diagram has to list the "wzbudzające" winding first.
            const std::string tag = k == 0 ? "wzbudzające" : "odwzbudzające";
            const Box tagBox = textBox(coilX + (coilWidth - textWidth(tag)) / 2, cy + coilHeight / 2 + 2, tag);
            out_.texts.push_back({tagBox, tag, TextRole::WindingTag, -1});
            bottom = std::max(bottom, tagBox.bottom() + cellPad);
        }
    } else {
        if (pathWires.size() > 1) {
            bus(joinX, wy0, pathWires.back(), heavyTo, WireRole::Path, -1);
        }
        // The coil side: the break, then the coils one after the other (the line circuit is one loop).
        wire({joinX, wy0}, {joinX + lead, wy0}, WireRole::CoilSide, -1, routeHeavy);
        double cx = placeBreak(joinX + lead, wy0, routeHeavy);
        for (std::size_t i = 0; i < d_.coils.size(); ++i) {
            wire({cx, wy0}, {cx + lead, wy0}, WireRole::CoilSide, -1, routeHeavy);
            cx += lead;
            placeCoil(i, cx, wy0, coilWidth);
            cx += coilWidth;
        }
        minusX = cx + lead;
        wire({cx, wy0}, {minusX, wy0}, WireRole::CoilSide, -1, routeHeavy);
    }
    for (const PlacedCoil& pc : out_.coils) {
        bottom = std::max(bottom, pc.box.bottom() + cellPad);
    }

    // Rails are sized before the fault line is added, so they end with the circuit and the text
    // stands below them.
    out_.plusRail = {railX, contentTop, railWidth, bottom - contentTop};
    out_.minusRail = {minusX, contentTop, railWidth, bottom - contentTop};
    const Box minusLabel = textBox(minusX + railWidth + 4, contentTop, "\u2212");
    out_.texts.push_back({minusLabel, "\u2212", TextRole::RailLabel, -1});

    double right = minusLabel.right();
    if (!d_.faultLine.empty()) {
        const Box line = textBox(margin, bottom + 8, d_.faultLine);
        out_.texts.push_back({line, d_.faultLine, TextRole::FaultLine, -1});
        bottom = line.bottom();
    }
    // The title or the fault line can be wider than the circuit, so the width follows the
    // rightmost text.
    for (const PlacedText& text : out_.texts) {
        right = std::max(right, text.box.right());
    }
    out_.width = right + margin;
    out_.height = bottom + margin;
    return out_;
}

}  // namespace

// Cells exclude their bottom edge, so a point on the border of two stacked rows belongs to the
// lower one. The pointer leads into `contacts` and lasts as long as that list is left unchanged.
const PlacedContact* DiagramLayout::contactAt(Point p) const {
    for (const PlacedContact& c : contacts) {
        if (c.cell.contains(p)) {
            return &c;
        }
    }
    return nullptr;
}

// Cells, gaps and coil labels are left out on purpose: they contain or lie on boxes listed here
// and would count as overlaps.
std::vector<Box> DiagramLayout::solidBoxes() const {
    std::vector<Box> boxes;
    for (const PlacedContact& c : contacts) {
        boxes.push_back(c.symbol);
        boxes.push_back(c.label);
    }
    for (const PlacedCoil& c : coils) {
        boxes.push_back(c.box);
    }
    for (const PlacedText& t : texts) {
        boxes.push_back(t.box);
    }
    if (breakMark) {
        boxes.push_back(*breakMark);
    }
    for (const PlacedCoil& c : coils) {
        if (c.disagreeMark) {
            boxes.push_back(*c.disagreeMark);
        }
    }
    return boxes;
}

DiagramLayout layoutDiagram(const CircuitDiagram& diagram, const TextMetrics& text) {
    return Builder(diagram, text).build();
}

}  // namespace torvane::diagram
