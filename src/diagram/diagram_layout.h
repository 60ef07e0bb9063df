#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/circuit_diagram.h"

namespace torvane::diagram {

// Logical coordinates (device-independent pixels): the painter scales them for the screen.
struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    [[nodiscard]] double right() const { return x + w; }
    [[nodiscard]] double bottom() const { return y + h; }
    [[nodiscard]] Point centre() const { return {x + w / 2, y + h / 2}; }
    [[nodiscard]] bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Overlap of the interiors: boxes that only touch do not intersect (to a rounding error's width).
    [[nodiscard]] bool intersects(const Box& o) const {
        constexpr double eps = 1e-6;
        return x + eps < o.right() && o.x + eps < right() && y + eps < o.bottom() && o.y + eps < bottom();
    }
};

// How wide a text is and how tall a line, in the font the diagram is drawn with.
struct TextMetrics {
    std::function<double(std::string_view)> width;
    double lineHeight = 0;
};

enum class WireRole : std::uint8_t { Trunk, Path, CoilSide };

struct Wire {
    Point from;
    Point to;
    WireRole role = WireRole::Trunk;
    int path = -1;       // for Path wires
    bool heavy = false;  // on the route current takes from the rail to the coil
};

enum class TextRole : std::uint8_t { Title, RailLabel, PathTag, FaultLine, WindingTag };

struct PlacedText {
    Box box;
    std::string text;
    TextRole role = TextRole::Title;
    int path = -1;  // for path tags
};

struct PlacedContact {
    std::size_t index = 0;  // into CircuitDiagram::contacts
    Box symbol;             // the two plates and the gap between them
    Box gap;                // between the plates: filled while closed
    Box label;
    Box cell;  // symbol and label with room around them: the mark of a change, the hover and click area
    bool heavy = false;
};

struct PlacedCoil {
    std::size_t index = 0;  // into CircuitDiagram::coils
    Box box;
    Box label;
    std::optional<Box> disagreeMark;  // the relay's state disagrees with its circuit: a "!" by the coil
};

struct DiagramLayout {
    double width = 0;
    double height = 0;
    std::vector<Wire> wires;
    std::vector<PlacedContact> contacts;
    std::vector<PlacedCoil> coils;
    std::vector<PlacedText> texts;
    Box plusRail;                  // the positive rail: a thick vertical bar
    Box minusRail;                 // the return rail
    std::optional<Box> breakMark;  // where the fault opens the circuit, or would when it is in force
    bool breakPending = false;     // the fault is chosen but not in force: the wire stays whole

    // The contact whose cell holds the point, if any.
    [[nodiscard]] const PlacedContact* contactAt(Point p) const;
    // Every drawn symbol and text box that must not overlap another: contacts' plates and labels, coils,
    // rail labels, path tags, the title, the fault line and the break.
    [[nodiscard]] std::vector<Box> solidBoxes() const;
};

// Sizes of the symbols, in logical pixels.
namespace metrics {
inline constexpr double margin = 16;
inline constexpr double symbolWidth = 26;
inline constexpr double symbolHeight = 22;
inline constexpr double plateInset = 7;  // from the symbol's side to its plate
inline constexpr double labelGap = 4;    // between a label and its symbol
inline constexpr double cellPad = 8;     // around a contact's symbol and label, each side
inline constexpr double rowGap = 12;     // between rows of contacts in parallel
inline constexpr double busPad = 10;     // between a group's bus bar and its contacts
inline constexpr double lead = 14;       // wire between parts
inline constexpr double breakWidth = 26;
inline constexpr double coilMinWidth = 54;
inline constexpr double coilHeight = 28;
inline constexpr double labelSlack = 2;  // a label's box is this much wider than its text, for rounding
inline constexpr double railWidth = 4;
inline constexpr double disagreeSize = 16;
}  // namespace metrics

[[nodiscard]] DiagramLayout layoutDiagram(const CircuitDiagram& diagram, const TextMetrics& text);

}  // namespace torvane::diagram
