#pragma once

#include <QColor>
#include <QLabel>

// A label whose text turns SpotColor while the mouse pointer is over it.
class TSpotLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor NormalColor READ NormalColor WRITE setNormalColor)
    Q_PROPERTY(QColor SpotColor READ SpotColor WRITE setSpotColor)

public:
    explicit TSpotLabel(const QString& text, QWidget* parent = nullptr);

    QColor NormalColor() const { return normalColor_; }
    QColor SpotColor() const { return spotColor_; }
    void setNormalColor(const QColor& colour);
    void setSpotColor(const QColor& colour);

    bool isSpotted() const { return spotted_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void applyColour();

    QColor normalColor_;  // the window-text colour unless set
    QColor spotColor_{0, 0, 255};
    bool spotted_ = false;
};
