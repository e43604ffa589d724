#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

// The few xcb look-ups every X11 service of the program needs, written once.

// xcb hands replies, events and errors over to be freed with free().
struct XcbFree {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, XcbFree>;
template <typename T> XcbReply<T> TakeReply(T* reply) {
    return XcbReply<T>(reply);
}

// Screen `number` of the display (as xcb_connect() names the default one); nullptr when
// there is no such screen.
xcb_screen_t* XcbScreen(xcb_connection_t* connection, int number);
// The first screen's root window: the one Qt's own connection works on.
xcb_window_t XcbFirstRoot(xcb_connection_t* connection);
// The visual `id` names on any screen of the display; nullptr when none has it.
const xcb_visualtype_t* XcbVisual(const xcb_setup_t* setup, xcb_visualid_t id);
// Bits a pixel and row padding of the server's pictures of `depth`; nullptr when the
// server has no pictures of that depth.
const xcb_format_t* XcbPixmapFormat(const xcb_setup_t* setup, std::uint8_t depth);
