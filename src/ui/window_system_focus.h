#pragma once

class QWidget;

// Whether the window system itself, asked now, has the keyboard focus on this window. Qt learns of focus
// changes from events that may lag behind: on X11 the server is asked directly. Elsewhere the answer is
// false, and Qt's reports are all there is.
[[nodiscard]] bool windowSystemFocusIsOn(const QWidget& window);
