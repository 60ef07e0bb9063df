#include "ui/non_modal_window.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

void showNonModalWindow(QWidget& window, QSize footprint, bool& placed) {
    if (!window.isWindow()) {
        return;  // docked in the main window, which shows it
    }
    if (!placed) {
        placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area(QPoint(0, 0), footprint);
            area.moveCenter(screen->availableGeometry().center());
            window.move(area.topLeft());
        }
    }
    // A minimised window is visible but not in front: it is restored first.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
