/*
 * Searches the setup data xcb keeps for the connection: its screens, their depths and visuals, and
 * its pixmap formats. Each look-up is a linear walk with no request to the server. The returned
 * pointers point into that setup data, which lasts as long as the connection.
 */
#include "xcbhelpers.h"

xcb_screen_t* XcbScreen(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // `number` counts down as the iterator moves, so screen 2 is returned on the third pass. A
    // negative number, or one past the last screen, runs out and gives nullptr.
    for (; it.rem > 0; --number, xcb_screen_next(&it)) {
        if (number == 0)
            return it.data;
    }
    return nullptr;
}

xcb_window_t XcbFirstRoot(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

const xcb_visualtype_t* XcbVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
    // Every depth of every screen is searched, so a visual is found whichever screen it belongs
    // to.
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
                 xcb_visualtype_next(&visual))
                if (visual.data->visual_id == id)
                    return visual.data;
    return nullptr;
}

const xcb_format_t* XcbPixmapFormat(const xcb_setup_t* setup, std::uint8_t depth) {
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
         xcb_format_next(&format))
        if (format.data->depth == depth)
            return format.data;
    return nullptr;
}
