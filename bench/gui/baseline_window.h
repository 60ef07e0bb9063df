#pragma once

#include <vector>

#include <QColor>
#include <QMainWindow>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QPushButton;

// A small round lamp in its most direct form: a filled circle in the colour of the moment, blinking
// on a timer of its own.
class BareLamp : public QWidget {
public:
    explicit BareLamp(QWidget* parent);

    void setLit(bool lit);
    void setBlinking(bool blinking, int interval);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool lit_ = false;
    bool litPhase_ = true;
    int timerId_ = 0;
};

// The bare window the program is weighed against: a plain QMainWindow of the program's size with
// the same number of each kind of widget (panels, labels, keys, speed keys, round lamps, check boxes,
// a group of radio buttons, a menu bar and a pop-up menu), in Qt's default style and font, and no
// logic but a click that changes about as many widgets as a desk key does.
class BaselineWindow : public QMainWindow {
public:
    BaselineWindow();

    // Keys clicked in turn by the click probe: the first changes the widgets, the second puts them
    // back.
    QPushButton* firstKey() const { return keys_.front(); }
    QPushButton* secondKey() const { return keys_.at(1); }

    // Sets six lamps blinking at 500 ms, the interval of the program's blinking lamps.
    void startBlinking();

private:
    void build();
    void flip(bool on);

    std::vector<QPushButton*> keys_;
    std::vector<QCheckBox*> boxes_;
    std::vector<BareLamp*> lamps_;
};
