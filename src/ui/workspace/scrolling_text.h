#pragma once

#include <QScrollArea>

class QLabel;

// A long read-only text of a bar (the exercise's explanation, a scenario's narration): word-wrapped at the
// bar's width and as tall as its lines, up to `lines` of them; a longer text scrolls within that, so that it
// neither covers the desk nor pushes the bar's buttons off the screen. The label inside keeps the text's
// element name; this box is that name with "Przewijanie".
class ScrollingText : public QScrollArea {
    Q_OBJECT

public:
    ScrollingText(const QString& name, int lines, QWidget* parent);

    [[nodiscard]] QLabel& label() const { return *label_; }
    void setText(const QString& text);
    void clear() { setText({}); }

    // The most it is ever laid out at: its lines, without a frame.
    [[nodiscard]] int boundHeight() const;

    // As a text box asks for its room: the bound. Laid out, it takes the height its text needs at its width.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

private:
    QLabel* label_;
    int lines_;
};
