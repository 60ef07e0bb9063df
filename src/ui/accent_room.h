#pragma once

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>

// Some fonts reach higher with the accents of capital letters (Ć, Ś, Ź, Ż, Ó, Ń) than the ascent they declare:
// the stand-in for the desk's font on a scaled screen does, by about a quarter of a line. A label draws its
// first line right under its top edge, so such an accent was cut off there ("Źle" read "Zle"). This gives the
// label that much room above its text; with a font whose ascent covers the accents it adds nothing. It does not
// help a label whose text can be selected: that one clips its text to the room below the margin.
inline void keepRoomForCapitalAccents(QLabel& label) {
    const QFontMetrics metrics(label.font());
    const int above = -metrics.tightBoundingRect(QStringLiteral("ĆŚŹŻÓŃ")).top() - metrics.ascent();
    QMargins margins = label.contentsMargins();
    if (margins.top() != std::max(0, above)) {
        margins.setTop(std::max(0, above));
        label.setContentsMargins(margins);
    }
}
