#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QWidget>

// A 16x16 round signal lamp. Off shows FalseColor; on shows TrueColor, steadily or, while Blink is
// set, alternating with FalseColor every Interval milliseconds, starting lit.
class TALed : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(bool Blink READ Blink WRITE setBlink)
    Q_PROPERTY(QColor TrueColor READ TrueColor WRITE setTrueColor)
    Q_PROPERTY(QColor FalseColor READ FalseColor WRITE setFalseColor)
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)

public:
    explicit TALed(QWidget* parent = nullptr);

    bool Value() const { return value_; }
    bool Blink() const { return blink_; }
    QColor TrueColor() const { return trueColor_; }
    QColor FalseColor() const { return falseColor_; }
    int Interval() const { return interval_; }

    void setValue(bool value);
    void setBlink(bool blink);
    void setTrueColor(const QColor& colour);
    void setFalseColor(const QColor& colour);
    void setInterval(int milliseconds);

    // The colour the face shows at this moment (TrueColor in a lit phase, else FalseColor).
    QColor faceColor() const;
    // Whether a blink timer is running.
    bool isBlinking() const { return timer_.isActive(); }

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // What the lamp says to assistive tools: on or off, blinking or steady, and the lit colour.
    struct Spoken {
        bool on = false;
        bool blinking = false;
        QRgb colour = 0;
        friend bool operator==(const Spoken&, const Spoken&) = default;
    };
    Spoken spoken() const;
    void announce(const Spoken& before);
    void restartBlinking();

    bool value_ = false;
    bool blink_ = true;
    QColor trueColor_{0, 255, 0};
    QColor falseColor_{192, 192, 192};
    int interval_ = 1000;
    bool litPhase_ = true;
    QBasicTimer timer_;
};
