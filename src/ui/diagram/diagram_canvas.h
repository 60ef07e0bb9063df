#pragma once

#include <QWidget>

#include "diagram/diagram_layout.h"

// The drawing of one circuit. The pointer over a contact names it; a click on a contact, or Enter on the
// contact chosen with the arrow keys, asks for that contact's relay's circuit.
class DiagramCanvas : public QWidget {
    Q_OBJECT

public:
    explicit DiagramCanvas(QWidget* parent = nullptr);

    void setDiagram(torvane::diagram::CircuitDiagram diagram);
    [[nodiscard]] const torvane::diagram::CircuitDiagram& diagram() const { return diagram_; }
    // Not layout(): that is QWidget's, and a call through a QWidget pointer would reach that one.
    [[nodiscard]] const torvane::diagram::DiagramLayout& diagramLayout() const { return layout_; }

    // The contact chosen from the keyboard, -1 when none.
    [[nodiscard]] int focusedContact() const { return focused_; }
    void setFocusedContact(int index);

    [[nodiscard]] QSize sizeHint() const override;

    // Draws the diagram this many times its logical size (1: as laid out); the window shrinks a wide
    // circuit to fit its view.
    void setZoom(double zoom);
    [[nodiscard]] double zoom() const { return zoom_; }

signals:
    // A contact was clicked or chosen with Enter.
    void contactActivated(int index);
    // The contact under the pointer or chosen from the keyboard; -1 when none.
    void contactPointed(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    [[nodiscard]] int contactAt(QPointF pos) const;

    torvane::diagram::CircuitDiagram diagram_;
    torvane::diagram::DiagramLayout layout_;
    int focused_ = -1;
    int hovered_ = -1;
    double zoom_ = 1.0;
};
