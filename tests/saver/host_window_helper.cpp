// A window as XScreenSaver makes one for its display modes: borderless, black, drawn
// by nobody but the display mode. Prints its id ("0x...") and keeps it until killed.
//     host_window_helper WIDTH HEIGHT X Y
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: host_window_helper WIDTH HEIGHT X Y\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "host_window_helper: no X display\n");
        return 1;
    }
    auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screen);
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen.data->black_pixel, 1};
    xcb_create_window(
        connection, XCB_COPY_FROM_PARENT, window, screen.data->root,
        static_cast<int16_t>(std::atoi(argv[3])), static_cast<int16_t>(std::atoi(argv[4])),
        static_cast<uint16_t>(std::atoi(argv[1])), static_cast<uint16_t>(std::atoi(argv[2])), 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.data->root_visual,
        XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    std::printf("0x%x\n", window);
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
