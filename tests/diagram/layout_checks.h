#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "diagram/diagram_layout.h"

namespace diagramtest {

// A proportional font's widest letters are about 7.5 px at 12 px; at a scale a width is rounded up to
// whole device pixels, so a label may need up to a device pixel more.
inline torvane::diagram::TextMetrics measuredAt(double scale) {
    return {[scale](std::string_view s) {
                std::size_t letters = 0;
                for (unsigned char ch : s) {
                    letters += (ch & 0xC0) != 0x80 ? 1 : 0;
                }
                return std::ceil(static_cast<double>(letters) * 7.5 * scale) / scale;
            },
            std::ceil(15 * scale) / scale};
}

// No two symbols or text boxes overlap, every label's box holds its text as measured, and everything lies
// inside the drawing.
inline void expectCleanLayout(const torvane::diagram::CircuitDiagram& d, const torvane::diagram::DiagramLayout& l,
                              const torvane::diagram::TextMetrics& text) {
    using namespace torvane::diagram;
    const std::vector<Box> boxes = l.solidBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.right() <= l.width && a.bottom() <= l.height) << "box " << i;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(a.intersects(boxes[j])) << "boxes " << i << " and " << j;
        }
    }
    for (const PlacedContact& c : l.contacts) {
        EXPECT_GE(c.label.w, text.width(d.contacts[c.index].label)) << d.contacts[c.index].label;
        EXPECT_GE(c.label.h, text.lineHeight);
        EXPECT_TRUE(c.cell.x <= c.label.x && c.label.right() <= c.cell.right()) << d.contacts[c.index].label;
    }
    for (const PlacedCoil& c : l.coils) {
        EXPECT_GE(c.label.w, text.width(d.coils[c.index].label));
        EXPECT_TRUE(c.box.x <= c.label.x && c.label.right() <= c.box.right());
        EXPECT_TRUE(c.box.y <= c.label.y && c.label.bottom() <= c.box.bottom());
    }
    for (const PlacedText& t : l.texts) {
        EXPECT_GE(t.box.w, text.width(t.text)) << t.text;
    }
    // The cells of contacts, where a change mark is drawn and the pointer is tested, do not overlap either.
    for (std::size_t i = 0; i < l.contacts.size(); ++i) {
        for (std::size_t j = i + 1; j < l.contacts.size(); ++j) {
            EXPECT_FALSE(l.contacts[i].cell.intersects(l.contacts[j].cell)) << "cells " << i << " and " << j;
        }
    }
}

}  // namespace diagramtest
