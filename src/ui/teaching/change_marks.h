#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "teaching/desk_changes.h"

class IndicatorBox;

// The change marks over one indicator panel: beside each indicator whose relay the last action
// picked up, a triangle pointing up; beside one it dropped, a triangle pointing down. They sit left of
// the box, never over it, so the red outline of a broken circuit stays in full view. The overlay lets
// every click through to what lies under it.
class ChangeMarks : public QWidget {
    Q_OBJECT

public:
    struct Mark {
        QRect box;  // the indicator's place in the panel
        torvane::IndicatorChange change = torvane::IndicatorChange::None;
    };

    explicit ChangeMarks(QWidget* panel);

    void setMarks(std::vector<Mark> marks);
    [[nodiscard]] const std::vector<Mark>& marks() const { return marks_; }

    // Where the mark of an indicator at `box` is drawn.
    [[nodiscard]] static QRect markRect(const QRect& box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Mark> marks_;
};
