#pragma once

#include <QRadioButton>

// One row of the fault selector. The whole cell answers a click, not only the circle and its text.
//
// The ten rows draw the same circle, checked in one and empty in nine, and the classic style draws each
// circle as four antialiased discs: at the desk's own size each circle is drawn once over the desk's face
// and copied after that. Drawn over the very colour that lies under it, the copy has the pixels the style
// would have drawn there.
class FaultRow : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;

private:
    // Paints the row with its circle copied; false where a copy could differ from drawing it (a scaled
    // screen, a face that is not one colour), and nothing is painted.
    bool paintWithCopiedCircle();
};
