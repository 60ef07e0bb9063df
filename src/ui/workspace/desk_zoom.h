#pragma once

#include <array>
#include <vector>

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

// The desk enlarged for a projector. Every element keeps its place and proportions, multiplied by the
// zoom; its text is drawn in the scalable stand-in at the enlarged size, as on a high-density screen,
// so the letters stay sharp. At 100 % every element gets back exactly its own place, font and frame,
// so the desk is the same, pixel for pixel, as one never zoomed.
class DeskZoom {
public:
    static constexpr std::array<int, 3> levels{100, 150, 200};

    // `desk` is the window's client area, `natural` the room its elements take at 100 %.
    DeskZoom(QWidget& desk, QSize natural);

    void setPercent(int percent);
    [[nodiscard]] int percent() const { return percent_; }
    // The desk's size at a zoom level.
    [[nodiscard]] QSize deskSize(int percent) const;

private:
    struct Original {
        QPointer<QWidget> widget;
        QRect geometry;
        bool ownFont = false;
        QFont font;
        int lineWidth = -1;  // a frame's, else -1
    };
    void record();

    QWidget& desk_;
    QSize size_;
    std::vector<Original> originals_;  // the desk first, then its elements; recorded at the first zoom
    int percent_ = 100;
};

// The zoom of the desk a widget sits on (1 for every widget elsewhere): what an element that draws
// itself multiplies its own drawing by.
[[nodiscard]] qreal deskZoomOf(const QWidget* widget);
