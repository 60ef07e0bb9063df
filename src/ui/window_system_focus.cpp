/*
 * Compares the given window's native id with the one a blocking query to the X server names as
 * focused; without a reply the answer is false.
 */
#include "ui/window_system_focus.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>

bool windowSystemFocusIsOn(const QWidget& window) {
    // The offscreen platform may offer the same interface without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || window.windowHandle() == nullptr)
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return false;
    // The caller owns the reply, which xcb allocates with malloc, so free is the deleter.
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    return reply != nullptr && reply->focus == static_cast<xcb_window_t>(window.winId());
}
