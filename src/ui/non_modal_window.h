#pragma once

#include <QSize>
#include <QWidget>

// Shows a secondary window without blocking the others and brings it to the front, restored if it was
// minimised. The first time, it is centred on the primary screen as a window of `footprint` would be;
// after that it opens where the user left it. `placed` records that first time.
void showNonModalWindow(QWidget& window, QSize footprint, bool& placed);
