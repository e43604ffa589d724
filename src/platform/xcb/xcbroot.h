#pragma once

#include "x11pixelformat.h"

#include <QSize>
#include <QString>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

// One connection of our own to the X display ($DISPLAY) and its default screen's root
// window, with the few property calls a root window wallpaper needs.
class XcbRoot {
public:
    // Nothing, with the reason in `error`, when no X display can be reached.
    static std::unique_ptr<XcbRoot> Open(QString* error);
    ~XcbRoot();
    XcbRoot(const XcbRoot&) = delete;
    XcbRoot& operator=(const XcbRoot&) = delete;

    xcb_connection_t* Connection() const { return connection_; }
    xcb_window_t Root() const { return screen_->root; }
    std::uint8_t Depth() const { return screen_->root_depth; }
    QSize Size() const { return {screen_->width_in_pixels, screen_->height_in_pixels}; }
    X11PixelFormat PixelFormat() const;

    std::optional<std::uint32_t> PixmapProperty(const char* name) const;
    void SetPixmapProperty(const char* name, std::uint32_t pixmap) const;
    QString StringProperty(const char* name) const;
    void SetStringProperty(const char* name, const QString& value) const;
    void DeleteProperty(const char* name) const;
    // `pixmap` exists with the root window's depth and size, as a wallpaper's does.
    bool PixmapFitsRoot(std::uint32_t pixmap) const;
    // Waits until the server has handled every request; false, with the first error it
    // reported, when one failed.
    bool Sync(QString* error) const;
    // Keeps everything made on this connection in the server after it closes. False, with
    // the first error, when a request failed: closing then frees all of it.
    bool RetainResources(QString* error) const;

private:
    XcbRoot(xcb_connection_t* connection, xcb_screen_t* screen)
        : connection_(connection), screen_(screen) {}
    xcb_atom_t Atom(const char* name) const;

    xcb_connection_t* connection_;
    xcb_screen_t* screen_;
};
