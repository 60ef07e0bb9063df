#pragma once

#include <QPointer>
#include <QWidget>

// A frame drawn around the desk element that a scenario presses next. It lets every click through and
// follows the element when the window is laid out again.
class KeyMark : public QWidget {
    Q_OBJECT

public:
    explicit KeyMark(QWidget* window);

    // Marks the element, or hides the mark for none.
    void markElement(QWidget* element);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QPointer<QWidget> element_;
};
