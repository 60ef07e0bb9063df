#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "teaching/change_marks.h"

class IndicatorBox;

// The change marks over one indicator panel: after the name of each relay the last action picked up,
// a triangle pointing up; after the name of one it dropped, a triangle pointing down. A mark follows
// its own relay's name, as a reader expects ("Pwy ▲"), and is never drawn over a box, so the red outline
// of a broken circuit stays in full view. The overlay lets every click through to what lies under it
// and keeps to its panel's size when the desk is enlarged.
class ChangeMarks : public QWidget {
    Q_OBJECT

public:
    struct Mark {
        QRect name;  // the place of the relay's name beside its indicator, in the panel
        torvane::RelayChange change = torvane::RelayChange::Unchanged;
    };

    explicit ChangeMarks(QWidget* panel);

    void setMarks(std::vector<Mark> marks);
    [[nodiscard]] const std::vector<Mark>& marks() const { return marks_; }

    // Where the mark of the relay whose name is at `name` is drawn, on a desk enlarged `zoom` times.
    [[nodiscard]] static QRect markRect(const QRect& name, qreal zoom = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Mark> marks_;
};
