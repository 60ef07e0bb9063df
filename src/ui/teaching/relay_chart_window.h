#pragma once

#include <QWidget>

#include "teaching/relay_chart.h"

class QScrollArea;
class DeskFollower;
class Notice;

namespace torvane {
class History;
}

// The chart's columns, as wide as the chart; the scroll area around it shows a part. The column under
// the pointer is highlighted and its "Przebieg" entry shown.
class RelayChartCanvas : public QWidget {
    Q_OBJECT

public:
    RelayChartCanvas(const torvane::History& history, const torvane::RelayChart& chart, QWidget* parent);

    // The column under a point, or -1.
    [[nodiscard]] int columnAt(QPoint at) const;
    // The "Przebieg" entry of a column, as its tooltip shows it.
    [[nodiscard]] QString columnEntry(int column) const;
    void setFaultHidden(bool hidden) { faultHidden_ = hidden; }
    // The highlighted column, or -1.
    [[nodiscard]] int hoveredColumn() const { return hovered_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void hover(int column);
    [[nodiscard]] QRect columnRect(int column) const;

    const torvane::History& history_;
    const torvane::RelayChart& chart_;
    bool faultHidden_ = false;
    int hovered_ = -1;
};

// "Wykres przekaźników": a row per relay of both stations, a column per action since start-up or the
// last "St. neutralny". It follows the desk; "Zapisz jako…" exports it as PNG or SVG.
class RelayChartWindow : public QWidget {
    Q_OBJECT

public:
    explicit RelayChartWindow(const torvane::History& history, QWidget* parent = nullptr);

    void showNonModal();
    // After each action: takes in the actions performed since the last call and scrolls to the newest; a
    // closed window only notes that it has to, when it is shown again.
    void follow();
    // Asks where to save the chart; the file is written when the user accepts.
    void saveAs();
    // Writes the chart to `path`; on failure tells the user and returns false.
    bool saveTo(const QString& path);

    [[nodiscard]] const torvane::RelayChart& chart() const { return chart_; }
    [[nodiscard]] RelayChartCanvas& canvas() { return *canvas_; }
    // During an exercise task no fault is shaded or named, and the entries leave the broken circuit unnamed.
    void setFaultHidden(bool hidden);

private:
    void rebuild();

    const torvane::History& history_;
    Notice* notice_ = nullptr;
    torvane::RelayChart chart_;
    RelayChartCanvas* canvas_;
    QScrollArea* scroller_;
    DeskFollower* follower_;
    bool placed_ = false;
    bool faultHidden_ = false;
};
