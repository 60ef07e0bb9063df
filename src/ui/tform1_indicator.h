#pragma once

#include <QCheckBox>
#include <QColor>

// A relay indicator: a check box the user cannot operate, drawn as the box alone, centred on a ground
// of its own colour. The ground shows as a frame around the box, in the panel's colour normally and
// in the fault colour while the relay's circuit is broken.
class IndicatorBox : public QCheckBox {
    Q_OBJECT

public:
    explicit IndicatorBox(QWidget* parent = nullptr);

    void setGround(const QColor& colour);
    QColor ground() const { return palette().color(backgroundRole()); }

    void setTicked(bool ticked);
    bool ticked() const { return checkState() == Qt::Checked; }

    // What the last action did to the relay, for the change marks: +1 picked up, -1 dropped, 0 neither
    // or the marks are off. Told to assistive tools beside the broken circuit.
    void setChange(int change);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    int change_ = 0;
};
