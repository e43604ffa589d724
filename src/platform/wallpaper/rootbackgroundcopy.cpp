#include "rootbackgroundcopy.h"

#include "xcbhelpers.h"
#include "xcbroot.h"

#include <xcb/composite.h>

namespace {

// Composite's manual redirection gives the window a picture of its own that nothing
// draws on the screen. A compositing manager, which redirects every window itself,
// refuses it; then the desktop shows the manager's picture, not the root's background,
// and there is nothing to copy.
bool RedirectOutOfSight(xcb_connection_t* c, xcb_window_t window) {
    const xcb_query_extension_reply_t* composite = xcb_get_extension_data(c, &xcb_composite_id);
    if (!composite || !composite->present)
        return false;
    XcbReply<xcb_composite_query_version_reply_t> version(
        xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr));
    if (!version)
        return false;
    XcbReply<xcb_generic_error_t> refused(xcb_request_check(
        c, xcb_composite_redirect_window_checked(c, window, XCB_COMPOSITE_REDIRECT_MANUAL)));
    return !refused;
}

} // namespace

std::optional<std::uint32_t> CopyRootBackground(QString* error) {
    const auto x = XcbRoot::Open(error);
    if (!x)
        return std::nullopt;
    xcb_connection_t* c = x->Connection();
    const auto width = static_cast<std::uint16_t>(x->Size().width());
    const auto height = static_cast<std::uint16_t>(x->Size().height());

    // The root's own background, whether a picture or a colour, with no frame around it.
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t attributes[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, x->Root(), 0, 0, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, attributes);
    if (!RedirectOutOfSight(c, window)) {
        if (error)
            *error = QStringLiteral("The root window's background cannot be copied here.");
        return std::nullopt; // disconnecting destroys the window
    }
    // Mapping paints the background before the server takes the next request.
    xcb_map_window(c, window);

    const xcb_pixmap_t copy = xcb_generate_id(c);
    xcb_create_pixmap(c, x->Depth(), copy, x->Root(), width, height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc, copy, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    xcb_copy_area(c, window, copy, gc, 0, 0, 0, 0, width, height);
    xcb_free_gc(c, gc);
    xcb_destroy_window(c, window);
    if (!x->RetainResources(error))
        return std::nullopt; // disconnecting frees the half-made copy
    return copy;
}
