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

    // The ground's colour, and whether the panel marks the relay (its circuit broken by the fault in force).
    void setGround(const QColor& colour, bool marked);
    QColor ground() const { return palette().color(backgroundRole()); }
    bool marked() const { return marked_; }

    void setTicked(bool ticked);
    bool ticked() const { return checkState() == Qt::Checked; }

    // What the last action did to the relay, for the change marks ("wzbudził się", "odwzbudził się"; empty for
    // neither or with the marks off). Told to assistive tools after the broken circuit.
    void setChange(const QString& change);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    QString change_;
    bool marked_ = false;
};
