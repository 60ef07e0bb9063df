#pragma once

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

// Escape closes the window (the help window and those of "NAUKA"): the keyboard's way out where the window
// manager offers no close button (twm, for one) or the user does not reach for the mouse.
inline void closeWithEscape(QWidget& window) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
}
