/*
 * Asks the X server, over Qt's own xcb connection, where a shown window's top-left corner is in
 * root coordinates. Both requests wait for their replies. Any missing piece gives nothing: another
 * platform, no connection, no native window, or a failed reply.
 */
#include "windowplacement.h"

#include "xcbhelpers.h"

#include <QGuiApplication>
#include <QWidget>

std::optional<QPoint> NativeTopLeft(const QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt; // Wayland, or the offscreen platform of the tests
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const WId id = window->internalWinId();
    if (!connection || !id)
        return std::nullopt;
    const auto xid = static_cast<xcb_window_t>(id);
    const auto geometry =
        TakeReply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xid), nullptr));
    if (!geometry)
        return std::nullopt;
    // Translating the window's (0, 0) into its root gives the absolute position even when a window
    // manager's frame is the parent. In that case get-geometry's x and y would be relative to the
    // frame.
    const auto translated = TakeReply(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, xid, geometry->root, 0, 0), nullptr));
    if (!translated)
        return std::nullopt;
    return QPoint(translated->dst_x, translated->dst_y);
}
