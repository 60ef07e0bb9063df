#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Where a bar of the exercise or the scenario player stands: under the desk, as wide as it, the first
// time it is shown; then wherever the user puts it, moved along when the desk moves; always whole on
// the screen. Its width stays; its height follows its texts.
class BarPlacement : public QObject {
public:
    BarPlacement(QWidget& bar, QWidget& desk);

    // Shows the bar (placed under the desk the first time) and raises it.
    void present();
    // After the texts changed. QWidget::adjustSize would give the word-wrapped labels a new width, up to
    // two thirds of the screen, so the bar would jump wider and narrower from one text to the next. With
    // `growOnly` it does not shrink either, so that the buttons under the texts stay where the pointer is.
    void fitHeight(bool growOnly = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOnScreen();

    QWidget& bar_;
    QWidget& desk_;
    QPoint deskAt_;
    bool placed_ = false;
};
